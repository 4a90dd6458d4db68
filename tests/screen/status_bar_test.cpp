/*
 * Checks the status bar at three levels: the text built from plain numbers, the colours and cells
 * once it is painted on the emulated console, and the bar taken from the game state while the
 * prompt waits for a key. The later tests lean on the earlier ones, since a painted row is
 * compared with the text builder's result, whose exact format the literal cases pin down. Console
 * coordinates are column then row, counted from 1.
 */
#include "screen/status_bar.hpp"

#include <gtest/gtest.h>

#include "input/line_editor.hpp"
#include "platform/utf8.hpp"
#include "screen/location_names.hpp"
#include "support/partida.hpp"
#include "world/state.hpp"
#include "world/status_line.hpp"

namespace tlv {
namespace {

class Barra : public prueba::PartidaEnPantalla {};

// A bar is 79 letters wide: the name stands at the left, the figures at the right, and blanks fill
// the gap. In style 9 the filler absorbs the singular: "punto" is one letter shorter than
// "puntos", so with 1 point the gap grows from 41 to 42 blanks.
TEST_F(Barra, EveryStyleHasItsExactFormat) {
    struct Caso {
        int estilo;
        int loc;
        int p;
        std::string texto;
    };
    // nivel 2, experiencia 7, vida 9 of 15, points out of 136.
    const std::vector<Caso> casos = {
        {1, 1, 12, std::string(73, ' ') + "12/136"},
        {2, 1, 12, " Salida norte de Wina" + std::string(51, ' ') + " 12/136"},
        {3, 2, 12, " Bifurcación" + std::string(49, ' ') + "Puntuación: 12/136"},
        {4, 8, 0, " Frente a la cabaña de Höltz" + std::string(19, ' ') + "Vida: 09/15   Puntuación:  0/136"},
        {5, 74, 100, " El Mulo Cojo" + std::string(41, ' ') + "HP: 09/15   Score:100/136"},
        {6, 45, 12, " Túnel" + std::string(59, ' ') + "09/15   12/136"},
        {7, 38, 12, " Sala intemporal" + std::string(16, ' ') + "Nivel: 2 (07 exp)  Vida: 09/15  Puntos:  12/136"},
        {8, 57, 12, " Desvío" + std::string(61, ' ') + "Vida: 09/15"},
        {9, 1, 0, " Salida norte de Wina" + std::string(41, ' ') + "  0 puntos de 136"},
        {9, 1, 1, " Salida norte de Wina" + std::string(42, ' ') + "  1 punto de 136"},
        {9, 1, 2, " Salida norte de Wina" + std::string(41, ' ') + "  2 puntos de 136"},
        {9, 46, 136, " En la bella cámara de las grutas" + std::string(29, ' ') + "136 puntos de 136"},
    };
    for (const auto& c : casos) {
        std::string t = texto_barra_de_estado(c.loc, c.estilo, 2, 7, 9, 15, c.p, 136);
        EXPECT_EQ(t, c.texto) << "style " << c.estilo;
        // Width is counted in letters, not bytes: the accented ones take two bytes in UTF-8, so
        // t.size() would exceed 79 for a name such as "Bifurcación".
        EXPECT_EQ(plat::longitud(t), 79u) << "style " << c.estilo;
    }
}

TEST_F(Barra, EveryNameFitsEveryStyleButOne) {
    for (int loc = 1; loc <= 75; ++loc)
        for (int estilo = 1; estilo <= 9; ++estilo) {
            // One-digit and zero values are used on purpose: padding must keep the width constant
            // whatever the figures are.
            std::size_t largo = plat::longitud(texto_barra_de_estado(loc, estilo, 1, 0, 20, 20, 0, 136));
            // The 32-letter name of the fine chamber overflows the 31 of style 7.
            std::size_t esperado = (estilo == 7 && loc == 46) ? 80 : 79;
            EXPECT_EQ(largo, esperado) << "location " << loc << " style " << estilo;
        }
    EXPECT_EQ(texto_barra_de_estado(46, 7, 1, 0, 20, 20, 0, 136),
              " En la bella cámara de las grutasNivel: 1 (00 exp)  Vida: 20/20  Puntos:   0/136");
    // A style above 9 falls back to the format of style 9.
    EXPECT_EQ(texto_barra_de_estado(1, 10, 1, 0, 20, 20, 0, 136), texto_barra_de_estado(1, 9, 1, 0, 20, 20, 0, 136));
}

TEST_F(Barra, NamesTable) {
    // Location numbers index the table directly, from 1 to 75, with no offset.
    EXPECT_EQ(nombres_localidades[0], "");
    EXPECT_EQ(nombres_localidades[1], "Salida norte de Wina");
    EXPECT_EQ(nombres_localidades[29], "Bifurcación");
    EXPECT_EQ(nombres_localidades[58], "Camino de Lan Sran");
    EXPECT_EQ(nombres_localidades[75], "En una habitación");
    for (int i = 1; i <= 75; ++i) EXPECT_FALSE(nombres_localidades[static_cast<std::size_t>(i)].empty()) << i;
}

TEST_F(Barra, SchemesShowBrightBackgroundsAsDarkOnes) {
    // Each pair is text colour, then background. Schemes count from 0, unlike styles, and every
    // background stays within 0 to 7, so it fits the three bits masked by 0x70.
    const int esperado[9][2] = {{14, 3}, {15, 3}, {15, 1}, {15, 4}, {10, 4}, {15, 6}, {15, 5}, {1, 7}, {0, 7}};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(esquema_barra(c).texto, esperado[c][0]) << c;
        EXPECT_EQ(esquema_barra(c).fondo, esperado[c][1]) << c;
    }
}

TEST_F(Barra, DrawnOnRowTwoInTheSchemeWithTheCursorLeftOnRowTwentyFive) {
    // Parks the cursor away from its expected final place, so that ending at column 1 of row 25
    // must come from the call.
    fe.console().gotoxy(10, 12);
    mostrar_barra_de_estado(1, 9, 7, 1, 0, 20, 20);
    EXPECT_EQ(fe.console().fila(2), " Salida norte de Wina" + std::string(41, ' ') + "  0 puntos de 136");
    // The row's last column shows the background as well.
    for (int col : {1, 40, 79, 80}) EXPECT_EQ(fe.console().celda(col, 2).attr, 0x71) << col;
    EXPECT_EQ(fe.console().wherex(), 1);
    EXPECT_EQ(fe.console().wherey(), 25);
    // Afterwards the background is back to black, but the scheme's text colour, 1, stays active.
    EXPECT_EQ(fe.console().attr() & 0x70, 0);
    EXPECT_EQ(fe.console().attr() & 0x0F, 1);
}

// Drawn again, the bar shows the numbers it is given now, whichever of them
// changed, and the same ones again after text has gone over its row.
TEST_F(Barra, DrawnAgainItShowsTheNumbersOfNow) {
    struct Caso {
        int loc, estilo, nivel, experiencia, pvida, p;
        const char* fin;
    } casos[] = {
        {1, 4, 1, 0, 20, 0, "Vida: 20/20   Puntuación:  0/136"},
        {1, 4, 1, 0, 19, 0, "Vida: 19/20   Puntuación:  0/136"},
        {1, 4, 1, 0, 19, 5, "Vida: 19/20   Puntuación:  5/136"},
        {2, 4, 1, 0, 19, 5, "Vida: 19/20   Puntuación:  5/136"},
        {2, 7, 2, 3, 19, 5, "Nivel: 2 (03 exp)  Vida: 19/20  Puntos:   5/136"},
        {2, 7, 2, 3, 19, 5, "Nivel: 2 (03 exp)  Vida: 19/20  Puntos:   5/136"},
    };
    // The order of the cases matters: each one is painted over the previous, changing life, then
    // points, then location, then style, level and experience.
    for (const Caso& c : casos) {
        fe.console().gotoxy(1, 2);
        fe.console().cputs("texto que pasa por la fila");
        pintar_barra_de_estado(c.loc, c.estilo, 3, c.nivel, c.experiencia, c.pvida, 20, c.p, 136);
        const std::string fila = fe.console().fila(2);
        EXPECT_EQ(fila, texto_barra_de_estado(c.loc, c.estilo, c.nivel, c.experiencia, c.pvida, 20, c.p, 136));
        // The literal ending guards against an error shared by the painter and the text builder,
        // which the comparison above could not notice.
        EXPECT_TRUE(fila.ends_with(c.fin)) << fila;
        EXPECT_TRUE(fila.starts_with(" " + std::string(nombres_localidades[static_cast<std::size_t>(c.loc)])))
            << fila;
    }
}

TEST_F(Barra, StyleZeroTouchesNothing) {
    fe.console().gotoxy(10, 12);
    auto antes = fe.console().gettext(1, 1, 80, 25);
    mostrar_barra_de_estado(1, 0, 3, 1, 0, 20, 20);
    EXPECT_EQ(fe.console().gettext(1, 1, 80, 25), antes);
    EXPECT_EQ(fe.console().wherex(), 10);
    EXPECT_EQ(fe.console().wherey(), 12);
}

TEST_F(Barra, PlainOutputHasNoBar) {
    fe.set_plano(true);
    mostrar_barra_de_estado(1, 9, 3, 1, 0, 20, 20);
    // Style 9 with no points would have written "0 puntos de 136", so the word's absence shows
    // that nothing was drawn.
    EXPECT_EQ(fe.salida().find("puntos"), std::string::npos);
}

TEST_F(Barra, StandsOnTheTopRowWhileThePromptWaits) {
    localidad() = 26;
    g.ctrl2[C2_ESTILO_BARRA] = 4;
    g.ctrl2[C2_COLOR_BARRA] = 2;
    g.jugador[J::pvida] = 7;
    g.jugador[J::pvida_max] = 20;
    dibujar_barra_de_estado();
    fe.teclas().teclas("mira");
    // The keys hold no Enter, so the editor runs out of input and throws, leaving the screen just
    // as it is while the prompt waits.
    EXPECT_THROW(editar_linea(), plat::FinDeEntrada);
    EXPECT_EQ(fe.console().fila(1),
              " Frente a la posada" + std::string(28, ' ') + "Vida: 07/20   Puntuación:  0/136");
    // Scheme 2 is text 15 on background 1: 1 * 16 + 15 = 0x1F.
    EXPECT_EQ(fe.console().celda(1, 1).attr, 0x1F);
    EXPECT_EQ(fe.console().fila(25), "TLV:>mira");
}

}  // namespace
}  // namespace tlv
