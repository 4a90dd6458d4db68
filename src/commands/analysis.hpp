#pragma once
// Turning a finished line into an action code and the command text.

#include <string>
#include <string_view>

#include "input/line_editor.hpp"

namespace tlv {

// Reads one line at the prompt, with the world's heartbeat going on while
// it waits and a view the player may open over it, and analyses it: the
// action code (or ac::DESCONOCIDA) and, in `texto`, the command text.
int parser(std::string& texto, const Latido& latido = {}, const Vista& vista = {});

// The analysis alone, on a line already edited.
int analizar(std::string linea, std::string& texto);

}  // namespace tlv
