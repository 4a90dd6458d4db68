#pragma once
// DESHACER at the prompt (also UNDO, and Alt-U, the key handed to the line
// editor as the map view is): the game as it was before the last command,
// or why not.

#include "input/line_editor.hpp"

namespace tlv {

void orden_deshacer();
// The keys that stand for a command at the prompt: Alt-U for DESHACER,
// Alt-P for PISTAS.
OrdenDeTecla teclas_de_ordenes();

}  // namespace tlv
