#include "platform/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/plain_frontend.hpp"
#include "platform/utf8.hpp"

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
