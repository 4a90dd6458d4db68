#include "world/map_memory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "support/texto.hpp"
#include "world/random.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace fs = std::filesystem;

using prueba::leer_bytes;
using prueba::escribir_bytes;

class MapaGuardado : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        g.ctrl2[C2_ESTILO_BARRA] = 9;
        g.ctrl2[C2_COLOR_BARRA] = 4;
    }
    // A walk from the gate to the woodcutter's, with a corridor of the
    // maze walked that led back to itself; the stone and Höltz seen on
    // the way, and hints read of the first and the third puzzles.
    Recorrido paseo() {
        Recorrido r;
        for (int l : {1, 2, 6, 7, 8}) r.visitar(l);
        r.andar(1, 0, 2);
        r.andar(2, 2, 6);
        r.andar(64, 0, 64);
        r.ver_objeto(0);
        r.ver_objeto(33);
        r.ver_persona(1);
        r.ver_persona(25);
        r.pistas().usadas = 4;
        r.pistas().leidas = {3, 0, 1};
        return r;
    }
    prueba::CarpetaTemporal carpeta;
};

// The map goes into a file of its own beside the saved game and comes back
// with it; the saved game itself is the same file it always was.
TEST_F(MapaGuardado, TheMapIsSavedBesideTheGameAndLoadedWithIt) {
    en(8);
    recorrido() = paseo();
    fijar_semilla(5);
    salva("partida");
    const auto sav = leer_bytes("partida.SAV");
    ASSERT_EQ(sav.size(), 596u);
    ASSERT_TRUE(fs::exists("partida.MAP"));

    // Whatever the map, the saved game's bytes are the same.
    recorrido().olvidar();
    recorrido().visitar(8);
    fijar_semilla(5);
    salva("otra");
    EXPECT_EQ(leer_bytes("otra.SAV"), sav);

    recorrido().olvidar();
    en(3);
    carga("partida");
    EXPECT_EQ(localidad(), 8);
    EXPECT_EQ(recorrido(), paseo());
    EXPECT_EQ(recorrido().orden(6), 3);
    EXPECT_EQ(recorrido().andado(64, 0), 64);
    EXPECT_TRUE(recorrido().objeto_visto(33));
    EXPECT_FALSE(recorrido().objeto_visto(1));
    EXPECT_TRUE(recorrido().persona_vista(25));
    EXPECT_EQ(recorrido().pistas().usadas, 4);

    // A map in a file whose extension is in another case is the same map.
    fs::rename("partida.MAP", "partida.map");
    recorrido().olvidar();
    carga("partida");
    EXPECT_EQ(recorrido(), paseo());
}

// A saved game without its own map loads with the map of what it can tell:
// the place the hero stands in.  So does one whose map is another game's
// (two games saved under one name at once, a kill between the two files)
// or is damaged, and then a line says so.
TEST_F(MapaGuardado, WithoutItsOwnMapALoadKnowsOnlyTheCurrentPlace) {
    en(8);
    recorrido() = paseo();
    salva("partida");
    en(2);
    recorrido().olvidar();
    recorrido().visitar(1);
    recorrido().visitar(2);
    salva("otra");

    const auto solo_la_actual = [] {
        Recorrido r;
        r.visitar(8);
        return r;
    };
    struct Caso {
        const char* que;
        std::function<void()> hacer;
        bool dicho;
    };
    const auto original = leer_bytes("partida.MAP");
    const Caso casos[] = {
        {"no map", [] {}, false},
        {"another game's map", [] { fs::copy_file("otra.MAP", "partida.MAP"); }, true},
        {"cut short", [&] { escribir_bytes("partida.MAP", std::vector<u8>(original.begin(), original.end() - 1)); },
         true},
        {"empty", [] { escribir_bytes("partida.MAP", {}); }, true},
        {"not a map", [] { escribir_bytes("partida.MAP", std::vector<u8>(TAMANO_MAPA, 'x')); }, true},
        {"a folder", [] { fs::create_directory("partida.MAP"); }, true},
    };
    const std::string linea = "El fichero partida.MAP no es el mapa de esta situación: el mapa empieza de nuevo en el "
                              "lugar donde estás.";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all("partida.MAP");
        c.hacer();
        recorrido() = paseo();
        en(3);
        const std::string s = salida_de([] { carga("partida"); });
        EXPECT_EQ(localidad(), 8);
        EXPECT_EQ(recorrido(), solo_la_actual());
        EXPECT_EQ(prueba::contiene_aun_cortado(s, linea), c.dicho) << s;
        EXPECT_TRUE(prueba::contiene(s, "Ok.")) << s;
    }
}

// A saved game whose map could not be written beside it is saved, and the
// player is told that its map is not.
TEST_F(MapaGuardado, ASaveWhoseMapCannotBeWrittenSaysSo) {
    en(8);
    recorrido() = paseo();
    fs::create_directory("partida.MAP");
    const std::string s = salida_de([] { salva("partida"); });
    EXPECT_TRUE(prueba::contiene(s, "De acuerdo. Situación partida.SAV salvada.")) << s;
    EXPECT_TRUE(prueba::contiene_aun_cortado(s, "Pero no se pudo guardar su mapa en partida.MAP: al cargarla, el mapa "
                                                "empezará de nuevo en el lugar donde estés."))
        << s;
    fs::remove("partida.MAP");
    EXPECT_FALSE(prueba::contiene(salida_de([] { salva("partida"); }), "Pero no se pudo")) << "the map is there now";
}

// A map file is read only when every byte of it makes sense.
TEST_F(MapaGuardado, AMapFileIsCheckedWhole) {
    const std::uint32_t huella = 0xCAFE1234u;
    const std::vector<u8> bueno = paseo().codificar(huella);
    ASSERT_TRUE(Recorrido::leer(bueno, huella));
    EXPECT_EQ(*Recorrido::leer(bueno, huella), paseo());
    EXPECT_FALSE(Recorrido::leer(bueno, huella + 1));

    constexpr std::size_t ORDEN = 12, ANDADO = 12 + 76;
    struct Caso {
        const char* que;
        std::size_t byte;
        u8 valor;
    };
    const Caso casos[] = {
        {"mark", 0, 'X'},
        {"fingerprint", 9, 0},
        {"no place visited first", ORDEN + 0, 1},
        {"an order past the last place", ORDEN + 3, 76},
        {"an order taken twice", ORDEN + 3, 1},
        {"a walk to no place", ANDADO + 4 * 5 + 1, 76},
        {"a walk from no place", ANDADO + 2, 1},
    };
    for (const Caso& c : casos) {
        std::vector<u8> d = bueno;
        d[c.byte] = c.valor;
        EXPECT_FALSE(Recorrido::leer(d, huella)) << c.que;
    }
    // Visits go on after the last one read.
    Recorrido r = *Recorrido::leer(bueno, huella);
    r.visitar(20);
    EXPECT_EQ(r.orden(20), 6);

    // After the places and the moves: what was seen and the hints.
    constexpr std::size_t VISTO = TAMANO_MAPA, OBJETOS = VISTO + 4, PERSONAS = OBJETOS + 5,
                          USADAS = PERSONAS + 4, LEIDAS = USADAS + 2;
    ASSERT_EQ(bueno.size(), LEIDAS + 1 + 3);
    const Caso mas_casos[] = {
        {"the mark of what was seen", VISTO, 'X'},
        {"an object past the last", OBJETOS + 4, 0x04},
        {"a person past the last", PERSONAS + 3, 0x04},
        {"more hints read of a puzzle than it has", LEIDAS + 1 + 2, 4},
        {"more puzzles than the file holds", LEIDAS, 4},
    };
    for (const Caso& c : mas_casos) {
        std::vector<u8> d = bueno;
        d[c.byte] = c.valor;
        EXPECT_FALSE(Recorrido::leer(d, huella)) << c.que;
    }
    std::vector<u8> corto = bueno;
    corto.resize(TAMANO_MAPA + 3);
    EXPECT_FALSE(Recorrido::leer(corto, huella)) << "cut inside what was seen";
}

// A map written before the objects and persons seen and the hints were
// kept ends with the moves: it loads with its places, nothing seen and no
// hint read.
TEST_F(MapaGuardado, AnOldMapStillLoads) {
    en(8);
    recorrido() = paseo();
    salva("partida");
    auto d = leer_bytes("partida.MAP");
    ASSERT_GT(d.size(), TAMANO_MAPA);
    d.resize(TAMANO_MAPA);
    escribir_bytes("partida.MAP", d);

    recorrido().olvidar();
    carga("partida");
    Recorrido esperado;
    for (int l : {1, 2, 6, 7, 8}) esperado.visitar(l);
    esperado.andar(1, 0, 2);
    esperado.andar(2, 2, 6);
    esperado.andar(64, 0, 64);
    EXPECT_EQ(recorrido(), esperado);
    EXPECT_EQ(recorrido().pistas(), PistasDadas{});
    EXPECT_FALSE(recorrido().objeto_visto(0));
    EXPECT_FALSE(recorrido().persona_vista(1));
}

}  // namespace
}  // namespace tlv
