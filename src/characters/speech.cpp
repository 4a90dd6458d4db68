#include "characters/speech.hpp"

namespace tlv {

// The conversations come with the characters' answers; until then nobody
// claims these commands and the default replies answer them.
int dice(std::string&) { return 0; }
int pregunta(std::string&) { return 0; }
int muestra(std::string&) { return 0; }
void conversacion(int, int) {}

}  // namespace tlv
