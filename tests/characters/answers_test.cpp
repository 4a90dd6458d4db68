// What the characters answer: the intentions read from the words, the
// order of the rules, the general answers, and the negotiations that move
// the conversation bytes.
#include "characters/answers.hpp"

#include <gtest/gtest.h>

#include "support/partida.hpp"

#include <string>
#include <vector>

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

// Tests built on this fixture talk to one character at a time through `oye` and then look at the
// conversation bytes, the objects and the scores left in `g`. Within a test nothing is reset
// between two answers, so the order of the lines matters.
class Respuestas : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        // The same draws as a game just begun, whatever the set-up drew.
        fijar_semilla(1);
    }
    // What character i answers, as one line.
    std::string oye(int i, const std::string& texto) {
        // Output left by the set-up or by an earlier answer would otherwise come before this one
        // and break the comparisons of whole lines.
        fe.limpiar_salida();
        responder(i, texto);
        std::string s = en_una_linea(fe.salida());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // An awarded entry holds its value plus 100, and no starting value is above 5, so 100 divides
    // the two cases: the armourer's bribe goes from 2 to 102.
    bool conseguido(int evento) const { return g.puntos[static_cast<std::size_t>(evento)] >= 100; }
};

// These are compared whole, full stop included, so a sentence reworded or added in the answers has
// to be changed here as well.
const std::vector<std::string> NO_ENTIENDE = {
    "Parece que no te comprende.",
    "Parece que no te acaba de comprender bien.",
    "Parece que no te acaba de entender bien.",
    "Da la impresión de no saber de qué estás hablando.",
    "No parece que entienda lo que estás diciendo.",
    "Creo que no acaba de pillar lo que tratas de decirle.",
    "Su mirada atónita te hace sospechar que no te ha entendido.",
};
bool no_entiende(const std::string& s) {
    for (const auto& l : NO_ENTIENDE)
        if (s == l) return true;
    return false;
}

TEST(Catalogos, EveryCharactersRulesAreNumberedInOrder) {
    const int con_reglas[] = {pj::SRINIK, pj::HOLTZ,  pj::POSADERO, pj::BRANNOK, pj::ARMERO,
                              pj::MENDIGO, pj::ERMITANO, pj::DINA,   pj::SOLDADO};
    // All 26 characters are checked, those without rules too, so an empty list has to count as
    // well numbered.
    for (int i = 0; i < NUM_MOVILES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bien_numerada(respuestas_de(i)));
    }
    for (int i : con_reglas) EXPECT_FALSE(respuestas_de(i).empty()) << i;
    // The sizes are exact: adding or removing a rule fails here first. It also shifts the numbers
    // of the rules after it, which later tests compare with ultima_respuesta(), such as Srinik's
    // 36 or Brannok's 29.
    EXPECT_EQ(respuestas_de(pj::SRINIK).size(), 36u);
    EXPECT_EQ(respuestas_de(pj::HOLTZ).size(), 25u);
    EXPECT_EQ(respuestas_de(pj::POSADERO).size(), 10u);
    EXPECT_EQ(respuestas_de(pj::BRANNOK).size(), 30u);
    EXPECT_EQ(respuestas_de(pj::ARMERO).size(), 16u);
    EXPECT_EQ(respuestas_de(pj::MENDIGO).size(), 17u);
    EXPECT_EQ(respuestas_de(pj::ERMITANO).size(), 7u);
    EXPECT_EQ(respuestas_de(pj::DINA).size(), 9u);
    EXPECT_EQ(respuestas_de(pj::SOLDADO).size(), 14u);
    EXPECT_TRUE(respuestas_de(pj::OGRO).empty());
}

// The intentions are plain searches in the whole text: a short key counts
// inside any longer word.
TEST(Intenciones, ReadAsSubstringsOfTheWholeText) {
    struct Caso {
        const char* texto;
        bool si, no, nombre, dinero, haciendo, gracias, como;
    };
    // The columns follow the order of the fields in Caso. A refusal needs more than a "no"
    // somewhere: "nombre" holds one and sets nothing, while "tu nombre, gracias" is a refusal
    // because "gracias" joins it. In the same way "nombre" by itself does not ask for a name; "tu
    // nombre" and "su nombre" do.
    const Caso casos[] = {
        {"si", true, false, false, false, false, false, false},
        {"vale, de acuerdo", true, false, false, false, false, false, false},
        {"casi nada", true, false, false, false, false, false, false},  // "si" inside "casi"
        {"quieres", true, false, false, false, false, false, false},    // "quie"
        {"no", false, true, false, false, false, false, false},
        {"no lo se", false, false, false, false, false, false, false},  // "no" alone in a text is not enough
        {"no, gracias", false, true, false, false, false, true, false},
        {"no te molestes", false, true, false, false, false, false, false},
        {"tu nombre, gracias", false, true, true, false, false, true, false},  // "no" inside "nombre"
        {"como te llamas", false, false, true, false, false, false, false},
        {"cual es su nombre", false, false, true, false, false, false, false},
        {"nombre", false, false, false, false, false, false, false},
        {"dame una moneda", false, false, false, true, false, false, false},
        {"un prestamo", false, false, false, true, false, false, false},
        {"que haces aqui", false, false, false, false, true, false, false},
        {"esperas algo", false, false, false, false, true, false, false},
        {"como estas", false, false, false, false, false, false, true},
        {"como te encuentras", false, false, false, false, false, false, true},
        {"como encuentras", false, false, false, false, false, false, false},
        {"gracias", false, false, false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        // Names the text in any failure below, since seven checks share each turn of the loop.
        SCOPED_TRACE(c.texto);
        const Intenciones i = intenciones(c.texto);
        EXPECT_EQ(i.si, c.si);
        EXPECT_EQ(i.no, c.no);
        EXPECT_EQ(i.nombre, c.nombre);
        EXPECT_EQ(i.dinero, c.dinero);
        EXPECT_EQ(i.haciendo, c.haciendo);
        EXPECT_EQ(i.gracias, c.gracias);
        EXPECT_EQ(i.como, c.como);
    }
}

// The name in the answer line is built from the character's stored name and article: those with an
// article get it in its definite form and with a capital, while Srinik and Höltz are named without
// one.
TEST_F(Respuestas, TheAnswerLineUsesTheDefiniteArticleOrTheName) {
    EXPECT_EQ(oye(pj::POSADERO, "hola"), "El posadero te dice: \"¡Hola!\"");
    EXPECT_EQ(oye(pj::SRINIK, "hola"), "Srinik te dice: \"¡Hola!\"");
    EXPECT_EQ(oye(pj::HOLTZ, "hola"), "Höltz te dice: \"¡Hola!\"");
    // Stored as "un hombre": answers with "El hombre".
    EXPECT_EQ(oye(pj::ERMITANO, "hola"), "El hombre te dice: \"¡Hola!\"");
    // Every answer above set this in turn; it keeps the character spoken to last.
    EXPECT_EQ(g.pnj, pj::ERMITANO);
}

// The three texts are ones that other characters answer (a greeting, a question about the name,
// the hero's own name), which shows that these three never reach the rules or the general answers.
TEST_F(Respuestas, ThreeCharactersAlwaysGiveTheSameAnswer) {
    EXPECT_EQ(oye(pj::CERVATILLO, "hola"), "No creo que el cervatillo te pueda entender.");
    EXPECT_EQ(oye(pj::JEFE_TRIBU, "como te llamas"), "El jefe de la tribu parece ignorarte.");
    EXPECT_EQ(oye(pj::SER_DEL_POZO, "talvino"), "El ser murmura algo que no logras entender.");
    // The fixed answer still records who was spoken to.
    EXPECT_EQ(g.pnj, pj::SER_DEL_POZO);
}

TEST_F(Respuestas, GeneralAnswersOnlyWhereNoRuleAnswered) {
    // The goodbye is drawn among three, so it is kept in a variable: asking again for each
    // comparison could draw a different one.
    const std::string adios = oye(pj::POSADERO, "adios");
    EXPECT_TRUE(adios == "El posadero te dice: \"¡Adiós!\"" || adios == "El posadero te dice: \"¡Hasta luego!\"" ||
                adios == "El posadero te dice: \"¡Hasta pronto!\"")
        << adios;
    // A rule of hers takes "gracias": no goodbye.
    EXPECT_EQ(oye(pj::SRINIK, "adios, y gracias"), "Srinik te dice: \"Gracias a ti.\"");
    const std::string nombre = oye(pj::SOLDADO, "soy talvino");
    EXPECT_TRUE(nombre == "El soldado te dice: \"Así que Talvino es tu nombre.\"" ||
                nombre == "El soldado te dice: \"Encantado de conocerte, Talvino.\"")
        << nombre;
    // The innkeeper hears "vino" in "talvino".
    EXPECT_EQ(oye(pj::POSADERO, "hola, soy talvino"),
              "El posadero te dice: \"Lo siento, aquí sólo servimos cerveza y licor de ajo.\"");
    // Srinik has a rule of her own for the hero's name, so neither of the two general answers
    // tried on the soldier comes out here.
    EXPECT_TRUE(contiene(oye(pj::SRINIK, "talvino"), "no olvides que durante unos días fui yo quien llevaba"));
    EXPECT_EQ(oye(pj::SOLDADO, "conoces a flarix"), "El soldado te dice: \"No sé a quién te refieres.\"");
    // "hola" wins over the name.
    EXPECT_EQ(oye(pj::SOLDADO, "hola, soy talvino"), "El soldado te dice: \"¡Hola!\"");
}

TEST_F(Respuestas, WithoutAnyAnswerTheCharacterDoesNotUnderstand) {
    // The sentence is drawn anew each time, so one call would check only one of the seven. Twelve
    // calls try more of them, though they need not reach them all.
    for (int k = 0; k < 12; ++k) {
        const std::string s = oye(pj::OGRO, "como te llamas");
        EXPECT_TRUE(no_entiende(s)) << s;
    }
    // Having rules does not prevent this: none of Dina's nine takes the word, and no general
    // answer does either.
    EXPECT_TRUE(no_entiende(oye(pj::DINA, "xyzzy")));
}

TEST_F(Respuestas, SriniksCoinsOnlyOnce) {
    EXPECT_TRUE(contiene(oye(pj::SRINIK, "necesito dinero"), "Toma, son seis monedas de oro."));
    // The hero starts without coins, so the purse shows the gift exactly.
    EXPECT_EQ(g.jugador[J::monedas], 6);
    EXPECT_TRUE(conseguido(ev::DINERO_SRINIK));
    EXPECT_EQ(conv(c2::DINERO_SRINIK), 1);
    EXPECT_EQ(oye(pj::SRINIK, "dame dinero"),
              "Srinik te dice: \"¿Ya te gastaste el dinero que te di? ¡Qué barbaridad! Te di todo lo que tenía, "
              "de verdad.\"");
    // Still 6: a second gift would have made it 12.
    EXPECT_EQ(g.jugador[J::monedas], 6);
}

TEST_F(Respuestas, SriniksRulesInTheirOrderWithTheirScores) {
    // `regla` counts from 1, with 0 when no rule answered; `evento` is 0 where the row has no
    // score to check.
    struct Caso {
        const char* texto;
        int regla;
        int evento;
    };
    // Several rows guard the order of the rules, the narrower one coming first: "el techo natural"
    // holds "techo" too, yet must stop at rule 3 and not fall to 4. The same goes for 9 before 10
    // with "sator" and 24 before 25 with "gato". "no tengo miedo" shows a negation keeping rule 13
    // from answering.
    const Caso casos[] = {
        {"pierna", 1, ev::PIERNA_SRINIK}, {"el techo natural", 3, 0},        {"techo", 4, ev::LUZ_SRINIK},
        {"la zelmarion", 7, ev::HISTORIA_ESPADA}, {"que busca sator", 9, ev::SATOR_1},
        {"sator", 10, ev::SATOR_2},       {"ayuda", 12, ev::AYUDA_SRINIK}, {"tengo miedo", 13, 0},
        {"no tengo miedo", 0, 0},         {"ven conmigo", 14, ev::SRINIK_ACOMPANA},
        {"ogro", 16, ev::GUARIDA_OGRO},   {"flarix", 18, ev::FLARIX},      {"gato", 25, 0},
        {"resucita al gato", 24, 0},      {"que edad tienes", 27, 0},      {"eres una bruja fea", 32, 0},
        {"como estas", 35, 0},            {"como te llamas", 36, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The words of the answer are dropped here: the number of the rule tells which one spoke,
        // whatever the text says.
        oye(pj::SRINIK, c.texto);
        EXPECT_EQ(ultima_respuesta(), c.regla);
        // Entry 0 of the score table belongs to no event and stays at 0, so asking for it would
        // fail.
        if (c.evento != 0) {
            EXPECT_TRUE(conseguido(c.evento));
        }
    }
    // The substring tests: "bella" holds "ella", so rule 11 answers first.
    oye(pj::SRINIK, "eres bella");
    EXPECT_EQ(ultima_respuesta(), 11);
}

TEST_F(Respuestas, HoltzAndHisAxe) {
    EXPECT_EQ(oye(pj::HOLTZ, "como estas"), "Höltz te dice: \"¡Fatal!\"");
    EXPECT_EQ(oye(pj::HOLTZ, "si"), "Höltz te dice: \"¿De verdad la has encontrado?\"");
    EXPECT_EQ(oye(pj::HOLTZ, "he encontrado tu hacha"),
              "Höltz te dice: \"¿De veras? Me harías un gran favor si me la devuelves.\"");
    // Stands for the axe given back, without going through the command that does it. From here on
    // the same question, "como estas", gets the opposite answer.
    codigo(ob::HACHA) = DESAPARECIDO;
    EXPECT_EQ(oye(pj::HOLTZ, "como estas"), "Höltz te dice: \"¡Estupendamente!\"");
    EXPECT_EQ(oye(pj::HOLTZ, "no he encontrado tu hacha"),
              "Höltz te dice: \"Pero si ya me la diste, ¿no te acuerdas?\"");
    EXPECT_EQ(oye(pj::HOLTZ, "arma"),
              "Höltz te dice: \"Mi única arma es mi propia hacha. Siento no tener nada más que te pueda resultar "
              "útil.\"");
}

TEST_F(Respuestas, HoltzCutsTheLogOnlyOnceDinaIsFree) {
    // Any place other than 56 would do to show the move checked further down.
    movil(pj::HOLTZ).loc = 3;
    codigo(ob::HACHA) = DESAPARECIDO;
    oye(pj::HOLTZ, "necesito un tronco");
    // The axe is back but Dina is not free yet, so the rule that cuts the log must not answer and
    // the log stays out of the game.
    EXPECT_NE(ultima_respuesta(), 12);
    EXPECT_EQ(codigo(ob::TRONCO), FUERA_DE_JUEGO);
    flag(fl::DINA) = fl::DINA_LIBRE;
    // Without his axe back, "necesito" holds "si": he asks about the axe.
    codigo(ob::HACHA) = EN_MOCHILA;
    EXPECT_EQ(oye(pj::HOLTZ, "necesito un tronco"), "Höltz te dice: \"¿De verdad la has encontrado?\"");
    codigo(ob::HACHA) = DESAPARECIDO;
    EXPECT_EQ(oye(pj::HOLTZ, "necesito un tronco"),
              "Höltz te dice: \"Eso está hecho. Voy a prepararte uno.- Y dicho esto desaparece.\"");
    // Two different places: Höltz goes to 56, while the log is left at 55, stored as 100 + 55 =
    // 155.
    EXPECT_EQ(movil(pj::HOLTZ).loc, 56);
    EXPECT_EQ(codigo(ob::TRONCO), EN_LOCALIDAD + 55);
    oye(pj::HOLTZ, "necesito un tronco");
    // The conditions on the axe and on Dina still hold, so it is the first log that keeps the rule
    // from answering again.
    EXPECT_NE(ultima_respuesta(), 12);
}

TEST_F(Respuestas, BrannoksInvitationAcceptedOnce) {
    // Life is put two points below the maximum, so that the one point the drink gives (8 to 9)
    // shows without running into the limit.
    g.jugador[J::pvida_max] = 10;
    g.jugador[J::pvida] = 8;
    EXPECT_EQ(oye(pj::BRANNOK, "si"),
              "Brannok te dice: \"¡Así me gusta! - A continuación, pide dos copas, una para cada uno, e imitando "
              "su comportamiento te la bebes de un trago.-\" [Te sientes mejor]");
    EXPECT_EQ(g.jugador[J::pvida], 9);
    EXPECT_TRUE(conseguido(ev::BEBER_CON_BRANNOK));
    EXPECT_EQ(conv(c2::RESPUESTA_INVITACION), c2::INVITACION_BEBIDA);
    EXPECT_EQ(oye(pj::BRANNOK, "si"), "Brannok te dice: \"Ya te invité a una. ¡Ahora deberías invitar tú!\"");
    // The second "si" gets other words and no second drink, so life stays at 9.
    EXPECT_EQ(g.jugador[J::pvida], 9);
}

TEST_F(Respuestas, BrannoksInvitationRefusedStaysOpen) {
    EXPECT_EQ(oye(pj::BRANNOK, "no, gracias"), "Brannok te dice: \"Pues tú te lo pierdes.\"");
    // A refusal before drinking leaves the byte at 0, and that is why the "si" that follows is
    // still taken as accepting.
    EXPECT_EQ(conv(c2::RESPUESTA_INVITACION), 0);
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "si"), "pide dos copas"));
    EXPECT_TRUE(conseguido(ev::BEBER_CON_BRANNOK));
    // After the drink a "no" is answered the same and marks the answer given.
    EXPECT_EQ(oye(pj::BRANNOK, "no"), "Brannok te dice: \"Pues tú te lo pierdes.\"");
    // This is a value of its own, different from the one the drink leaves, but the next "si" shows
    // that it also counts as having drunk: no second round comes of it.
    EXPECT_EQ(conv(c2::RESPUESTA_INVITACION), c2::INVITACION_NO_TRAS_BEBER);
    EXPECT_EQ(oye(pj::BRANNOK, "si"), "Brannok te dice: \"Ya te invité a una. ¡Ahora deberías invitar tú!\"");
}

TEST_F(Respuestas, BrannoksScarStoryOfferedThenToldOrDeclined) {
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "y esa cicatriz"), "¿quieres que te la cuente?"));
    EXPECT_EQ(conv(c2::CICATRIZ), c2::CICATRIZ_OFRECIDA);
    // The points come with the offer of the story, before it is told, so a player who then
    // declines has them already.
    EXPECT_TRUE(conseguido(ev::CICATRICES));
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "adelante"), "Así conocí a Sorehksen"));
    EXPECT_EQ(conv(c2::CICATRIZ), c2::CICATRIZ_CONTADA);
    // Puts the offer back by hand to try the refusal. Both ways end in CICATRIZ_CONTADA, so
    // afterwards the byte does not tell a story heard from one declined.
    conv(c2::CICATRIZ) = c2::CICATRIZ_OFRECIDA;
    EXPECT_EQ(oye(pj::BRANNOK, "no"), "Brannok te dice: \"Como quieras.\"");
    EXPECT_EQ(conv(c2::CICATRIZ), c2::CICATRIZ_CONTADA);
}

TEST_F(Respuestas, BrannoksStonesGameFromTheProposalToTheFirstMove) {
    // With the invitation still open, a yes can be taken as accepting the drink, so it is set as
    // already answered before "vale" is said.
    conv(c2::RESPUESTA_INVITACION) = c2::INVITACION_BEBIDA;
    conv(c2::USTORTANOS) = c2::PARTIDA_PROPUESTA;
    const std::string mesa = oye(pj::BRANNOK, "vale");
    EXPECT_TRUE(contiene(mesa, "dieciséis piedras talladas")) << mesa;
    // The board follows his words.
    const std::string pregunta = "¿quién empieza, tú o yo?\"";
    // This has to stop the test: npos plus the length plus 1 wraps round to the length alone, and
    // the comparison below could then pass without the question being there.
    ASSERT_NE(mesa.find(pregunta), std::string::npos) << mesa;
    // At least two characters must follow the closing quote, a separator and some of the board;
    // `oye` has already cut the trailing spaces.
    EXPECT_LT(mesa.find(pregunta) + pregunta.size() + 1, mesa.size()) << mesa;
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_MESA);
    // A yes does not say who starts, so he asks again and the game waits on the table for the next
    // answer.
    EXPECT_EQ(oye(pj::BRANNOK, "si"), "Brannok te dice: \"Venga, ¿quién hace la primera jugada, tú o yo?\"");

    // "tu" inside "estupendo": Brannok moves first, two seconds later.
    const std::int32_t ahora = fe.clock().segundos();
    EXPECT_EQ(oye(pj::BRANNOK, "estupendo"), "Brannok te dice: \"De acuerdo, empezaré yo.\"");
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_JUEGO);
    EXPECT_EQ(conv(c2::TURNO), c2::TURNO_BRANNOK);
    EXPECT_EQ(conv(c2::PIEDRAS), 16);
    // `ahora` was read before he answered, so the equality also relies on the test's clock
    // standing still meanwhile.
    EXPECT_EQ(movil(pj::BRANNOK).pmov, ahora + 2);

    // Back to the moment of the question, to try the other choice. The turn goes to the hero and
    // the count is again 16.
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "empiezo yo"), "QUITAR o RETIRAR x PIEDRAS"));
    EXPECT_EQ(conv(c2::TURNO), c2::TURNO_HEROE);
    EXPECT_EQ(conv(c2::PIEDRAS), 16);
}

TEST_F(Respuestas, BrannokAfterTheGames) {
    conv(c2::RESPUESTA_INVITACION) = c2::INVITACION_BEBIDA;
    // After a game he has won, asking for the return match goes straight to the table, with no new
    // proposal to accept. After one the hero has won, below, he refuses.
    conv(c2::USTORTANOS) = c2::PARTIDA_GANA_BRANNOK;
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "la revancha"), "¿Quién empieza esta vez, tú o yo?"));
    EXPECT_EQ(conv(c2::USTORTANOS), c2::PARTIDA_EN_MESA);

    conv(c2::USTORTANOS) = c2::PARTIDA_GANA_HEROE;
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "otra partida"), "no quiero volver a hacer el ridículo"));
    // The promise earns the helmet, left on the inn's table; once.
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "te lo prometo"), "vuelve con un yelmo de plata"));
    // Code 174, that is location 74: the helmet is left in the place and not put in the backpack,
    // so the player still has to pick it up.
    EXPECT_EQ(codigo(ob::YELMO), EN_LOCALIDAD + 74);
    EXPECT_TRUE(conseguido(ev::YELMO));
    // With the helmet already given, a second promise only earns thanks.
    EXPECT_EQ(oye(pj::BRANNOK, "lo juro"),
              "Brannok te dice: \"Gracias por prometer que no le dirás a nadie que me ganaste a los ustortanos.\"");
    EXPECT_EQ(oye(pj::BRANNOK, "y el yelmo"), "Brannok te dice: \"La verdad es que sé poco de él...\"");
    EXPECT_EQ(conv(c2::BUHO), 1);
    EXPECT_TRUE(conseguido(ev::PREGUNTA_YELMO));
}

TEST_F(Respuestas, BrannoksNamesAndWords) {
    EXPECT_EQ(oye(pj::BRANNOK, "como te llamas"), "Brannok te dice: \"Me llamo Brannok.\"");
    // The same words as the line before: the first answer is remembered, so swapping these two
    // lines would fail both.
    EXPECT_EQ(oye(pj::BRANNOK, "como te llamas"), "Brannok te dice: \"Creo que ya te he dicho mi nombre.\"");
    EXPECT_EQ(oye(pj::BRANNOK, "conoces a vandera"), "Brannok te dice: \"Me suena ese nombre, pero no sé de qué.\"");
    EXPECT_EQ(conv(c2::RECUERDO_BRANNOK), 1);
    EXPECT_TRUE(contiene(oye(pj::BRANNOK, "sorehksen"), "elfo"));
    EXPECT_TRUE(conseguido(ev::SOREHKSEN));
    EXPECT_EQ(oye(pj::BRANNOK, "eres un cabron"), "Brannok te dice: \"A palabras necias, oídos sordos.\"");
    // Rule 29 is an equality test.
    oye(pj::BRANNOK, "xyzzy");
    EXPECT_EQ(ultima_respuesta(), 29);
    oye(pj::BRANNOK, "xyzzy, xyzzy");
    // A search inside the text would find the word here as well; only comparing the whole text
    // leaves this one out.
    EXPECT_NE(ultima_respuesta(), 29);
}

TEST_F(Respuestas, TheArmourersSecretRefusedThreeTimes) {
    EXPECT_EQ(oye(pj::ARMERO, "se que tienes un lio con la panadera"), "El armero te dice: \"Vaya por Dios.\"");
    // The first accusation only moves the byte; he reacts to the gossip when it is brought up
    // again.
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_ACUSADO);
    EXPECT_TRUE(contiene(oye(pj::ARMERO, "tiene un ligue"), "se enterará todo Jattan"));
    // Set by hand to start the haggling. From here each refusal raises the offer one step:
    // silence, 5 coins, 10 coins, the coat of mail. Wavering words such as "tendre que pensarlo"
    // and "quiza" count as refusals too.
    conv(c2::ARMERO) = c2::ARMERO_PIDE_SILENCIO;
    EXPECT_EQ(oye(pj::ARMERO, "no"), "El armero te dice: \"¿Por 5 monedas de oro mantendrías la boca cerrada?\"");
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_OFRECE_5);
    EXPECT_EQ(oye(pj::ARMERO, "tendre que pensarlo"),
              "El armero te dice: \"Vaya, pues te doblo la oferta, ¿qué te parecen 10 monedas?\"");
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_OFRECE_10);
    // The points come when the offer is doubled, whether or not the 10 coins are then taken.
    EXPECT_TRUE(conseguido(ev::SOBORNO_ARMERO));
    EXPECT_TRUE(contiene(oye(pj::ARMERO, "quiza"), "toma esta cota de mallas y largo de aquí"));
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_OFRECE_MALLAS);
    EXPECT_EQ(codigo(ob::COTA_MALLAS), EN_LOCALIDAD + 73);
    // No offer of money was accepted on the way, so none was paid.
    EXPECT_EQ(g.jugador[J::monedas], 0);
}

TEST_F(Respuestas, TheArmourersSecretBoughtOrPromised) {
    conv(c2::ARMERO) = c2::ARMERO_OFRECE_5;
    EXPECT_EQ(oye(pj::ARMERO, "de acuerdo"),
              "El armero te dice: \"Estupendo. Aquí tienes las cinco monedas de oro. Ahora vete, por favor.\"");
    EXPECT_EQ(g.jugador[J::monedas], 5);
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_ACEPTA_5);
    // Once paid, naming the baker's wife again does not open a new round of offers.
    EXPECT_TRUE(contiene(oye(pj::ARMERO, "la panadera"), "Ya te di el dinero"));

    conv(c2::ARMERO) = c2::ARMERO_OFRECE_10;
    oye(pj::ARMERO, "claro");
    // 5 from the first bargain plus 10 from this one, since the purse is not emptied between the
    // two parts of the test.
    EXPECT_EQ(g.jugador[J::monedas], 15);
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_ACEPTA_10);

    conv(c2::ARMERO) = c2::ARMERO_PIDE_SILENCIO;
    EXPECT_EQ(oye(pj::ARMERO, "tranquilo"), "El armero te dice: \"Muchas gracias, sabía que podía confiar en ti.\"");
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_PROMETIDO);
    // "claro que no": agreement words with a "no" are no agreement, and the
    // "no" alone is no refusal either: he pleads.
    conv(c2::ARMERO) = c2::ARMERO_PIDE_SILENCIO;
    oye(pj::ARMERO, "claro que no");
    EXPECT_EQ(conv(c2::ARMERO), c2::ARMERO_PIDE_SILENCIO);
    EXPECT_EQ(ultima_respuesta(), 14);
}

TEST_F(Respuestas, TheBeggarBeforeAndAfterTheRescue) {
    EXPECT_EQ(oye(pj::MENDIGO, "como te llamas"), "El mendigo te dice: \"¿Y a ti qué te importa cómo me llamo?\"");
    EXPECT_EQ(oye(pj::MENDIGO, "estoy sin blanca"), "El mendigo te dice: \"Si tú lo dices, te creo.\"");
    // The timer of this character is all that changes between the two identical questions, so it
    // is what the beggar's answer depends on; the test writes it directly instead of playing the
    // rescue.
    movil(pj::ENCAPUCHADO_2).pmov = 100;
    EXPECT_EQ(oye(pj::MENDIGO, "como te llamas"), "El mendigo te dice: \"Mi nombre no tiene importancia.\"");
    // The stored text closes its own quotes around the two sentences.
    EXPECT_EQ(oye(pj::MENDIGO, "durhy"),
              "El mendigo te dice: \"No eres de aquí, ¿verdad?\" e inmediatamente añade \"Durhy es el tabernero.\"");
}

TEST_F(Respuestas, TheHermitsFirstRuleLetsTheOthersAnswer) {
    EXPECT_EQ(oye(pj::ERMITANO, "nritis"),
              "El hombre te dice: \"Nadie los vio llegar. Eran centenares, envueltos por aquella mortecina "
              "niebla.\"");
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 1);
    EXPECT_EQ(ultima_respuesta(), 1);
    // Cleared so that the next line can be seen to set it again.
    conv(c2::HISTORIA_ERMITANO) = 0;
    EXPECT_EQ(oye(pj::ERMITANO, "el pozo del pueblo"),
              "El hombre te dice: \"El pozo infernal está en dirección norte. Si vas ten mucho cuidado.\"");
    EXPECT_EQ(conv(c2::HISTORIA_ERMITANO), 1);
    // Rule 1 has marked the story, yet the answer and the number kept are those of rule 3: a rule
    // may act and still let later ones speak. With "nritis" above, rule 1 gave the answer itself.
    EXPECT_EQ(ultima_respuesta(), 3);
}

TEST_F(Respuestas, DinaAndTheSoldier) {
    EXPECT_EQ(oye(pj::DINA, "eres muy guapa"), "Dina te dice: \"Tú tampoco estás nada mal...\"");
    // The "no" cancels the compliment, and no other rule or general answer takes the text.
    EXPECT_TRUE(no_entiende(oye(pj::DINA, "no eres guapa")));
    EXPECT_EQ(oye(pj::DINA, "no quiero volver a wina"), "Dina te dice: \"¿No hablarás en serio, verdad?\"");
    // "quiero" is in this text and in the one before, but the answers differ, so that word alone
    // does not decide.
    EXPECT_EQ(oye(pj::DINA, "te quiero"),
              "Dina te dice: \"De momento, preocupémonos de llegar sanos y salvos a Wina, después... ya veremos.\"");
    EXPECT_EQ(oye(pj::SOLDADO, "como te llamas"),
              "El soldado te dice: \"Mi nombre es Pendru. Formo parte de la guardia de Jattan desde hace cinco "
              "años.\"");
    EXPECT_EQ(oye(pj::SOLDADO, "kaleide? lo he visto"),
              "El soldado te dice: \"Bueno, mi servicio acaba de aquí a unas horas. Mañana me lo recuerdas, "
              "¿vale?\"");
    // The name given in the line before is not remembered: each text is judged by its own words,
    // so he asks who is meant.
    EXPECT_EQ(oye(pj::SOLDADO, "lo he visto"), "El soldado te dice: \"¿A quién dices que has visto?\"");
}

}  // namespace
