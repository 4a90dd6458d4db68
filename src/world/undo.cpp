#include "world/undo.hpp"

#include <deque>
#include <utility>

#include "platform/frontend.hpp"
#include "screen/text_output.hpp"
#include "world/save_format.hpp"
#include "world/schedule.hpp"

namespace tlv {

namespace {

bool g_permitido = true;
// Made on first use: a fresh game, set up before main(), forgets them.
std::deque<Instantanea>& niveles() {
    static std::deque<Instantanea> d;
    return d;
}
// A level was kept for the command being carried out.
bool g_tomado = false;
bool g_repuesto = false;

// The player's settings go from `de` to `a`.
void copiar_ajustes(Estado& a, const Estado& de) {
    a.modo_diligente = de.modo_diligente;
    a.modo_notificativo = de.modo_notificativo;
    a.modo_tranquilo = de.modo_tranquilo;
    a.ctrl2[C2_ESTILO_BARRA] = de.ctrl2[C2_ESTILO_BARRA];
    a.ctrl2[C2_COLOR_BARRA] = de.ctrl2[C2_COLOR_BARRA];
}

// What the comparison leaves out, put as it is in `de`.
void igualar_lo_ajeno(Estado& a, const Estado& de) {
    copiar_ajustes(a, de);
    a.pnj = de.pnj;
    a.ult_obj = de.ult_obj;
    a.obj_escen = de.obj_escen;
    a.jugador[J::localidad_anterior] = de.jugador[J::localidad_anterior];
    // A save writes its modes, its check record and its filler into the
    // game; nothing plays by them.
    for (std::size_t i : {C2_DILIGENTE, C2_NOTIFICATIVO, C2_TRANQUILO}) a.ctrl2[i] = de.ctrl2[i];
    for (std::size_t i = situacion::C2_CONTROL; i < a.ctrl2.size(); ++i) a.ctrl2[i] = de.ctrl2[i];
}

// The map as the game plays by it: what it remembers of the places, not the
// hints read.
bool mismo_mapa(Recorrido a, const Recorrido& b) {
    a.pistas() = b.pistas();
    return a == b;
}

}  // namespace

Instantanea instantanea(std::string orden) {
    return Instantanea{g, recorrido(), plat::reloj().segundos(), std::move(orden)};
}

void reponer(const Instantanea& f, std::int32_t ahora) {
    Estado e = f.estado;
    copiar_ajustes(e, g);
    aplazar_horarios(e, ahora - f.momento);
    e.combate = 0;
    e.preparadoSiguienteAsalto = 0;
    e.jugador[J::localidad_anterior] = 0;
    g = std::move(e);
    // The hints the player has read stay read: they are his help, not the
    // game's, and PUNTOS goes on counting them.
    const PistasDadas pistas = recorrido().pistas();
    recorrido() = f.mapa;
    recorrido().pistas() = pistas;
}


bool mismo_juego(const Estado& a, const Estado& b) {
    Estado c = a;
    igualar_lo_ajeno(c, b);
    return c == b;
}

void permitir_deshacer(bool permitir) {
    g_permitido = permitir;
    if (!permitir) olvidar_niveles_de_deshacer();
}

bool deshacer_permitido() { return g_permitido; }

void antes_de_la_orden(std::string orden) {
    g_tomado = false;
    if (!g_permitido || g.combate != 0) return;
    niveles().push_back(instantanea(std::move(orden)));
    g_tomado = true;
}

void despues_de_la_orden() {
    if (!g_tomado) return;
    g_tomado = false;
    if (!niveles().empty() && mismo_juego(niveles().back().estado, g) && mismo_mapa(niveles().back().mapa, recorrido()))
        niveles().pop_back();
    // Only a level kept makes room: the oldest goes.
    while (niveles().size() > NIVELES_DE_DESHACER) niveles().pop_front();
}

std::size_t niveles_para_deshacer() { return niveles().size(); }

const Instantanea* ultimo_nivel() { return niveles().empty() ? nullptr : &niveles().back(); }

std::optional<std::string> deshacer() {
    if (niveles().empty()) return std::nullopt;
    Instantanea f = std::move(niveles().back());
    niveles().pop_back();
    g_tomado = false;
    reponer(f, plat::reloj().segundos());
    g_repuesto = true;
    return std::move(f.orden);
}

bool juego_recien_repuesto() { return std::exchange(g_repuesto, false); }

void olvidar_niveles_de_deshacer() {
    niveles().clear();
    g_tomado = false;
    g_repuesto = false;
}

void decir_orden_deshecha(const std::string& orden) {
    escribir_texto(formato("Deshecha la orden \"%s\".", orden.c_str()));
}

}  // namespace tlv
