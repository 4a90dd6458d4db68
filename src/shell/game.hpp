#pragma once
// Start-up, the turn loop, and the loop of games around them: every game,
// the first and those the end menu starts in this process, is played from
// the top of that loop.  While a line is awaited the turn loop hands the
// line editor the world's heartbeat (shell/heartbeat.hpp).

#include "platform/exit.hpp"
#include "shell/options.hpp"

namespace tlv {

// Applies the command line's switches to the game state.
void aplicar_interruptores(const Opciones& o);
// Start-up in its order, then turns for ever; leaves only by throwing
// plat::SalidaDelPrograma, plat::NuevaPartida (a new game from the end
// menu) or plat::FinDeEntrada (the end of the input).
[[noreturn]] void jugar(const Opciones& o);
// The game the command line asks for, and another each time the end menu
// starts one in this process: by then the old game has unwound, so every
// game is played from here and none inside another.  Leaves only by
// throwing plat::SalidaDelPrograma or plat::FinDeEntrada.
[[noreturn]] void partidas(Opciones o);
// Between two games in one process: everything back as a fresh run has it,
// and the options of the new game's command line.
Opciones preparar_nueva_partida(const plat::NuevaPartida& n);
// One turn of the loop.
void turno();
// What the hero finds on arriving where he stands: the place's scene or
// description, its exits found, the characters and the objects there, and
// the exits list in diligent mode.
void describir_llegada();

}  // namespace tlv
