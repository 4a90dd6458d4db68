#pragma once
// The rescue file.  When the session is cut off (SIGHUP, SIGTERM: a closed
// terminal, a dropped connection, a machine shutting down) the game in play
// is kept in rescate.SAV in the current directory, a saved game like any
// other: CARGAR RESCATE, or "talvino rescate", goes on with it.
//
// What is kept is the game as it stood the last time it was whole, at the
// prompt: a signal that comes in the middle of a command (during a page
// pause, a question) keeps the game from before that command, never half
// of it.  A fight in progress is kept as a load expects it: the load ends
// the fight, as every load does.

#include <string>

namespace tlv {

// The name CARGAR takes, and the file it finds.
inline constexpr const char* NOMBRE_RESCATE = "rescate";
inline constexpr const char* FICHERO_RESCATE = "rescate.SAV";

// The game is whole: the prompt awaits a command (the turn loop and the
// heartbeat call it).
void marcar_punto_de_rescate();
// The game is over (the end of the game) or not yet begun: nothing to keep.
void olvidar_punto_de_rescate();
// Writes rescate.SAV from the last whole point, so that an earlier file
// survives any failure.  False when there is nothing to keep or the file
// could not be written.
bool guardar_rescate();
bool hay_punto_de_rescate();
// A rescue file is waiting in the current directory.
bool hay_rescate();
// What start-up says about a rescue file that is waiting.
std::string aviso_de_rescate();

}  // namespace tlv
