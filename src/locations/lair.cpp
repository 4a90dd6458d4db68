// The ogre's lair: the great hall, the dining room, the dormitory, the
// treasure room and the cells.
#include "locations/common.hpp"
#include "locations/regions.hpp"

namespace tlv {

namespace {

// The door between the dining room and the dormitory, the same from both
// sides.
bool nombra_la_puerta(const Lugar& c, int accion) { return c.es(accion) && c.igual("puerta"); }

Fin puerta_cerrada_impide_el_paso(const Lugar& c) {
    c.imprime("Una puerta cerrada te impide el paso.");
    return c.para();
}

constexpr ReglaLugar loc_68[] = {
    {1, [](const Lugar& c) { return nombra_la_puerta(c, ac::EXAMINA); },
     [](const Lugar& c) {
         return c.responde(
             "Es una puerta de madera que tan sólo tiene adosada una barra de hierro vertical que sirve para "
             "abrir y cerrarla.");
     }},
    {2, [](const Lugar& c) { return nombra_la_puerta(c, ac::ABRI); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_DORMITORIO) != fl::CERRADA) return c.responde("La puerta ya está abierta.");
         flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
         return c.responde("Abres la puerta.");
     }},
    {3, [](const Lugar& c) { return nombra_la_puerta(c, ac::CERRA); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_DORMITORIO) != fl::ABIERTA) return c.responde("La puerta ya está cerrada.");
         flag(fl::PUERTA_DORMITORIO) = fl::CERRADA;
         return c.responde("Cierras la puerta.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::OESTE) && flag(fl::PUERTA_DORMITORIO) == fl::CERRADA; },
     puerta_cerrada_impide_el_paso},
};

constexpr ReglaLugar loc_69[] = {
    {1, [](const Lugar& c) { return c.es(ac::ESTE) && flag(fl::PUERTA_DORMITORIO) == fl::CERRADA; },
     puerta_cerrada_impide_el_paso},
};

}  // namespace

Cadena reglas_guarida(int loc) {
    switch (loc) {
    case 68: return loc_68;
    case 69: return loc_69;
    default: return {};
    }
}

}  // namespace tlv
