#include "hints/hints.hpp"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "hints/fill.hpp"
#include "hints/hint_texts.hpp"
#include "hints/knowledge.hpp"
#include "hints/puzzles.hpp"
#include "screen/text_output.hpp"
#include "world/map_memory.hpp"
#include "world/state.hpp"

namespace tlv::pistas {

namespace {

constexpr u8 TODAS = 3;

bool hecho(int e) { return g.puntos[static_cast<std::size_t>(e)] > 100; }

// A puzzle that leads to score events is solved once all of them are
// awarded; one that leads to none lasts while it holds.
bool resuelto(const Acertijo& a) {
    bool alguno = false;
    for (std::uint8_t e : a.eventos) {
        if (e == 0) continue;
        alguno = true;
        if (!hecho(e)) return false;
    }
    return alguno;
}

// What the puzzles already dealt with (one of their events awarded) show
// the player has met, whatever the map remembers.  Of a puzzle told in
// several ways only what doing it shows: the way not taken names what the
// player may never have seen.
Conocidas deducidas() {
    Conocidas d;
    for (const Acertijo& a : acertijos()) {
        const auto dado = [](std::uint8_t e) { return e != 0 && hecho(e); };
        if (std::none_of(a.eventos.begin(), a.eventos.end(), dado)) continue;
        if (grupo(a.clave).size() == a.clave.size())
            for (Cosa c : a.nombra) d.set(c);
        for (Cosa c : a.revela) d.set(c);
    }
    d.reset(NADA);
    // A place met is in every run of places that holds it: the lake is in
    // the grottoes.
    for (int c = 0; c < NUM_COSAS; ++c) {
        const DefCosa& lugar = cosas[static_cast<std::size_t>(c)];
        if (!d.test(static_cast<std::size_t>(c)) || lugar.tipo != Tipo::lugar) continue;
        for (int k = 0; k < NUM_COSAS; ++k) {
            const DefCosa& mayor = cosas[static_cast<std::size_t>(k)];
            if (mayor.tipo == Tipo::lugar && mayor.desde <= lugar.desde && lugar.hasta <= mayor.hasta)
                d.set(static_cast<std::size_t>(k));
        }
    }
    return d;
}

bool aqui(const Acertijo& a) {
    return std::find(a.donde.begin(), a.donde.end(), localidad()) != a.donde.end();
}

// Danger first, here and now or a step away; then the puzzles of the place, those on the way to the end
// before the points to be had; then the way on, the next exit to explore;
// then the points to be had elsewhere.
int rango(const Acertijo& a) {
    switch (a.clase) {
        case Clase::urgente:
        case Clase::aviso: return 0;
        case Clase::principal: return aqui(a) ? 1 : 3;
        case Clase::secundaria: return aqui(a) ? 2 : 5;
        case Clase::explorar: return 4;
    }
    return 5;
}

u8 leidas(std::size_t i) {
    const auto& l = recorrido().pistas().leidas;
    return i < l.size() ? l[i] : 0;
}

}  // namespace

std::optional<Eleccion> elegir() {
    anotar_lo_visto();
    const Conocidas d = deducidas();
    const auto tabla = acertijos();

    // Key of each puzzle that can be told now: a danger here and now always
    // first; any other puzzle whose three hints have been read goes after
    // those still unread, so that asking on brings something new.
    using Clave = std::tuple<int, int, int, std::size_t>;
    std::vector<Clave> candidatos;
    std::set<std::string_view> grupos;
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Acertijo& a = tabla[i];
        if (resuelto(a) || !a.vale()) continue;
        if (!std::all_of(a.nombra.begin(), a.nombra.end(), [&](Cosa c) { return conocida(c, d); })) continue;
        // Of the ways of telling one puzzle, the first that can be told.
        if (!grupos.insert(grupo(a.clave)).second) continue;
        const bool urgente = a.clase == Clase::urgente;
        candidatos.emplace_back(urgente ? 0 : 1, !urgente && leidas(i) >= TODAS ? 1 : 0, rango(a), i);
    }
    if (candidatos.empty()) return std::nullopt;
    const std::size_t i = std::get<3>(*std::min_element(candidatos.begin(), candidatos.end()));

    const int nivel = std::min<int>(leidas(i) + 1, TODAS);
    const std::string_view texto = textos_de_pistas[i].pistas[static_cast<std::size_t>(nivel - 1)];
    const std::string relleno = tabla[i].relleno ? tabla[i].relleno() : std::string();
    return Eleccion{static_cast<int>(i), nivel, rellenar(texto, {relleno})};
}

void dar_pista() {
    const auto e = elegir();
    if (!e) {
        escribir_texto(SIN_PISTAS);
        return;
    }
    PistasDadas& p = recorrido().pistas();
    if (p.leidas.size() < acertijos().size()) p.leidas.resize(acertijos().size(), 0);
    u8& leida = p.leidas[static_cast<std::size_t>(e->acertijo)];
    leida = std::max<u8>(leida, static_cast<u8>(e->nivel));
    if (p.usadas < UINT16_MAX) ++p.usadas;
    escribir_texto(rellenar(PISTA, {std::to_string(e->nivel), e->texto}));
}

std::string pistas_usadas() {
    const int n = recorrido().pistas().usadas;
    if (n == 0) return "";
    if (n == 1) return std::string(UNA_PISTA_USADA);
    return rellenar(PISTAS_USADAS, {std::to_string(n)});
}

}  // namespace tlv::pistas
