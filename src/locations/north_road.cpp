// The north road, the cavern door, the circular hall and the maze.
#include "characters/moviles_table.hpp"
#include "locations/regions.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_60[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("estancia") || c.igual("sala")); },
     [](const Lugar& c) { return c.responde("No alberga nada interesante en su interior. Sólo tú, por supuesto."); }},
    {2, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(59); }},
};

constexpr ReglaLugar loc_65[] = {
    {1, [](const Lugar& c) { return c.es(ac::NORTE) && movil(pj::OGRO).pvida == 0; },
     [](const Lugar& c) {
         c.imprime("La entrada a la gran estancia está bloqueada. Es imposible continuar en dirección norte.");
         return c.para();
     }},
};

}  // namespace

Cadena reglas_norte(int loc) {
    switch (loc) {
    case 60: return loc_60;
    case 65: return loc_65;
    default: return {};
    }
}

}  // namespace tlv
