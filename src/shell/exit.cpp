/*
 * Ends the game by throwing the status as an exception, so control unwinds through the callers and
 * never returns to them.
 */
#include "shell/exit.hpp"

namespace tlv {

void salir(int estado) { throw SalidaDelPrograma{estado}; }

}  // namespace tlv
