// The hero's statistics: healing, levels, coins and the INFO screen.
#include "characters/hero.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/partida.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

// Checks the hero's statistics by calling the functions that change them and reading back both the
// bytes in g.jugador and the text printed. The tests lean on the new hero of the set-up: level 1,
// 1 point of experience, life 8 of 8 and weapon skill 5. Output piles up until it is cleared, so a
// test that counts or compares text must start from an empty one.
class Heroe : public prueba::Partida {
protected:
    // Returns a reference, so the same call reads a statistic or sets it; being a byte, it holds 0
    // to 255.
    u8& j(int i) { return g.jugador[static_cast<std::size_t>(i)]; }
    std::string salida() const { return fe.salida(); }
};

TEST_F(Heroe, NewHeroInfo) {
    mostrar_info(j(J::nivel), j(J::experiencia), j(J::pvida), j(J::pvida_max), j(J::hab_armas), j(J::tactica));
    const std::string s = salida();
    EXPECT_NE(s.find("Eres Talvino de nivel 1 (001 ptos de experiencia)\n"), std::string::npos) << s;
    EXPECT_NE(s.find("Puntos de vida (HIT POINTS): 08/08\n"), std::string::npos) << s;
    EXPECT_NE(s.find("Tu habilidad con las armas es 05\n"), std::string::npos) << s;
    EXPECT_NE(s.find("En combate utilizas una táctica NORMAL\n"), std::string::npos) << s;
    // The score line sits between the experience and the life lines.
    EXPECT_LT(s.find("ptos de experiencia"), s.find("puntos de aventura"));
    // A missing score line would give npos, the largest position, and fail here.
    EXPECT_LT(s.find("puntos de aventura"), s.find("Puntos de vida"));
}

TEST_F(Heroe, InfoTacticLines) {
    struct Caso {
        int tactica;
        const char* linea;
    };
    // 33 is the case near a boundary: it still reads as defensive, while 50 is normal.
    for (Caso c : {Caso{80, "táctica AGRESIVA"}, Caso{50, "táctica NORMAL"}, Caso{20, "táctica DEFENSIVA"},
                   Caso{33, "táctica DEFENSIVA"}}) {
        fe.limpiar_salida();
        // The figures are arguments, so they need not match the hero in play.
        mostrar_info(3, 145, 12, 19, 11, c.tactica);
        EXPECT_NE(salida().find(c.linea), std::string::npos) << c.tactica;
        EXPECT_NE(salida().find("nivel 3 (145 ptos"), std::string::npos);
        EXPECT_NE(salida().find("12/19"), std::string::npos);
    }
}

// 9 + 1 reaches the threshold of 10. The message shows each gain and then the new value: skill 5 +
// 1 = 6, maximum life 8 + 3 = 11.
TEST_F(Heroe, FirstLevelAtTenPoints) {
    j(J::experiencia) = 9;
    gana_experiencia(1);
    EXPECT_EQ(salida(),
              "Ganas 1 puntos de experiencia.\n"
              "Acabas de subir un nivel. Tus ganancias son: HA -> 1/6 y HP -> 3/11\n");
    EXPECT_EQ(j(J::nivel), 2);
    EXPECT_EQ(j(J::hab_armas), 6);
    EXPECT_EQ(j(J::pvida_max), 11);
    EXPECT_EQ(j(J::pvida), 8);  // a level gives no life, only a higher maximum
}

TEST_F(Heroe, LevelThresholdsAndGains) {
    struct Caso {
        int nivel, experiencia_antes, ganancia;
        bool sube;
        int ha, pv;
    };
    // Pairs on both sides of a threshold: level 1 rises at 10, level 2 at 25, level 4 at 70, and
    // level 5 at 101, since 99 + 1 = 100 is not enough. At level 6 even 250 points give nothing.
    const Caso casos[] = {
        {1, 8, 1, false, 0, 0}, {1, 9, 1, true, 1, 3},   {2, 24, 1, true, 2, 3},  {2, 23, 1, false, 0, 0},
        {3, 44, 1, true, 1, 2}, {4, 69, 1, true, 2, 2},  {4, 68, 1, false, 0, 0}, {5, 99, 1, false, 0, 0},
        {5, 100, 1, true, 1, 2}, {6, 200, 50, false, 0, 0},
    };
    for (const Caso& c : casos) {
        // Starts afresh for each case, or the level, the experience and the count of messages
        // would carry over.
        nueva_partida();
        j(J::nivel) = static_cast<u8>(c.nivel);
        j(J::experiencia) = static_cast<u8>(c.experiencia_antes);
        j(J::hab_armas) = 10;
        j(J::pvida_max) = 20;
        gana_experiencia(c.ganancia);
        // Labels a failure with level and experience together: 2024 is level 2 with 24 points.
        SCOPED_TRACE(c.nivel * 1000 + c.experiencia_antes);
        EXPECT_EQ(j(J::nivel), c.sube ? c.nivel + 1 : c.nivel);
        EXPECT_EQ(j(J::hab_armas), 10 + c.ha);
        EXPECT_EQ(j(J::pvida_max), 20 + c.pv);
        EXPECT_EQ(veces("Acabas de subir un nivel"), c.sube ? 1 : 0);
    }
}

TEST_F(Heroe, OneGainGivesAtMostOneLevel) {
    gana_experiencia(40);  // 41 points: past the thresholds of levels 1 and 2
    EXPECT_EQ(j(J::nivel), 2);
    // The level held back is given by the next gain, however small: 42 points are past 25 but
    // short of the 45 that level 3 needs.
    gana_experiencia(1);
    EXPECT_EQ(j(J::nivel), 3);
    EXPECT_EQ(j(J::hab_armas), 5 + 1 + 2);
    EXPECT_EQ(j(J::pvida_max), 8 + 3 + 3);
}

TEST_F(Heroe, ExperienceLineShowsTheGainAsAByte) {
    gana_experiencia(300);
    // 300 does not fit in a byte, so the line shows 300 - 256 = 44.
    EXPECT_NE(salida().find("Ganas 44 puntos de experiencia."), std::string::npos);
}

TEST_F(Heroe, Healing) {
    recupera(5);  // already at full life
    EXPECT_EQ(salida(), "");
    EXPECT_EQ(j(J::pvida), 8);

    j(J::pvida) = 3;
    // 3 + 100 is cut at the maximum of 8.
    recupera(100);
    EXPECT_EQ(j(J::pvida), 8);
    EXPECT_EQ(salida(), "[Te sientes mejor]\n");

    fe.limpiar_salida();
    j(J::pvida) = 3;
    // A partial cure, 3 + 2 = 5, prints the same message as a full one.
    recupera(2);
    EXPECT_EQ(j(J::pvida), 5);
    EXPECT_EQ(veces("[Te sientes mejor]"), 1);
}

TEST_F(Heroe, LifeSkillDefenceAndCoins) {
    restar_pvida(3);
    EXPECT_EQ(j(J::pvida), 5);
    mejora_hab_armas(2);
    empeora_hab_armas(1);
    EXPECT_EQ(j(J::hab_armas), 6);
    mejora_def_adicional(3);
    empeora_def_adicional(1);
    EXPECT_EQ(j(J::def_adicional), 2);
    inc_monedas(14);
    EXPECT_EQ(dec_monedas(10), 1);
    EXPECT_EQ(j(J::monedas), 4);
    // With 4 coins a payment of 5 is refused: the result is 0 and nothing is taken, so callers
    // must look at the result before handing anything over.
    EXPECT_EQ(dec_monedas(5), 0);
    EXPECT_EQ(j(J::monedas), 4);
    EXPECT_EQ(salida(), "");  // all silent
}

}  // namespace
