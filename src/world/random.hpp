#pragma once
// The game's only source of chance: a 32-bit linear congruential generator.
// A leaf that any part of the game may use (fights, wanderers, answers,
// the title screen); it needs only the clock, for its seed.

#include <cstdint>

namespace tlv {

// Seeds with the hundredths of the time of day, or with the seed given on
// the command line.
void inicializa_numeros_aleatorios();
void fijar_semilla(std::uint32_t semilla);
// The generator's whole state: fijar_semilla() with it goes on from here
// (a recording keeps it, a replay starts from it).
std::uint32_t estado_aleatorio();
// A whole number from 1 to n with equal chances (1 for n = 0).
std::uint16_t numero_aleatorio(unsigned n);
// Next raw output, 0..32767.
std::uint16_t rand15();

// The seed chosen on the command line, if any; start-up uses it instead of
// the clock.
extern bool semilla_fija;
extern std::uint32_t semilla_elegida;

}  // namespace tlv
