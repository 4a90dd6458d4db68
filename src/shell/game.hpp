#pragma once
// Start-up and the turn loop.

#include "shell/options.hpp"

namespace tlv {

// Applies the command line's switches to the game state.
void aplicar_interruptores(const Opciones& o);
// Start-up in its order, then turns for ever; leaves only by throwing
// SalidaDelPrograma (or plat::FinDeEntrada at the end of the input).
[[noreturn]] void jugar(const Opciones& o);
// One turn of the loop.
void turno();

}  // namespace tlv
