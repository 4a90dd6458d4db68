// The Old Road and Jattan: what the rules leave in the game's state where
// a transcript cannot see it (the warrior seed, the mayor's flag, the
// nights at the inn), the number read from a move at the stones table,
// and a game whose other player has fallen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/combat.hpp"
#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

// Puts the hero straight into a position the rules must judge, sends him typed orders and then
// compares the tables those orders changed. The tests share the state held by the fixture's base:
// en() places the hero, codigo(), movil(), flag() and conv() are written before the order, and
// tras() or tras_lineas() runs it. What must be set again depends on the loop, since one test may
// go through several cases on the same game without a fresh SetUp. The tree fight has its own
// fixture, which starts with the combat already under way.
class Jattan : public prueba::Partida {};

TEST_F(Jattan, EveryChainIsNumberedInOrder) {
    for (int loc : {21, 23, 24, 25, 26, 27, 28, 73, 74, 75}) {
        EXPECT_FALSE(cadena_de(loc).empty()) << loc;
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << loc;
    }
    for (int loc : {20, 22}) EXPECT_TRUE(cadena_de(loc).empty()) << loc;
}

// The fight at the north end, as the mayor's task leaves it.
class Arbol : public Jattan {
protected:
    void SetUp() override {
        Jattan::SetUp();
        en(28);
        codigo(ob::SEMILLA) = EN_MOCHILA;
        // The fight starts last, when the hero already stands in 28 with the seed in his backpack,
        // so a test's first order is already given in combat.
        ini_combate(pj::ENCAPUCHADO_1);
    }
};

TEST_F(Arbol, WithTheLootersChiefAliveTheSeedFliesNorth) {
    const std::string s = en_una_linea(tras("planta la semilla"));
    EXPECT_TRUE(contiene(s, "Adviertes cómo algo pequeño sale despedido")) << s;
    EXPECT_EQ(codigo(ob::SEMILLA), EN_LOCALIDAD + 58);
    // The second being is never fought here, but its pmov of 100 outlasts the scene: on the north
    // road, a used-up seed together with this value means the tree's remains at 54 yield no new
    // seed.
    EXPECT_EQ(movil(pj::ENCAPUCHADO_2).pmov, 100);
    EXPECT_EQ(movil(pj::ENCAPUCHADO_1).loc, 0);
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(localidad(), 24);
    EXPECT_EQ(g.jugador[J::monedas], 14);
    EXPECT_GT(g.puntos[ev::ARBOL_JATTAN], 100);
}

TEST_F(Arbol, WithTheChiefDeadTheSeedIsUsedUp) {
    // A pvida of 0 is what marks the chief as dead. It changes only where the seed ends up:
    // DESAPARECIDO instead of lying at 58.
    movil(pj::JEFE_SAQUEADOR).pvida = 0;
    const std::string s = en_una_linea(tras("entierra la semilla"));
    EXPECT_FALSE(contiene(s, "Adviertes")) << s;
    EXPECT_TRUE(contiene(s, "Los seres yacen muertos en el suelo.")) << s;
    EXPECT_EQ(codigo(ob::SEMILLA), DESAPARECIDO);
    // The town is rid of both beings all the same.
    EXPECT_EQ(movil(pj::ENCAPUCHADO_2).pmov, 100);
    EXPECT_EQ(localidad(), 24);
}

TEST_F(Arbol, OnlyAgainstTheFirstHoodedBeingAndWithTheSeedAtHand) {
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;  // left in the forest
    tras("usa la semilla");
    EXPECT_EQ(ultima_regla(), 0);
    EXPECT_EQ(g.combate, pj::ENCAPUCHADO_1);
    codigo(ob::SEMILLA) = EN_MOCHILA;
    // Only the opponent's number is swapped, without ini_combate, so place and seed stay right and
    // the opponent alone must stop the rule.
    g.combate = pj::ENCAPUCHADO_2;
    tras("usa la semilla");
    EXPECT_EQ(codigo(ob::SEMILLA), EN_MOCHILA);
    EXPECT_EQ(localidad(), 28);
}

TEST_F(Jattan, TheMayorsFlag) {
    // The lines typed after knocking: a direction, then S or N, then a numbered choice if it was
    // S. With "norte", "N" the hero walks on to 27 and the flag drops from ALCALDE_LLAMADO back to
    // ALCALDE_NADA; with "este", "S", "1" he accepts and ends up in 28.
    struct Caso {
        std::vector<std::string> lineas;
        u8 alcalde;
        int donde;
    };
    const Caso casos[] = {
        {{"norte", "N"}, fl::ALCALDE_NADA, 27},
        {{"este", "S", "2"}, fl::ALCALDE_NADA, 24},
        {{"norte", "S", "3"}, fl::ALCALDE_RECHAZADO, 24},
        {{"este", "S", "1"}, fl::ALCALDE_ACEPTADO, 28},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.lineas[0] + " " + k.lineas.back());
        en(24);
        g.combate = 0;
        flag(fl::ALCALDE) = fl::ALCALDE_NADA;
        tras("llama a las puertas");
        EXPECT_EQ(flag(fl::ALCALDE), fl::ALCALDE_LLAMADO);
        tras_lineas(k.lineas);
        EXPECT_EQ(flag(fl::ALCALDE), k.alcalde);
        EXPECT_EQ(localidad(), k.donde);
    }
    // This reads what the last case left, so the accepted task must stay last in casos: every pass
    // begins by clearing g.combate.
    EXPECT_EQ(g.combate, pj::ENCAPUCHADO_1);
    EXPECT_EQ(movil(pj::ENCAPUCHADO_1).loc, 28);
    // Knocking again changes nothing once he has had his answer.
    for (u8 f : {fl::ALCALDE_ACEPTADO, fl::ALCALDE_RECHAZADO}) {
        en(24);
        g.combate = 0;
        flag(fl::ALCALDE) = f;
        tras("llama a la casa");
        EXPECT_EQ(flag(fl::ALCALDE), f);
        // No N has to follow this time, unlike the first case above: the single order reaches 27.
        tras("norte");
        EXPECT_EQ(localidad(), 27);
    }
}

TEST_F(Jattan, ANightAtTheInnHealsAndMustBePaidAgain) {
    int pesadillas = 0, tranquilas = 0, extranas = 0;
    // The dream varies between nights, so both states of Dina are slept through twelve times, 24
    // nights in all, and the counts at the end require every kind to have turned up at least once.
    for (int noche = 0; noche < 12; ++noche) {
        for (u8 dina : {fl::DINA_CAUTIVA, fl::DINA_EN_CASA}) {
            en(75);
            flag(fl::DINA) = dina;
            // Sleeping uses up the payment, taking pmov from 100 to 0, so it has to be set again
            // before every night.
            movil(pj::POSADERO).pmov = 100;
            g.jugador[J::pvida] = 1;
            const std::string s = en_una_linea(tras("duerme"));
            EXPECT_EQ(g.jugador[J::pvida], 5) << s;
            EXPECT_EQ(movil(pj::POSADERO).pmov, 0);
            const bool pesadilla = contiene(s, "¿Seguirá Dina con vida?");
            const bool extrana = contiene(s, "sueños muy extraños");
            const bool tranquila = contiene(s, "sin que nada perturbe tu sueño");
            // The three bools add up as integers: a sum of 1 means exactly one dream was told,
            // neither none nor two.
            EXPECT_EQ(pesadilla + extrana + tranquila, 1) << s;
            if (dina == fl::DINA_CAUTIVA) EXPECT_FALSE(extrana) << s;
            else EXPECT_FALSE(pesadilla) << s;
            pesadillas += pesadilla;
            extranas += extrana;
            tranquilas += tranquila;
        }
    }
    EXPECT_GT(pesadillas, 0);
    EXPECT_GT(extranas, 0);
    EXPECT_GT(tranquilas, 0);
}

// The hero's move: how many stones the words ask for.
class Jugada : public Jattan, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(Jugada, TheNumberIsReadFromTheWords) {
    const auto& [orden, piedras] = GetParam();
    en(74);
    // The game is put in mid-play on the hero's turn with 16 stones, so "retira 2 piedras" must
    // leave 14.
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    conv(c2::TURNO) = c2::TURNO_HEROE;
    conv(c2::PIEDRAS) = 16;
    const std::string s = en_una_linea(tras(orden));
    EXPECT_EQ(ultima_regla(), 1);
    // Zero stands for an order with no usable number. The rule still answers it, but neither the
    // stones nor the turn may change.
    if (piedras == 0) {
        EXPECT_TRUE(contiene(s, "Sólo puedes retirar de una a cuatro piedras.")) << s;
        EXPECT_EQ(conv(c2::PIEDRAS), 16);
        EXPECT_EQ(conv(c2::TURNO), c2::TURNO_HEROE);
    } else {
        EXPECT_EQ(conv(c2::PIEDRAS), 16 - piedras) << s;
        EXPECT_EQ(conv(c2::TURNO), c2::TURNO_BRANNOK);
        // Brannok's pmov holds the clock second of his reply, four after the hero's move. The
        // comparison is exact, so the clock must not advance between the order and this line.
        EXPECT_EQ(movil(pj::BRANNOK).pmov, fe.clock().segundos() + 4);
    }
}

// The second value is the number of stones that must go. Words count as digits do and "la piedra"
// is one, while "cinco" is refused just like an order without a number.
INSTANTIATE_TEST_SUITE_P(Jattan, Jugada,
                         ::testing::Values(std::pair{"quita 1 piedra", 1}, std::pair{"retira una piedra", 1},
                                           std::pair{"quita la piedra", 1}, std::pair{"quita solo una", 1},
                                           std::pair{"retira 2 piedras", 2}, std::pair{"quita dos piedras", 2},
                                           std::pair{"quita 3", 3}, std::pair{"retira tres piedras", 3},
                                           std::pair{"quita 4 piedras", 4}, std::pair{"quita cuatro", 4},
                                           // The first number the tests find: "14" holds a "1".
                                           std::pair{"quita 14 piedras", 1}, std::pair{"quita piedras", 0},
                                           std::pair{"quita cinco piedras", 0}, std::pair{"quita", 0}));

TEST_F(Jattan, NoLeavingTheTableUnlessItsOtherPlayerHasFallen) {
    for (u8 p : {c2::PARTIDA_EN_MESA, c2::PARTIDA_EN_JUEGO}) {
        en(74);
        movil(pj::POSADERO).pmov = 100;  // the room is paid for
        conv(c2::USTORTANOS) = p;
        // With the room paid for, a refused "sube" has to come from the unfinished game, which the
        // text checked below confirms.
        for (const char* orden : {"sal", "sube"}) {
            const std::string s = tras(orden);
            EXPECT_TRUE(contiene(s, "Antes de marcharte acabemos la partida.")) << s;
            EXPECT_EQ(localidad(), 74);
        }
    }
    // Brannok killed at the table: the game is over and the hero may go.
    movil(pj::BRANNOK).pvida = 0;
    movil(pj::BRANNOK).loc = 0;
    // The last pass left the hero at 74 with PARTIDA_EN_JUEGO still set, so this one order must
    // both end the game and let him out to 26.
    tras("sal");
    EXPECT_EQ(localidad(), 26);
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_NINGUNA);
    EXPECT_FALSE(contiene(tras("mira"), "Estás compartiendo mesa"));
}

TEST_F(Jattan, TheTableShowsSixteenStonesBeforeTheFirstMove) {
    en(74);
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
    conv(c2::PIEDRAS) = 0;  // what a lost game left
    EXPECT_TRUE(contiene(tras("examina la mesa"), "Sobre la mesa hay 16 piedras. "));
    // Once play has begun the stored count is what is shown, 9 here; before that the table says 16
    // even with 0 stored.
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    conv(c2::PIEDRAS) = 9;
    EXPECT_TRUE(contiene(tras("examina la mesa"), "Sobre la mesa hay 9 piedras. "));
}

}  // namespace
}  // namespace tlv
