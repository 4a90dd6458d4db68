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
// The exit letters a hidden exit found gives its place (the well, the two
// trapdoors, the cavern's door, the opened wall); empty while it is hidden,
// and for every other place.
std::string_view salidas_halladas(int loc);
// The exit letters of a place as far as the player knows them: with the
// hidden exits found so far, even before the place is described again.
std::string_view salidas_conocidas(int loc);

}  // namespace tlv
