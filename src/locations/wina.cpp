// Wina's north gate, the fork, the path to the witch, Srinik's house inside
// and out, and the mossy path west of it.
#include "locations/regions.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_1[] = {
    {1, [](const Lugar& c) { return c.es(ac::SUR) || (c.es(ac::ENTRA) && c.contiene("pueblo", "wina")); },
     [](const Lugar& c) {
         c.imprime(flag(fl::DINA) == fl::DINA_EN_CASA
                       ? "No vayas al pueblo. Ahora no te debe importar lo que le haya sucedido a Dina."
                       : "En el pueblo no serías bienvenido. Mejor que te dirijas a otra parte.");
         return c.para();
     }},
};

constexpr ReglaLugar loc_4[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(5); }},
};

constexpr ReglaLugar loc_5[] = {
    {1, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(4); }},
};

}  // namespace

Cadena reglas_wina(int loc) {
    switch (loc) {
    case 1: return loc_1;
    case 4: return loc_4;
    case 5: return loc_5;
    default: return {};
    }
}

}  // namespace tlv
