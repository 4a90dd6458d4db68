#pragma once
// Compass exits, the exits list and the exits that only appear once found.

#include <string_view>

namespace tlv {

int norte(int loc);
int sur(int loc);
int este(int loc);
int oeste(int loc);
bool tiene_salida_nseo(int loc);
void mostrar_salidas(std::string_view letras);
void salidas_inaccesibles();

}  // namespace tlv
