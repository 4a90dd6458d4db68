#pragma once
// What several places share: the doors and trapdoors, and the two shops.

#include <string_view>

#include "locations/place.hpp"

namespace tlv {

// A door or trapdoor kept in a flag: 0 while nobody has found it, then
// closed (10) or open (9).  Opening or closing one that has not been found
// answers nothing, so the turn's own reply follows.
Fin abrir_puerta(const Lugar& c, int flag, std::string_view al_abrir,
                 std::string_view ya_abierta = "Ya está abierta.");
Fin cerrar_puerta(const Lugar& c, int flag, std::string_view al_cerrar,
                  std::string_view ya_cerrada = "Ya está cerrada.");

// The armoury's and the inn's price lists and purchases.
Fin lista_armeria(const Lugar& c);
Fin compra_armeria(const Lugar& c);
Fin lista_posada(const Lugar& c);
Fin compra_posada(const Lugar& c);

// The innkeeper's mark for a paid room.
inline constexpr std::int32_t HABITACION_PAGADA = 100;

}  // namespace tlv
