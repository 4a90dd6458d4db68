// The grottoes under the granary: the Laths flask is the only light, and
// walking on without it is the end; the lake's water heals twice.

#include <gtest/gtest.h>

#include <string>

#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/rules.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

constexpr const char* MUERTE = "Y aquí finaliza la vida de Talvino...";
constexpr const char* GRUTAS = "Dejando atrás el frasco de Laths, prosigues tu camino por estas oscuras grutas...";
constexpr const char* OSCURIDAD = "Tropiezas con algo duro.";

TEST(Grutas, EveryChainIsNumberedFromOneInOrder) {
    for (int loc = 44; loc <= 52; ++loc) {
        EXPECT_FALSE(cadena_de(loc).empty()) << "location " << loc;
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << "location " << loc;
    }
}

constexpr int LLEVADO = -1;  // the flask in the backpack, not on a floor

struct Paso {
    int loc;
    int frasco;         // where the flask lies, or LLEVADO
    const char* orden;
    const char* muerte; // the death scene it brings, or nullptr
    int hasta;          // where the hero is afterwards, when he lives
};

class Frasco : public prueba::Partida, public ::testing::WithParamInterface<Paso> {};

TEST_P(Frasco, ToWalkOnWithoutItIsDeath) {
    const Paso& p = GetParam();
    en(p.loc);
    flag(fl::TRAMPILLA_ALMACEN) = fl::ABIERTA;
    codigo(ob::FRASCO_LATHS) = p.frasco == LLEVADO ? EN_MOCHILA : static_cast<u8>(EN_LOCALIDAD + p.frasco);
    const std::string s = en_una_linea(tras(p.orden));
    if (p.muerte != nullptr) {
        EXPECT_TRUE(contiene(s, p.muerte)) << p.orden << " at " << p.loc << ":\n" << s;
        EXPECT_TRUE(contiene(s, MUERTE)) << s;
    } else {
        EXPECT_FALSE(contiene(s, MUERTE)) << p.orden << " at " << p.loc << ":\n" << s;
        EXPECT_EQ(localidad(), p.hasta) << p.orden << " at " << p.loc;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grutas, Frasco,
    ::testing::Values(
        // Under the trapdoor: the flask in hand or on the floor lights it.
        Paso{44, LLEVADO, "norte", nullptr, 45}, Paso{44, 44, "escucha", nullptr, 44},
        Paso{44, 44, "norte", GRUTAS, 0},
        // In the dark only looking around, climbing back and the commands
        // answered before the place is asked are safe.
        Paso{44, 43, "examina", nullptr, 44}, Paso{44, 43, "sube", nullptr, 43},
        Paso{44, 43, "inventario", nullptr, 44}, Paso{44, 43, "norte", OSCURIDAD, 0},
        Paso{44, 43, "escucha", OSCURIDAD, 0}, Paso{44, 43, "examina suelo", OSCURIDAD, 0},
        // Further in, the flask left behind going north or south.
        Paso{45, 45, "norte", GRUTAS, 0}, Paso{45, 45, "sur", GRUTAS, 0}, Paso{45, LLEVADO, "norte", nullptr, 46},
        Paso{46, 46, "norte", GRUTAS, 0}, Paso{46, 46, "sur", GRUTAS, 0},
        // ... but the way east climbs to the daylight.
        Paso{46, 46, "este", nullptr, 49}, Paso{47, 47, "norte", GRUTAS, 0}, Paso{47, 47, "sur", GRUTAS, 0},
        Paso{48, 48, "sur", GRUTAS, 0}, Paso{49, 49, "oeste", GRUTAS, 0}, Paso{49, 49, "este", nullptr, 50},
        // Back down from the daylight, the flask left by the lake lights
        // the way to it.
        Paso{49, 46, "oeste", nullptr, 46}, Paso{49, LLEVADO, "oeste", nullptr, 46}));

class Lago : public prueba::Partida {};

TEST_F(Lago, TheWaterHealsTwiceAndThenTheHeroIsNotThirsty) {
    en(46);
    codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
    g.jugador[J::pvida] = 5;
    g.jugador[J::pvida_max] = 8;
    for (int trago = 1; trago <= 2; ++trago) {
        const std::string s = en_una_linea(tras("bebe agua"));
        EXPECT_TRUE(contiene(s, "[Te sientes mejor]")) << s;
        EXPECT_TRUE(contiene(s, "Inclinándote con cuidado bebes de las transparentes aguas.")) << s;
        EXPECT_EQ(g.jugador[J::pvida], 5 + trago);
    }
    EXPECT_TRUE(contiene(tras("bebe"), "No tienes sed."));
    EXPECT_EQ(g.jugador[J::pvida], 7);
    EXPECT_EQ(flag(fl::TRAGOS_LAGO), 2);
}

}  // namespace
}  // namespace tlv
