#include "map/map.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "map/map_table.hpp"
#include "platform/utf8.hpp"
#include "screen/location_names.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using mapa::Lado;
using mapa::Plano;
using mapa::Salida;

const mapa::Lugar* lugar(const Plano& p, int loc) {
    for (const auto& l : p.lugares)
        if (l.loc == loc) return &l;
    return nullptr;
}

const Salida* salida(const Plano& p, int loc, Lado lado) {
    for (const auto& s : p.salidas)
        if (s.loc == loc && s.lado == lado) return &s;
    return nullptr;
}

const mapa::Camino* camino(const Plano& p, int a, int b) {
    if (a > b) std::swap(a, b);
    for (const auto& c : p.caminos)
        if (c.a == a && c.b == b) return &c;
    return nullptr;
}

std::vector<int> visitados(const Plano& p) {
    std::vector<int> v;
    for (const auto& l : p.lugares) v.push_back(l.loc);
    return v;
}

class Mapa : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        recorrido().visitar(1);
    }
    // The hero stands there, arrived and described as in play.
    void llega(int loc) {
        en(loc);
        recorrido().visitar(loc);
    }
};

// Every place has a cell of its own, and with everything visited and every
// hidden exit found each road between two places of one level is drawn as
// a road: only the maze's bends and the ways between levels are signs.
TEST_F(Mapa, TheLayoutHasAPlaceInEachCellAndDrawsEveryRoad) {
    std::set<std::pair<int, int>> celdas;
    for (int l = 1; l <= NUM_LOCALIDADES; ++l)
        EXPECT_TRUE(celdas.insert({posiciones_mapa[l].x, posiciones_mapa[l].y}).second) << "place " << l;

    for (int l = 1; l <= NUM_LOCALIDADES; ++l) recorrido().visitar(l);
    flag(fl::POZO) = fl::POZO_HALLADO;
    flag(fl::TRAMPILLA_ALMACEN) = fl::ABIERTA;
    flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
    flag(fl::TRAMPILLA_DORMITORIO) = fl::ABIERTA;
    flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
    const Plano p = mapa::plano_del_juego();
    EXPECT_EQ(p.lugares.size(), static_cast<std::size_t>(NUM_LOCALIDADES));

    const auto mismo_nivel = [](int a, int b) { return posiciones_mapa[a].nivel == posiciones_mapa[b].nivel; };
    for (int a = 1; a <= NUM_LOCALIDADES; ++a) {
        const Conexion& c = conexion[a];
        for (int b : {c.n, c.s, c.e, c.o}) {
            if (b == 0 || b == a || en_el_laberinto(a) || en_el_laberinto(b) || !mismo_nivel(a, b)) continue;
            EXPECT_NE(camino(p, a, b), nullptr) << a << " - " << b;
        }
    }
    // The ways in and out, up and down are doors where no road joins the
    // same two places (the hole out of the grottoes is beside its tunnel).
    for (const MovimientoDeLugar& m : movimientos_de_lugares)
        if (mismo_nivel(m.desde, m.hasta)) {
            const mapa::Camino* c = camino(p, m.desde, m.hasta);
            ASSERT_NE(c, nullptr) << int(m.desde) << " - " << int(m.hasta);
            const Conexion &a = conexion[m.desde], &b = conexion[m.hasta];
            const bool por_camino = m.letra == 'O' || a.n == m.hasta || a.s == m.hasta || a.e == m.hasta ||
                                    a.o == m.hasta || b.n == m.desde || b.s == m.desde || b.e == m.desde ||
                                    b.o == m.desde;
            EXPECT_EQ(c->puerta, !por_camino) << int(m.desde);
        }
    for (const Salida& s : p.salidas) {
        if (s.tipo == Salida::Tipo::lleva_a) {
            EXPECT_TRUE(en_el_laberinto(s.loc) || en_el_laberinto(s.hasta) || !mismo_nivel(s.loc, s.hasta))
                << s.loc << " -> " << s.hasta;
        }
    }
}

// The map gives nothing away: a place not visited is not on it, and an exit
// that leads to one shows only as a way not explored.
TEST_F(Mapa, OnlyThePlacesVisitedAreShown) {
    std::string s = tras("norte");
    const Plano p = mapa::plano_del_juego();
    EXPECT_EQ(visitados(p), (std::vector<int>{1, 2}));
    EXPECT_EQ(p.actual, 2);
    EXPECT_TRUE(lugar(p, 2)->actual);
    EXPECT_FALSE(lugar(p, 1)->actual);
    ASSERT_NE(camino(p, 1, 2), nullptr);
    EXPECT_FALSE(camino(p, 1, 2)->puerta);
    for (Lado lado : {Lado::norte, Lado::este}) {
        ASSERT_NE(salida(p, 2, lado), nullptr);
        EXPECT_EQ(salida(p, 2, lado)->tipo, Salida::Tipo::sin_explorar);
    }
    EXPECT_EQ(salida(p, 2, Lado::sur), nullptr);  // the road to the gate is drawn
    EXPECT_EQ(salida(p, 2, Lado::oeste), nullptr);

    const std::string texto = mapa::mapa_en_texto();
    EXPECT_NE(texto.find("Bifurcación"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Salida norte"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Sendero"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Cruce"), std::string::npos) << texto;
    // The current place in a double frame, the gate in a single one.
    EXPECT_NE(texto.find("╔"), std::string::npos);
    EXPECT_NE(texto.find("┌"), std::string::npos);
}

// A hidden exit is on the map once it is found, and not before; the way it
// opens shows as its place's sign (down, in) or as an exit on its side.
TEST_F(Mapa, AHiddenExitShowsOnlyOnceFound) {
    struct Caso {
        int loc;
        int bandera;
        u8 hallada;
        char marca;  // the sign it adds, or 0 for the side below
        Lado lado;
    };
    const Caso casos[] = {
        {36, fl::POZO, fl::POZO_HALLADO, 'J', Lado::norte},
        {43, fl::TRAMPILLA_ALMACEN, fl::CERRADA, 'J', Lado::norte},
        {59, fl::ENTRADA_CAVERNA, fl::CAVERNA_ABIERTA, 'T', Lado::norte},
        {69, fl::PALANCA, fl::PALANCA_MOVIDA, 0, Lado::oeste},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.loc);
        nueva_partida();
        llega(c.loc);
        // The dormitory's wall opens only where its trapdoor is known.
        flag(fl::TRAMPILLA_DORMITORIO) = fl::CERRADA;
        Plano p = mapa::plano_del_juego();
        if (c.marca) {
            EXPECT_EQ(lugar(p, c.loc)->marcas.find(c.marca), std::string::npos);
        } else {
            EXPECT_EQ(salida(p, c.loc, c.lado), nullptr);
        }
        flag(c.bandera) = c.hallada;
        p = mapa::plano_del_juego();
        if (c.marca) {
            EXPECT_NE(lugar(p, c.loc)->marcas.find(c.marca), std::string::npos);
        } else {
            ASSERT_NE(salida(p, c.loc, c.lado), nullptr);
            EXPECT_EQ(salida(p, c.loc, c.lado)->tipo, Salida::Tipo::sin_explorar);
        }
    }

    // In play: the boxes moved, the trapdoor is on the map at once, before
    // the place is described again.
    nueva_partida();
    llega(43);
    EXPECT_EQ(mapa::mapa_en_texto().find("▼"), std::string::npos);
    tras("examina cajas");
    ASSERT_EQ(flag(fl::TRAMPILLA_ALMACEN), fl::CERRADA);
    const std::string texto = mapa::mapa_en_texto();
    EXPECT_NE(texto.find("╚═▼◄═"), std::string::npos) << texto;
}

// The maze is drawn as walked: its corridors are numbered as the player
// found them, and only the moves made are drawn, each where it led.
TEST_F(Mapa, TheMazeIsDrawnAsWalked) {
    codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
    llega(60);
    tras("oeste");  // to 61
    tras("este");   // back to 61 itself
    tras("sur");    // to the round hall
    ASSERT_EQ(localidad(), 60);
    const Plano p = mapa::plano_del_juego();
    EXPECT_EQ(visitados(p), (std::vector<int>{1, 60, 61}));
    EXPECT_EQ(lugar(p, 61)->nombre, "Laberinto de Corredores 1");
    EXPECT_EQ(lugar(p, 61)->etiqueta, (std::array<std::string, 2>{"Laberinto de", "Corredores 1"}));

    // West from the hall reached the corridor, which does not lead back east.
    const mapa::Camino* c = camino(p, 60, 61);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->solo_hacia, 61);
    ASSERT_NE(salida(p, 61, Lado::este), nullptr);
    EXPECT_EQ(salida(p, 61, Lado::este)->tipo, Salida::Tipo::vuelve);
    const Salida* sur = salida(p, 61, Lado::sur);
    ASSERT_NE(sur, nullptr);
    EXPECT_EQ(sur->tipo, Salida::Tipo::lleva_a);
    EXPECT_EQ(sur->hasta, 60);
    EXPECT_EQ(sur->rotulo, "Est");
    // Not walked: not explored, whatever the corridors' real shape.
    for (auto [loc, lado] : {std::pair{61, Lado::norte}, {61, Lado::oeste}, {60, Lado::norte}, {60, Lado::este}}) {
        ASSERT_NE(salida(p, loc, lado), nullptr) << loc;
        EXPECT_EQ(salida(p, loc, lado)->tipo, Salida::Tipo::sin_explorar) << loc;
    }
    EXPECT_EQ(camino(p, 60, 64), nullptr);

    const std::string texto = mapa::mapa_en_texto();
    EXPECT_NE(texto.find("La caverna"), std::string::npos) << texto;
    EXPECT_NE(texto.find("↺"), std::string::npos) << texto;
    EXPECT_NE(texto.find("↓Est"), std::string::npos) << texto;
    EXPECT_NE(texto.find("├←───╢"), std::string::npos) << texto;
}

TEST_F(Mapa, NamesAreCutToTwoLinesOfTheBox) {
    struct Caso {
        std::string_view nombre;
        std::size_t ancho;
        std::array<std::string, 2> lineas;
    };
    const Caso casos[] = {
        {"Salida norte de Wina", 14, {"Salida norte", "de Wina"}},
        {"Dentro del almacén de Nritis", 14, {"Dentro almacén", "Nritis"}},
        {"Frente a la cabaña de Höltz", 12, {"Frente", "cabaña Höltz"}},
        {"En la bella cámara de las grutas", 14, {"Bella cámara", "grutas"}},
        {"Camino al norte del bosque", 14, {"Camino norte", "bosque"}},
        {"Sendero perdido en el bosque", 10, {"Sen. perd.", "bosq."}},
        {"Sendero perdido en el bosque", 8, {"Sen.", "per. bos"}},
        {"Bifurcación", 14, {"Bifurcación", ""}},
        {"Estancia circular", 6, {"Estan.", "circu."}},
        {"", 14, {"", ""}},
    };
    for (const Caso& c : casos) EXPECT_EQ(mapa::abreviar(c.nombre, c.ancho), c.lineas) << c.nombre;
    // Every place's own name fits the box.
    for (std::string_view n : nombres_localidades) {
        const auto l = mapa::abreviar(n, 14);
        EXPECT_LE(plat::longitud(l[0]), 14u) << n;
        EXPECT_LE(plat::longitud(l[1]), 14u) << n;
        EXPECT_EQ(l[0].empty(), n.empty()) << n;
    }
}

// What a panel in a browser reads: the places visited with their names and
// cells, the ways between them and the exits on their sides.
TEST_F(Mapa, TheMapAsDataForABrowser) {
    tras("norte");
    const std::string j = mapa::mapa_en_json();
    EXPECT_EQ(j.rfind("{\"actual\":2,\"lugares\":[", 0), 0u) << j;
    EXPECT_NE(j.find("{\"loc\":2,\"nombre\":\"Bifurcación\",\"etiqueta\":[\"Bifurcación\",\"\"],\"nivel\":"
                     "\"superficie\",\"x\":4,\"y\":10,\"actual\":true,\"marcas\":\"\"}"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("\"caminos\":[{\"a\":1,\"b\":2,\"tipo\":\"senda\",\"solo_hacia\":0}]"), std::string::npos) << j;
    EXPECT_NE(j.find("{\"loc\":2,\"lado\":\"este\",\"tipo\":\"sin_explorar\",\"hasta\":0,\"rotulo\":\"\"}"),
              std::string::npos)
        << j;
    EXPECT_EQ(j.find("\"loc\":6"), std::string::npos) << j;
}

}  // namespace
}  // namespace tlv
