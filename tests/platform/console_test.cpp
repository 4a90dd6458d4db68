#include "platform/console.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/plain_frontend.hpp"
#include "platform/utf8.hpp"
#include "support/turnos_en_consola.hpp"

namespace plat {
namespace {

TEST(ConsoleModel, WrapsAtColumnEightyAndScrollsAtTheBottom) {
    Console c;
    c.gotoxy(79, 1);
    c.cputs("abc");
    EXPECT_EQ(c.fila(1), std::string(78, ' ') + "ab");
    EXPECT_EQ(c.fila(2), "c");
    c.gotoxy(1, 25);
    c.cputs("ultima");
    c.putch(U'\n');
    EXPECT_EQ(c.fila(24), "ultima");
    EXPECT_EQ(c.fila(1), "c");  // row 2 moved up to row 1
    EXPECT_EQ(c.wherey(), 25);
}

// The rows are a ring: however many times the screen has scrolled, and
// however many rows went up are kept behind it, the screen reads the same,
// and a kept row reads as it stood before it went up.
TEST(ConsoleModel, ScrollingRoundTheRingKeepsTheScreenAndTheRowsThatWentUp) {
    const auto texto = [](const FilaDeCeldas& f) {
        std::u32string s;
        for (const Celda& c : f) s.push_back(c.ch);
        while (!s.empty() && s.back() == U' ') s.pop_back();
        return codificar(s);
    };
    for (int guardar : {0, 3, 1000}) {
        Console c(guardar);
        EXPECT_EQ(c.lineas_guardadas(), 0);
        // Row 1 first, then 2,000 lines from the bottom row: each a
        // scroll, in a colour of its own.
        c.cputs("primera");
        for (int n = 1; n <= 2000; ++n) {
            c.gotoxy(1, FILAS);
            c.textcolor(n % 15 + 1);
            c.cputs("linea " + std::to_string(n));
            c.putch(U'\n');
        }
        // Lines 1977 to 2000 on rows 1 to 24, the new bottom row blank in
        // the colour in force.
        for (int r = 1; r < FILAS; ++r) {
            EXPECT_EQ(c.fila(r), "linea " + std::to_string(1976 + r)) << guardar << " " << r;
            EXPECT_EQ(c.celda(1, r).attr & 0x0F, (1976 + r) % 15 + 1);
            EXPECT_EQ(texto(c.celdas(r)), c.fila(r));
        }
        EXPECT_EQ(c.fila(FILAS), "");
        EXPECT_EQ(c.celda(80, FILAS).attr & 0x0F, 2000 % 15 + 1);
        ASSERT_EQ(c.lineas_guardadas(), guardar) << guardar;
        for (int k = 1; k <= guardar; ++k)
            EXPECT_EQ(texto(c.guardada(k)), "linea " + std::to_string(1977 - k)) << guardar << " " << k;
    }
    // Kept rows are only those that went up: a few scrolls keep a few.
    Console c(1000);
    c.cputs("uno\n");
    for (int r = 2; r <= FILAS; ++r) c.putch(U'\n');
    c.cputs("x\n");
    ASSERT_EQ(c.lineas_guardadas(), 2);
    EXPECT_EQ(texto(c.guardada(2)), "uno");
    EXPECT_EQ(texto(c.guardada(1)), "");
    EXPECT_EQ(c.fila(24), "x");
    // Clearing the screen clears the screen, not what went up.
    c.clrscr();
    EXPECT_EQ(c.fila(24), "");
    EXPECT_EQ(texto(c.guardada(2)), "uno");
}

// A renderer redraws a row when its number is not the one it drew: the
// number must change with every change of the row's cells, and with every
// scroll, and stay put otherwise.
TEST(ConsoleModel, ARowsNumberChangesWithItsCellsAndNoTwoRowsShareOne) {
    Console c;
    const auto sellos = [&] {
        std::vector<std::uint64_t> s;
        for (int r = 1; r <= FILAS; ++r) s.push_back(c.sello(r));
        return s;
    };
    const auto distintos = [](std::vector<std::uint64_t> s) {
        std::sort(s.begin(), s.end());
        return std::adjacent_find(s.begin(), s.end()) == s.end();
    };
    EXPECT_TRUE(distintos(sellos()));
    // What changes no cell changes no number: moves, colours, a bell.
    auto antes = sellos();
    c.gotoxy(10, 5);
    c.textcolor(4);
    c.putch(U'\a');
    c.putch(U'\r');
    EXPECT_EQ(sellos(), antes);
    // A letter, a clear to the end of the row, a rectangle put back: the
    // rows they touch, and only those.
    struct Cambio {
        const char* que;
        void (*hacer)(Console&);
        std::vector<int> filas;
    } cambios[] = {
        {"letter", [](Console& k) { k.gotoxy(3, 7); k.putch(U'x'); }, {7}},
        {"clreol", [](Console& k) { k.gotoxy(3, 9); k.clreol(); }, {9}},
        {"puttext", [](Console& k) { k.puttext(1, 11, 2, 12, k.gettext(1, 1, 2, 2)); }, {11, 12}},
        {"deferred clear", [](Console& k) {
             k.gotoxy(80, 14);
             k.putch(U'y');
             k.clreol();
             k.putch(U'\n');
         }, {14, 15}},
    };
    for (const Cambio& cambio : cambios) {
        antes = sellos();
        cambio.hacer(c);
        const auto despues = sellos();
        for (int r = 1; r <= FILAS; ++r) {
            const bool debe = std::find(cambio.filas.begin(), cambio.filas.end(), r) != cambio.filas.end();
            EXPECT_EQ(antes[static_cast<std::size_t>(r - 1)] != despues[static_cast<std::size_t>(r - 1)], debe)
                << cambio.que << " row " << r;
        }
        EXPECT_TRUE(distintos(despues)) << cambio.que;
    }
    // A scroll gives every row a number it did not have, and the row that
    // came in one nobody had.
    antes = sellos();
    c.gotoxy(1, FILAS);
    c.putch(U'\n');
    const auto despues = sellos();
    EXPECT_TRUE(distintos(despues));
    for (int r = 1; r < FILAS; ++r) EXPECT_EQ(despues[static_cast<std::size_t>(r - 1)], antes[static_cast<std::size_t>(r)]);
    EXPECT_EQ(std::find(antes.begin(), antes.end(), despues.back()), antes.end());
    // Clearing the screen gives every row a new one.
    antes = sellos();
    c.clrscr();
    for (int r = 1; r <= FILAS; ++r)
        EXPECT_NE(c.sello(r), antes[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_TRUE(distintos(sellos()));
}

TEST(ConsoleModel, TabsGoToTheNextStopOfEight) {
    Console c;
    c.cputs("ab\tc\t\td");
    EXPECT_EQ(c.fila(1), "ab      c               d");
    c.gotoxy(75, 2);
    c.putch(U'\t');
    // The last stop is the end of the row, where the wrap waits.
    EXPECT_EQ(c.wherey(), 2);
    EXPECT_EQ(c.wherex(), 80);
    EXPECT_TRUE(c.salto_pendiente());
    c.putch(U'x');
    EXPECT_EQ(c.fila(3), "x");
}

TEST(ConsoleModel, TheWrapAfterColumnEightyWaitsForTheNextCharacter) {
    Console c;
    const std::string llena(80, 'a');
    // A full row and its line break take one row.
    c.cputs(llena);
    EXPECT_EQ(c.wherex(), 80);
    EXPECT_EQ(c.wherey(), 1);
    c.putch(U'\n');
    EXPECT_EQ(c.wherey(), 2);
    EXPECT_EQ(c.wherex(), 1);
    c.cputs("b");
    EXPECT_EQ(c.fila(1), llena);
    EXPECT_EQ(c.fila(2), "b");
    // Clearing while the wrap waits keeps the full row and clears the row
    // the wrap leads to, in the colour asked for.
    c.gotoxy(1, 3);
    c.cputs(llena);
    c.gotoxy(1, 4);
    c.cputs("viejo");
    c.gotoxy(1, 3);
    c.cputs(llena);
    c.textcolor(2);
    c.clreol();
    EXPECT_EQ(c.fila(3), llena);
    EXPECT_EQ(c.fila(4), "viejo");
    c.putch(U'\n');
    EXPECT_EQ(c.fila(4), "");
    EXPECT_EQ(c.celda(40, 4).attr & 0x0F, 2);
    // A cursor placement, a carriage return or a backspace cancels it.
    c.gotoxy(1, 5);
    c.cputs(llena);
    c.putch(U'\r');
    c.cputs("z");
    EXPECT_EQ(c.fila(5), "z" + llena.substr(1));
    c.gotoxy(1, 6);
    c.cputs(llena);
    c.putch(U'\b');
    c.putch(U' ');
    EXPECT_EQ(c.fila(6), llena.substr(0, 79));
    EXPECT_EQ(c.wherey(), 6);
    // At the bottom the screen scrolls only when the wrap is taken.
    c.gotoxy(1, 25);
    c.cputs(llena);
    EXPECT_EQ(c.fila(24), "");
    c.putch(U'\n');
    EXPECT_EQ(c.fila(24), llena);
    EXPECT_EQ(c.fila(25), "");
}

// Text written a run at a time ends as it does written a letter at a time:
// the cells, the cursor, the wrap waiting and the scrolling, for runs that
// cross rows, end at column 80, hold control characters or start where a
// wrap waits.
TEST(ConsoleModel, TextWrittenInRunsIsTextWrittenLetterByLetter) {
    const std::u32string textos[] = {
        U"Estás junto a la vieja arcada",
        std::u32string(80, U'a') + U"b",
        std::u32string(200, U'ñ'),
        U"uno\ndos\r3\btres\tcuatro\a\x01\x7f fin",
        std::u32string(79, U'x') + U"\n" + std::u32string(81, U'y') + U"\n\n",
    };
    for (const std::u32string& t : textos)
        for (int col : {1, 40, 80})
            for (int fila : {1, 24, 25}) {
                SCOPED_TRACE(::testing::Message() << codificar(t) << " at " << col << "," << fila);
                Console a, b;
                for (Console* c : {&a, &b}) {
                    c->textcolor(3);
                    c->gotoxy(col, fila);
                    // Column 80 written: the wrap waits.
                    if (col == 80) c->putch(U'z');
                }
                for (char32_t ch : t) a.putch(ch);
                b.escribir(t);
                EXPECT_EQ(a.wherex(), b.wherex());
                EXPECT_EQ(a.wherey(), b.wherey());
                EXPECT_EQ(a.salto_pendiente(), b.salto_pendiente());
                for (int r = 1; r <= FILAS; ++r) EXPECT_EQ(a.celdas(r), b.celdas(r)) << "row " << r;
            }
}

TEST(ConsoleModel, ColoursClearingAndRectangles) {
    Console c;
    c.textcolor(12);
    c.textbackground(1);
    EXPECT_EQ(c.attr(), 0x1C);
    c.textcolor(12 + BLINK);
    EXPECT_EQ(c.attr(), 0x9C);
    c.normvideo();
    c.cputs("hola mundo");
    auto guardado = c.gettext(1, 1, 10, 1);
    c.gotoxy(5, 1);
    c.clreol();
    EXPECT_EQ(c.fila(1), "hola");
    c.puttext(1, 1, 10, 1, guardado);
    EXPECT_EQ(c.fila(1), "hola mundo");
    c.gotoxy(0, 1);  // out of range: ignored
    c.gotoxy(81, 30);
    EXPECT_EQ(c.wherex(), 5);
    c.clrscr();
    EXPECT_EQ(c.fila(1), "");
    EXPECT_EQ(c.wherex(), 1);
}

TEST(Utf8, MalformedBytesNeverReadPastTheEnd) {
    EXPECT_EQ(decodificar("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(decodificar("\xE2\x82"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(decodificar("\xFF"), std::u32string{0xFFFD});
    EXPECT_EQ(decodificar("ñ"), std::u32string{U'ñ'});
    EXPECT_EQ(codificar(decodificar("cógela ¿ñ?")), "cógela ¿ñ?");
    EXPECT_EQ(longitud("año"), 3u);
}

TEST(Utf8, KeysPutTogetherByteByByteDropABadByteAlone) {
    const auto teclear = [](std::string_view bytes) {
        Utf8PorBytes d;
        std::u32string out;
        for (char b : bytes)
            if (char32_t c = d.byte(static_cast<unsigned char>(b))) out.push_back(c);
        return out;
    };
    EXPECT_EQ(teclear("a\xff" "bcd"), U"abcd");
    EXPECT_EQ(teclear("x\xC3\xB1y"), U"xñy");
    // A lead byte cut short by another byte: both the lead and (being a
    // stray continuation) the byte after are dropped; the rest arrives.
    EXPECT_EQ(teclear("x\xC3y\x80z"), U"xyz");
    EXPECT_EQ(teclear("\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{0x20AC, 0x1F600}));
    // Overlong forms and surrogates are not characters.
    EXPECT_EQ(teclear("\xC0\xAFq\xED\xA0\x80r"), U"qr");
}

TEST(Utf8, LinesAreBrokenAtBlanksToAWidth) {
    EXPECT_EQ(partir_en_lineas("Talvino necesita una ventana de al menos 80 x 24 caracteres.", 40),
              (std::vector<std::string>{"Talvino necesita una ventana de al menos", "80 x 24 caracteres."}));
    EXPECT_EQ(partir_en_lineas("ñañañaña ñañaña", 8), (std::vector<std::string>{"ñañañaña", "ñañaña"}));
    EXPECT_EQ(partir_en_lineas("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    EXPECT_EQ(partir_en_lineas("  a  b ", 80), (std::vector<std::string>{"a  b"}));
    EXPECT_TRUE(partir_en_lineas("", 10).empty());
    EXPECT_TRUE(partir_en_lineas("algo", 0).empty());
}

// The status bar is drawn over the oldest row of text and goes up with the
// text: the rows kept are the text all the same, none lost under the bar
// and no bar among them, round the ring and back; and the screen shows what
// a console that keeps nothing shows.
TEST(ConsoleModel, TheRowsKeptAreTheTextTheStatusBarWasDrawnOver) {
    Console c(1000), sin_guardar;
    tlv::prueba::TurnosEnConsola juego(c), igual(sin_guardar);
    for (int t = 1; t <= 300; ++t) {
        const std::string orden = "orden" + std::to_string(t);
        // Answers of every length, a screenful and more among them.
        const int n = (t * 7) % 31;
        juego.turno(orden, n);
        igual.turno(orden, n);
        const std::vector<std::string> escritas = juego.escritas(), filas = tlv::prueba::filas_de_lo_escrito(c);
        ASSERT_LE(filas.size(), escritas.size());
        ASSERT_TRUE(std::equal(filas.begin(), filas.end(), escritas.end() - static_cast<long>(filas.size())))
            << "turn " << t;
        EXPECT_EQ(c.fila(1), "BARRA " + orden);
        EXPECT_TRUE(c.cubierta(1));
        for (int r = 1; r <= FILAS; ++r) ASSERT_EQ(c.celdas(r), sin_guardar.celdas(r)) << t << " " << r;
    }
    EXPECT_EQ(c.lineas_guardadas(), 1000);

    // A console that keeps nothing covers nothing; a new screen forgets
    // what its rows covered.
    EXPECT_FALSE(sin_guardar.cubierta(1));
    EXPECT_EQ(sin_guardar.escrita(1), sin_guardar.celdas(1));
    c.clrscr();
    EXPECT_TRUE(c.cubierta(1));
    c.olvidar_lo_cubierto();
    EXPECT_FALSE(c.cubierta(1));
    EXPECT_EQ(c.escrita(1), c.celdas(1));
}

TEST(ConsoleModel, OnTwentyFourRowsTheEmptyBottomRowOrElseRowTwoIsLeftOut) {
    Console c;
    c.gotoxy(1, 10);
    EXPECT_EQ(fila_prescindible(c), 25);
    // The prompt's row, even empty, stays: the cursor is on it.
    c.gotoxy(1, 25);
    EXPECT_EQ(fila_prescindible(c), 2);
    c.cputs("TLV:>");
    c.gotoxy(1, 10);
    EXPECT_EQ(fila_prescindible(c), 2);
}

TEST(PlainLines, RowChangesAndLineFeedsEndLines) {
    std::string out;
    Console c;
    LineasDeConsola l([&](const std::string& s) { out += s; });
    c.set_observer(&l);
    c.cputs("uno  ");
    c.gotoxy(1, 5);
    c.cputs("dos");
    c.putch(U'\n');
    c.putch(U'\n');
    c.cputs(std::string(80, 'x'));
    c.cputs("tres");
    c.putch(U'\n');
    c.cputs(std::string(80, 'y'));
    c.putch(U'\n');
    c.cputs("cuatro");
    EXPECT_EQ(out, "uno\ndos\n\n" + std::string(80, 'x') + "\ntres\n" + std::string(80, 'y') + "\ncuatro");
}

TEST(VirtualClockTest, StartsAtNoonOfTheFirstDayOf2000AndMovesOnlyWhenTold) {
    VirtualClock r;
    EXPECT_EQ(r.hora().horas, 12);
    EXPECT_EQ(r.hora().minutos, 0);
    EXPECT_EQ(r.fecha().anio, 2000);
    EXPECT_EQ(r.fecha().mes, 1);
    EXPECT_EQ(r.fecha().dia, 1);
    std::int32_t s0 = r.segundos();
    std::uint32_t t0 = r.ticks();
    r.avanzar(10000);
    EXPECT_EQ(r.segundos(), s0 + 10);
    EXPECT_NEAR(static_cast<double>(r.ticks() - t0), 182.0, 1.0);
    r.avanzar(1230);
    EXPECT_EQ(r.hora().centesimas, 23);
}

TEST(MemoryKeys, PausesLetTheClockRunDuringAWait) {
    MemoryFrontend fe;
    fe.instalar();
    fe.teclas().pausa(2500);
    fe.teclas().teclas("a");
    std::int32_t s0 = fe.clock().segundos();
    EXPECT_FALSE(fe.teclas().esperar(1000));
    EXPECT_FALSE(fe.teclas().esperar(1000));
    EXPECT_TRUE(fe.teclas().esperar(1000));
    EXPECT_EQ(fe.clock().segundos(), s0 + 2);
    EXPECT_EQ(fe.teclas().getch(), 'a');
    EXPECT_THROW(fe.teclas().getch(), FinDeEntrada);
}

}  // namespace
}  // namespace plat
