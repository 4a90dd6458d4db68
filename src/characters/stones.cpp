#include "characters/stones.hpp"

#include "screen/text_output.hpp"

namespace tlv {

// The board's drawing comes with the game itself; until then the count
// stands in for it.
void mostrar_tablero(int n) { escribir_texto(formato("Quedan %d piedras.", n)); }
void mostrar_piedras(int n) { mostrar_tablero(n); }

}  // namespace tlv
