#include "hints/explore.hpp"

#include <array>
#include <deque>

#include "hints/fill.hpp"
#include "hints/hint_texts.hpp"
#include "map/map_table.hpp"
#include "screen/location_names.hpp"
#include "world/flags.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/movement.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv::pistas {

namespace {

constexpr int RIO = 31, SIN_SALIDA = 66, EN_EL_AGUA = 72;
// A way told step by step no longer than this; a longer one only by the
// place it leads to.
constexpr std::size_t PASOS_CONTADOS = 8;

// Where an exit leads, as far as the world's tables tell: the compass
// destination, or the place's own way in, out, up or down.  The river is
// crossed in one step, to its other bank.
int destino(int desde, char letra) {
    int d = 0;
    const Conexion& c = conexion[static_cast<std::size_t>(desde)];
    switch (letra) {
        case 'N': d = c.n; break;
        case 'S': d = c.s; break;
        case 'E': d = c.e; break;
        case 'O': d = c.o; break;
        default: break;
    }
    for (const MovimientoDeLugar& m : movimientos_de_lugares)
        if (m.desde == desde && m.letra == letra) d = m.hasta;
    if (d == RIO) d = desde == 30 ? 32 : 30;
    return d;
}

bool encima(int o) {
    const u8 c = codigo(o);
    return c == EN_MOCHILA || c == VESTIDO || c == ARMA_ACTIVA;
}

// An exit whose first step the hero would not survive, or that leads into
// a danger the hints warn of: not to be suggested as the way on.
bool peligrosa(int desde, char letra, int hasta) {
    if (desde == 35 && letra == 'T') return true;  // the rotten floor
    if (desde == 9 && letra == 'E' && codigo(ob::SEMILLA) == FUERA_DE_JUEGO && codigo(ob::HACHA) != DESAPARECIDO)
        return true;  // the warrior tree, with no one to come to help
    if (hasta == 54 && flag(fl::SAQUEADORES) == fl::SAQUEADORES_NO_VISTOS) return true;  // the looters' ambush
    const bool con_dina = flag(fl::DINA) == fl::DINA_LIBRE || flag(fl::DINA) == fl::DINA_NO_A_CASA;
    if ((hasta == 22 || hasta == 19) && con_dina) return true;  // Sator
    if (((desde == 59 && letra == 'T') || (desde == 43 && letra == 'J')) && !encima(ob::FRASCO_LATHS))
        return true;  // the dark
    if (desde == 36 && letra == 'J' && flag(fl::POZO) != fl::POZO_CON_CUERDA) return true;  // a fall
    return false;
}

bool se_puede_pisar(int l) { return l >= 1 && l <= NUM_LOCALIDADES && l != SIN_SALIDA && l != EN_EL_AGUA; }

std::string_view paso(char letra) {
    switch (letra) {
        case 'N': return "norte";
        case 'S': return "sur";
        case 'E': return "este";
        case 'O': return "oeste";
        case 'T': return "entrar";
        case 'R': return "salir";
        case 'B': return "subir";
        default: return "bajar";
    }
}

std::string_view probar(char letra) {
    switch (letra) {
        case 'N': return "ir al norte";
        case 'S': return "ir al sur";
        case 'E': return "ir al este";
        case 'O': return "ir al oeste";
        default: return paso(letra);
    }
}

}  // namespace

std::optional<SalidaPorExplorar> salida_por_explorar() {
    const Recorrido& r = recorrido();
    // The places known, nearest first, each with the way from here.
    std::array<bool, NUM_LOCALIDADES + 1> visto{};
    std::array<std::vector<char>, NUM_LOCALIDADES + 1> camino{};
    std::deque<int> cola{localidad()};
    visto[localidad()] = true;
    while (!cola.empty()) {
        const int l = cola.front();
        cola.pop_front();
        for (char letra : salidas_conocidas(l)) {
            if (letra == ' ') continue;
            const int d = destino(l, letra);
            if (!se_puede_pisar(d) || peligrosa(l, letra, d)) continue;
            if (!r.visitada(d)) {
                SalidaPorExplorar s{l, letra, camino[static_cast<std::size_t>(l)]};
                return s;
            }
            if (visto[static_cast<std::size_t>(d)]) continue;
            visto[static_cast<std::size_t>(d)] = true;
            camino[static_cast<std::size_t>(d)] = camino[static_cast<std::size_t>(l)];
            camino[static_cast<std::size_t>(d)].push_back(letra);
            cola.push_back(d);
        }
    }
    return std::nullopt;
}

std::string frase_de_exploracion() {
    const auto s = salida_por_explorar();
    if (!s) return "";
    if (s->camino.empty()) return rellenar(EXPLORAR_AQUI, {probar(s->letra)});
    const std::string_view lugar = nombres_localidades[static_cast<std::size_t>(s->lugar)];
    if (s->camino.size() > PASOS_CONTADOS) return rellenar(EXPLORAR_LEJOS, {lugar, probar(s->letra)});
    std::string pasos;
    for (char p : s->camino) {
        if (!pasos.empty()) pasos += ", ";
        pasos += paso(p);
    }
    return rellenar(EXPLORAR_ALLI, {lugar, probar(s->letra), pasos});
}

}  // namespace tlv::pistas
