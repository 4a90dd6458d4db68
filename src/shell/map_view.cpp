/*
 * Builds the callbacks through which the line editor opens, draws and pans the map. They share one
 * heap-held view state, which outlives the call that made it: opening sets its corner, the arrow
 * keys shift it, and each drawing adjusts it to the map before painting.
 */
#include "shell/map_view.hpp"

#include <memory>

#include "map/map.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"

namespace tlv {

namespace {

struct EstadoVista {
    int col0 = 0, fila0 = 0;
};

}  // namespace

Vista vista_del_mapa() {
    auto e = std::make_shared<EstadoVista>();
    // The map is drawn afresh each time: the world may have moved the hero
    // meanwhile (a fight that carries him off).
    const auto dibujar = [e] {
        const mapa::Lienzo l = mapa::dibujar(mapa::plano_del_juego());
        mapa::ajustar_encuadre(l, e->col0, e->fila0);
        mapa::pintar_vista(plat::pantalla(), l, e->col0, e->fila0);
    };
    Vista v;
    v.abre = [e](int scan) {
        if (scan != plat::tecla::F12 && scan != plat::tecla::ALT_M) return false;
        mapa::encuadre_inicial(mapa::dibujar(mapa::plano_del_juego()), e->col0, e->fila0);
        return true;
    };
    v.dibujar = dibujar;
    // The arrows shift the corner without checking any limit, since dibujar() passes it through
    // ajustar_encuadre before painting. False means that the key was not used here.
    v.tecla = [e, dibujar](int t, bool extendida) {
        if (!extendida) return false;
        switch (t) {
        case plat::tecla::IZQUIERDA: e->col0 -= mapa::PASO_COLUMNAS; break;
        case plat::tecla::DERECHA: e->col0 += mapa::PASO_COLUMNAS; break;
        case plat::tecla::ARRIBA: e->fila0 -= mapa::PASO_FILAS; break;
        case plat::tecla::ABAJO: e->fila0 += mapa::PASO_FILAS; break;
        default: return false;
        }
        dibujar();
        return true;
    };
    return v;
}

}  // namespace tlv
