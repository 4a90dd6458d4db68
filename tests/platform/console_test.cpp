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
    EXPECT_EQ(c.wherey(), 3);  // the last stop is the end of the row
    EXPECT_EQ(c.wherex(), 1);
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
    EXPECT_EQ(out, "uno\ndos\n\n" + std::string(80, 'x') + "\ntres");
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
