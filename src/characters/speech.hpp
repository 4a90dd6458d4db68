#pragma once
// Speaking to characters, asking them, showing them things, and what they
// say on their own.

#include <string>

namespace tlv {

int dice(std::string& texto);
int pregunta(std::string& texto);
int muestra(std::string& texto);
void conversacion(int loc, int loc_anterior);

}  // namespace tlv
