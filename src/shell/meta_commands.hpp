#pragma once
// Commands about the game itself rather than the world: tactics, modes,
// the status bar, the fixed screens, saving and loading, the transcript,
// running a program for the player, and leaving.

#include <string>

namespace tlv {

// Answers the command when it is one of these; true then, and the turn is
// over.
bool orden_meta(int accion, std::string& texto);

}  // namespace tlv
