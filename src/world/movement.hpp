#pragma once
// Compass exits, the exits list and the exits that only appear once found.

#include <string>
#include <string_view>

namespace tlv {

// Destination to the north, south, east or west; 0 when there is no way.
int norte(int loc);
int sur(int loc);
int este(int loc);
int oeste(int loc);
bool tiene_salida_nseo(int loc);
// The exits list in yellow ("Las salidas son: Norte, Sur y Este."), also
// copied to the transcript.
void mostrar_salidas(std::string_view letras);
// The list's words without the full stop; empty when there are no exits.
std::string linea_de_salidas(std::string_view letras);
// Reveals the exits found in the location just entered and says so.
void salidas_inaccesibles();

}  // namespace tlv
