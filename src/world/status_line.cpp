/*
 * Takes the score and the hero's numbers from the game state and passes them to the screen's bar,
 * keeping nothing itself.
 */
#include "world/status_line.hpp"

#include <cstdint>

#include "screen/status_bar.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {

void mostrar_barra_de_estado(int loc, int estilo, int color, int nivel, int experiencia, int pvida,
                             int pvida_max) {
    std::uint16_t t = 0, p = 0;
    puntos_aventura(t, p);
    // The points obtained go before the total here, the reverse of puntos_aventura.
    pintar_barra_de_estado(loc, estilo, color, nivel, experiencia, pvida, pvida_max, p, t);
}

void dibujar_barra_de_estado() {
    mostrar_barra_de_estado(localidad(), g.ctrl2[C2_ESTILO_BARRA], g.ctrl2[C2_COLOR_BARRA], g.jugador[J::nivel],
                            g.jugador[J::experiencia], g.jugador[J::pvida], g.jugador[J::pvida_max]);
}

}  // namespace tlv
