// Recordings: the file written and read back exactly, every kind of bad
// file refused with the line and the reason, the replay's clock, and the
// replay keyboard that hands each event only to the read that asks for it
// and stops the game where it parts from the recording.

#include "platform/recording.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/exit.hpp"

namespace plat {
namespace {

// Sample recording for the round trip. The lambda leaves linea unset, since the reader fills it
// from the event's place in the file. Line events carry their content in texto, the other kinds in
// valor.
Grabacion ejemplo() {
    Grabacion g;
    // The seed 2876543210 is above 2147483647, so passing it through a signed 32-bit number would
    // lose it.
    g.cabecera = {2876543210u, 1718000000123, 7200, {"/S", "/M"}, "partida"};
    auto ev = [](std::int64_t ms, Suceso t, std::uint32_t azar, std::string texto, int valor) {
        Evento e;
        e.ms = ms;
        e.tipo = t;
        e.azar = azar;
        e.texto = std::move(texto);
        e.valor = valor;
        return e;
    };
    // Times may repeat, as at 1520, but must not go down, because the reader refuses a step back.
    // An empty line typed by the player is an event too.
    g.eventos = {
        ev(0, Suceso::linea, 0x5a3f09c1, "decir \"hola\" a Srinik", 0),
        ev(1520, Suceso::linea, 0, "", 0),
        ev(1520, Suceso::linea, 0, "barra \\ tab\t fin\x7f y ñandú ", 0),
        ev(2000, Suceso::linea, 0, "csi \u009b2J \u202eal rev\xC3 \xFF \u00ef", 0),
        ev(4311, Suceso::latido, 0x0d22e817, "", 12),
        ev(4400, Suceso::tecla, 0xffffffff, "", 115),
        ev(9000, Suceso::pausa, 1, "", 13),
    };
    return g;
}

// The header's text brings its own line breaks, while an event's text comes without one and gets
// it here.
std::string texto_de(const Grabacion& g) {
    std::string t = texto_de_cabecera(g.cabecera);
    for (const Evento& e : g.eventos) t += texto_de_evento(e) + "\n";
    return t;
}

TEST(Recording, WhatIsWrittenIsReadBackExactly) {
    const Grabacion g = ejemplo();
    const std::string t = texto_de(g);
    EXPECT_EQ(t.substr(0, t.find('\n')), "talvino-grabacion 1");
    // One event a line, whatever the line typed held.
    EXPECT_EQ(static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')), 5 + g.eventos.size());
    // A backslash is doubled, tab and DEL become \x09 and \x7F, and ñ stays as it is. The space
    // before the line break belongs to the typed text and must survive.
    EXPECT_NE(t.find("1520 L 00000000 barra \\\\ tab\\x09 fin\\x7F y ñandú \n"), std::string::npos) << t;
    // Nothing in the file would drive a terminal that shows it: a C1
    // control, a change of direction and bytes that are not UTF-8 are
    // written byte by byte.
    EXPECT_NE(t.find("2000 L 00000000 csi \\xC2\\x9B2J \\xE2\\x80\\xAEal rev\\xC3 \\xFF ï\n"), std::string::npos) << t;
    std::string error;
    const auto leida = leer_grabacion(t, error);
    ASSERT_TRUE(leida) << error;
    EXPECT_EQ(leida->cabecera.semilla, g.cabecera.semilla);
    EXPECT_EQ(leida->cabecera.inicio_ms, g.cabecera.inicio_ms);
    EXPECT_EQ(leida->cabecera.desfase_s, g.cabecera.desfase_s);
    EXPECT_EQ(leida->cabecera.interruptores, g.cabecera.interruptores);
    EXPECT_EQ(leida->cabecera.partida, g.cabecera.partida);
    ASSERT_EQ(leida->eventos.size(), g.eventos.size());
    for (std::size_t i = 0; i < g.eventos.size(); ++i) {
        const Evento &a = g.eventos[i], &b = leida->eventos[i];
        EXPECT_EQ(a.ms, b.ms) << i;
        EXPECT_EQ(a.tipo, b.tipo) << i;
        EXPECT_EQ(a.azar, b.azar) << i;
        EXPECT_EQ(a.texto, b.texto) << i;
        EXPECT_EQ(a.valor, b.valor) << i;
        EXPECT_EQ(b.linea, static_cast<int>(i) + 6) << i;
    }
}

TEST(Recording, ABadFileIsRefusedWithItsLineAndReason) {
    const std::string bien = "talvino-grabacion 1\nsemilla 1\ninicio 5000 0\n";
    // Several cases sit just past a limit: 4294967296 is one more than 32 bits hold, and 1114112
    // is 0x110000, one past the last Unicode code point. The case with a zero byte gives its
    // length explicitly, as a string built from the bare literal would end at that byte.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", "vacío"},
        {"hola\n", "no es una grabación de talvino"},
        {"talvino-grabacion 2\nsemilla 1\ninicio 0 0\n", "línea 1: es una grabación de la versión 2"},
        {"talvino-grabacion uno\n", "línea 1: versión de grabación ilegible"},
        {"talvino-grabacion 1\n", "acaba antes de empezar la partida"},
        {"talvino-grabacion 1\nsemilla 1\n0 L 00000000 n\n", "línea 3: faltan «semilla» e «inicio»"},
        {"talvino-grabacion 1\nsemilla 4294967296\n", "línea 2: semilla ilegible"},
        {"talvino-grabacion 1\ninicio 5 99999\n", "línea 2: inicio ilegible"},
        {"talvino-grabacion 1\ncolor 3\n", "línea 2: no se entiende «color»"},
        {"talvino-grabacion 1\n \nc ", "línea 2: línea en blanco"},
        {"talvino-grabacion 1\ninterruptores /S /mono\n", "línea 2: interruptor ilegible «/mono»"},
        {bien + "10 L 00000000 n\n5 L 00000000 s\n", "línea 5: el tiempo va hacia atrás"},
        {bien + "10 X 00000000 n\n", "línea 4: suceso desconocido «X»"},
        {bien + std::string("10 \0 00000000 n\n", 17), "línea 4: suceso desconocido «\\x00»"},
        {bien + "10 L 0000000g n\n", "línea 4: estado del azar ilegible"},
        {bien + "10 L 00000000\n", "línea 4: suceso incompleto"},
        {bien + "10 L 00000000 a\\qb\n", "línea 4: texto mal escrito"},
        {bien + "10 T 00000000 -1\n", "línea 4: valor ilegible"},
        {bien + "10 H 00000000 dos\n", "línea 4: valor ilegible"},
        {bien + "10 T 00000000 1114112\n", "línea 4: valor ilegible"},
        {bien + "-3 L 00000000 n\n", "línea 4: no se entiende «-3»"},
        {bien + "10 L 00000000 n\nsemilla 2\n", "línea 5: cabecera tras los sucesos"},
        {bien + "10 L 00000000 n\n\n", "línea 5: línea vacía"},
    };
    for (const auto& [texto, motivo] : casos) {
        std::string error;
        EXPECT_FALSE(leer_grabacion(texto, error)) << texto;
        // The expected text is searched for within the message, so a case may name just part of
        // it.
        EXPECT_NE(error.find(motivo), std::string::npos) << texto << " -> " << error;
    }
    // The header alone, with no switches, no game name and no events, is a valid recording;
    // otherwise the cases built on it could fail for the wrong reason.
    std::string error;
    EXPECT_TRUE(leer_grabacion(bien, error)) << error;
}

TEST(Recording, TheReplayClockKeepsTheRecordedCalendarAndNeverGoesBack) {
    // 2024-06-10 06:13:20.123 UTC, two hours ahead locally.
    ReplayClock r(1718000000123, 7200);
    EXPECT_EQ(r.segundos(), 1718000000);
    EXPECT_EQ(r.hora().horas, 8);
    EXPECT_EQ(r.hora().minutos, 13);
    // The 123 milliseconds are cut down to 12 hundredths.
    EXPECT_EQ(r.hora().centesimas, 12);
    EXPECT_EQ(r.fecha().anio, 2024);
    EXPECT_EQ(r.fecha().mes, 6);
    EXPECT_EQ(r.fecha().dia, 10);
    r.avanzar(60000);  // the game's own waits do not move it
    EXPECT_EQ(r.segundos(), 1718000000);
    // Times are set as milliseconds since the start: 123 + 1877 = 2000, which is exactly two
    // seconds on.
    r.poner(1877);
    EXPECT_EQ(r.segundos(), 1718000002);
    // 10 is earlier than the 1877 already reached, so the clock stays where it was.
    r.poner(10);
    EXPECT_EQ(r.milisegundos(), 1718000002000);
    // Past midnight, local time.
    r.poner(16 * 3600 * 1000);
    EXPECT_EQ(r.hora().horas, 0);
    EXPECT_EQ(r.fecha().dia, 11);
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        // The replay compares the state stored in an event with what this function returns. Tests
        // set azar to choose that state; at its initial 0 it matches events written with 00000000.
        fijar_testigo_del_azar([this] { return azar; });
    }
    // The function captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { fijar_testigo_del_azar({}); }
    // Builds a replay from event lines alone. Its header starts at 1000000 with no offset, the
    // same values reloj is built with, so an event at 2500 puts the clock at 1002500.
    Reproduccion de(const std::string& sucesos) {
        std::string error;
        auto g = leer_grabacion("talvino-grabacion 1\nsemilla 1\ninicio 1000000 0\n" + sucesos, error);
        EXPECT_TRUE(g) << error;
        return Reproduccion(std::move(*g), reloj, "prueba.tlvrec");
    }
    // Runs f and gives the exit status it asked for, or -1 when it returns without asking to
    // leave. Other exceptions pass through and fail the test.
    static int estado_de(const std::function<void()>& f) {
        try {
            f();
        } catch (const SalidaDelPrograma& s) {
            return s.estado;
        }
        return -1;
    }
    std::uint32_t azar = 0;
    ReplayClock reloj{1000000, 0};
};

TEST_F(Replay, EachEventGoesToTheReadThatAsksForItAtItsTime) {
    Reproduccion r = de("2500 H 00000000 3\n4000 L 00000000 norte\n5000 P 00000000 32\n6000 T 00000000 115\n");
    EXPECT_TRUE(r.reproduce_el_tiempo());
    EXPECT_TRUE(r.por_lineas());
    // Waiting at the prompt: the world's turn comes first.
    EXPECT_EQ(r.pausa_grabada(), -1);
    // False means the world's turn is due, not input. The clock goes to the heartbeat's recorded
    // time, 2500, although the wait asked for was 1000.
    EXPECT_FALSE(r.esperar(1000));
    EXPECT_EQ(reloj.milisegundos(), 1002500);
    int retenidos = -1;
    ASSERT_TRUE(r.latido_grabado(retenidos));
    EXPECT_EQ(retenidos, 3);
    // The heartbeat was used up by the call before, and the next event is a line, which this call
    // must not take.
    EXPECT_FALSE(r.latido_grabado(retenidos));
    EXPECT_TRUE(r.esperar(1000));
    EXPECT_EQ(r.leer_linea(), "norte");
    EXPECT_EQ(reloj.milisegundos(), 1004000);
    EXPECT_EQ(r.pausa_grabada(), 32);
    EXPECT_EQ(r.getch(), 115);
    EXPECT_EQ(reloj.milisegundos(), 1006000);
    // The end of the recording is the end of the input.
    EXPECT_TRUE(r.esperar(1000));
    EXPECT_THROW(r.leer_linea(), FinDeEntrada);
    EXPECT_THROW(r.getch(), FinDeEntrada);
}

TEST_F(Replay, WhereTheGamePartsFromTheRecordingItStopsWithStatus2) {
    {
        // The random state matches here, so what stops the game is the kind of event: a key where
        // a line is asked for.
        Reproduccion r = de("10 T 00000000 115\n");
        EXPECT_EQ(estado_de([&] { r.leer_linea(); }), SALIDA_USO);
    }
    {
        Reproduccion r = de("10 L 00000000 norte\n");
        EXPECT_EQ(estado_de([&] { r.getch(); }), SALIDA_USO);
    }
    {
        Reproduccion r = de("10 L 0000abcd norte\n");
        // One off from the recorded 0xabcd. The refused read must not use up the event, since the
        // same replay hands over the line once the state agrees.
        azar = 0xabce;
        EXPECT_EQ(estado_de([&] { r.leer_linea(); }), SALIDA_USO);
        azar = 0xabcd;
        EXPECT_EQ(r.leer_linea(), "norte");
    }
}

}  // namespace
}  // namespace plat
