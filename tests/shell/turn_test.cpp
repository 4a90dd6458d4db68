// The turn loop's own rules, before dispatch: directions after "ir", the
// rope spell, verbs not understood and moves refused in a fight.

#include "shell/game.hpp"

#include <gtest/gtest.h>

#include "support/partida.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Turn : public prueba::Partida {};

TEST_F(Turn, AVerbNotInTheTableIsNotUnderstood) {
    EXPECT_NE(tras("saltar").find("No te entiendo..."), std::string::npos);
}

TEST_F(Turn, MovesAreRefusedInAFightButEntrarIsNot) {
    g.combate = 9;
    for (const char* l : {"norte", "s", "este", "oeste", "salir", "subir", "bajar", "ir al norte"})
        EXPECT_NE(tras(l).find("IMPOSIBLE. Ahora estás peleando."), std::string::npos) << l;
    EXPECT_EQ(tras("entrar").find("IMPOSIBLE"), std::string::npos);
    EXPECT_EQ(tras("ir arriba").find("IMPOSIBLE"), std::string::npos);
}

TEST_F(Turn, EndOfInputEndsTheGame) { EXPECT_THROW(turno(), plat::FinDeEntrada); }

TEST_F(Turn, TheLocationIsDescribedWhenItChanges) {
    localidad_anterior() = 0;
    std::string s = tras("saltar");
    EXPECT_NE(s.find("Wina"), std::string::npos);
    EXPECT_EQ(localidad_anterior(), 1);
    s = tras("saltar");
    EXPECT_EQ(s.find("Wina"), std::string::npos);
}

}  // namespace
}  // namespace tlv
