#include "world/state.hpp"

#include "characters/moviles_table.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/scoring_table.hpp"

#if __has_include("characters/moviles_texts.hpp")
#include "characters/moviles_texts.hpp"
#define TLV_HAY_DESCR_MOVILES 1
#endif

namespace tlv {

Estado g;

void reiniciar_estado() {
    g = Estado{};
    g.jugador = jugador_inicial;
    for (int i = 0; i < NUM_MOVILES; ++i) {
        const auto& m = moviles_iniciales[static_cast<std::size_t>(i)];
        auto& d = g.moviles[static_cast<std::size_t>(i)];
        d.nombre = m.nombre;
        d.articulo = m.articulo;
#ifdef TLV_HAY_DESCR_MOVILES
        d.descr = descr_moviles[static_cast<std::size_t>(i)];
#endif
        d.presencia = presencia_moviles[static_cast<std::size_t>(i)];
        d.periodo = m.periodo;
        d.loc = m.loc;
        d.nivel = m.nivel;
        d.hab_armas = m.hab_armas;
        d.defensa = m.defensa;
        d.pvida = m.pvida;
        d.pvida_max = m.pvida_max;
        d.mult_golpe = m.mult_golpe;
        d.tactica = m.tactica;
        d.pmov = 0;
    }
    g.salidas = salidas_iniciales;
    g.puntos = puntos_iniciales;
    recorrido().olvidar();
}

namespace {
// The state holds its starting values before main() runs.
struct Inicio {
    Inicio() { reiniciar_estado(); }
} inicio;
}  // namespace

}  // namespace tlv
