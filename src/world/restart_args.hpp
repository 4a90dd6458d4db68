#pragma once
// Starting the game again.  A new game, and a saved game chosen at the end
// menu, are new runs of the program: they need the options this run was
// started with, and a way to start the program's own executable.  Where it
// cannot be started, the end menu throws plat::NuevaPartida with these
// arguments and the shell's loop of games plays the new game instead.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// main hands over, at start-up, the options of this port that a new run
// must repeat so that it runs the way this one does, in one form whatever
// form was typed: --plain, --seed=N, --virtual-clock and --map.
void fijar_opciones_de_inicio(std::vector<std::string> opciones);

// Those options; without them (a test, a start that did not say) they are
// worked out from the front end, the clock and the seed in use.
std::vector<std::string> opciones_a_repetir();

// Starts the program's own executable again with these arguments.  Returns
// only when it could not, with false.  Tests put their own in its place
// (an empty function puts the real one back).
using Lanzador = std::function<bool(const std::vector<std::string>&)>;
void fijar_lanzador(Lanzador lanzador);
bool lanzar_de_nuevo(const std::vector<std::string>& argumentos);

// Whether a new game may be started inside this process when the program
// cannot be started again (tests turn it off to reach the final refusal).
void permitir_reinicio_en_proceso(bool permitir);
bool reinicio_en_proceso_permitido();

}  // namespace tlv
