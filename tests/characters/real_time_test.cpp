// The world at the prompt: combat rounds on the virtual clock while the
// player has not finished a line, calm mode, and a wanderer's move slipped
// in above the half-typed command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/combat.hpp"
#include "characters/moviles.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "screen/display.hpp"
#include "shell/heartbeat.hpp"
#include "support/partida.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

class TiempoReal : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
        interruptores.no_status_line = 1;
    }
    Movil& m(int i) { return g.moviles[static_cast<std::size_t>(i)]; }
    // In line mode: `vacias` empty lines (a second each), then a command.
    std::string esperar_segundos(int vacias) {
        for (int k = 0; k < vacias; ++k) fe.teclas().linea("");
        fe.teclas().linea("mirar");
        return editar_linea(latido_del_mundo());
    }
};

TEST_F(TiempoReal, AWholeFightInPlainMode) {
    fe.set_plano(true);
    localidad() = 9;  // the fawn grazes here
    const auto t0 = fe.clock().segundos();
    ini_combate(2);
    std::vector<int> rondas;
    for (int s = 1; s <= 60 && g.combate != 0; ++s) {
        const int antes = veces("(...)");
        EXPECT_EQ(esperar_segundos(1), "mirar");
        if (veces("(...)") > antes) rondas.push_back(fe.clock().segundos() - t0);
    }
    ASSERT_EQ(g.combate, 0) << fe.salida();
    ASSERT_GE(rondas.size(), 3u);  // the fawn takes three blows
    for (std::size_t k = 0; k < rondas.size(); ++k) EXPECT_EQ(rondas[k], 4 + 3 * static_cast<int>(k));
    EXPECT_EQ(veces("Golpeas al cervatillo."), 3) << fe.salida();
    EXPECT_EQ(veces("(...)"), static_cast<int>(rondas.size()));
    EXPECT_NE(fe.salida().find("¡Acabas de cometer un cervaticidio!\nGanas 3 puntos de experiencia.\n"),
              std::string::npos)
        << fe.salida();
    EXPECT_EQ(g.jugador[J::experiencia], 4);
    EXPECT_EQ(m(2).loc, 0);
    EXPECT_EQ(m(2).pmov, 9);
    // Each round is shown under its marker and the prompt comes back after.
    EXPECT_NE(fe.salida().find(" (...)\n"), std::string::npos);
    EXPECT_EQ(fe.salida().rfind("TLV:>mirar"), fe.salida().size() - std::string("TLV:>mirar\n").size());
}

TEST_F(TiempoReal, ThreeSecondsBetweenRoundsAlsoForTheNextOfAGroup) {
    fe.set_plano(true);
    localidad() = 18;
    g.jugador[J::nivel] = 6;
    g.jugador[J::hab_armas] = 40;
    g.jugador[J::pvida] = g.jugador[J::pvida_max] = 200;
    m(9).pvida = 1;
    const auto t0 = fe.clock().segundos();
    ini_combate(9);
    esperar_segundos(4);
    ASSERT_EQ(g.combate, 10) << fe.salida();
    EXPECT_EQ(g.pasalto, t0 + 7);  // not the four seconds of a new fight
    esperar_segundos(2);
    EXPECT_EQ(veces("(...)"), 1);
    esperar_segundos(1);
    EXPECT_EQ(veces("(...)"), 2);
}

TEST_F(TiempoReal, CalmModeWaitsForOk) {
    fe.set_plano(true);
    localidad() = 9;
    g.modo_tranquilo = 1;
    ini_combate(2);
    esperar_segundos(20);
    EXPECT_EQ(veces("(...)"), 0);
    g.preparadoSiguienteAsalto = 1;  // what "ok" does
    esperar_segundos(1);
    EXPECT_EQ(veces("(...)"), 1);
    EXPECT_EQ(g.preparadoSiguienteAsalto, 0);
    esperar_segundos(10);
    EXPECT_EQ(veces("(...)"), 1);
    // An "ok" given early is kept until the round is due.
    g.preparadoSiguienteAsalto = 1;
    esperar_segundos(1);
    EXPECT_EQ(veces("(...)"), 2);
}

TEST_F(TiempoReal, PlainModeMoveLineThenThePrompt) {
    fe.set_plano(true);
    localidad() = 3;
    m(1).pmov = fe.clock().segundos() + 2;
    esperar_segundos(3);
    const std::string s = fe.salida();
    const auto p = s.find("Höltz se va en dirección ");
    ASSERT_NE(p, std::string::npos) << s;
    const auto fin = s.find('\n', p);
    EXPECT_EQ(s.compare(fin + 1, 5, "TLV:>"), 0) << s;
    EXPECT_EQ(veces("Höltz"), 1);
}

TEST_F(TiempoReal, MoveLineAboveTheHalfTypedCommand) {
    localidad() = 3;
    m(1).pmov = fe.clock().segundos() + 3;
    fe.teclas().teclas("coge pie");
    fe.teclas().pausa(5000);
    fe.teclas().teclas("dra\n");
    EXPECT_EQ(editar_linea(latido_del_mundo()), "coge piedra");
    const int r = fila_con("TLV:>coge piedra");
    ASSERT_GT(r, 1);
    EXPECT_EQ(fe.console().fila(r - 1).rfind("Höltz se va en dirección ", 0), 0u) << fe.console().fila(r - 1);
    EXPECT_EQ(fila_con("TLV:>coge pie"), r);  // the command is shown once, whole
}

TEST_F(TiempoReal, MoveLineAtTheBottomKeepsTheStatusRow) {
    interruptores.no_status_line = 0;
    auto& con = fe.console();
    con.gotoxy(1, 1);
    con.cputs("BARRA DE ESTADO");
    con.gotoxy(1, 24);  // the prompt's line break takes it to the last row
    localidad() = 3;
    m(1).pmov = fe.clock().segundos() + 2;
    con.gotoxy(1, 24);
    // No round is due, so the status bar is never redrawn: row 1 must
    // survive the scrolling by itself.
    fe.teclas().teclas("ex");
    fe.teclas().pausa(4000);
    fe.teclas().teclas("amina");
    // The keys run out before Return: the screen is as the player sees it.
    EXPECT_THROW(editar_linea(latido_del_mundo()), plat::FinDeEntrada);
    EXPECT_EQ(con.fila(25), "TLV:>examina");
    EXPECT_EQ(con.fila(24).rfind("Höltz se va en dirección ", 0), 0u) << con.fila(24);
    EXPECT_EQ(con.fila(1), "BARRA DE ESTADO");
    EXPECT_EQ(con.wherex(), 13);
    EXPECT_EQ(con.wherey(), 25);
    // Typing goes on in the input colour.
    EXPECT_EQ(con.celda(12, 25).attr & 0x0F, 12);
}

TEST_F(TiempoReal, RoundWhileTyping) {
    localidad() = 9;
    ini_combate(2);
    fe.teclas().teclas("ata");
    fe.teclas().pausa(4500);
    fe.teclas().teclas("car\n");
    EXPECT_EQ(editar_linea(latido_del_mundo()), "atacar");
    EXPECT_GT(fila_con("TLV:>ata (...)"), 0);
    EXPECT_GT(fila_con("TLV:>atacar"), fila_con("TLV:>ata (...)"));
}

// The prompt takes Ctrl-C as a key, to ask whether to end; a round that
// kills the hero while it waits leads to the end menu, another wait, where
// Ctrl-C leaves as everywhere else, before any key can reach the menu's
// next question.
TEST_F(TiempoReal, CtrlCAtTheEndMenuOfADeathInARoundLeaves) {
    localidad() = 11;
    g.jugador[J::pvida] = 1;
    ini_combate(pj::ARBOL);
    fe.teclas().pausa(60000);
    fe.teclas().tecla(plat::TECLA_CTRL_C);
    fe.teclas().teclas("c");
    int estado = -1;
    try {
        editar_linea(latido_del_mundo());
    } catch (const plat::SalidaDelPrograma& s) {
        estado = s.estado;
    }
    EXPECT_EQ(estado, plat::SALIDA_CTRL_C) << fe.salida();
    EXPECT_NE(fe.salida().find("Volver al DOS"), std::string::npos) << fe.salida();
    EXPECT_EQ(fe.salida().find("Nombre del fichero"), std::string::npos) << fe.salida();
}

TEST_F(TiempoReal, SearchingHoltzSendsHimAway) {
    fe.set_plano(true);
    localidad() = 3;
    // Nothing names characters yet without the word resolver: call the
    // forced move as the search does.
    obliga_a_mover_movil(1);
    EXPECT_NE(m(1).loc, 3);
    EXPECT_EQ(veces("Höltz se va en dirección "), 1);
}

}  // namespace
