/*
 * Keeps one 32-bit state that every draw moves on, so the same seed followed by the same draws
 * repeats a game exactly.
 */
#include "world/random.hpp"

#include "platform/frontend.hpp"

namespace tlv {

bool semilla_fija = false;
std::uint32_t semilla_elegida = 0;

namespace {
std::uint32_t estado = 0;
}

void fijar_semilla(std::uint32_t semilla) { estado = semilla; }

std::uint32_t estado_aleatorio() { return estado; }

void inicializa_numeros_aleatorios() {
    if (semilla_fija)
        fijar_semilla(semilla_elegida);
    else
        fijar_semilla(static_cast<std::uint32_t>(plat::reloj().hora().centesimas));
}

std::uint16_t rand15() {
    estado = estado * 22695477u + 1u;
    return static_cast<std::uint16_t>((estado >> 16) & 0x7FFF);
}

std::uint16_t numero_aleatorio(unsigned n) {
    if (n == 0) return 1;
    std::uint32_t r = rand15();
    // Scales the draw instead of taking a remainder. With n = 3 the highest draw gives 32767 * 3 /
    // 32768 = 2, plus 1 makes 3.
    return static_cast<std::uint16_t>(r * n / 32768u + 1u);
}

}  // namespace tlv
