#include "shell/options.hpp"

#include <gtest/gtest.h>

#include "platform/memory_frontend.hpp"
#include "screen/fixed_screens.hpp"

namespace tlv {
namespace {

TEST(CommandLine, SwitchesInEitherCaseAndTheLastName) {
    Opciones o = leer_opciones({"/f", "/M", "uno", "/p", "/s", "/x", "dos"});
    EXPECT_FALSE(o.fuentes);
    EXPECT_TRUE(o.monocromo);
    EXPECT_FALSE(o.filigranas);
    EXPECT_FALSE(o.barra);
    EXPECT_EQ(o.partida, "dos");
    EXPECT_TRUE(o.error.empty());
}

TEST(CommandLine, PortOptions) {
    Opciones o = leer_opciones({"--plain", "--seed=42", "--virtual-clock"});
    EXPECT_TRUE(o.plano);
    ASSERT_TRUE(o.semilla);
    EXPECT_EQ(*o.semilla, 42u);
    EXPECT_TRUE(o.reloj_virtual);
    EXPECT_TRUE(leer_opciones({"--help"}).ayuda);
    EXPECT_TRUE(leer_opciones({"--version"}).version);
}

TEST(CommandLine, BadOptionsAreRefused) {
    for (const char* a : {"--bogus", "--seed=", "--seed=x1", "--seed=99999999999", "-q"})
        EXPECT_FALSE(leer_opciones({a}).error.empty()) << a;
}

TEST(CommandLine, VersionIsTheOneTheGameShows) {
    plat::MemoryFrontend fe;
    fe.instalar();
    fe.set_plano(true);
    mostrar_version();
    const std::string pantalla = fe.salida();
    ASSERT_EQ(pantalla.rfind("Versión ", 0), 0u) << pantalla;
    EXPECT_EQ(texto_de_version(), "talvino " + pantalla.substr(std::string("Versión ").size()));
    EXPECT_EQ(texto_de_version(), "talvino 1.9 (Dec 31 1998)\n");
}

}  // namespace
}  // namespace tlv
