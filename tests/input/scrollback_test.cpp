#include "input/scrollback.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/moviles.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "shell/heartbeat.hpp"
#include "support/partida.hpp"
#include "support/turnos_en_consola.hpp"
#include "world/moviles_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace tk = plat::tecla;

// What was written, from the first line that is not blank.
std::vector<std::string> desde_la_primera(std::vector<std::string> v) {
    const auto p = std::find_if(v.begin(), v.end(), [](const std::string& s) { return !s.empty(); });
    v.erase(v.begin(), p);
    return v;
}

// The rows a page shows, from `desde` to the one above the bottom row.
std::vector<std::string> pagina(const plat::Console& c, int desde) {
    std::vector<std::string> v;
    for (int r = desde; r < plat::FILAS; ++r) v.push_back(c.fila(r));
    return v;
}

std::vector<std::string> trozo(const std::vector<std::string>& v, int desde, int hasta) {
    return {v.begin() + desde, v.begin() + hasta};
}

// The pages go back from the one above the game's screen as far as the
// first line written, a page at a time with one line of the last page in
// view, and forward again until the game's screen: every line written is
// on one of them, in its order, under the status bar, which stays; the
// bottom row says which lines are in view.  A game without a bar has the
// top row for one line more.
TEST(Retroceso, PagesGoBackToTheFirstLineAndForwardToTheGamesScreen) {
    for (const bool barra : {true, false}) {
        SCOPED_TRACE(barra);
        plat::Console c(1000);
        prueba::TurnosEnConsola juego(c, barra);
        for (int t = 1; t <= 15; ++t) juego.turno("orden" + std::to_string(t), 3 + t);
        const std::vector<std::string> escritas = desde_la_primera(juego.escritas());
        const std::string fila1 = c.fila(1);
        const int n = static_cast<int>(escritas.size());
        const int desde = barra ? 2 : 1, filas = plat::FILAS - desde;
        // The game's screen shows the last rows; the first page back ends
        // with the game's first row of text.
        const int primera_vuelta = n - plat::FILAS + desde;
        int fin = primera_vuelta;

        Retroceso r;
        ASSERT_TRUE(r.abrir(c));
        r.dibujar(c);
        EXPECT_EQ(pagina(c, desde), trozo(escritas, fin - filas, fin));
        EXPECT_EQ(r.rotulo(), " Líneas " + std::to_string(fin - filas + 1) + "-" + std::to_string(fin) + " de " +
                                  std::to_string(n));
        EXPECT_EQ(c.fila(25).rfind(r.rotulo() + "   RePág AvPág: pasar página   Otra tecla: volver", 0), 0u)
            << c.fila(25);
        if (barra) {
            EXPECT_EQ(c.fila(1), fila1);
        }
        EXPECT_EQ(c.cursor(), plat::Cursor::oculto);

        // Back a page at a time, to the first line; no further.
        int paginas = 1;
        while (fin > filas) {
            r.atras();
            r.dibujar(c);
            fin = std::max(fin - (filas - 1), filas);
            ASSERT_EQ(pagina(c, desde), trozo(escritas, fin - filas, fin)) << fin;
            ++paginas;
        }
        EXPECT_EQ(r.primera_a_la_vista(), 1);
        EXPECT_GE(paginas, 8);
        r.atras();
        r.dibujar(c);
        EXPECT_EQ(pagina(c, desde), trozo(escritas, 0, filas));
        if (barra) {
            EXPECT_EQ(c.fila(1), fila1);
        }

        // Forward a page at a time, to the first page back; the next is
        // the game's screen.
        while (r.adelante()) {
            fin += filas - 1;
            r.dibujar(c);
            ASSERT_EQ(pagina(c, desde), trozo(escritas, fin - filas, fin)) << fin;
        }
        EXPECT_LE(fin, primera_vuelta);
        EXPECT_GT(fin + filas - 1, primera_vuelta);
    }
}

// Nothing written above the game's first row of text: no page to open.
TEST(Retroceso, NothingAboveTheGamesScreenOpensNothing) {
    plat::Console c(1000);
    prueba::TurnosEnConsola juego(c);
    Retroceso r;
    EXPECT_FALSE(r.abrir(c));
    juego.turno("mira", 10);
    EXPECT_FALSE(r.abrir(c));
    juego.turno("mira", 14);
    ASSERT_TRUE(r.abrir(c));
    // Less than a page of it: the page shows it from the first line, and
    // the next page forward is the game's.
    EXPECT_EQ(r.primera_a_la_vista(), 1);
    EXPECT_FALSE(r.adelante());
    // A console that keeps no rows has nothing but its screen.
    plat::Console sin_guardar;
    prueba::TurnosEnConsola otro(sin_guardar);
    for (int t = 0; t < 5; ++t) otro.turno("mira", 20);
    EXPECT_FALSE(r.abrir(sin_guardar));
}

// The pages over the prompt, as the editor is handed them: the game's
// screen is the one the earlier turns left, with the command half typed.
class PaginasAtras : public prueba::PartidaEnPantalla {
protected:
    plat::MemoryKeyboard& kb() { return fe.teclas(); }
    plat::Console& con() { return fe.console(); }
    // The same screen every time, whatever was kept before it.
    void preparar() {
        con().clrscr();
        prueba::TurnosEnConsola juego(con());
        for (int t = 1; t <= 6; ++t) juego.turno("orden" + std::to_string(t), 12);
        con().gotoxy(1, 24);
    }
    struct Pantalla {
        std::vector<plat::Celda> celdas;
        int x, y;
        plat::Cursor cursor;
        std::uint8_t attr;
        bool operator==(const Pantalla&) const = default;
    };
    // The screen the keys leave, from the same start.
    Pantalla tras(const std::function<void()>& teclas, const Latido& latido = {}) {
        preparar();
        teclas();
        EXPECT_THROW(editar_linea(latido, vista), plat::FinDeEntrada);
        return {con().gettext(1, 1, plat::COLUMNAS, plat::FILAS), con().wherex(), con().wherey(), con().cursor(),
                con().attr()};
    }
    bool a_la_vista(std::string_view texto) { return fila_con(texto) != 0; }
    Vista vista = una_de({vista_hacia_atras()});
};

TEST_F(PaginasAtras, PgDnAtTheBottomOrAnyOtherKeyGivesTheScreenBackAsItWas) {
    const Pantalla antes = tras([&] { kb().teclas("coge la"); });
    EXPECT_EQ(con().fila(25), "TLV:>coge la");
    ASSERT_FALSE(a_la_vista("orden2 "));

    // PgUp shows the lines above, the bar and its keys.
    tras([&] {
        kb().teclas("coge la");
        kb().extendida(tk::REPAG);
        kb().extendida(tk::REPAG);
    });
    EXPECT_TRUE(a_la_vista("orden2 "));
    EXPECT_FALSE(a_la_vista("orden6 "));
    EXPECT_EQ(con().fila(1), "BARRA orden6");
    EXPECT_EQ(con().fila(25).rfind(" Líneas ", 0), 0u) << con().fila(25);

    const auto pg_dn = [&] { kb().extendida(tk::AVPAG); };
    const auto volver = std::vector<std::pair<const char*, std::function<void()>>>{
        {"PgDn at the bottom", [&] { pg_dn(); pg_dn(); }},
        {"a letter", [&] { kb().teclas("x"); }},
        {"Esc", [&] { kb().tecla(tk::ESCAPE); }},
        {"Return", [&] { kb().tecla(tk::RETURN); }},
        {"an arrow", [&] { kb().extendida(tk::ARRIBA); }},
        {"F12", [&] { kb().extendida(tk::F12); }},
    };
    for (const auto& [como, tecla] : volver) {
        SCOPED_TRACE(como);
        const Pantalla despues = tras([&] {
            kb().teclas("coge la");
            kb().extendida(tk::IZQUIERDA);
            kb().extendida(tk::DERECHA);
            kb().extendida(tk::REPAG);
            kb().extendida(tk::REPAG);
            kb().extendida(tk::AVPAG);
            tecla();
        });
        EXPECT_TRUE(despues == antes);
        EXPECT_EQ(con().fila(25), "TLV:>coge la");
    }
    // The key that closed the pages typed nothing: the next ones do.
    preparar();
    kb().teclas("coge la");
    kb().extendida(tk::REPAG);
    kb().teclas("x");
    kb().teclas("s\n");
    EXPECT_EQ(editar_linea({}, vista), "coge las");
}

TEST_F(PaginasAtras, CtrlCInThePagesAsksTheQuestionOfFin) {
    preparar();
    kb().teclas("coge");
    kb().extendida(tk::REPAG);
    kb().tecla(plat::TECLA_CTRL_C);
    EXPECT_EQ(editar_linea({}, vista), "fin");
    EXPECT_EQ(historia()[0], "coge");
}

// A round that falls due while the player reads back is written on the
// game's screen, under what was there, and the pages close on it: what is
// typed next goes on the line.
TEST_F(PaginasAtras, ARoundClosesThePagesAndIsShownBelow) {
    g.combate = pj::ARMERO;
    movil(pj::ARMERO).pvida = movil(pj::ARMERO).pvida_max = 250;
    g.jugador[J::pvida] = g.jugador[J::pvida_max] = 250;
    g.pasalto = plat::reloj().segundos() + 2;
    tras(
        [&] {
            kb().teclas("ab");
            kb().extendida(tk::REPAG);
            kb().extendida(tk::REPAG);
            kb().pausa(2500);
            kb().teclas("c");
        },
        latido_del_mundo());
    EXPECT_EQ(veces(" (...)"), 1) << fe.salida();
    EXPECT_EQ(con().fila(25), "TLV:>abc");
    EXPECT_FALSE(a_la_vista(" Líneas "));
    EXPECT_FALSE(a_la_vista("orden1 "));
    EXPECT_TRUE(a_la_vista("TLV:>ab (...)"));
    EXPECT_EQ(con().cursor(), plat::Cursor::normal);
    // Nothing due: the pages stay open while the world has nothing to say.
    g.combate = 0;
    tras(
        [&] {
            kb().teclas("ab");
            kb().extendida(tk::REPAG);
            kb().pausa(10000);
        },
        latido_del_mundo());
    EXPECT_TRUE(a_la_vista(" Líneas "));
}

// Lines written above the prompt while it waits (someone arriving) and a
// second Tab's choices scroll the screen, and the status bar is put back
// over the row that came up under it: that row is still there to be read.
TEST_F(PaginasAtras, TheRowTheBarIsPutBackOverIsKept) {
    con().clrscr();
    prueba::TurnosEnConsola juego(con());
    for (int t = 1; t <= 4; ++t) juego.turno("orden" + std::to_string(t), 12);
    std::vector<std::string> escritas = juego.escritas();
    escribir_sobre_la_linea("Alguien acaba de llegar.");
    escritas.back() = "Alguien acaba de llegar.";
    escritas.push_back("TLV:>orden4");
    const Completador completador{[](std::string_view, std::string_view) {
        return std::vector<std::string>{"salidas", "salva"};
    }};
    con().gotoxy(1, 24);
    kb().teclas("sal\t\t");
    EXPECT_THROW(editar_linea({}, {}, completador), plat::FinDeEntrada);
    escritas.back() = "TLV:>sal";
    escritas.push_back("salidas  salva");
    escritas.push_back("TLV:>sal");
    EXPECT_EQ(con().fila(1), "BARRA orden4");
    const std::vector<std::string> filas = prueba::filas_de_lo_escrito(con());
    ASSERT_LE(filas.size(), escritas.size());
    EXPECT_EQ(filas, trozo(escritas, static_cast<int>(escritas.size() - filas.size()),
                           static_cast<int>(escritas.size())));
}

// In play, turn after turn: each answer is there whole in what can be read
// back, and the status bar in none of it.  The answers differ in length,
// so that a line lost under the bar would not be lost from each alike.
TEST_F(PaginasAtras, WhatTheGameWroteIsAllThereTurnAfterTurn) {
    g.ctrl2[C2_ESTILO_BARRA] = 9;
    const std::vector<std::string> ordenes = {"mira", "mira", "inventario", "mira", "mira", "mira", "puntos",
                                              "mira", "inventario", "inventario", "mira", "mira", "mira"};
    for (const std::string& o : ordenes) fe.teclas().teclas(o + "\n");
    // And the turn after the last, which answers it and waits for a key.
    jugar_turnos(static_cast<int>(ordenes.size()) + 1);
    ASSERT_NE(con().fila(1).find("puntos de 136"), std::string::npos) << con().fila(1);
    const std::vector<std::string> filas = prueba::filas_de_lo_escrito(con());
    std::vector<std::vector<std::string>> miradas;
    bool mirando = false;
    for (const std::string& f : filas) {
        EXPECT_EQ(f.find("puntos de 136"), std::string::npos) << f;
        if (f.rfind("TLV:>", 0) == 0) {
            mirando = f == "TLV:>mira";
            if (mirando) miradas.emplace_back();
        } else if (mirando) {
            miradas.back().push_back(f);
        }
    }
    ASSERT_EQ(miradas.size(), 9u);
    ASSERT_GT(miradas.front().size(), 5u);
    for (const auto& m : miradas) EXPECT_EQ(m, miradas.front());
}

}  // namespace
}  // namespace tlv
