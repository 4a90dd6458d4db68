#include "screen/status_bar.hpp"

#include "world/state.hpp"

namespace tlv {

void mostrar_barra_de_estado(int, int, int, int, int, int, int) {}

void dibujar_barra_de_estado() {
    mostrar_barra_de_estado(localidad(), g.ctrl2[C2_ESTILO_BARRA], g.ctrl2[C2_COLOR_BARRA], g.jugador[J::nivel],
                            g.jugador[J::experiencia], g.jugador[J::pvida], g.jugador[J::pvida_max]);
}

}  // namespace tlv
