#pragma once
// Saved games ("situaciones") and the end of the game.

#include <string>

namespace tlv {

void salva(std::string texto);
void carga(std::string texto);
// The end of the game: death (muerto) or the successful ending.
[[noreturn]] void final_juego(bool muerto);

}  // namespace tlv
