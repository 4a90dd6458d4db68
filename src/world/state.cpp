/*
 * Holds the one game state and fills it for a new game, first during static initialisation and
 * again at a restart. Refilling blanks `g` and the switches, then copies the starting tables in.
 * The map memory and the undo levels live outside `g`, so they are emptied by calls of their own.
 */
#include "world/state.hpp"

#include "screen/display.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/moviles_table.hpp"
#include "world/moviles_texts.hpp"
#include "world/scoring_table.hpp"
#include "world/undo.hpp"

namespace tlv {

Estado g;

void reiniciar_estado() {
    g = Estado{};
    interruptores = Interruptores{};
    g.jugador = jugador_inicial;
    for (int i = 0; i < NUM_MOVILES; ++i) {
        const auto& m = moviles_iniciales[static_cast<std::size_t>(i)];
        auto& d = g.moviles[static_cast<std::size_t>(i)];
        d.nombre = m.nombre;
        d.articulo = m.articulo;
        d.descr = descr_moviles[static_cast<std::size_t>(i)];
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
    olvidar_niveles_de_deshacer();
}

namespace {
// The state holds its starting values before main() runs.
struct Inicio {
    // `g` is defined above in this same file, so it is constructed before this reset writes into
    // it.
    Inicio() { reiniciar_estado(); }
} inicio;
}  // namespace

}  // namespace tlv
