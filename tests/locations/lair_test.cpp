// The ogre's lair: the rules whose outcome depends on state a transcript
// would take a whole game to reach.

#include <gtest/gtest.h>

#include <string>

#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/rules.hpp"
#include "world/scoring_table.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

class Guarida : public prueba::Partida {
protected:
    // The lair as it is once the cavern door is open and the ogre's
    // captain lies dead in the great hall.
    void guarida(int loc) {
        flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
        flag(fl::PUERTA_DORMITORIO) = fl::CERRADA;
        movil(pj::GUARDIAN_GOBLIN).loc = 0;
        movil(pj::GUARDIAN_GOBLIN).pvida = 0;
        movil(pj::GUARDIAN_GOBLIN).pmov = 67;
        codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
        en(loc);
    }
    void sin_guardias_en_la_mesa() {
        for (int i : {pj::GUARDIA_MESA_1, pj::GUARDIA_MESA_2}) {
            movil(i).loc = 0;
            movil(i).pvida = 0;
        }
    }
};

TEST_F(Guarida, EveryChainIsNumberedInOrder) {
    for (int loc : {67, 68, 69, 70, 71}) {
        SCOPED_TRACE(loc);
        EXPECT_FALSE(cadena_de(loc).empty());
        EXPECT_TRUE(bien_numerada(cadena_de(loc)));
    }
    EXPECT_TRUE(cadena_de(72).empty());
}

// One door between the dining room and the dormitory, answered the same
// way from both sides and kept in one flag.
TEST_F(Guarida, TheDormitoryDoorIsTheSameFromBothSides) {
    struct Caso {
        int loc;
        u8 antes;
        const char* orden;
        const char* respuesta;
        u8 despues;
    };
    const Caso casos[] = {
        {68, fl::CERRADA, "abre la puerta", "Abres la puerta.", fl::ABIERTA},
        {68, fl::ABIERTA, "abre la puerta", "La puerta ya está abierta.", fl::ABIERTA},
        {68, fl::ABIERTA, "cierra la puerta", "Cierras la puerta.", fl::CERRADA},
        {68, fl::CERRADA, "cierra la puerta", "La puerta ya está cerrada.", fl::CERRADA},
        {69, fl::CERRADA, "abre la puerta", "Abres la puerta.", fl::ABIERTA},
        {69, fl::ABIERTA, "abre la puerta", "La puerta ya está abierta.", fl::ABIERTA},
        {69, fl::ABIERTA, "cierra la puerta", "Cierras la puerta.", fl::CERRADA},
        {69, fl::CERRADA, "cierra la puerta", "La puerta ya está cerrada.", fl::CERRADA},
        {69, fl::ABIERTA, "examina la puerta", "tan sólo tiene adosada una barra de hierro vertical",
         fl::ABIERTA},
        {68, fl::CERRADA, "oeste", "Una puerta cerrada te impide el paso.", fl::CERRADA},
        {69, fl::CERRADA, "este", "Una puerta cerrada te impide el paso.", fl::CERRADA},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.loc) + " " + k.orden);
        SetUp();
        guarida(k.loc);
        sin_guardias_en_la_mesa();
        flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS;
        flag(fl::PUERTA_DORMITORIO) = k.antes;
        const std::string s = tras(k.orden);
        EXPECT_TRUE(contiene(en_una_linea(s), k.respuesta));
        EXPECT_EQ(flag(fl::PUERTA_DORMITORIO), k.despues);
        EXPECT_EQ(localidad(), k.loc);
    }
    // Open, the door lets the hero through either way.
    SetUp();
    guarida(68);
    sin_guardias_en_la_mesa();
    flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS;
    flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
    tras("oeste");
    EXPECT_EQ(localidad(), 69);
    tras("este");
    EXPECT_EQ(localidad(), 68);
}

// The place answers the attack on the sleeping guards, and the attack
// command says nothing more even with someone at hand to attack: Dina stands
// beside the hero here so that it would have had an answer of its own.
TEST_F(Guarida, AnAttackTheDormitoryAnswersIsAnsweredOnce) {
    guarida(69);
    flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
    flag(fl::DINA) = fl::DINA_LIBRE;
    movil(pj::DINA).loc = 69;
    std::string s = tras("mata a los guardias");
    EXPECT_TRUE(contiene(s, "Con gran horror te dispones a matarlos a todos."));
    EXPECT_FALSE(contiene(s, "No sería justo que mataras a Dina"));
    EXPECT_EQ(flag(fl::GUARDIAS), fl::GUARDIAS_MUERTOS);
    s = tras("mata al guardia");
    EXPECT_TRUE(contiene(s, "Ehhhmmm... Ya están muertos, no seas sádico."));
    EXPECT_FALSE(contiene(s, "No sería justo"));
    // With no rule for the words, the attack command still answers.
    s = tras("mata a dina");
    EXPECT_TRUE(contiene(s, "No sería justo que mataras a Dina"));
}

TEST_F(Guarida, TheSleepingGuardsWakeAtAnythingButLeavingEast) {
    for (const char* orden : {"examina el techo", "abre la trampilla", "coge las mantas", "oeste", "sal"}) {
        SCOPED_TRACE(orden);
        SetUp();
        guarida(69);
        flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
        const std::string s = tras(orden);
        EXPECT_TRUE(contiene(s, "Has despertado a uno de los guardias"));
        EXPECT_TRUE(contiene(s, "Y aquí finaliza la vida de Talvino..."));
    }
}

TEST_F(Guarida, AtTheTableTheFirstCommandWithoutDisguiseStartsTheFight) {
    for (const char* orden : {"come", "examina el vino", "abre la puerta", "este"}) {
        SCOPED_TRACE(orden);
        SetUp();
        guarida(68);
        const std::string s = tras(orden);
        EXPECT_TRUE(contiene(s, "Acabas de interrumpir la tranquila comida de dos hombres"));
        EXPECT_EQ(g.combate, pj::GUARDIA_MESA_1);
        EXPECT_EQ(flag(fl::COMIDA), 0);
        EXPECT_EQ(flag(fl::PUERTA_DORMITORIO), fl::CERRADA);
        EXPECT_EQ(localidad(), 68);
    }
    // Disguised, nobody minds him until he strikes.
    SetUp();
    guarida(68);
    codigo(ob::ROPA_GUARDIAN) = VESTIDO;
    tras("examina el vino");
    EXPECT_EQ(g.combate, 0);
    tras("mata a los guardias");
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(movil(pj::GUARDIA_MESA_2).pvida, 0);
    EXPECT_EQ(movil(pj::GUARDIA_MESA_1).loc, 0);
    EXPECT_EQ(movil(pj::GUARDIA_MESA_2).loc, 0);
    EXPECT_GE(g.puntos[ev::GUARDIAS_COMEDOR], 100);
}

TEST_F(Guarida, TheSilverBoxNeedsFlarixsMessageAndTheKeysOfTheVase) {
    struct Caso {
        u8 concha, llaves;
        const char* respuesta;  // nullptr: the room says nothing of a box
        bool libro;
    };
    const Caso casos[] = {
        {1, EN_MOCHILA, "el libro de Flarix, lo coges y te lo guardas en la mochila.", true},
        {1, FUERA_DE_JUEGO, "Encuentras la caja plateada, pero no tienes las llaves para abrirla.", false},
        {1, EN_LOCALIDAD + 69, "Encuentras la caja plateada, pero no tienes las llaves para abrirla.", false},
        {0, EN_MOCHILA, nullptr, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.respuesta ? k.respuesta : "without the message");
        SetUp();
        guarida(70);
        flag(fl::CONCHA) = k.concha;
        codigo(ob::LLAVES_JARRON) = k.llaves;
        const std::string s = tras("busca la caja");
        if (k.respuesta)
            EXPECT_TRUE(contiene(en_una_linea(s), k.respuesta));
        else
            EXPECT_FALSE(contiene(s, "caja plateada"));
        EXPECT_EQ(codigo(ob::LIBRO), k.libro ? EN_MOCHILA : FUERA_DE_JUEGO);
    }
}

TEST_F(Guarida, LeavingTheTreasureRoomTakesTheHeroBackToTheDormitoryOnly) {
    for (const char* orden : {"sal", "este"}) {
        SCOPED_TRACE(orden);
        SetUp();
        guarida(70);
        flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
        flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
        flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
        tras(orden);
        EXPECT_EQ(localidad(), 69);
    }
    // Through the opened wall the other way, one step west.
    SetUp();
    guarida(69);
    flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
    flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
    tras("oeste");
    EXPECT_EQ(localidad(), 70);
    // A word about the treasure keeps him in.
    tras("sal con las joyas");
    EXPECT_EQ(localidad(), 70);
}

TEST_F(Guarida, OnlyTheOxidisedKeyFreesThePrisoners) {
    struct Caso {
        int objeto;
        u8 codigo;
        const char* orden;
        const char* respuesta;
    };
    const Caso casos[] = {
        {ob::VARA, ARMA_ACTIVA, "usa la vara", "¿No veis que es un payasete...?"},
        {ob::BICHO_SECO, EN_MOCHILA, "usa el bicho", "¡Quiere abrir la celda con un escarabajo muerto!"},
        {ob::LLAVE_DORADA, EN_MOCHILA, "usa la llave dorada", "La llave dorada no entra en la cerradura."},
        {ob::LLAVES_JARRON, EN_MOCHILA, "usa las llaves del jarron",
         "Estas llaves no abrirán el cerrojo, son demasiado pequeñas."},
        // The beetle lying on the floor is not in the hero's hand.
        {ob::BICHO_SECO, EN_LOCALIDAD + 71, "usa el bicho", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.orden);
        SetUp();
        guarida(71);
        codigo(k.objeto) = k.codigo;
        const std::string s = en_una_linea(tras(k.orden));
        if (k.respuesta) {
            EXPECT_TRUE(contiene(s, k.respuesta));
        }
        EXPECT_FALSE(contiene(s, "Ahora tienes a tu cargo"));
        EXPECT_EQ(flag(fl::DINA), fl::DINA_CAUTIVA);
    }
    SetUp();
    guarida(71);
    codigo(ob::LLAVE_OXIDADA) = EN_MOCHILA;
    const std::string s = tras("usa la llave oxidada");
    EXPECT_TRUE(contiene(en_una_linea(s), "Ahora tienes a tu cargo a doce personas, contando a Dina"));
    EXPECT_EQ(flag(fl::DINA), fl::DINA_LIBRE);
    EXPECT_GE(g.puntos[ev::CALABOZO], 100);
}

TEST_F(Guarida, TheOgreWaitsInTheHallOnlyOnceDinaIsFree) {
    // Before the rescue the hall is only its torches.
    guarida(67);
    std::string s = tras("examina las antorchas");
    EXPECT_TRUE(contiene(en_una_linea(s), "Son las típicas antorchas de madera de sinde con tela rociada de aceite."));
    s = tras("coge una antorcha");
    EXPECT_TRUE(contiene(en_una_linea(s), "sin la respectiva llave."));
    EXPECT_EQ(g.combate, 0);

    // After it, whatever the hero does; a no is asked again.
    SetUp();
    guarida(67);
    flag(fl::DINA) = fl::DINA_LIBRE;
    s = tras_lineas({"coge una antorcha", "N", "N", "S"});
    EXPECT_FALSE(contiene(s, "respectiva llave"));
    EXPECT_TRUE(contiene(s, "Una estridente risa suena a tu alrededor. Te vuelves."));
    std::size_t veces = 0;
    for (std::size_t p = s.find("¿Estás preparado para morir (S/N)?"); p != std::string::npos;
         p = s.find("¿Estás preparado para morir (S/N)?", p + 1))
        ++veces;
    EXPECT_EQ(veces, 3u);
    EXPECT_EQ(g.combate, pj::OGRO);
    EXPECT_EQ(movil(pj::OGRO).loc, 67);

    // Once he is dead, the hall is quiet again.
    SetUp();
    guarida(67);
    flag(fl::DINA) = fl::DINA_LIBRE;
    movil(pj::OGRO).pvida = 0;
    s = tras("usa la antorcha");
    EXPECT_TRUE(contiene(s, "Eso no funciona."));
    EXPECT_EQ(g.combate, 0);
}

}  // namespace
}  // namespace tlv
