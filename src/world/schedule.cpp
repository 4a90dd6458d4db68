#include "world/schedule.hpp"

#include "platform/frontend.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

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

}  // namespace tlv
