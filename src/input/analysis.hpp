#pragma once
// Turning a finished line into an action code and the command text.

#include <string>

namespace tlv {

// Reads one line at the prompt and analyses it: the action code (or
// ac::DESCONOCIDA) and, in `texto`, the command text.
int parser(std::string& texto);

// The analysis alone, on a line already edited.
int analizar(std::string linea, std::string& texto);

}  // namespace tlv
