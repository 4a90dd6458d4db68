// What the characters say on their own, turn by turn: the stories told a
// line a turn, the sequences that stop at their last step, and at most one
// character speaking in a turn.
#include <gtest/gtest.h>

#include "support/partida.hpp"

#include <string>

#include "characters/speech.hpp"
#include "platform/memory_frontend.hpp"
#include "support/texto.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;
using prueba::contiene;
using prueba::en_una_linea;

// These tests call conversacion() directly, with no typed command and no clock advance, so a
// change between two calls can only come from the conv counters, the characters' table and the
// random draws.
class Conversacion : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        // The same draws as a game just begun, whatever the set-up drew.
        fijar_semilla(1);
    }
    // One turn where the hero stays where he is.
    std::string turno(int loc) { return turno_desde(loc, loc); }
    // One turn just after arriving from `desde`.
    std::string turno_desde(int loc, int desde) {
        // The place goes both into the state and into the call. The output is cleared first, so
        // the returned text belongs to this one turn; en_una_linea turns line breaks into spaces.
        localidad() = static_cast<u8>(loc);
        fe.limpiar_salida();
        conversacion(loc, desde);
        return en_una_linea(fe.salida());
    }
};

// The counter is the whole memory of the story: 1 passes to 2 in silence, the ragged man's first
// line takes it to 3, three more lines reach 6, and the shout leaves it at 7.
TEST_F(Conversacion, TheHermitsStoryOneLineATurnWhileHeIsThere) {
    const int choza = movil(pj::ERMITANO).loc;
    EXPECT_FALSE(contiene(turno(choza), "El hombre"));
    conv(c2::HISTORIA_ERMITANO) = 1;
    EXPECT_FALSE(contiene(turno(choza), "El harapiento"));  // 1 -> 2 silently
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 2);
    EXPECT_TRUE(contiene(turno(choza), "El harapiento hombre dice en un tono muy apesadumbrado:"));
    // Elsewhere the story waits.
    turno(1);
    // The turn spent at 1 must leave the counter at 3; had it advanced there, the hero would lose
    // a line on his return.
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 3);
    EXPECT_TRUE(contiene(turno(choza), "Se echaron sobre las espaldas los cadáveres"));
    EXPECT_TRUE(contiene(turno(choza), "¡Ojalá aquellos malditos seres"));
    EXPECT_TRUE(contiene(turno(choza), "Después volvieron al pozo del infierno"));
    // Checked on both sides of the last line: the event is scored by the end of the story, not by
    // listening to part of it.
    EXPECT_FALSE(g.puntos[ev::ERMITANO] >= 100);
    EXPECT_TRUE(contiene(turno(choza), "El hombre grita: \"¡Venid a por mí! ¡No os tengo miedo!\" y rompe en llantos."));
    EXPECT_TRUE(g.puntos[ev::ERMITANO] >= 100);
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 7);
    // Five further turns show that 7 is a resting value: the counter neither wraps round nor says
    // the last line again.
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(contiene(turno(choza), "El hombre"));
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 7);
}

TEST_F(Conversacion, TheLineComesAfterAnEmptyLine) {
    const int choza = movil(pj::ERMITANO).loc;
    localidad() = static_cast<u8>(choza);
    fe.limpiar_salida();
    // 40 stands for any place other than the hut, so the hero counts as just arrived. The raw
    // output is compared here because flattening would hide the leading line break under test.
    conversacion(choza, 40);
    EXPECT_EQ(fe.salida(), "\nEl hombre dice: \"¡Pasa! ¡Pasa, amigo! ¿Qué te cuentas?\"\n");
    // Not after a loaded game (nothing described last).
    fe.limpiar_salida();
    conversacion(choza, 0);
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Conversacion, BrannokInvitesThenInsists) {
    // The spaces at both ends are the flattened line breaks. Full equality also shows that the
    // innkeeper added nothing in the same turn.
    EXPECT_EQ(en_una_linea(turno_desde(74, 26)),
              " Brannok dice: \"¡Hey, tú! ¡El esquifido! ¿Te apetece tomar una cerveza conmigo?\" ");
    EXPECT_EQ(conv(c2::INVITACION), 1);
    EXPECT_TRUE(contiene(turno(74), "Brannok dice: \"¡Venga! ¡Invito yo!\""));
    EXPECT_EQ(conv(c2::INVITO_YO), 1);
}

TEST_F(Conversacion, TheOwlAndTheNameComeBackOneStepATurn) {
    // The invitation is marked as made and the helmet as already carried, so that Brannok's
    // earlier business does not take the turns this test needs for the owl.
    conv(c2::INVITACION) = 1;
    conv(c2::INVITO_YO) = 1;
    conv(c2::USTORTANOS) = c2::PARTIDA_GANA_HEROE;
    codigo(ob::YELMO) = EN_MOCHILA;
    conv(c2::BUHO) = 1;
    EXPECT_TRUE(contiene(turno(74), "¿Será ese búho?"));
    EXPECT_TRUE(contiene(turno(74), "Desde luego el búho es símbolo de inteligencia"));
    EXPECT_TRUE(contiene(turno(74), "ese búho vivía realmente"));
    // Three lines take the counter from 1 to 4, where it stops.
    EXPECT_EQ(conv(c2::BUHO), 4);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(contiene(turno(74), "búho"));

    // Like the hermit's story, this one spends a silent turn first: 1 to 2 without a word, then
    // the line and 3, which is final.
    conv(c2::RECUERDO_BRANNOK) = 1;
    EXPECT_FALSE(contiene(turno(74), "¡Ahora recuerdo!"));
    EXPECT_TRUE(contiene(turno(74), "¡Ahora recuerdo!"));
    EXPECT_EQ(conv(c2::RECUERDO_BRANNOK), 3);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(contiene(turno(74), "¡Ahora recuerdo!"));
}

TEST_F(Conversacion, BrannoksOfferAfterLosingAtTheStones) {
    conv(c2::INVITACION) = 1;
    conv(c2::INVITO_YO) = 1;
    conv(c2::USTORTANOS) = c2::PARTIDA_GANA_HEROE;
    EXPECT_TRUE(contiene(turno(74), "¿Lo prometes?"));
    EXPECT_EQ(conv(c2::REGALO_BRANNOK), 1);
    int veces = 0;
    for (int k = 0; k < 60; ++k)
        if (contiene(turno(74), "¿Lo prometes?")) ++veces;
    // A third of 60 turns is about 20. The wide bounds tolerate another sequence of draws, yet
    // still catch an offer made every turn or almost never.
    EXPECT_GT(veces, 5);   // about one turn in three
    EXPECT_LT(veces, 40);
    // A place on the floor is coded as EN_LOCALIDAD plus the location number. The helmet lying in
    // the inn is enough to end the offer; the hero need not carry it.
    codigo(ob::YELMO) = EN_LOCALIDAD + 74;
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(contiene(turno(74), "¿Lo prometes?"));
}

// Both arguments are 26, so the lapse depends on the hero being away from the inn, not on the step
// out of it. A game already in play survives his absence.
TEST_F(Conversacion, TheProposalOfAGameLapsesWhenTheHeroLeaves) {
    conv(c2::USTORTANOS) = c2::PARTIDA_PROPUESTA;
    turno(26);
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_NINGUNA);
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
    turno(26);
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_NINGUNA);
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    turno(26);
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_JUEGO);
}

TEST_F(Conversacion, BrannokAndDina) {
    conv(c2::INVITACION) = 1;
    conv(c2::INVITO_YO) = 1;
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;  // no proposals meanwhile
    movil(pj::DINA).loc = 74;
    // Dina's own gestures come later in the turn and may cover his words;
    // his remark is made all the same.
    const std::string primero = turno(74);
    // The counter is checked apart from the text, since a later gesture of Dina's can replace the
    // remark in the output without undoing it.
    EXPECT_EQ(conv(c2::COMENTARIO_DINA), 1);
    EXPECT_TRUE(contiene(primero, "Brannok exclama: \"¡Vaya cómo está la nena! -dirigiéndose a Dina-\"") ||
                contiene(primero, "Dina "))
        << primero;
    // She leaves before answering: he may make his remark again.
    movil(pj::DINA).loc = 26;
    turno(74);
    EXPECT_EQ(conv(c2::COMENTARIO_DINA), 0);
    movil(pj::DINA).loc = 74;
    turno(74);
    EXPECT_EQ(conv(c2::COMENTARIO_DINA), 1);
    // The second turn together brings her answer. It has its own counter, DINA_RESPONDE, which is
    // why the remark could be reset above without touching it.
    turno(74);
    EXPECT_EQ(conv(c2::DINA_RESPONDE), 1);
    int guinos = 0;
    // The wink is left to chance, so the test asks for at least one in 300 turns instead of a
    // fixed turn.
    for (int k = 0; k < 300; ++k)
        if (contiene(turno(74), "Brannok le guiña un ojo a Dina.")) ++guinos;
    EXPECT_GT(guinos, 0);
}

TEST_F(Conversacion, TheArmourerAsksForSilenceTwoTurnsAfterTheAccusation) {
    conv(c2::ARMERO) = c2::ARMERO_ACUSADO;
    EXPECT_FALSE(contiene(turno(73), "secreto"));
    EXPECT_TRUE(contiene(turno(73), "Me guardarás el secreto, ¿verdad que sí, buen amigo?"));
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_PIDE_SILENCIO);
    for (int k = 0; k < 100; ++k) EXPECT_FALSE(contiene(turno(73), "El armero")) << k;
}

TEST_F(Conversacion, HoltzAsksAboutHisAxeOnTheSecondMeeting) {
    const int loc = movil(pj::HOLTZ).loc;
    // Arriving from 2 is what makes this a meeting: the previous place differs from his.
    EXPECT_FALSE(contiene(turno_desde(loc, 2), "hacha"));
    EXPECT_EQ(conv(c2::VISITAS_HOLTZ), 1);
    EXPECT_TRUE(contiene(turno_desde(loc, 2), "he perdido mi hacha"));
    EXPECT_EQ(conv(c2::VISITAS_HOLTZ), 2);
    // Staying with him is no new meeting.
    turno(loc);
    EXPECT_EQ(conv(c2::VISITAS_HOLTZ), 2);
    for (int k = 0; k < 20; ++k) turno_desde(loc, 2);
    // Two meetings plus twenty arrivals would make 22; the counter is held at 10.
    EXPECT_EQ(conv(c2::VISITAS_HOLTZ), 10);
}

TEST_F(Conversacion, BeggarAndSoldierTogetherSayOneLine) {
    movil(pj::SOLDADO).loc = 25;
    int soldado_en_su_lugar = 0;
    for (int k = 0; k < 300; ++k) {
        // He is put back on every pass, so each turn starts with both characters present wherever
        // the last one left him.
        movil(pj::SOLDADO).loc = 25;
        const std::string s = turno_desde(25, 23);
        const bool mendigo = contiene(s, "El mendigo");
        const bool soldado = contiene(s, "El soldado");
        EXPECT_FALSE(mendigo && soldado) << s;
        // The beggar always has a line when the hero arrives: a soldier's
        // line replaced it.
        if (soldado) ++soldado_en_su_lugar;
        EXPECT_TRUE(mendigo || soldado) << s;
    }
    EXPECT_GT(soldado_en_su_lugar, 0);
}

TEST_F(Conversacion, TheSoldierDoesSomethingWithWhatHeHolds) {
    // The slot holds the object's index plus one, which keeps 0 free to mean empty hands.
    conv(c2::OBJETO_SOLDADO) = ob::DAGA + 1;
    codigo(ob::DAGA) = DESAPARECIDO;
    movil(pj::SOLDADO).loc = 24;
    std::string s;
    // The loop ends on the turn he parts with the dagger, so s holds the text of that very turn.
    // The assertion after it stops the test if he never did.
    for (int k = 0; k < 400 && conv(c2::OBJETO_SOLDADO) != 0; ++k) s = turno(24);
    ASSERT_EQ(conv(c2::OBJETO_SOLDADO), 0);
    // Chance picks one of two endings, and the words must agree with where the dagger ends up: the
    // backpack or the floor of 24.
    if (contiene(s, "te devuelve la daga")) {
        EXPECT_TRUE(contiene(s, "El soldado dice: \"Toma, no la quiero para nada\" y te devuelve la daga."));
        EXPECT_EQ(codigo(ob::DAGA), EN_MOCHILA);
    } else {
        EXPECT_TRUE(contiene(s, "la daga al suelo.")) << s;
        EXPECT_EQ(codigo(ob::DAGA), EN_LOCALIDAD + 24);
    }
}

TEST_F(Conversacion, TheBeggarsKillerIsAttackedOnSight) {
    // A dead character has no life points and stands at location 0.
    movil(pj::MENDIGO).pvida = 0;
    movil(pj::MENDIGO).loc = 0;
    movil(pj::SOLDADO).loc = 24;
    EXPECT_TRUE(contiene(turno(24), "El soldado de Jattan te grita: \"¡Maldito asesino! ¡Por fin te encuentro!"));
    EXPECT_EQ(g.combate, pj::SOLDADO);
    // The fight is on by the second turn, and the challenge is not repeated.
    EXPECT_FALSE(contiene(turno(24), "Maldito asesino"));
}

TEST_F(Conversacion, TheDragonFliesOverOnceNearWina) {
    movil(pj::DINA).loc = 2;
    int dragones = 0;
    // Two hundred turns must give exactly one flight: at least one shows that it happens, no more
    // than one that the DRAGON mark holds.
    for (int k = 0; k < 200; ++k)
        if (contiene(turno(2), "Dina grita: \"¡Talvino, mira eso!\"")) ++dragones;
    EXPECT_EQ(dragones, 1);
    EXPECT_EQ(conv(c2::DRAGON), 1);
}

TEST_F(Conversacion, TheInnkeeperGreetsTheHeroComingDownFromHisRoom) {
    conv(c2::INVITACION) = 1;
    conv(c2::INVITO_YO) = 1;
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    int saludos = 0, ronquidos = 0;
    for (int k = 0; k < 40; ++k) {
        const std::string s = turno_desde(74, 75);
        if (contiene(s, "¡Hombre! Ya te has levantado.")) ++saludos;
        if (contiene(s, "Por fin se levantó el que no me dejó dormir")) ++ronquidos;
    }
    EXPECT_GT(saludos, 0);
    EXPECT_GT(ronquidos, 0);
    // Each arrival gets one greeting or the other. The sum alone could hide a turn with both and a
    // turn with none, but the two checks above show that both wordings occur.
    EXPECT_EQ(saludos + ronquidos, 40);
}

}  // namespace
