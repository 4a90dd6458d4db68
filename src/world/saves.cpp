#include "world/saves.hpp"

#include "shell/exit.hpp"

namespace tlv {

void salva(std::string) {}
void carga(std::string) {}
void final_juego(bool) { salir(1); }

}  // namespace tlv
