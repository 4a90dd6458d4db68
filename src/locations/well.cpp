// The old field with the well, the well's bottom, the timeless hall, the
// ruins, the hut and the granary with its trapdoor.
#include "locations/common.hpp"
#include "locations/regions.hpp"
#include "world/scoring.hpp"

namespace tlv {

namespace {

constexpr ReglaLugar loc_40[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(41); }},
};

constexpr ReglaLugar loc_41[] = {
    {1, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(40); }},
};

constexpr ReglaLugar loc_42[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(43); }},
    {2, [](const Lugar& c) { return c.es(ac::ABRI, ac::EXAMINA) && c.contiene("puerta") && c.contiene("cerrada"); },
     [](const Lugar& c) {
         return c.responde(
             "Esa puerta parece estar atrancada desde el otro lado, así que te resultará del todo imposible "
             "conseguir abrirla.");
     }},
};

constexpr int EV_TRAMPILLA_ALMACEN = 45;

constexpr ReglaLugar loc_43[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("caja"); },
     [](const Lugar& c) {
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::NO_HALLADA) {
             c.imprime("Al mover una pila de cajas dejas al descubierto una trampilla.");
             flag(fl::TRAMPILLA_ALMACEN) = fl::CERRADA;
             puntuar(EV_TRAMPILLA_ALMACEN);
         }
         return c.responde("Hay muchas cajas tiradas por el suelo. Son de madera.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("almacen"); },
     [](const Lugar& c) {
         return c.responde(
             "Este lugar debió ser un lugar de almacenamiento de grano durante los tiempos de prosperidad. "
             "Aquellos tiempos pasaron y ahora todo esto parece muy abandonado. Sólo hay cajas de madera tiradas "
             "por el suelo.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("suelo"); },
     [](const Lugar& c) { return c.responde("En el suelo no hay nada excepto cajas y más cajas."); }},
    {4,
     [](const Lugar& c) {
         return (c.es(ac::REGISTRA) || (c.es(ac::EXAMINA) && c.contiene("interior", "dentro"))) &&
                c.contiene("caja");
     },
     [](const Lugar& c) { return c.responde("Miras bien dentro de las cajas, pero todas están vacías."); }},
    {5, [](const Lugar& c) { return c.es(ac::ABRI) && c.plural("caja"); },
     [](const Lugar& c) { return c.responde("Las cajas ya estaban abiertas."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("trampilla"); },
     [](const Lugar& c) {
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::CERRADA) return c.responde("Está cerrada.");
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::ABIERTA)
             return c.responde(
                 "Ves unos peldaños que se pierden en la oscuridad. Puedes bajar si así lo deseas.");
         return Fin::sigue;
     }},
    {7, [](const Lugar& c) { return c.es(ac::ABRI) && c.igual("trampilla"); },
     [](const Lugar& c) { return abrir_puerta(c, fl::TRAMPILLA_ALMACEN, "Abres la trampilla."); }},
    {8, [](const Lugar& c) { return c.es(ac::CERRA) && c.igual("trampilla"); },
     [](const Lugar& c) { return cerrar_puerta(c, fl::TRAMPILLA_ALMACEN, "Cierras la trampilla."); }},
    {9, [](const Lugar& c) { return c.es(ac::BAJA) && flag(fl::TRAMPILLA_ALMACEN) != fl::NO_HALLADA; },
     [](const Lugar& c) {
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::ABIERTA) return c.ir_a(44);
         return c.responde("No puedes bajar. La trampilla está cerrada.");
     }},
    {10, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(42); }},
};

}  // namespace

Cadena reglas_pozo(int loc) {
    switch (loc) {
    case 40: return loc_40;
    case 41: return loc_41;
    case 42: return loc_42;
    case 43: return loc_43;
    default: return {};
    }
}

}  // namespace tlv
