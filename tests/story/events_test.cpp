// The special arrivals and the events of every turn, played through the
// memory front end from the states the game reaches there.

#include "story/events.hpp"

#include <gtest/gtest.h>

#include "platform/frontend.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/scoring.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

// Places the hero directly in a scene, plays typed lines and looks at the text and the state they
// leave. Several tests call SetUp() again halfway through to begin the next case from a fresh
// game; where they don't, flags and objects carry over from one arrival to the next.
class Llegadas : public prueba::Partida {
protected:
    // The hero walks into `loc` from `desde` (0: a loaded game, or a look
    // around); the lines answer the scene's questions and end with a
    // command of the next turn.
    std::string llegar(int loc, int desde, const std::vector<std::string>& lineas = {"puntos"}) {
        // Setting the previous place apart from the current one is what makes the next turn treat
        // this as an arrival. Both are overwritten on each call, so a test can arrive repeatedly
        // without walking the map.
        localidad() = static_cast<u8>(loc);
        localidad_anterior() = static_cast<u8>(desde);
        plat::pantalla().putch(U'\n');  // the last prompt's line is over
        return en_una_linea(tras_lineas(lineas));
    }
    // Death is recognised by its closing sentence in the output, so this works on the text a scene
    // returned and needs no look at the state.
    static bool muere(const std::string& s) { return contiene(s, "Y aquí finaliza la vida de Talvino..."); }
    // The stored description of a place, as the writer joins it.
    static std::string descrita(int loc) { return en_una_linea(std::string(descripcion[static_cast<std::size_t>(loc)])); }
};

TEST_F(Llegadas, SriniksHouseIsToldByTheWayInAndByWhetherSheIsHome) {
    struct Caso {
        int desde, srinik;
        bool entrando, sin_bruja;
    };
    // The four cases cross two independent questions: coming from 4 selects the entering text, and
    // Srinik being at 5, the house itself, removes the sentence about her absence. Both inputs are
    // set in every round, so no fresh game is needed between them.
    for (Caso k : {Caso{4, 0, true, true}, Caso{4, 5, true, false}, Caso{0, 0, false, true}, Caso{0, 5, false, false}}) {
        movil(pj::SRINIK).loc = static_cast<u8>(k.srinik);
        std::string s = llegar(5, k.desde);
        EXPECT_EQ(contiene(s, "Entras cuidadosamente en la casa. Por dentro"), k.entrando) << s;
        EXPECT_EQ(contiene(s, "Estás dentro de la casa de Srinik. Por dentro"), !k.entrando) << s;
        EXPECT_EQ(contiene(s, "De Srinik no hay ni rastro"), k.sin_bruja) << s;
        EXPECT_TRUE(contiene(s, "hay un gato tendido cuan largo es")) << s;
    }
}

TEST_F(Llegadas, TheWarriorTreeAttacksOnlyWhileItLivesAndNoOtherFightIsOn) {
    std::string s = llegar(11, 9);
    EXPECT_TRUE(contiene(s, "¡Es un árbol guerrero!"));
    EXPECT_EQ(g.combate, pj::ARBOL);
    EXPECT_EQ(movil(pj::ARBOL).loc, 11);

    SetUp();
    // The seed lying at place 11 stands for the dead tree. EN_LOCALIDAD + n is the code of an
    // object lying in place n, and with the seed there the arrival gives the plain description and
    // starts no fight.
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;
    s = llegar(11, 9);
    EXPECT_TRUE(contiene(s, descrita(11))) << s;
    EXPECT_EQ(g.combate, 0);
}

TEST_F(Llegadas, TheTribeSeizesTheHeroOnlyWhileHisOpponentLivesAndHeHasNoLaths) {
    movil(pj::INDIGENA).pvida = 0;
    EXPECT_TRUE(contiene(llegar(15, 14), descrita(15)));
    SetUp();
    // The flask lies at 44, far from the hero's hands, and still keeps the warriors off: what
    // counts is that it is no longer out of play, not that he carries it.
    codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 44;
    EXPECT_TRUE(contiene(llegar(15, 16), descrita(15)));
    SetUp();
    // In a fresh game the warrior lives and the flask is out of play, so the attack takes the
    // place of the description.
    std::string s = llegar(15, 14);
    EXPECT_TRUE(contiene(s, "dos guerreros saltan sobre ti")) << s;
    EXPECT_FALSE(contiene(s, descrita(15)));
    EXPECT_EQ(g.combate, pj::INDIGENA);
}

// Answering the chief with the necklace worn: each answer's outcome.
TEST_F(Llegadas, TheChiefsThreeAnswers) {
    codigo(ob::COLLAR) = VESTIDO;
    // The first line answers the chief, the second is the next turn's command. Answer 1 trades the
    // necklace for the flask and moves the hero to 16, so the text must also hold that place's
    // description.
    std::string s = llegar(15, 14, {"1", "puntos"});
    EXPECT_EQ(codigo(ob::COLLAR), DESAPARECIDO);
    EXPECT_EQ(codigo(ob::FRASCO_LATHS), EN_MOCHILA);
    EXPECT_EQ(localidad(), 16);
    EXPECT_TRUE(contiene(s, descrita(16))) << "led out of the village, the hero sees where he is";
    EXPECT_EQ(puntos_aventura(), 4);
    EXPECT_EQ(g.combate, 0);

    SetUp();
    codigo(ob::COLLAR) = VESTIDO;
    s = llegar(15, 14, {"2", "puntos"});
    EXPECT_TRUE(contiene(s, "tienda de pieles")) << s;
    EXPECT_EQ(g.combate, pj::INDIGENA);
    // Answer 2 brings neither flask nor points, only the fight.
    EXPECT_EQ(codigo(ob::FRASCO_LATHS), FUERA_DE_JUEGO);
    EXPECT_EQ(puntos_aventura(), 0);

    SetUp();
    codigo(ob::COLLAR) = VESTIDO;
    // No further command follows the answer, since the hero's life ends with it.
    EXPECT_TRUE(muere(llegar(15, 14, {"3"})));
}

TEST_F(Llegadas, TheThievesWaitAtTheForestsEdgeUntilTheyHaveBeenDealtWith) {
    std::string s = llegar(18, 17);
    EXPECT_TRUE(contiene(s, "Dejas a tu espalda la figura de piedra")) << s;
    EXPECT_TRUE(contiene(s, "dos hombres se dejan caer"));
    EXPECT_EQ(g.combate, pj::LADRON_1);

    // Whether the thieves fled, died or were searched, the arrival from 17 keeps its own opening
    // text and loses only the ambush.
    for (u8 ladrones : {fl::LADRONES_HUIDOS, fl::LADRONES_MUERTOS, fl::LADRONES_REGISTRADOS}) {
        SetUp();
        flag(fl::LADRONES) = ladrones;
        s = llegar(18, 17);
        EXPECT_TRUE(contiene(s, "Dejas a tu espalda la figura de piedra")) << s;
        EXPECT_FALSE(contiene(s, "dos hombres")) << int(ladrones);
        EXPECT_EQ(g.combate, 0);
    }
    // Coming back from the north the edge is its stored description.
    SetUp();
    s = llegar(18, 19);
    EXPECT_TRUE(contiene(s, descrita(18)));
    EXPECT_EQ(g.combate, 0);
}

TEST_F(Llegadas, TheRoadNorthOfTheForestIsToldByWhereTheHeroComesFrom) {
    EXPECT_TRUE(contiene(llegar(19, 18), "Sigues el camino que se aleja del bosque hacia el norte."));
    // A start without a previous place (0) is told like an arrival from 58; only coming from 18
    // gives the text about leaving the forest.
    for (int desde : {58, 0}) {
        std::string s = llegar(19, desde);
        EXPECT_TRUE(contiene(s, "Estás en el camino que baja desde el cruce")) << desde;
        EXPECT_FALSE(contiene(s, "Sigues el camino"));
    }
}

TEST_F(Llegadas, TheStrangeHouseOpensItsCurtainsOnlyForWhoComesThroughItsDoor) {
    EXPECT_TRUE(contiene(llegar(34, 33), "las cortinas de las ventanas se descorren solas"));
    // With no previous place the hero has not come through the door, so the stored description is
    // used.
    std::string s = llegar(34, 0);
    EXPECT_TRUE(contiene(s, descrita(34)));
    EXPECT_FALSE(contiene(s, "se descorren"));
}

// Under the granary the Laths flask is the only light, in the hand or on
// the floor of the grotto.
TEST_F(Llegadas, TheGrottoIsLitOnlyByTheLathsFlask) {
    struct Caso {
        int desde;
        u8 frasco;
        bool luz;
    };
    // The way in and the light are independent: only 43 gives the text about the steps, while the
    // light needs the flask in the backpack or on the floor of 44. Left one place away, at 43, it
    // lights nothing.
    for (Caso k : {Caso{43, FUERA_DE_JUEGO, false}, Caso{43, EN_MOCHILA, true}, Caso{43, EN_LOCALIDAD + 44, true},
                   Caso{43, EN_LOCALIDAD + 43, false}, Caso{45, EN_MOCHILA, true}, Caso{0, EN_LOCALIDAD + 44, true}}) {
        SetUp();
        codigo(ob::FRASCO_LATHS) = k.frasco;
        std::string s = llegar(44, k.desde, {"subir"});
        EXPECT_EQ(contiene(s, "Bajas con mucho cuidado los peldaños"), k.desde == 43) << s;
        EXPECT_EQ(contiene(s, "La luz del frasco de Laths ilumina una pequeña gruta"), k.luz) << s;
        EXPECT_EQ(contiene(s, "Todo está muy oscuro."), !k.luz) << s;
    }
}

TEST_F(Llegadas, TheOldRoadIsRejoinedFromTheRockWall) {
    EXPECT_TRUE(contiene(llegar(57, 59), "Dejas atrás la pared de roca"));
    // From 56 the road is told by its stored description, so the special text belongs to the way
    // from 59 alone.
    std::string s = llegar(57, 56);
    EXPECT_TRUE(contiene(s, descrita(57)));
    EXPECT_FALSE(contiene(s, "Dejas atrás la pared"));
}

TEST_F(Llegadas, TheRockWallShowsTheCaveOnceItIsOpen) {
    std::string s = llegar(59, 57);
    EXPECT_TRUE(contiene(s, "Por aquí no parece haber manera de seguir adelante.")) << s;
    // The game is not reset here, so the open cave holds for both arrivals that follow, from the
    // road and from inside.
    flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
    s = llegar(59, 57);
    EXPECT_TRUE(contiene(s, "En ella se abre ahora la entrada de una caverna")) << s;
    s = llegar(59, 60);
    EXPECT_TRUE(contiene(s, "Sales de la caverna y la luz del día")) << s;
    EXPECT_FALSE(contiene(s, "Qué contestarás")) << "Dina is still in her cell";
}

TEST_F(Llegadas, DinaAsksOnceWhetherSheWillBeTakenHome) {
    flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
    flag(fl::DINA) = fl::DINA_LIBRE;
    std::string s = llegar(59, 60, {"S", "puntos"});
    EXPECT_TRUE(contiene(s, "¿me llevarás contigo a Wina? ¿Qué contestarás (S/N)?\"")) << s;
    EXPECT_EQ(movil(pj::DINA).pmov, 1);
    // A yes leaves the flag at DINA_LIBRE, so the flag alone does not show that she has been
    // answered; pmov at 1 is the trace of it. The next arrival must still not ask again.
    EXPECT_EQ(flag(fl::DINA), fl::DINA_LIBRE);
    EXPECT_FALSE(contiene(llegar(59, 0), "Qué contestarás"));

    SetUp();
    flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
    flag(fl::DINA) = fl::DINA_LIBRE;
    // She is put at the cave's door by hand so that the 0 expected afterwards shows that the
    // refusal took her away.
    movil(pj::DINA).loc = 59;
    llegar(59, 60, {"N", "puntos"});
    EXPECT_EQ(flag(fl::DINA), fl::DINA_NO_A_CASA);
    EXPECT_EQ(movil(pj::DINA).pmov, 0);
    EXPECT_EQ(movil(pj::DINA).loc, 0);
    EXPECT_FALSE(contiene(llegar(59, 0), "Qué contestarás"));
}

TEST_F(Llegadas, TheDeadEndPutsTheHeroBackWhereHeCameFrom) {
    // The hero never stays at 66: the arrival itself sends him back, and the text goes on with the
    // description of the place he returned to.
    for (int desde : {60, 62, 63}) {
        std::string s = llegar(66, desde);
        EXPECT_EQ(localidad(), desde);
        EXPECT_TRUE(contiene(s, "no tiene salida; debes volver sobre tus pasos.")) << s;
        EXPECT_TRUE(contiene(s, descrita(desde))) << desde;
    }
    // A game that starts there has nowhere to go back to: the maze's hall.
    llegar(66, 0);
    EXPECT_EQ(localidad(), 60);
}

// The cavern falls down only while the freed prisoners follow the hero
// through it: not before they are freed, nor if he goes back in without
// them.
TEST_F(Llegadas, TheCavernCollapsesAroundTheFollowingPrisoners) {
    codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
    for (u8 dina : {fl::DINA_CAUTIVA, fl::DINA_LIBRE, fl::DINA_NO_A_CASA, fl::DINA_EN_CASA}) {
        flag(fl::DINA) = dina;
        for (int loc = 59; loc <= 67; ++loc) {
            // The dead end would move the hero to another place, 60 when there is no previous one,
            // and the text would then no longer be that of the place under test.
            if (loc == 66) continue;
            // At the cave's door Dina's question, when she asks it, is
            // answered first.
            std::string s = loc == 59 ? llegar(loc, 0, {"S", "puntos"}) : llegar(loc, 0);
            // The collapse is told in two wordings, and either of them counts.
            const bool derrumbe = contiene(s, "Toda la caverna se está viniendo abajo.") ||
                                  contiene(s, "La caverna se viene abajo.");
            // Of the places tried, 60 to 65 fall; the cave's door at 59 and place 67 stay quiet
            // even with Dina free.
            EXPECT_EQ(derrumbe, dina == fl::DINA_LIBRE && loc >= 60 && loc <= 65) << loc << " " << int(dina);
        }
    }
}

TEST_F(Llegadas, TheDormitoryShowsTheGuardsAsleepOrDead) {
    EXPECT_TRUE(contiene(llegar(69, 68), "duermen cinco guardias del ogro"));
    flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS;
    std::string s = llegar(69, 68);
    EXPECT_TRUE(contiene(s, "yacen los cinco guardias")) << s;
    EXPECT_FALSE(contiene(s, "se abre ahora un paso"));
    flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
    // The passage in the west wall is told once the guards are searched, the trapdoor is open and
    // the lever has been moved; with the guards merely dead, above, it is not mentioned.
    flag(fl::TRAMPILLA_DORMITORIO) = fl::ABIERTA;
    flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
    EXPECT_TRUE(contiene(llegar(69, 70), "En la pared oeste se abre ahora un paso hacia otra habitación."));
}

TEST_F(Llegadas, TheCellsWithDinaCaptiveAndAfterwards) {
    std::string s = llegar(71, 67);
    EXPECT_TRUE(contiene(s, "¡Dina!")) << s;
    EXPECT_TRUE(contiene(s, "Dina exclama a sus compañeros de celda: \"¡Es Talvino! ¡Él nos liberará!\""));
    // Dina greets the hero only when he walks in from 67; without a previous place she stays
    // silent.
    EXPECT_FALSE(contiene(llegar(71, 0), "Dina exclama"));

    flag(fl::DINA) = fl::DINA_LIBRE;
    s = llegar(71, 67);
    EXPECT_TRUE(contiene(s, "Las puertas de las celdas están abiertas de par en par")) << s;
    EXPECT_TRUE(contiene(s, "Dina dice: \"¡Otra vez aquí! ¡Odio este lugar!\""));
    // Once she is free she speaks in both cases, but with a different sentence for each.
    s = llegar(71, 0);
    EXPECT_TRUE(contiene(s, "Dina dice: \"Mis días aquí han sido los peores de mi vida.\""));
}

// The river after a loaded game: the far bank is the road's, and turning
// back leads to Nritis, never out of the map.
TEST_F(Llegadas, TheRiverWithoutABankToComeFrom) {
    // Place 0 is no place on the map, so a river scene that returned the hero to where he came
    // from would lose him here. Both answers must end on a real bank, 32 or 30.
    llegar(31, 0, {"3", "puntos"});
    EXPECT_EQ(localidad(), 32);
    llegar(31, 0, {"2", "puntos"});
    EXPECT_EQ(localidad(), 30);
}

TEST_F(Llegadas, TheRiverDrownsSwimmersBelowFourTenthsOfTheirLife) {
    struct Caso {
        int vida, maxima;
        bool cruza;
    };
    // The cases sit close to the limit. 2 of 5 is exactly four tenths and crosses; 3 of 8 is below
    // 3.2 and drowns. 7 of 18 drowns because the limit is 7.2: a limit cut down to the whole
    // number 7 would wrongly let him through.
    for (Caso k : {Caso{3, 8, false}, Caso{4, 8, true}, Caso{2, 5, true}, Caso{7, 18, false}, Caso{8, 8, true}}) {
        SetUp();
        g.jugador[J::pvida] = static_cast<u8>(k.vida);
        g.jugador[J::pvida_max] = static_cast<u8>(k.maxima);
        std::string s = llegar(31, 30, {"2", "puntos"});
        EXPECT_EQ(muere(s), !k.cruza) << k.vida << "/" << k.maxima;
        if (k.cruza) {
            EXPECT_EQ(localidad(), 32);
        }
    }
}

// Shares the helpers of the arrivals unchanged and gives the events a suite of their own.
class Eventos : public Llegadas {};

TEST_F(Eventos, TheMouseStirsEveryTurnUntilCaught) {
    flag(fl::RATON) = 1;
    // Two different commands are played to show that the stirring comes with the turn and does not
    // depend on what was typed.
    EXPECT_TRUE(contiene(tras("puntos"), "Algo se remueve dentro de tu mochila..."));
    EXPECT_TRUE(contiene(tras("inventario"), "Algo se remueve dentro de tu mochila..."));
    flag(fl::RATON) = 0;
    EXPECT_FALSE(contiene(tras("puntos"), "Algo se remueve"));
}

// Sator waits on both roads south for whoever has freed Dina, taken home
// or not; once she is home, or while she is captive, the roads are clear.
TEST_F(Eventos, SatorWaitsOnTheRoadsSouthOnceDinaIsFree) {
    for (int loc : {19, 22}) {
        for (u8 dina : {fl::DINA_LIBRE, fl::DINA_NO_A_CASA}) {
            SetUp();
            // Set after SetUp(), which would otherwise put the flag back to its starting value.
            flag(fl::DINA) = dina;
            EXPECT_TRUE(muere(llegar(loc, loc - 1))) << loc << " " << int(dina);
        }
        for (u8 dina : {fl::DINA_CAUTIVA, fl::DINA_EN_CASA}) {
            SetUp();
            flag(fl::DINA) = dina;
            EXPECT_FALSE(muere(llegar(loc, loc - 1))) << loc << " " << int(dina);
        }
    }
    SetUp();
    flag(fl::DINA) = fl::DINA_LIBRE;
    // Place 21 lies next to 22, where the same flag is deadly, and is still free of Sator.
    EXPECT_FALSE(muere(llegar(21, 20)));
}

TEST_F(Eventos, TheTreasureIsOfferedOnWalkingInFromTheDormitory) {
    // The searched guards and the moved lever belong to the state in which the passage from the
    // dormitory is open.
    flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
    flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
    const char* oferta = "¿Deseas llenar el poco espacio que te queda en la mochila y los bolsillos con alguno de estos "
                         "tesoros (S/N)?";
    std::string s = llegar(70, 69, {"N", "puntos"});
    EXPECT_TRUE(contiene(s, oferta)) << s;
    EXPECT_TRUE(contiene(s, "Como quieras."));
    EXPECT_EQ(codigo(ob::TESORO), FUERA_DE_JUEGO);
    EXPECT_FALSE(contiene(tras("puntos"), oferta)) << "once per arrival";
    // The offer depends on walking in from 69; starting in the room does not bring it.
    EXPECT_FALSE(contiene(llegar(70, 0), oferta));

    // The earlier refusal is not remembered, so walking in again repeats the question. Once the
    // treasure is in the backpack it is not offered any more.
    s = llegar(70, 69, {"S", "puntos"});
    EXPECT_TRUE(contiene(s, "Abres la mochila y la llenas hasta los topes")) << s;
    EXPECT_EQ(codigo(ob::TESORO), EN_MOCHILA);
    EXPECT_FALSE(contiene(llegar(70, 69), oferta));
}

TEST_F(Eventos, TheRingWarnsOnlyWhileWorn) {
    // Carrying the ring is not enough: the same arrival at 9 that warns below, with the ring worn,
    // must stay silent here.
    codigo(ob::ANILLO) = EN_MOCHILA;
    EXPECT_FALSE(contiene(llegar(35, 33), "Tu anillo"));
    EXPECT_FALSE(contiene(llegar(9, 8), "Tu anillo"));
    codigo(ob::ANILLO) = VESTIDO;
    EXPECT_TRUE(contiene(llegar(9, 8), "Tu anillo está templado."));
    // Once the tree is dead there is nothing to warn of.
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;
    EXPECT_FALSE(contiene(llegar(9, 8), "Tu anillo"));
    // Burning on the roads south only with the sword in play and Dina
    // freed but not yet home: while Sator waits there.
    EXPECT_FALSE(contiene(llegar(23, 22), "Tu anillo"));
    flag(fl::DINA) = fl::DINA_LIBRE;
    EXPECT_FALSE(contiene(llegar(23, 22), "Tu anillo"));
    // The sword lies at 20, out of the hero's hands, and that already counts as in play. The
    // arrival just before, with Dina free but no sword, gave no warning.
    codigo(ob::ESPADA_MUERTE) = EN_LOCALIDAD + 20;
    EXPECT_TRUE(contiene(llegar(23, 22), "Tu anillo está casi ardiendo"));
    // Unlike the treasure's offer, this warning comes back on a later turn in the same place.
    EXPECT_TRUE(contiene(tras("puntos"), "Tu anillo está casi ardiendo"));
    flag(fl::DINA) = fl::DINA_NO_A_CASA;
    // A refusal to take Dina home leaves the danger standing, and 58 is covered by the warning as
    // well as 23.
    EXPECT_TRUE(contiene(llegar(58, 57), "Tu anillo está casi ardiendo"));
    flag(fl::DINA) = fl::DINA_EN_CASA;
    EXPECT_FALSE(contiene(llegar(23, 22), "Tu anillo"));
}

}  // namespace
}  // namespace tlv
