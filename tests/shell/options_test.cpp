/*
 * Checks how a list of arguments becomes an Opciones, and how that result serves two later uses:
 * the options of another game and the options rebuilt from a recording. Faults in the arguments
 * come back as text in error, so the tests compare that string and expect it empty after a good
 * reading. All but the last test are plain calls on argument lists; the last prints the version on
 * an in-memory screen and compares it with the text for the command line.
 */
#include "shell/options.hpp"

#include <gtest/gtest.h>

#include "platform/memory_frontend.hpp"
#include "screen/fixed_screens.hpp"

namespace tlv {
namespace {

TEST(CommandLine, SwitchesInEitherCaseAndTheLastName) {
    // /x changes none of the fields checked here and raises no error, whereas an unknown option
    // with dashes is refused. Of two names the later one wins, so "uno" is dropped.
    Opciones o = leer_opciones({"/f", "/M", "uno", "/p", "/s", "/x", "dos"});
    EXPECT_FALSE(o.fuentes);
    EXPECT_TRUE(o.monocromo);
    EXPECT_FALSE(o.filigranas);
    EXPECT_FALSE(o.barra);
    EXPECT_EQ(o.partida, "dos");
    EXPECT_TRUE(o.error.empty());
}

// /U and --sin-deshacer play without DESHACER: the same switch, which a
// recording keeps as /U and a new game from the end menu repeats.
TEST(CommandLine, WithoutDeshacer) {
    EXPECT_TRUE(leer_opciones({}).deshacer);
    for (const char* a : {"/U", "/u", "--sin-deshacer"}) {
        const Opciones o = leer_opciones({a});
        EXPECT_FALSE(o.deshacer) << a;
        // A slash switch keeps the case it was typed in, while the long form is stored as /U. The
        // std::string is needed because comparing two char pointers would compare addresses.
        EXPECT_EQ(o.interruptores, std::vector<std::string>{std::string(a) == "/u" ? "/u" : "/U"}) << a;
        EXPECT_EQ(opciones_para_otra_partida(o), std::vector<std::string>{"--sin-deshacer"}) << a;
        // The stored switches are read back here, so a replay also runs without DESHACER.
        EXPECT_FALSE(opciones_de_la_grabacion(o.interruptores, "").deshacer) << a;
    }
    // "=no" is not taken as a negation; the value itself is the fault.
    EXPECT_EQ(leer_opciones({"--sin-deshacer=no"}).error, "la opción --sin-deshacer no lleva valor: --sin-deshacer=no");
}

TEST(CommandLine, PortOptions) {
    Opciones o = leer_opciones({"--plain", "--seed=42", "--virtual-clock"});
    EXPECT_TRUE(o.plano);
    // Stops the test before an empty seed is dereferenced.
    ASSERT_TRUE(o.semilla);
    EXPECT_EQ(*o.semilla, 42u);
    EXPECT_TRUE(o.reloj_virtual);
    EXPECT_TRUE(leer_opciones({"--help"}).ayuda);
    EXPECT_TRUE(leer_opciones({"--version"}).version);
}

TEST(CommandLine, AValueMayFollowItsOptionAsTheNextArgument) {
    // "sesion.tlvr" belongs to --record, which leaves "casa" as the only name for the saved game.
    Opciones o = leer_opciones({"--seed", "7", "--record", "sesion.tlvr", "casa"});
    ASSERT_TRUE(o.semilla);
    EXPECT_EQ(*o.semilla, 7u);
    EXPECT_EQ(o.grabar, "sesion.tlvr");
    EXPECT_EQ(o.partida, "casa");
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(leer_opciones({"--replay", "sesion.tlvr"}).reproducir, "sesion.tlvr");
}

TEST(CommandLine, AfterTwoDashesEveryArgumentIsTheSavedGame) {
    Opciones o = leer_opciones({"/m", "--", "--plain"});
    EXPECT_TRUE(o.monocromo);
    EXPECT_FALSE(o.plano);
    EXPECT_EQ(o.partida, "--plain");
    EXPECT_TRUE(o.error.empty()) << o.error;
}

TEST(CommandLine, BadOptionsAreRefusedWithWhatIsWrong) {
    // 99999999999 does not fit in 32 bits and must be refused, not wrapped round to 1215752191. An
    // empty value after "=" still counts as a value, hence the fault for "--map=".
    const struct {
        std::vector<std::string> args;
        std::string error;
    } casos[] = {
        {{"--bogus"}, "opción desconocida: --bogus"},
        {{"-q"}, "opción desconocida: -q"},
        {{"--seed"}, "falta el número de --seed"},
        {{"--seed="}, "la semilla de --seed debe ser un número entre 0 y 4294967295: "},
        {{"--seed=x1"}, "la semilla de --seed debe ser un número entre 0 y 4294967295: x1"},
        {{"--seed", "99999999999"},
         "la semilla de --seed debe ser un número entre 0 y 4294967295: 99999999999"},
        {{"--record"}, "falta el nombre del fichero de --record"},
        {{"--replay="}, "falta el nombre del fichero de --replay"},
        {{"--plain=si"}, "la opción --plain no lleva valor: --plain=si"},
        {{"--map="}, "la opción --map no lleva valor: --map="},
        // The first fault is the one told.
        {{"--bogus", "--seed"}, "opción desconocida: --bogus"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(leer_opciones(c.args).error, c.error) << c.args.front();
}

// A new game from the end menu runs the way this one does, whichever form
// its options were typed in; what comes after "--" is a name, and a
// recording's file is not the new game's.
TEST(CommandLine, ANewGameRepeatsEveryOptionWhateverItsForm) {
    // The order of the result is fixed, not that of typing: --plain precedes --seed, and --seed
    // precedes --map. In the third case --record takes "--plain" as its file name, so nothing is
    // left to repeat. Seed 0 is repeated like any other.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> repetidas;
    } casos[] = {
        {{"--seed", "42", "--plain"}, {"--plain", "--seed=42"}},
        {{"--seed=42", "--virtual-clock", "--map"}, {"--seed=42", "--virtual-clock", "--map"}},
        {{"/P", "--record", "--plain", "casa"}, {}},
        {{"--record=s.tlvr", "--seed", "0", "--", "--plain", "--map"}, {"--seed=0"}},
        {{"--map", "--seed", "7", "--seed", "9"}, {"--seed=9", "--map"}},
    };
    for (const auto& c : casos) {
        const Opciones o = leer_opciones(c.args);
        ASSERT_TRUE(o.error.empty()) << o.error;
        EXPECT_EQ(opciones_para_otra_partida(o), c.repetidas) << c.args.front();
    }
}

// A recording's saved game is a name only, whatever it looks like.
TEST(CommandLine, ARecordingsSavedGameIsANameNeverAnOption) {
    for (const std::string nombre : {"--map", "--plain", "--seed", "-h", "/S", "--", "casa"}) {
        const Opciones o = opciones_de_la_grabacion({"/M"}, nombre);
        EXPECT_EQ(o.partida, nombre);
        EXPECT_TRUE(o.monocromo);
        // plano is set although neither the switches nor a name such as "casa" ask for it.
        EXPECT_TRUE(o.plano);
        EXPECT_FALSE(o.mapa) << nombre;
        EXPECT_FALSE(o.ayuda) << nombre;
        EXPECT_TRUE(o.barra) << nombre;
        EXPECT_TRUE(o.error.empty()) << nombre << ": " << o.error;
    }
}

TEST(CommandLine, VersionIsTheOneTheGameShows) {
    plat::MemoryFrontend fe;
    fe.instalar();
    fe.set_plano(true);
    mostrar_version();
    const std::string pantalla = fe.salida();
    // The prefix has to be there before substr cuts it off below.
    ASSERT_EQ(pantalla.rfind("Versión ", 0), 0u) << pantalla;
    EXPECT_EQ(texto_de_version(), "talvino " + pantalla.substr(std::string("Versión ").size()));
    EXPECT_EQ(texto_de_version(), "talvino 1.9 (Dec 31 1998)\n");
}

}  // namespace
}  // namespace tlv
