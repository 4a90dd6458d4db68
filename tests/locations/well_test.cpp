// The old field with the well: what the rope spell needs, and what the
// descent takes from the hero.

#include <gtest/gtest.h>

#include <string>

#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/rules.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

constexpr const char* CONJURO = "decir \"jinvoke da corde infinis\"";

TEST(Pozo, EveryChainIsNumberedFromOneInOrder) {
    for (int loc = 36; loc <= 43; ++loc) {
        EXPECT_FALSE(cadena_de(loc).empty()) << "location " << loc;
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << "location " << loc;
    }
}

struct Conjuro {
    u8 pozo;
    u8 pergamino;
    u8 vara;
    const char* respuesta;  // nullptr: the spell is not even spoken
    u8 pozo_despues;
};

class Hechizo : public prueba::Partida, public ::testing::WithParamInterface<Conjuro> {};

TEST_P(Hechizo, TheRopeNeedsTheWellTheScrollAndTheStaff) {
    const Conjuro& k = GetParam();
    en(36);
    flag(fl::POZO) = k.pozo;
    codigo(ob::PERGAMINO) = k.pergamino;
    codigo(ob::VARA) = k.vara;
    const std::string s = en_una_linea(tras(CONJURO));
    if (k.respuesta != nullptr)
        EXPECT_TRUE(contiene(s, k.respuesta)) << s;
    else
        EXPECT_FALSE(contiene(s, "Pronuncias")) << s;
    EXPECT_EQ(flag(fl::POZO), k.pozo_despues);
}

constexpr u8 AQUI = EN_LOCALIDAD + 36;

INSTANTIATE_TEST_SUITE_P(
    Pozo, Hechizo,
    ::testing::Values(
        // Before the well is found the spell is only the staff's flicker.
        Conjuro{fl::POZO_OCULTO, EN_MOCHILA, EN_MOCHILA, "La vara de Flarix parece iluminarse",
                fl::POZO_OCULTO},
        // Without the staff in hand there is not power enough.
        Conjuro{fl::POZO_HALLADO, EN_MOCHILA, AQUI, "Parece que te falta poder.", fl::POZO_HALLADO},
        // With the scroll left on the grass, nothing of the spell happens.
        Conjuro{fl::POZO_HALLADO, AQUI, EN_MOCHILA, nullptr, fl::POZO_HALLADO},
        Conjuro{fl::POZO_HALLADO, EN_MOCHILA, EN_MOCHILA, "Pronuncias con voz firme", fl::POZO_CON_CUERDA},
        Conjuro{fl::POZO_HALLADO, EN_MOCHILA, ARMA_ACTIVA, "Pronuncias con voz firme", fl::POZO_CON_CUERDA},
        Conjuro{fl::POZO_CON_CUERDA, EN_MOCHILA, EN_MOCHILA,
                "Ya has invocado el hechizo. No es necesario que lo hagas de nuevo.", fl::POZO_CON_CUERDA}));

class Bajada : public prueba::Partida {
protected:
    void SetUp() override {
        prueba::Partida::SetUp();
        en(36);
        flag(fl::POZO) = fl::POZO_CON_CUERDA;
        flag(fl::PUERTA_SALA) = fl::ABIERTA;  // as a former visit left it
    }
};

TEST_F(Bajada, TheWieldedStaffFallsAndTheHeroIsLeftBareHanded) {
    codigo(ob::VARA) = ARMA_ACTIVA;
    g.jugador[J::arma] = static_cast<u8>(ob::VARA);
    const std::string s = en_una_linea(tras("baja"));
    EXPECT_TRUE(contiene(s, "la vara de Flarix se te cae")) << s;
    EXPECT_EQ(localidad(), 37);
    EXPECT_EQ(codigo(ob::VARA), EN_LOCALIDAD + 37);
    EXPECT_EQ(g.jugador[J::arma], 0);
    EXPECT_EQ(flag(fl::PUERTA_SALA), fl::CERRADA) << "the hall's door is found closed";
}

TEST_F(Bajada, TheStaffLeftAboveGoesDownWithTheRopeItMade) {
    codigo(ob::VARA) = AQUI;
    codigo(ob::MAZA) = ARMA_ACTIVA;
    g.jugador[J::arma] = static_cast<u8>(ob::MAZA);
    const std::string s = en_una_linea(tras("baja"));
    EXPECT_TRUE(contiene(s, "te parece ver la vara de Flarix cayendo a tu lado")) << s;
    EXPECT_EQ(codigo(ob::VARA), EN_LOCALIDAD + 37);
    EXPECT_EQ(g.jugador[J::arma], ob::MAZA) << "another weapon stays in hand";
}

}  // namespace
}  // namespace tlv
