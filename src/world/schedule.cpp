#include "world/schedule.hpp"

#include "platform/frontend.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"

namespace tlv {

void inicializa_moviles() {
    for (int i = 0; i < NUM_MOVILES; ++i)
        if (movil(i).periodo > 0 && movil(i).pvida > 0) actualizar_pmov(i);
}

void actualizar_pmov(int i) {
    Movil& m = movil(i);
    if (m.periodo == 0) return;
    m.pmov = plat::reloj().segundos() + m.periodo + numero_aleatorio(10) - 5;
}

void aplazar_horarios(Estado& e, int segundos) {
    if (segundos == 0) return;
    for (auto& m : e.moviles)
        if (m.periodo > 0 && m.pvida > 0) m.pmov += segundos;
    // Brannok's slot holds the time of his next move while a stones game
    // is on.
    if (e.ctrl2[c2::USTORTANOS] == c2::PARTIDA_EN_JUEGO) e.moviles[pj::BRANNOK].pmov += segundos;
    if (e.combate != 0) e.pasalto += segundos;
}

}  // namespace tlv
