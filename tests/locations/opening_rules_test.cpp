// The places of Wina and the forest: what they answer by the state of the
// world, where a walk to that state would be long.

#include <gtest/gtest.h>

#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/scoring.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

class Comienzo : public prueba::Partida {};

TEST_F(Comienzo, EveryChainOfWinaAndTheForestIsNumberedInOrder) {
    for (int loc : {1, 2, 3, 4, 5, 53, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}) {
        EXPECT_FALSE(cadena_de(loc).empty()) << loc;
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << loc;
    }
    EXPECT_TRUE(cadena_de(16).empty());
}

// South of the gate lies the village the hero may not go back to: the
// answer changes only once Dina has been taken home.
TEST_F(Comienzo, TheGateNeverLetsTheHeroIntoTheVillage) {
    struct Caso {
        u8 dina;
        const char* texto;
    };
    for (Caso k : {Caso{fl::DINA_CAUTIVA, "En el pueblo no serías bienvenido. Mejor que te dirijas a otra parte."},
                   Caso{fl::DINA_NO_A_CASA, "En el pueblo no serías bienvenido. Mejor que te dirijas a otra parte."},
                   Caso{fl::DINA_EN_CASA,
                        "No vayas al pueblo. Ahora no te debe importar lo que le haya sucedido a Dina."}}) {
        flag(fl::DINA) = k.dina;
        for (const char* orden : {"sur", "ir al sur", "entra en el pueblo", "entrar en wina"}) {
            en(1);
            std::string s = tras(orden);
            EXPECT_TRUE(contiene(en_una_linea(s), k.texto)) << orden << "\n" << s;
            EXPECT_EQ(localidad(), 1) << orden;
        }
    }
}

TEST_F(Comienzo, TheClearingSeenFromTheForestTellsWhoIsThere) {
    struct Caso {
        int holtz, cervatillo;
        u8 hacha;
        const char* texto;
    };
    for (Caso k : {Caso{10, 9, DESAPARECIDO, "En el claro se encuentra Höltz, el leñador."},
                   Caso{10, 10, FUERA_DE_JUEGO,
                        "En el claro hay un hombre, pero no puedes distinguir muy bien lo que está haciendo."},
                   Caso{3, 10, FUERA_DE_JUEGO, "Puedes ver un cervatillo paciendo tranquilamente en el claro."},
                   Caso{3, 9, DESAPARECIDO, "El claro parece estar totalmente despejado."}}) {
        SetUp();
        en(9);
        movil(pj::HOLTZ).loc = static_cast<u8>(k.holtz);
        movil(pj::CERVATILLO).loc = static_cast<u8>(k.cervatillo);
        codigo(ob::HACHA) = k.hacha;
        for (const char* orden : {"examina el claro", "examina el oeste", "examina o"})
            EXPECT_TRUE(contiene(en_una_linea(tras(orden)), k.texto)) << orden;
        EXPECT_EQ(puntos_aventura(), 1) << "seeing into the clearing scores once, whoever is there";
    }
}

// Listening for the warrior tree's steps works only while it lives.
TEST_F(Comienzo, TheTreesStepsAreHeardWhileItLives) {
    en(9);
    EXPECT_TRUE(contiene(en_una_linea(tras("escucha")), "pesados pasos amortiguados"));
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;
    EXPECT_FALSE(contiene(en_una_linea(tras("escucha")), "pesados pasos"));
}

TEST_F(Comienzo, TheBranchesAtTheTreesCornerAnswerOnlyLookingAndTaking) {
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;  // the tree is dead
    en(11);
    EXPECT_TRUE(contiene(tras("examina las ramas"), "Están totalmente destrozadas"));
    EXPECT_TRUE(contiene(tras("coge una rama"), "No son necesarias para el éxito de tu misión."));
    tras("rompe las ramas");
    EXPECT_EQ(ultima_regla(), 1) << "the branches' rule ends the chain";
    EXPECT_TRUE(contiene(tras("examina la sangre"), "Es sangre de árbol guerrero."));
}

// The thieves' bodies: searched once for seven coins; nothing to search
// when they ran from Brannok's helmet.
TEST_F(Comienzo, TheThievesBodiesAreSearchedOnce) {
    en(18);
    flag(fl::LADRONES) = fl::LADRONES_MUERTOS;
    EXPECT_TRUE(contiene(tras("examina los cuerpos"), "Uno de los ladrones muertos es muy alto y calvo"));
    EXPECT_TRUE(contiene(tras("registra los cuerpos"), "Registras los dos cuerpos y encuentras 7 monedas de oro."));
    EXPECT_EQ(g.jugador[J::monedas], 7);
    EXPECT_EQ(flag(fl::LADRONES), fl::LADRONES_REGISTRADOS);
    EXPECT_TRUE(contiene(en_una_linea(tras("registra a los ladrones")),
                         "Rebuscas entre sus bolsillos y enseres personales sin encontrar nada de valor."));
    EXPECT_EQ(g.jugador[J::monedas], 7);
    // Searched, they are still there.
    EXPECT_TRUE(contiene(tras("examina los cuerpos"), "muy alto y calvo"));

    flag(fl::LADRONES) = fl::LADRONES_HUIDOS;
    std::string s = tras("registra los cuerpos");
    EXPECT_EQ(ultima_regla(), 1);
    EXPECT_FALSE(contiene(s, "Registras")) << s;
    EXPECT_EQ(g.jugador[J::monedas], 7);
}

TEST_F(Comienzo, TheChiefsTattoosAreSeenOnlyWhileHeStandsInHisVillage) {
    en(15);
    EXPECT_FALSE(contiene(tras("examina los tatuajes"), "sol dorado"));
    movil(pj::JEFE_TRIBU).loc = 15;
    EXPECT_TRUE(contiene(en_una_linea(tras("examina los tatuajes")), "un gran sol dorado"));
}

// Once the rope has been taken, looking at the skulls again leaves it in
// the backpack.
TEST_F(Comienzo, TheSkullsShowTheRopeOnlyWhileNobodyHasTakenIt) {
    en(14);
    codigo(ob::CUERDA) = EN_MOCHILA;
    tras("examina los craneos");
    EXPECT_EQ(codigo(ob::CUERDA), EN_MOCHILA);
    codigo(ob::CUERDA) = FUERA_DE_JUEGO;
    tras("examina los craneos");
    EXPECT_EQ(codigo(ob::CUERDA), EN_ESCENARIO);
}

TEST_F(Comienzo, TheRopeSpellAtTheGateWritesTheDedicationInTheSky) {
    std::string s = en_una_linea(tras("jinvoke_da_corde_infinis dedicatoria"));
    EXPECT_TRUE(contiene(s, "unas letras de fuego se encienden en lo alto del cielo")) << s;
    en(2);
    EXPECT_FALSE(contiene(en_una_linea(tras("jinvoke_da_corde_infinis dedicatoria")), "letras de fuego"));
}

}  // namespace
}  // namespace tlv
