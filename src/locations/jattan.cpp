// The Old Road south of Jattan and the town: its south end, Fuego del Sur,
// the old market, the inn and the armoury inside and out, the north end and
// the room at the inn.
#include "characters/moviles_table.hpp"
#include "locations/common.hpp"
#include "locations/regions.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_26[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(74); }},
};

constexpr ReglaLugar loc_27[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(73); }},
};

constexpr ReglaLugar loc_73[] = {
    {1, [](const Lugar& c) { return c.es(ac::LISTA); }, lista_armeria},
    {2, [](const Lugar& c) { return c.es(ac::COMPRA); }, compra_armeria},
    {3, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(27); }},
};

constexpr ReglaLugar loc_74[] = {
    {1, [](const Lugar& c) { return c.es(ac::LISTA); }, lista_posada},
    {2, [](const Lugar& c) { return c.es(ac::COMPRA); }, compra_posada},
    {3, [](const Lugar& c) { return c.es(ac::SALI); },
     [](const Lugar& c) {
         if (lleva(ob::JARRA_CERVEZA))
             return c.responde("El posadero te dice: \"¡Ey, tú! Devuélveme la jarra antes de marcharte.\"");
         return c.ir_a(26);
     }},
    {4, [](const Lugar& c) { return c.es(ac::SUBI); },
     [](const Lugar& c) {
         if (movil(pj::POSADERO).pmov == HABITACION_PAGADA) return c.ir_a(75);
         return c.responde("Arriba quedan las habitaciones, ¿has pagado la tuya?");
     }},
};

constexpr ReglaLugar loc_75[] = {
    {1, [](const Lugar& c) { return c.es(ac::BAJA); }, [](const Lugar& c) { return c.ir_a(74); }},
};

}  // namespace

Cadena reglas_jattan(int loc) {
    switch (loc) {
    case 26: return loc_26;
    case 27: return loc_27;
    case 73: return loc_73;
    case 74: return loc_74;
    case 75: return loc_75;
    default: return {};
    }
}

}  // namespace tlv
