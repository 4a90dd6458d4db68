#pragma once
// DESHACER at the prompt (also UNDO, and Alt-U, the key handed to the line
// editor as the map view is): the game as it was before the last command,
// or why not.

#include "input/line_editor.hpp"

namespace tlv {

void orden_deshacer();
// Alt-U stands for DESHACER.
OrdenDeTecla tecla_de_deshacer();

}  // namespace tlv
