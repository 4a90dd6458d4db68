// The signpost, the path to Nritis, the village's entrance, Flarix's house
// inside and out, and the rotten house.
#include "locations/regions.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_33[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); },
     [](const Lugar& c) {
         // The house knows who wears the witch's ring.
         if (codigo(ob::ANILLO) == FUERA_DE_JUEGO) return c.responde("La puerta está cerrada.");
         c.imprime(
             "Al realizar un paso con decisión hacia la puerta cerrada, esta se abre con una suavidad impensable "
             "y se cierra, después de que hayas entrado, con la misma facilidad de antes.\n");
         return c.ir_a(34);
     }},
};

// The archmage's things never leave his house.
bool lleva_cosas_de_flarix() {
    return lleva(ob::JARRON) || lleva(ob::FRASCO_FLARIX) || lleva(ob::CONCHA) || lleva(ob::ESTATUA);
}

constexpr ReglaLugar loc_34[] = {
    {1, [](const Lugar& c) { return c.es(ac::SALI); },
     [](const Lugar& c) {
         if (lleva_cosas_de_flarix()) return c.responde("La puerta no se abre.");
         c.imprime("La puerta se abre permitiéndote salir...\n");
         return c.ir_a(33);
     }},
};

}  // namespace

Cadena reglas_nritis(int loc) {
    switch (loc) {
    case 33: return loc_33;
    case 34: return loc_34;
    default: return {};
    }
}

}  // namespace tlv
