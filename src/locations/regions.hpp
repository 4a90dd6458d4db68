#pragma once
// The regions of the map, each with the rule chains of its own places.
// A region gives the chain of a location it holds and an empty chain for
// any other; a location without rules of its own has an empty chain too.

#include "locations/place.hpp"

namespace tlv {

Cadena reglas_wina(int loc);       // Wina and the witch's house
Cadena reglas_bosque(int loc);     // the forest and the tribe
Cadena reglas_jattan(int loc);     // the Old Road and Jattan
Cadena reglas_nritis(int loc);     // Nritis and Flarix's house
Cadena reglas_grutas(int loc);     // the grottoes and the river
Cadena reglas_norte(int loc);      // the north road and the cavern door
Cadena reglas_pozo(int loc);       // the well, the timeless hall, the hut and the granary
Cadena reglas_guarida(int loc);    // the ogre's lair

}  // namespace tlv
