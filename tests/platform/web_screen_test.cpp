/*
 * Checks that the sequences sent to a web page's terminal reproduce the game's console. A test
 * changes a Console, asks PintorDeTerminal::cambios for the bytes that bring the terminal up to
 * date, and either inspects them or applies them to TerminalDePrueba, whose cells and cursor
 * igual_que compares with the console. cambios works from what it sent before, so its output has
 * to be applied in order, and olvidar makes it send everything again.
 */
#include "platform/web_screen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "platform/utf8.hpp"

namespace plat {
namespace {

// A small ANSI terminal of 80 x 25, as much of one as the page's terminal
// is asked to be: cursor placement, the attributes, cursor shape and
// visibility, no wrap at the margin.
struct TerminalDePrueba {
    std::array<Celda, COLUMNAS * FILAS> celdas{};
    int col = 1, fila = 1;
    std::uint8_t attr = ATRIBUTO_NORMAL;
    bool visible = true;
    int forma = 0;
    bool sin_margen = false;

    // Columns and rows count from 1 as in the console and the sequences, so (1, 1) is element 0
    // and (80, 25) is element 1999.
    Celda& en(int c, int r) { return celdas[static_cast<std::size_t>((r - 1) * COLUMNAS + c - 1)]; }

    // Turns a colour back into its palette index. The match must be exact, so a shade outside the
    // palette fails the test instead of passing as a near one.
    static int pc_de(int r, int g, int b) {
        for (std::size_t i = 0; i < COLORES_PC.size(); ++i)
            if (COLORES_PC[i].r == r && COLORES_PC[i].g == g && COLORES_PC[i].b == b) return static_cast<int>(i);
        ADD_FAILURE() << "no PC colour " << r << "," << g << "," << b;
        return 0;
    }

    void sgr(const std::vector<int>& p, bool monocromo) {
        // Starts from the defaults and not from the attribute in force, so each sequence has to
        // spell out its whole style. A real terminal would keep what was left out.
        int fg = 7, bg = 0, blink = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i] == 0) fg = 7, bg = 0, blink = 0;
            else if (p[i] == 1 && monocromo) fg = 15;
            else if (p[i] == 7 && monocromo) bg = 7;
            else if (p[i] == 5) blink = BLINK;
            else if ((p[i] == 38 || p[i] == 48) && i + 4 < p.size() && p[i + 1] == 2) {
                // 38;2;r;g;b takes five parameters. The four after the first are skipped so that a
                // colour component of 5 or 7 is not read as an attribute.
                int pc = pc_de(p[i + 2], p[i + 3], p[i + 4]);
                (p[i] == 38 ? fg : bg) = pc;
                i += 4;
            } else ADD_FAILURE() << "SGR " << p[i];
        }
        // Packs the style as the console does: letter colour in the low four bits, background
        // above it, then the blink bit. Letter 12 on background 3 gives 12 + 48 = 60.
        attr = static_cast<std::uint8_t>(fg | bg << 4 | blink);
    }

    void aplicar(const std::string& s, bool monocromo = false) {
        std::u32string u = decodificar(s);
        for (std::size_t i = 0; i < u.size(); ++i) {
            if (u[i] != U'\033') {
                ASSERT_GE(u[i], 0x20u) << "a control character is written";
                en(col, fila) = Celda{u[i], attr};
                // With the wrap off, the cursor stays in column 80 after a letter there, and
                // another letter would overwrite it.
                if (col < COLUMNAS) ++col;
                continue;
            }
            ASSERT_LT(i + 1, u.size());
            ASSERT_EQ(u[++i], U'[');
            std::string cuerpo;
            while (++i < u.size() && !(u[i] >= U'@' && u[i] <= U'~')) cuerpo.push_back(static_cast<char>(u[i]));
            ASSERT_LT(i, u.size());
            char final = static_cast<char>(u[i]);
            std::vector<int> p;
            bool privado = !cuerpo.empty() && cuerpo[0] == '?';
            std::string num;
            // The added semicolon closes the last number, so "4;3" gives 4 and 3, and an empty
            // body gives a single 0. The question mark of a private sequence is cut off first, and
            // "?25" gives 25.
            for (char c : cuerpo.substr(privado ? 1 : 0) + ";") {
                if (c == ';') {
                    p.push_back(num.empty() ? 0 : std::stoi(num));
                    num.clear();
                } else if (c >= '0' && c <= '9') {
                    num.push_back(c);
                }
            }
            if (final == 'H') {
                // at() throws when a parameter is missing, so a move that does not name both row
                // and column fails the test.
                fila = p.at(0);
                col = p.at(1);
            } else if (final == 'm') {
                sgr(p, monocromo);
            } else if (final == 'q') {
                forma = p.at(0);
            } else if (final == 'l' && privado && p.at(0) == 25) {
                visible = false;
            } else if (final == 'h' && privado && p.at(0) == 25) {
                visible = true;
            } else if (final == 'l' && privado && p.at(0) == 7) {
                sin_margen = true;
            } else if (final == 'J') {
                celdas.fill(Celda{U' ', ATRIBUTO_NORMAL});
            } else {
                ADD_FAILURE() << "sequence " << cuerpo << final;
            }
        }
    }

    void igual_que(const Console& c) {
        for (int r = 1; r <= FILAS; ++r)
            for (int k = 1; k <= COLUMNAS; ++k)
                ASSERT_EQ(en(k, r), c.celda(k, r)) << "cell " << k << "," << r;
        EXPECT_EQ(col, c.wherex());
        EXPECT_EQ(fila, c.wherey());
    }
};

TEST(WebScreen, WhatIsDrawnMatchesTheConsoleThroughAnyRunOfChanges) {
    Console c;
    PintorDeTerminal p(false);
    TerminalDePrueba t;
    // The preparation turns the wrap off and has to come before the first drawing, or filling
    // column 80 would move the cursor.
    t.aplicar(PintorDeTerminal::preparacion());
    EXPECT_TRUE(t.sin_margen);
    t.aplicar(p.cambios(c));
    t.igual_que(c);

    std::mt19937 azar(20);
    const std::u32string letras = U"abcñáé ¿?■─ TLV:>";
    for (int paso = 0; paso < 300; ++paso) {
        switch (azar() % 6) {
        case 0: c.gotoxy(1 + static_cast<int>(azar() % 80), 1 + static_cast<int>(azar() % 25)); break;
        case 1: c.textcolor(static_cast<int>(azar() % 16) + (azar() % 5 == 0 ? BLINK : 0)); break;
        case 2: c.textbackground(static_cast<int>(azar() % 8)); break;
        case 3: c.clreol(); break;
        case 4: c.putch(U'\n'); break;
        default:
            // Up to 89 letters from any column, so many runs pass the right margin and, near the
            // bottom, can make the console scroll.
            for (int n = static_cast<int>(azar() % 90); n > 0; --n) c.putch(letras[azar() % letras.size()]);
        }
        if (paso % 50 == 49) c.clrscr();
        t.aplicar(p.cambios(c));
        t.igual_que(c);
        if (HasFatalFailure()) return;
    }
}

TEST(WebScreen, OnlyWhatChangedIsSentAndNothingWhenNothingDid) {
    Console c;
    c.cputs("TLV:>");
    PintorDeTerminal p(false);
    const std::string primero = p.cambios(c);
    // There are 80 x 25 = 2000 cells and each takes at least one byte; the sequences bring the
    // total above that.
    EXPECT_GT(primero.size(), 2000u);  // every cell the first time
    EXPECT_EQ(p.cambios(c), "");
    c.putch(U'n');
    const std::string una = p.cambios(c);
    EXPECT_LT(una.size(), 80u);
    EXPECT_NE(una.find('n'), std::string::npos);
    // The cursor alone moving is sent too.
    c.gotoxy(3, 4);
    // gotoxy takes column and then row, while the sequence has the row first.
    EXPECT_EQ(p.cambios(c), "\033[4;3H");
    // After the terminal lost its cells, everything again.
    p.olvidar();
    EXPECT_GT(p.cambios(c).size(), 2000u);
}

TEST(WebScreen, TheCursorShapesAreThePcOnes) {
    Console c;
    PintorDeTerminal p(false);
    TerminalDePrueba t;
    struct Caso {
        Cursor cursor;
        bool visible;
        int forma;  // DECSCUSR: 4 a steady underline, 2 a steady block
    };
    // One terminal serves all four cases. The hidden cursor is expected to keep shape 2 from the
    // block before it, and the last case checks that both visibility and underline come back.
    for (const Caso& k : {Caso{Cursor::normal, true, 4}, Caso{Cursor::solido, true, 2}, Caso{Cursor::oculto, false, 2},
                          Caso{Cursor::normal, true, 4}}) {
        c.set_cursor(k.cursor);
        t.aplicar(p.cambios(c));
        EXPECT_EQ(t.visible, k.visible);
        EXPECT_EQ(t.forma, k.forma);
    }
}

TEST(WebScreen, MonochromeShowsBrightInBoldAndBackgroundsReversed) {
    Console c;
    PintorDeTerminal p(true);
    c.textcolor(14);
    c.textbackground(1);
    c.putch(U'x');
    const std::string s = p.cambios(c);
    // Letter colour 14 is shown as bold and background 1 as reverse. The leading 0 drops earlier
    // attributes, and no 38;2 colour may be sent.
    EXPECT_NE(s.find("\033[0;1;7mx"), std::string::npos) << s;
    EXPECT_EQ(s.find("38;2"), std::string::npos);
}

}  // namespace
}  // namespace plat
