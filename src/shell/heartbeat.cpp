#include "shell/heartbeat.hpp"

#include <algorithm>
#include <cstdint>

#include "characters/combat.hpp"
#include "characters/moviles.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/recording.hpp"
#include "screen/display.hpp"
#include "shell/game.hpp"
#include "world/rescue.hpp"
#include "world/state.hpp"
#include "world/status_line.hpp"

namespace tlv {

namespace {

constexpr int ESPERA_MAXIMA_S = 60;

// A round every three seconds while the fight lasts; in calm mode only
// after "ok".
bool asalto_pendiente() { return g.combate != 0 && (!g.modo_tranquilo || g.preparadoSiguienteAsalto); }

void asalto_si_toca(LineaEnEspera& linea) {
    if (!asalto_pendiente()) return;
    const std::int32_t ahora = plat::reloj().segundos();
    if (ahora < g.pasalto) return;
    linea.apartar();
    const int antes = localidad();
    asalto();
    g.pasalto = ahora + 3;
    // A fight that ends by taking the hero elsewhere (the tribe's midnight
    // fight, the hooded beings, the octopus, the ogre) shows him where he
    // is now: no command will make the turn describe it.
    if (localidad() != antes) describir_llegada();
    if (!interruptores.no_status_line) dibujar_barra_de_estado();
    linea.retomar();
    g.preparadoSiguienteAsalto = 0;
}

// Something falls due now: a wanderer's move, Brannok's, or a round.
bool algo_pendiente() {
    return segundos_hasta_proximo_movimiento() == 0 ||
           (asalto_pendiente() && plat::reloj().segundos() >= g.pasalto);
}

void atender(LineaEnEspera& linea) {
    auto& kb = plat::teclado();
    // The world's turn is no longer the prompt: a page pause in a round,
    // the death that ends the fight and the end menu after it are waits
    // like any other, which Ctrl-C leaves.
    plat::CtrlCComoTecla ctrl_c(kb, false);
    int retenidos = 0;
    if (kb.reproduce_el_tiempo()) {
        // A replay: the world turns only where the recorded session's did.
        if (!kb.latido_grabado(retenidos)) return;
    } else {
        retenidos = plat::frontend().tomar_segundos_retenidos();
    }
    // Time the game was held (a window too small to play in, Ctrl-Z) does
    // not count.
    aplazar_horarios(retenidos);
    if (retenidos > 0 || algo_pendiente()) plat::anotar_latido(retenidos);
    movimientos();
    asalto_si_toca(linea);
    // Whole again after the world's turn, should the session be cut off.
    marcar_punto_de_rescate();
}

}  // namespace

int ms_hasta_el_proximo_latido() {
    auto& reloj = plat::reloj();
    const std::int32_t ahora = reloj.segundos();
    std::int64_t cuando = static_cast<std::int64_t>(ahora) + segundos_hasta_proximo_movimiento();
    if (asalto_pendiente()) cuando = std::min<std::int64_t>(cuando, g.pasalto);
    // Something already due that could not happen (a wanderer with no way
    // out) is tried again a second later, not at once; and a minute at
    // most, so that a clock set forward is caught up with.
    cuando = std::clamp<std::int64_t>(cuando, static_cast<std::int64_t>(ahora) + 1,
                                      static_cast<std::int64_t>(ahora) + ESPERA_MAXIMA_S);
    // Every event falls due on a whole second of the calendar clock.
    const int resto_del_segundo = 1000 - reloj.hora().centesimas * 10;
    return static_cast<int>((cuando - ahora - 1) * 1000) + resto_del_segundo + 5;
}

Latido latido_del_mundo() { return Latido{atender, ms_hasta_el_proximo_latido}; }

}  // namespace tlv
