// The stones game at the inn: the board and the count as drawn, Brannok's
// perfect play and what he says, his move slipped in above a half-typed
// command, and the prompt sleeping until his move is due.
#include <gtest/gtest.h>

#include "support/partida.hpp"

#include <functional>
#include <string>
#include <vector>

#include "characters/moviles.hpp"
#include "characters/stones.hpp"
#include "characters/stones_turn.hpp"
#include "input/line_editor.hpp"
#include "platform/memory_frontend.hpp"
#include "screen/display.hpp"
#include "shell/heartbeat.hpp"
#include "support/texto.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

constexpr std::uint8_t AMARILLO = 0x0E, VERDE = 0x02;

class Piedras : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        fe.set_plano(false);
        fe.instalar();
        interruptores.no_status_line = 1;
        // The same draws as a game just begun, whatever the set-up drew.
        fijar_semilla(1);
        localidad() = 74;
        // Nobody else moves while Brannok plays.
        for (auto& m : g.moviles)
            if (m.periodo > 0) m.pmov = ahora() + 100000;
    }
    std::int32_t ahora() { return fe.clock().segundos(); }
    // A game running with Brannok to move, due now.
    void su_turno(int piedras) {
        conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
        conv(c2::TURNO) = c2::TURNO_BRANNOK;
        conv(c2::PIEDRAS) = static_cast<u8>(piedras);
        movil(pj::BRANNOK).pmov = ahora();
    }
    std::string fila(int r) { return fe.console().fila(r); }
};

TEST_F(Piedras, TheBoardWithSevenStones) {
    auto& con = fe.console();
    con.gotoxy(1, 5);
    mostrar_tablero(7);
    const std::string sangria(29, ' ');
    EXPECT_EQ(fila(5), "");
    EXPECT_EQ(fila(6), sangria + "OOOO");
    EXPECT_EQ(fila(7), sangria + "OOO░");
    EXPECT_EQ(fila(8), sangria + "░░░░");
    EXPECT_EQ(fila(9), sangria + "░░░░");
    EXPECT_EQ(fila(10), "");
    // One more line break after the board: the cursor stands below the
    // empty row that follows it.
    EXPECT_EQ(con.wherex(), 1);
    EXPECT_EQ(con.wherey(), 11);
    for (int r = 6; r <= 9; ++r)
        for (int c = 1; c <= 33; ++c) EXPECT_EQ(con.celda(c, r).attr, AMARILLO) << c << "," << r;
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
}

TEST_F(Piedras, TheBoardFullAndEmpty) {
    auto& con = fe.console();
    con.gotoxy(1, 5);
    mostrar_tablero(16);
    for (int r = 6; r <= 9; ++r) EXPECT_EQ(fila(r), std::string(29, ' ') + "OOOO");
    con.gotoxy(1, 12);
    mostrar_tablero(0);
    for (int r = 13; r <= 16; ++r) EXPECT_EQ(fila(r), std::string(29, ' ') + "░░░░");
}

TEST_F(Piedras, TheCountInGreenLeavesTheLineToTheReply) {
    auto& con = fe.console();
    con.gotoxy(1, 3);
    mostrar_piedras(7);
    EXPECT_EQ(fila(3), "Sobre la mesa hay 7 piedras.");
    EXPECT_EQ(con.wherex(), 30);  // after the blank
    EXPECT_EQ(con.wherey(), 3);
    EXPECT_EQ(con.celda(1, 3).attr, VERDE);
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
    con.gotoxy(1, 4);
    mostrar_piedras(1);
    EXPECT_EQ(fila(4), "Sólo queda una piedra sobre la mesa.");
    EXPECT_EQ(con.wherex(), 38);
}

// Brannok's move from n stones in plain mode: what he wrote.
class Jugadas : public Piedras {
protected:
    void SetUp() override {
        Piedras::SetUp();
        fe.set_plano(true);
    }
    // What he wrote, the lines the writer broke joined again.
    std::string juega(int n) {
        su_turno(n);
        fe.limpiar_salida();
        movimientos();
        return prueba::en_una_linea(fe.salida());
    }
    bool dice(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
};

TEST_F(Jugadas, HeAlwaysLeavesAMultipleOfFiveWhenHeCan) {
    for (int n = 1; n <= 16; ++n) {
        if (n % 5 == 0) continue;
        SCOPED_TRACE(n);
        juega(n);
        EXPECT_EQ(conv(c2::PIEDRAS), n - n % 5);
    }
}

TEST_F(Jugadas, FacingAMultipleOfFiveHeTakesOneToFourAtRandom) {
    std::vector<int> vistas(5, 0);
    for (int vez = 0; vez < 200; ++vez) {
        for (int n : {5, 10, 15}) {
            juega(n);
            const int k = n - conv(c2::PIEDRAS);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 4);
            ++vistas[static_cast<std::size_t>(k)];
        }
    }
    for (int k = 1; k <= 4; ++k) EXPECT_GT(vistas[static_cast<std::size_t>(k)], 0) << k;
}

TEST_F(Jugadas, WhatHeSaysOfHisMove) {
    std::string s = juega(16);
    EXPECT_TRUE(dice(s, "Brannok retira una piedra y te dice: \"Venga, ahora te toca a ti.\" - y con un "
                        "movimiento te invita a que realices tu primer movimiento. Recuerda que debes "
                        "utilizar 'quitar o retirar x piedras', donde x esté de 1 a 4.-"))
        << s;
    // Fifteen left after his opening: nothing more than the board.
    EXPECT_FALSE(dice(s, "Brannok te dice:")) << s;
    EXPECT_FALSE(dice(s, "Brannok se remueve")) << s;
    EXPECT_EQ(conv(c2::TURNO), c2::TURNO_HEROE);

    s = juega(11);
    EXPECT_TRUE(dice(s, "Brannok retira una única piedra de la mesa.")) << s;
    s = juega(13);
    EXPECT_TRUE(dice(s, "Brannok retira 3 piedras de la mesa.")) << s;
    EXPECT_TRUE(dice(s, "Brannok te dice: \"Es tu turno.\"") || dice(s, "Brannok te dice: \"Vas tú.\"") ||
                dice(s, "Brannok te dice: \"Te toca.\""))
        << s;
    s = juega(9);
    EXPECT_TRUE(dice(s, "Brannok retira 4 piedras de la mesa. Brannok esboza una risilla en su rostro..."))
        << s;
    s = juega(8);
    EXPECT_TRUE(dice(s, "Brannok esboza una risilla en su rostro...")) << s;
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_JUEGO);
}

TEST_F(Jugadas, FacingFiveHeIsUneasy) {
    const std::string s = juega(5);
    EXPECT_TRUE(dice(s, "piedras de la mesa. Brannok se remueve en la silla. Parece algo inquieto por el "
                        "resultado de la partida.") ||
                dice(s, "Brannok retira una única piedra de la mesa. Brannok se remueve en la silla."))
        << s;
    EXPECT_GE(conv(c2::PIEDRAS), 1);
    EXPECT_LE(conv(c2::PIEDRAS), 4);
    EXPECT_EQ(conv(c2::TURNO), c2::TURNO_HEROE);
}

TEST_F(Jugadas, TakingTheLastStonesHeWins) {
    std::string s = juega(1);
    EXPECT_TRUE(dice(s, "Brannok retira la última piedra que queda sobre la mesa. Brannok dice: \"¡Ja! ¡Ja! "
                        "¡Te he ganado! "))
        << s;
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_GANA_BRANNOK);
    EXPECT_EQ(conv(c2::PIEDRAS), 0);
    // No board after the game.
    EXPECT_FALSE(dice(s, "░")) << s;
    s = juega(3);
    EXPECT_TRUE(dice(s, "Brannok retira las 3 últimas piedras que quedaban sobre la mesa.")) << s;
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_GANA_BRANNOK);
}

TEST_F(Jugadas, HeMovesOnlyOnHisTurnWhenHisTimeHasCome) {
    su_turno(12);
    movil(pj::BRANNOK).pmov = ahora() + 3;
    fe.limpiar_salida();
    movimientos();
    EXPECT_EQ(fe.salida(), "");
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 3);
    EXPECT_EQ(segundos_hasta_proximo_movimiento(), 3);
    fe.clock().avanzar(3000);
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 0);
    movimientos();
    EXPECT_EQ(conv(c2::PIEDRAS), 10);
    // Now it is the hero's turn: no move is pending.
    EXPECT_EQ(segundos_hasta_brannok(ahora()), -1);
    fe.limpiar_salida();
    movimientos();
    EXPECT_EQ(fe.salida(), "");
    // Not during a fight either.
    su_turno(12);
    g.combate = pj::POSADERO;
    movimientos();
    EXPECT_EQ(conv(c2::PIEDRAS), 12);
    EXPECT_GT(segundos_hasta_proximo_movimiento(), 1000);
}

TEST_F(Jugadas, AGameStartsWithSixteenStones) {
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
    conv(c2::PIEDRAS) = 0;  // what a lost game left
    empezar_ustortanos(false);
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_JUEGO);
    EXPECT_EQ(conv(c2::PIEDRAS), 16);
    EXPECT_EQ(segundos_hasta_brannok(ahora()), -1);
    empezar_ustortanos(true);
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 2);
    fe.limpiar_salida();
    fe.clock().avanzar(2000);
    movimientos();
    EXPECT_TRUE(dice(prueba::en_una_linea(fe.salida()), "Brannok retira una piedra y te dice:"));
    EXPECT_EQ(conv(c2::PIEDRAS), 15);
}

TEST_F(Jugadas, AMoveSetYearsAheadIsDueNow) {
    // A game saved with the real clock and loaded with the virtual one.
    su_turno(12);
    movil(pj::BRANNOK).pmov = ahora() + 800000000;
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 0);
    movil(pj::BRANNOK).pmov = INT32_MIN;
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 0);
    movil(pj::BRANNOK).pmov = INT32_MAX;
    EXPECT_EQ(segundos_hasta_brannok(ahora()), 0);
}

TEST_F(Jugadas, AGameWithoutBrannokIsOver) {
    su_turno(12);
    movil(pj::BRANNOK).pvida = 0;
    movil(pj::BRANNOK).loc = 0;
    fe.limpiar_salida();
    movimientos();
    EXPECT_EQ(fe.salida(), "");
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_NINGUNA);
}

TEST_F(Jugadas, ADamagedCountIsPlayedSafely) {
    for (int n : {0, 17, 200}) {
        SCOPED_TRACE(n);
        juega(n);
        EXPECT_LE(conv(c2::PIEDRAS), 15);
    }
}

TEST_F(Piedras, HisMoveGoesAboveTheHalfTypedCommand) {
    auto& con = fe.console();
    con.gotoxy(1, 1);
    con.cputs("BARRA DE ESTADO");
    interruptores.no_status_line = 0;
    con.gotoxy(1, 24);  // the prompt's line break takes it to the last row
    su_turno(14);
    movil(pj::BRANNOK).pmov = ahora() + 2;
    fe.teclas().teclas("quita dos");
    fe.teclas().extendida(plat::tecla::IZQUIERDA);
    fe.teclas().extendida(plat::tecla::IZQUIERDA);
    fe.teclas().pausa(3000);
    EXPECT_THROW(editar_linea(latido_del_mundo()), plat::FinDeEntrada);
    EXPECT_EQ(conv(c2::PIEDRAS), 10);
    EXPECT_EQ(fila(25), "TLV:>quita dos");
    EXPECT_EQ(con.wherex(), 13);  // where the arrows left it, under the "o"
    EXPECT_EQ(con.wherey(), 25);
    EXPECT_EQ(fila(1), "BARRA DE ESTADO");
    // Above the command: his words and the board of ten stones.
    EXPECT_EQ(fila(24), "");
    EXPECT_EQ(fila(23), std::string(29, ' ') + "░░░░");
    EXPECT_EQ(fila(21), std::string(29, ' ') + "OOOO");
    EXPECT_EQ(fila(20), std::string(29, ' ') + "OOOO");
    EXPECT_EQ(fila(19), "");
    int r = 0;
    for (int i = 1; i <= 25; ++i)
        if (fila(i) == "Brannok retira 4 piedras de la mesa.") r = i;
    ASSERT_GT(r, 1);
    EXPECT_EQ(fila(r + 1).rfind("Brannok te dice: ", 0), 0u) << fila(r + 1);
    // The command is on the screen once, and typing goes on in its colour.
    int veces = 0;
    for (int i = 1; i <= 25; ++i)
        if (fila(i).find("quita") != std::string::npos) ++veces;
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(con.attr() & 0x0F, 12);
}

// The memory keyboard, with a note of every sleep the prompt asks for.
class TecladoQueDuerme final : public plat::Keyboard {
public:
    explicit TecladoQueDuerme(plat::MemoryKeyboard& k) : k_(k) {}
    bool kbhit() override { return k_.kbhit(); }
    int getch() override { return k_.getch(); }
    bool esperar(int ms) override {
        esperas.push_back(ms);
        return k_.esperar(ms);
    }
    std::vector<int> esperas;

private:
    plat::MemoryKeyboard& k_;
};

class FrontendQueDuerme final : public plat::Frontend {
public:
    FrontendQueDuerme() : teclas(reloj), teclado(teclas) {}
    plat::Keyboard& keyboard() override { return teclado; }
    plat::VirtualClock reloj;
    plat::MemoryKeyboard teclas;
    TecladoQueDuerme teclado;
};

TEST(PiedrasEspera, ThePromptSleepsUntilHisMove) {
    FrontendQueDuerme fe;
    plat::instalar(fe, fe.reloj);
    reiniciar_estado();
    interruptores.no_status_line = 1;
    fijar_semilla(1);
    localidad() = 74;
    const std::int32_t t = fe.reloj.segundos();
    for (auto& m : g.moviles)
        if (m.periodo > 0) m.pmov = t + 100000;
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    conv(c2::TURNO) = c2::TURNO_HEROE;
    conv(c2::PIEDRAS) = 12;
    pasar_turno_a_brannok();
    fe.teclas.pausa(10000);
    EXPECT_THROW(editar_linea(latido_del_mundo()), plat::FinDeEntrada);
    EXPECT_EQ(conv(c2::PIEDRAS), 10);
    ASSERT_GE(fe.teclado.esperas.size(), 2u);
    // One sleep of his four seconds (just past the whole second), not one a
    // second; then, with nothing due, the longest sleep.
    EXPECT_EQ(fe.teclado.esperas[0], 4005);
    EXPECT_EQ(fe.teclado.esperas[1], 60005);
}

}  // namespace
