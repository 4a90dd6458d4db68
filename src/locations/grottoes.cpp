// The grottoes under the granary, the lake, the hole and the landings on
// the river.
#include "locations/regions.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_44[] = {
    {1, [](const Lugar& c) { return c.es(ac::SUBI); }, [](const Lugar& c) { return c.ir_a(43); }},
};

constexpr ReglaLugar loc_50[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("grieta") || c.igual("agujero")); },
     [](const Lugar& c) {
         return c.responde(
             "En su interior sólo ves oscuridad. Bajar por ahí no te resultaría difícil, pues el desnivel no es "
             "muy pronunciado.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::BAJA); }, [](const Lugar& c) { return c.ir_a(49); }},
};

}  // namespace

Cadena reglas_grutas(int loc) {
    switch (loc) {
    case 44: return loc_44;
    case 50: return loc_50;
    default: return {};
    }
}

}  // namespace tlv
