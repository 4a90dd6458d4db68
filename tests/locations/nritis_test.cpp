// Nritis and Flarix's house: the door holding each of the archmage's
// things, the keys of the vase found once whichever way, the vase that
// cannot be thrown before it has been seen, and the shell's message within
// the reply of a turn.
#include <gtest/gtest.h>

#include <string>

#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

constexpr u8 EN_LA_CASA = EN_LOCALIDAD + 34;

class Nritis : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        en(34);
        codigo(ob::ANILLO) = VESTIDO;
    }
    // The furniture opened: the four things lie in the house.
    void muebles_abiertos() {
        for (int o : {ob::JARRON, ob::FRASCO_FLARIX, ob::CONCHA, ob::ESTATUA}) codigo(o) = EN_LA_CASA;
    }
};

TEST_F(Nritis, EveryChainIsNumberedInOrder) {
    for (int loc : {29, 30, 32, 33, 34, 35}) {
        EXPECT_FALSE(cadena_de(loc).empty()) << loc;
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << loc;
    }
    EXPECT_TRUE(cadena_de(31).empty());
}

TEST_F(Nritis, TheDoorKeepsEachOfTheArchmagesThings) {
    muebles_abiertos();
    for (int o : {ob::JARRON, ob::FRASCO_FLARIX, ob::CONCHA, ob::ESTATUA}) {
        SCOPED_TRACE(o);
        en(34);
        codigo(o) = EN_MOCHILA;
        EXPECT_TRUE(contiene(tras("sal"), "La puerta no se abre."));
        EXPECT_EQ(localidad(), 34);
        codigo(o) = EN_LA_CASA;
    }
    // What the hero found there himself goes out with him.
    codigo(ob::LLAVES_JARRON) = EN_MOCHILA;
    codigo(ob::VARA) = ARMA_ACTIVA;
    tras("sal");
    EXPECT_EQ(localidad(), 33);
}

TEST_F(Nritis, TheKeysOfTheVaseAreFoundOnceWhicheverWay) {
    muebles_abiertos();
    codigo(ob::JARRON) = EN_MOCHILA;
    tras("registra el jarron");
    EXPECT_EQ(codigo(ob::LLAVES_JARRON), EN_MOCHILA);
    const int puntos = puntos_aventura();
    const std::string s = tras("rompe el jarron");
    EXPECT_TRUE(contiene(s, "Tiras el jarrón varias veces al suelo, pero no se rompe.")) << s;
    EXPECT_EQ(codigo(ob::LLAVES_JARRON), EN_MOCHILA);
    EXPECT_EQ(puntos_aventura(), puntos);
    // Looking into it again finds nothing more to say here.
    tras("examina el interior del jarron");
    EXPECT_EQ(codigo(ob::LLAVES_JARRON), EN_MOCHILA);
}

TEST_F(Nritis, AVaseNotYetSeenCannotBeThrown) {
    const std::string s = en_una_linea(tras("rompe el jarron"));
    EXPECT_FALSE(contiene(s, "Lanzas el jarrón")) << s;
    EXPECT_EQ(codigo(ob::LLAVES_JARRON), FUERA_DE_JUEGO);
    // Lying on the floor it is at hand: thrown, the keys roll out.
    muebles_abiertos();
    EXPECT_TRUE(contiene(en_una_linea(tras("rompe el jarron")), "unas llaves ocultas en su interior ruedan por el suelo."));
    EXPECT_EQ(codigo(ob::LLAVES_JARRON), EN_LA_CASA);
}

TEST_F(Nritis, TheShellsMessageFitsTheReplyOfATurn) {
    muebles_abiertos();
    codigo(ob::CONCHA) = EN_MOCHILA;
    std::string texto = "concha";
    std::string respuesta = "No te entiendo...";
    EXPECT_EQ(trata(ac::ESCUCHA, texto, respuesta), 0);
    EXPECT_LT(respuesta.size(), 1500u);
    EXPECT_TRUE(contiene(respuesta, "Flarix")) << respuesta;
    EXPECT_EQ(flag(fl::CONCHA), 1);
}

}  // namespace
}  // namespace tlv
