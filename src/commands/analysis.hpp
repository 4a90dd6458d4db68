#pragma once
// Turning a finished line into an action code and the command text.

#include <string>
#include <string_view>

#include "input/line_editor.hpp"

namespace tlv {

// One command of the player's, with its action code (or ac::DESCONOCIDA)
// and, in `texto`, the command text.  A line typed at the prompt may hold
// several commands (commands/phrasing.hpp): each call takes the next of
// them, and reads a line only when none is left.  While a line is awaited
// the world's heartbeat goes on, the player may open a view over the
// prompt, Tab completes the word he is typing, and a key may stand for a
// command.
int parser(std::string& texto, const Latido& latido = {}, const Vista& vista = {},
           const Completador& completador = {}, const OrdenDeTecla& orden_de_tecla = {});
// The command the last call took, as typed (one of the line's commands).
const std::string& ultima_orden();

// Drops the commands of the last line still to come (a new game begins).
void olvidar_ordenes_pendientes();

// The analysis alone, on one command as the verb table knows it.
int analizar(std::string linea, std::string& texto);

}  // namespace tlv
