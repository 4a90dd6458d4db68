// Setting up the display: clearing by scrolling, the font requests and
// what /F does to them, the text mode and the ANSI driver check.

#include "screen/display.hpp"

#include <gtest/gtest.h>

#include "support/partida.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Display : public prueba::PartidaEnPantalla {
protected:
    std::vector<std::string> pedidas_desde(std::size_t n) {
        const auto& f = fuentes_pedidas();
        return {f.begin() + static_cast<long>(n), f.end()};
    }
};

TEST_F(Display, ClearingScrollsTheWholeScreenAway) {
    auto& con = fe.console();
    for (int r = 1; r <= 25; ++r) {
        con.gotoxy(1, r);
        con.cputs("texto viejo");
    }
    // From the bottom part of the screen, where the game writes, 33 line
    // feeds are more than a screenful.
    con.gotoxy(10, 17);
    con.textcolor(12);
    borra_pantalla();
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(con.fila(r), "") << r;
    EXPECT_EQ(con.wherey(), 25);
    EXPECT_EQ(con.wherex(), 1);
    EXPECT_EQ(con.attr(), 12);  // colours are left alone
}

TEST_F(Display, ClearingIsSilentInPlainOutput) {
    fe.set_plano(true);
    fe.console().cputs("antes");
    fe.console().putch(U'\n');
    fe.limpiar_salida();
    borra_pantalla();
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Display, FontSetsAreAskedForWithTheirSwitchUnlessFIsGiven) {
    std::size_t n = fuentes_pedidas().size();
    cargar_fuente(2);
    cargar_fuente(1);
    cargar_fuente(3);
    cargar_fuente(7);
    EXPECT_EQ(pedidas_desde(n), (std::vector<std::string>{"/2", "/1", "/3", "/"}));
    interruptores.fuentes_activadas = 0;
    n = fuentes_pedidas().size();
    cargar_fuente(2);
    inicio_de_pantalla();
    EXPECT_EQ(fuentes_pedidas().size(), n);
}

TEST_F(Display, TheTextModeIsAStandardClearScreen) {
    auto& con = fe.console();
    con.textcolor(14 + 128);
    con.textbackground(4);
    con.cputs("algo");
    con.set_cursor(plat::Cursor::oculto);
    for (bool mono : {false, true}) {
        interruptores.monocromo = mono;
        std::size_t n = fuentes_pedidas().size();
        inicio_de_pantalla();
        EXPECT_EQ(con.fila(1), "");
        EXPECT_EQ(con.celda(1, 1).attr, plat::ATRIBUTO_NORMAL);
        EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
        EXPECT_EQ(con.cursor(), plat::Cursor::normal);
        EXPECT_EQ(pedidas_desde(n), std::vector<std::string>{"/2"});
    }
    con.textcolor(3);
    con.cputs("más");
    modo();
    EXPECT_EQ(con.fila(1), "");
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
}

TEST_F(Display, TheAnsiDriverIsSeenOnlyWhereTheFrontEndHasOne) {
    EXPECT_EQ(ansi_sys(), 0);
    fe.set_driver_ansi(true);
    EXPECT_NE(ansi_sys(), 0);
}

}  // namespace
}  // namespace tlv
