#pragma once
// Points of adventure: awarding events once, the rank and announcements.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/state.hpp"

namespace tlv {

// Awards a scoring event (1..72) the first time; later calls add nothing.
void puntuar(int evento);
// The most points that can be had and the points obtained so far; of the
// game in play, or of a score table (a saved game's).
void puntos_aventura(std::uint16_t& total, std::uint16_t& conseguidos);
void puntos_aventura(const std::array<u8, NUM_PUNTOS>& puntos, std::uint16_t& total, std::uint16_t& conseguidos);
// Just the points obtained so far.
int puntos_aventura();
// The rank title for the points obtained out of the total.
std::string_view rango(int conseguidos, int total);
// "Has conseguido ... (rank)", for PUNTOS, INFO and the end of the game.
std::string texto_puntos_aventura();
void mostrar_puntos_aventura();
// One announcement of a gain; only the low 8 bits of the count are used.
void mostrar_incremento_de_puntos(int puntos);

}  // namespace tlv
