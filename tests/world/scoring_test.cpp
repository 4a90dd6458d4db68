// The score: events counted once, the rank at its boundaries and the
// announcements of notify mode.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "shell/game.hpp"
#include "support/partida.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

// Fixture over Partida, which supplies the game state g, the scripted input fe and the output
// capture. GoogleTest builds a new fixture object for each test, while conseguir marks events in
// the table, so a test that calls it repeatedly has to start a new game in between.
class Puntos : public prueba::Partida {
protected:
    // Awards events, lowest numbers first, until exactly n points are won.
    void conseguir(int n) {
        // Greedy: an event worth more than what is still missing is skipped and a later, smaller
        // one fills the gap. It needs an unscored table, because a counted event reads as its
        // value plus 100 and would be mistaken for a large one.
        for (int e = 1; e <= 72 && n > 0; ++e) {
            int v = g.puntos[static_cast<std::size_t>(e)];
            if (v <= n) {
                puntuar(e);
                n -= v;
            }
        }
        // A fatal assertion leaves only this helper; the calling test carries on with the wrong
        // score.
        ASSERT_EQ(n, 0);
    }
    std::string linea() { return salida_de(mostrar_puntos_aventura); }
    std::string aviso(int n) {
        return salida_de([n] { mostrar_incremento_de_puntos(n); });
    }
};

TEST_F(Puntos, TheTableHolds72EventsWorth136) {
    // The 99 shows that the function really writes a zero and does not just leave the variable
    // alone.
    std::uint16_t total = 0, conseguidos = 99;
    puntos_aventura(total, conseguidos);
    EXPECT_EQ(total, 136);
    EXPECT_EQ(conseguidos, 0);
    EXPECT_EQ(g.puntos[0], 0);
    EXPECT_EQ(g.puntos[73], 0);
    EXPECT_EQ(g.puntos[74], 0);
}

TEST_F(Puntos, AnEventCountsOnce) {
    puntuar(43);  // 5 points
    EXPECT_EQ(g.puntos_conseguidos, 5);
    // The entry itself records that the event was counted: 5 becomes 5 + 100 = 105, and the second
    // call leaves it there.
    EXPECT_EQ(g.puntos[43], 105);
    puntuar(43);
    EXPECT_EQ(g.puntos_conseguidos, 5);
    EXPECT_EQ(g.puntos[43], 105);
    std::uint16_t total = 0, conseguidos = 0;
    puntos_aventura(total, conseguidos);
    // The total stays 136 although entry 43 now holds 105, so the mark is not added in as points.
    EXPECT_EQ(total, 136);
    EXPECT_EQ(conseguidos, 5);
    // Entries that are no event give nothing.
    for (int e : {0, 73, 74, -1, 75, 200}) puntuar(e);
    EXPECT_EQ(g.puntos_conseguidos, 5);
    EXPECT_EQ(puntos_aventura(), 5);
}

TEST_F(Puntos, RankAtItsBoundaries) {
    struct Caso {
        int puntos;
        const char* rango;
    };
    // Each row gives the lowest and highest score of one rank. The next rank starts one point
    // higher, so the pairs cover 0 to 136 without a gap.
    const std::vector<Caso> casos = {
        {0, "Novato"},         {9, "Novato"},
        {10, "Botarate"},      {14, "Botarate"},
        {15, "Esparraguero"},  {27, "Esparraguero"},
        {28, "Charlatán"},     {38, "Charlatán"},
        {39, "Espeleólogo"},   {51, "Espeleólogo"},
        {52, "Iniciado"},      {63, "Iniciado"},
        {64, "Prestidigitador"}, {74, "Prestidigitador"},
        {75, "Ilusionista"},   {82, "Ilusionista"},
        {83, "Mercenario"},    {95, "Mercenario"},
        {96, "Aventurero Amateur"}, {108, "Aventurero Amateur"},
        {109, "Experto Aventurero"}, {122, "Experto Aventurero"},
        {123, "Maestro Aventurero"}, {130, "Maestro Aventurero"},
        {131, "Aventurero Profesional"}, {136, "Aventurero Profesional"},
    };
    for (const auto& c : casos) {
        // Without a new game the events won for the previous case would still count.
        nueva_partida();
        conseguir(c.puntos);
        EXPECT_EQ(linea(), "Has conseguido " + std::to_string(c.puntos) +
                               " de 136 posibles puntos de aventura (" + c.rango + ")\n")
            << c.puntos;
    }
}

TEST_F(Puntos, OnePointAnnouncements) {
    const std::set<std::string> uno = {
        "[Tu puntuación se ha visto incrementada en una unidad.]\n",
        "[Un punto más.]\n",
        "[Un nuevo punto.]\n",
        "[Consigues un punto.]\n",
        "[Consigues un nuevo punto.]\n",
    };
    std::set<std::string> vistos;
    // The wording is drawn at random; fixing the seed makes every run repeat the same draws, and
    // 200 seeds must bring up all five sentences.
    for (unsigned s = 0; s < 200; ++s) {
        fijar_semilla(s);
        std::string r = aviso(1);
        EXPECT_TRUE(uno.count(r)) << r;
        vistos.insert(r);
    }
    EXPECT_EQ(vistos, uno);
    // Only the low byte of the count is read.
    fijar_semilla(3);
    // 257 is 256 + 1, so its low byte is 1 and the singular wording applies.
    EXPECT_TRUE(uno.count(aviso(257)));
}

TEST_F(Puntos, SeveralPointsAnnouncements) {
    const char* palabras[] = {"dos", "tres", "cuatro", "cinco"};
    const char* mayusculas[] = {"Dos", "Tres", "Cuatro", "Cinco"};
    for (int n = 2; n <= 5; ++n) {
        std::set<std::string> vistos;
        for (unsigned s = 0; s < 300; ++s) {
            fijar_semilla(s);
            vistos.insert(aviso(n));
        }
        // The word arrays start at two, hence n - 2. The capitalised form is for the two sentences
        // that open with the number.
        const std::string w = palabras[n - 2], W = mayusculas[n - 2];
        const std::set<std::string> esperados = {
            "[Tu puntuación sube " + w + ".]\n",
            "[Tu puntuación ha subido " + w + ".]\n",
            "[Tu puntuación se incrementa en " + w + ".]\n",
            "[Tu puntuación se ve incrementada en " + w + ".]\n",
            "[Tu puntuación acaba de incrementarse en " + w + ".]\n",
            "[Tu puntuación acaba de verse incrementada en " + w + ".]\n",
            "[Tu puntuación se ha incrementado en " + w + ".]\n",
            "[" + W + " puntos más.]\n",
            "[" + W + " nuevos puntos.]\n",
            "[Acabas de conseguir " + w + " puntos.]\n",
        };
        EXPECT_EQ(vistos, esperados) << n;
    }
    // Beyond five the sum is written in digits.
    for (unsigned s = 0; s < 50; ++s) {
        fijar_semilla(s);
        std::string r = aviso(8);
        EXPECT_NE(r.find(" 8"), std::string::npos) << r;
        EXPECT_EQ(r.find("ocho"), std::string::npos);
        r = aviso(7);
        EXPECT_TRUE(r.find("[7 ") == 0 || r.find(" 7") != std::string::npos) << r;
    }
}

// Notify mode in the turn loop: the points of one command are announced
// once, before the next prompt; points won with the mode off never are.
TEST_F(Puntos, NotifyModeAnnouncesTheGainOnce) {
    // A quiet corridor where the goblin guard's body has been left.
    localidad() = 47;
    localidad_anterior() = 47;
    // Entry 20 is the guard: with loc at 0 and pmov at 47 his body lies here, which makes his
    // clothes available.
    g.moviles[20].loc = 0;
    g.moviles[20].pmov = 47;
    g.modo_notificativo = 1;
    // All three commands are queued now; both jugar_turnos calls below draw from this one queue.
    fe.teclas().linea("coge ropa");
    fe.teclas().linea("deja ropa");
    fe.teclas().linea("coge ropa");
    std::string r = jugar_turnos(2);
    std::size_t coges = r.find("Coges las apestosas y sucias ropas del guardián goblin.");
    ASSERT_NE(coges, std::string::npos) << r;
    // Searching from the take message skips any earlier bracket. The assertion after it matters
    // because substr throws when given npos.
    std::size_t aviso = r.find("[", coges);
    ASSERT_NE(aviso, std::string::npos) << r;
    std::string resto = r.substr(aviso);
    // No seed is fixed here, so either spelling of two may come up.
    EXPECT_TRUE(resto.find("dos") != std::string::npos || resto.find("Dos") != std::string::npos) << r;
    // puntos_conseguidos holds the gain still to be announced and is back at 0, while the score of
    // 2 remains.
    EXPECT_EQ(g.puntos_conseguidos, 0);
    EXPECT_EQ(puntos_aventura(), 2);

    // Dropped and taken again: they are ordinary clothes now, no points.
    r = jugar_turnos(3);
    EXPECT_NE(r.find("Coges la ropa del guardián."), std::string::npos) << r;
    // This relies on the check above: if the message were missing, the inner find would return
    // npos and this line would pass anyway.
    EXPECT_EQ(r.find("[", r.find("Coges la ropa")), std::string::npos) << r;
    EXPECT_EQ(puntos_aventura(), 2);

    // With the mode off the points count silently.
    g.modo_notificativo = 0;
    puntuar(1);
    // Event 1 is worth 4, so 2 + 4 = 6. No turn is played afterwards, so those 4 are still
    // pending.
    EXPECT_EQ(puntos_aventura(), 6);
    EXPECT_EQ(g.puntos_conseguidos, 4);
}

// Points won while the mode is off stay silent even once it is switched on.
TEST_F(Puntos, SwitchingNotifyOnDoesNotAnnounceEarlierGains) {
    localidad() = 47;
    localidad_anterior() = 47;
    g.moviles[20].loc = 0;
    g.moviles[20].pmov = 47;
    // The first command wins 2 points before the mode is switched on; the two inventories give a
    // late announcement turns in which to show up.
    for (const char* l : {"coge ropa", "notificativo", "inventario", "inventario"}) fe.teclas().linea(l);
    const std::string r = jugar_turnos(5);
    ASSERT_NE(r.find("Coges las apestosas y sucias ropas del guardián goblin."), std::string::npos) << r;
    ASSERT_NE(r.find("Modo notificativo ACTIVADO"), std::string::npos) << r;
    EXPECT_EQ(r.find("[Tu puntuación"), std::string::npos) << r;
    // Every wording for two points contains dos or Dos. The search covers the whole output, so a
    // game text with those letters, even inside a longer word, would fail it too.
    EXPECT_EQ(r.find("dos"), std::string::npos) << r;
    EXPECT_EQ(r.find("Dos"), std::string::npos) << r;
    // The pending gain was dropped without an announcement, yet the 2 points stay in the score.
    EXPECT_EQ(g.puntos_conseguidos, 0);
    EXPECT_EQ(puntos_aventura(), 2);
}

}  // namespace
}  // namespace tlv
