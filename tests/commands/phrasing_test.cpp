// The phrasing layer on its own: what each way of saying a command becomes,
// where a line holds several commands, and the synonym table's own rules.
// The same phrasings played against the commands they stand for are in
// phrasing_play_test.cpp.

#include "commands/phrasing.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/actions.hpp"
#include "commands/analysis.hpp"
#include "commands/synonyms.hpp"
#include "commands/verbs.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

struct Forma {
    const char* dicho;
    const char* orden;
};

// A pair must give the final form on its right side. If that form were itself a phrasing to be
// turned, the second comparison would fail, so a case cannot stop halfway through a chain of
// synonyms.
void comprobar(const std::vector<Forma>& casos) {
    for (const auto& c : casos) {
        EXPECT_EQ(forma_de_orden(c.dicho), c.orden) << c.dicho;
        // What comes out is what the table knows: turned no further.
        EXPECT_EQ(forma_de_orden(c.orden), c.orden) << c.orden;
    }
}

// The lines as the prompt stores them: small accented vowels already plain.
TEST(Phrasing, OtherWordsForTheVerbs) {
    // Longer synonyms win over shorter ones that begin alike: "tira la daga" drops, but "tira de
    // la palanca" uses. Others depend on what follows, as "golpea al ogro" attacks and "golpea la
    // puerta" knocks. Words that the synonym does not cover are carried over, so "que tengo
    // encima" becomes "inventario encima".
    comprobar({
        {"toma la espada", "coge la espada"},
        {"agarrar la daga", "coge la daga"},
        {"recoge el pedrusco", "coge el pedrusco"},
        {"Pilla la cuerda", "coge la cuerda"},
        {"suelta la daga", "deja la daga"},
        {"arroja la daga", "deja la daga"},
        {"deposita el hacha", "deja el hacha"},
        {"tira la daga", "deja la daga"},
        {"tira de la palanca", "usa la palanca"},
        {"tirar de la cuerda", "usa la cuerda"},
        {"inspecciona el cofre", "examina el cofre"},
        {"observa el pedrusco", "examina el pedrusco"},
        {"leer el libro", "examina el libro"},
        {"estudia el mapa", "examina el mapa"},
        {"describe la mesa", "examina la mesa"},
        {"empuña la espada", "blande la espada"},
        {"esgrime el hacha", "blande el hacha"},
        {"ponerse el yelmo", "viste el yelmo"},
        {"ponme la cota", "viste la cota"},
        {"colocate el anillo", "viste el anillo"},
        {"quitarse el yelmo", "desviste el yelmo"},
        {"sacate el anillo", "desviste el anillo"},
        {"mastica los piñones", "come los piñones"},
        {"tomate la cerveza", "bebe la cerveza"},
        {"pega al ladron", "mata al ladron"},
        {"golpea al ogro", "mata al ogro"},
        {"asesina al mendigo", "mata al mendigo"},
        {"golpea la puerta", "llama la puerta"},
        {"pegar en la puerta de la casa", "llama en la puerta de la casa"},
        {"rebusca en el cofre", "registra en el cofre"},
        {"cachea el cadaver", "registra el cadaver"},
        {"ofrece la moneda al mendigo", "da la moneda al mendigo"},
        {"aguarda", "espera"},
        {"z", "espera"},
        {"l", "mira"},
        {"echa un vistazo", "mira"},
        {"echar un vistazo a la mesa", "mira a la mesa"},
        {"mira a tu alrededor", "mira alrededor"},
        {"que hay aqui", "mira"},
        {"que llevo", "inventario"},
        {"que tengo encima", "inventario encima"},
        {"inv", "inventario"},
        {"que salidas hay", "salidas"},
        {"ayudame", "ayuda"},
        {"instrucciones", "ayuda"},
        {"guarda la partida uno", "salva uno"},
        {"grabar partida uno", "salva uno"},
        {"graba uno", "salva uno"},
        {"guarda la partida", "salva"},
        {"recupera la partida uno", "carga uno"},
        {"restaura uno", "carga uno"},
    });
}

TEST(Phrasing, AnAttachedPronounStaysOnTheNewVerb) {
    // The pronoun is taken off, the verb replaced and the pronoun put back: "observala" is
    // "observa" and "la", which gives "examina" and "la". An infinitive gives an infinitive, so
    // "ofrecerselo" becomes "darselo" and not "daselo".
    comprobar({
        {"observala", "examinala"},
        {"tomala", "cogela"},
        {"recogerlo", "cogerlo"},
        {"sueltalas", "dejalas"},
        {"tomatela", "bebela"},
        {"ofrecele la moneda", "dale la moneda"},
        {"ofrecerselo", "darselo"},
        {"preguntale acerca del ogro", "preguntale por el ogro"},
    });
    // The joined word must also be one that the analysis can take apart again, or the new verb
    // would be lost together with its pronoun.
    std::string texto;
    EXPECT_EQ(analizar(forma_de_orden("observala"), texto), ac::EXAMINA);
    EXPECT_EQ(analizar(forma_de_orden("ofrecerselo"), texto), ac::DA);
}

TEST(Phrasing, WaysOfMoving) {
    // Before a compass point the linking words go: "ve hacia el sur" becomes "ir sur". Any other
    // destination keeps them, as in "ir a la cueva", and up, down, in and out turn into verbs of
    // their own. Plain "ve" is taken only before a compass point, because otherwise it means
    // looking.
    comprobar({
        {"ve al norte", "ir norte"},
        {"ve hacia el sur", "ir sur"},
        {"ve a este", "ir este"},
        {"ve oeste", "ir oeste"},
        {"ir hacia el norte", "ir norte"},
        {"vete al sur", "ir sur"},
        {"camina hacia el este", "ir este"},
        {"anda hacia el oeste", "ir oeste"},
        {"avanzar al norte", "ir norte"},
        {"dirigete hacia el sur", "ir sur"},
        {"vuelve al norte", "ir norte"},
        {"regresa al s", "ir s"},
        {"vete arriba", "sube"},
        {"camina abajo", "baja"},
        {"vete fuera", "sal"},
        {"vete afuera", "sal"},
        {"anda adentro", "entra"},
        {"vete a la cueva", "ir a la cueva"},
        {"vuelve", "ir"},
        {"adentro", "entra"},
        {"dentro", "entra"},
        {"metete en la cueva", "entra en la cueva"},
        {"pasa dentro", "entra"},
        {"pasa", "entra"},
        {"afuera", "sal"},
        {"fuera", "sal"},
    });
}

TEST(Phrasing, WaysOfTalking) {
    // A greeting is put between quotes and its listener gets an "a" if there is none: "hola
    // srinik" becomes a greeting to srinik. With a subject it becomes a question instead, and "con
    // el" contracts to "al". Keywords are recognised in capitals too, but the names keep the
    // letters the player typed.
    comprobar({
        {"hola", "di \"hola\""},
        {"hola, Srinik", "di \"hola\" a Srinik"},
        {"hola srinik", "di \"hola\" a srinik"},
        {"saluda", "di \"hola\""},
        {"saluda a la bruja", "di \"hola\" a la bruja"},
        {"saludar al posadero", "di \"hola\" al posadero"},
        {"habla", "di \"hola\""},
        {"habla con Brannok", "di \"hola\" a Brannok"},
        {"habla con el posadero", "di \"hola\" al posadero"},
        {"hablar con srinik sobre la espada", "pregunta a srinik por la espada"},
        {"habla con el posadero acerca de la cerveza", "pregunta al posadero por la cerveza"},
        {"habla sobre el ogro", "pregunta por el ogro"},
        {"pregunta a srinik acerca de la espada", "pregunta a srinik por la espada"},
        {"preguntar acerca del ogro a brannok", "pregunta por el ogro a brannok"},
        {"Pregunta a Srinik ACERCA DE la Espada", "pregunta a Srinik por la Espada"},
        {"Habla con Srinik Sobre la Espada", "pregunta a Srinik por la Espada"},
    });
}

TEST(Phrasing, TheMarksAroundACommand) {
    // Marks are removed even where the words need no change, as with "Coges la espada", which
    // keeps its capital. A closing quote is not such a mark: in the line ending with a quote and
    // an exclamation mark, only the latter goes.
    comprobar({
        {"norte.", "norte"},
        {"¡norte!", "norte"},
        {"¿que llevo?", "inventario"},
        {"¡¿Coges la espada?!", "Coges la espada"},
        {"coge la espada...", "coge la espada"},
        {"di \"hola\"!", "di \"hola\""},
        {"  norte.  ", "norte"},
    });
    // Marks that are words of their own stay, as the commands read them.
    for (const char* igual : {"¿?", "!", "salvar ...", "script ¿?", "¡ norte", "norte ?"})
        EXPECT_EQ(forma_de_orden(igual), igual) << igual;
}

TEST(Phrasing, WhatTheVerbTableKnowsIsLeftAsTyped) {
    // These lines must come back letter for letter. "ir al norte" needs no turning, since the
    // analysis already drops "al" and leaves "norte", whereas "ir hacia el norte" would leave it
    // "hacia el norte" and is therefore rewritten elsewhere.
    for (const char* igual : {
             "ve a la cueva",            // "ve" looks
             "ver al norte",             // "ver" too, wherever
             "ir arriba",                // only the compass points are ways to go
             "ir a la cueva",
             "ir al norte",
             "mira alrededor",
             "deja la espada",
             "decir \"hola\" a srinik",
             "di hola a srinik",         // said as it is: see dicho_a_alguien
             "pregunta por la espada acerca de nada",
             "pregunta sobre la espada a srinik",
             "EXAMINA AL LEÑADOR",
             "saltar a la cueva",
             "coge todo",
             "x",
             "sistema ls -l ¿?",
             "SISTEMA echo hola.",
             "¿sistema ls?",             // never a line of "sistema" made from marks
             "¡sistemar!",
         })
        EXPECT_EQ(forma_de_orden(igual), igual) << igual;
}

TEST(Phrasing, StopWieldingTheWeaponInHand) {
    // This test has no fixture to prepare the state, and forma_de_orden reads the weapon in hand
    // from g, so the state is reset before the first case.
    reiniciar_estado();
    // With no weapon in hand there is no name to put in, and the player's own words stay after the
    // verb.
    EXPECT_EQ(forma_de_orden("deja de blandir esa arma"), "desviste esa arma");
    // From here "esa arma", "el arma" or nothing at all stand for the weapon in hand and are
    // replaced by its name. An object named outright, like the dagger below, is kept even though
    // another weapon is in hand.
    g.jugador[J::arma] = ob::ESPADA_MUERTE;
    EXPECT_EQ(forma_de_orden("deja de blandir esa arma"), "desviste espada de la muerte");
    EXPECT_EQ(forma_de_orden("dejar de blandir el arma"), "desviste espada de la muerte");
    EXPECT_EQ(forma_de_orden("deja de empuñar"), "desviste espada de la muerte");
    EXPECT_EQ(forma_de_orden("deja de usar la daga"), "desviste la daga");
    // The state is global, so the sword is taken away again before other tests run in the same
    // process.
    reiniciar_estado();
}

TEST(Phrasing, SeveralCommandsOnOneLine) {
    struct Caso {
        const char* linea;
        std::vector<std::string> ordenes;
    };
    // A comma, a stop or an "y" parts the line only if a command follows: "y abre la puerta" does,
    // "y la daga" does not. Quoted words are never parted, and an empty piece, as in " , norte",
    // is dropped. The pieces come out not yet turned, "toma" still being "toma", and may keep a
    // closing mark, as "sur!" does; forma_de_orden deals with both afterwards.
    const std::vector<Caso> casos = {
        {"coge la llave y abre la puerta", {"coge la llave", "abre la puerta"}},
        {"norte, norte, este", {"norte", "norte", "este"}},
        {"norte,norte", {"norte", "norte"}},
        {"norte; sur. este", {"norte", "sur", "este"}},
        {"coge la llave Y luego abre la puerta", {"coge la llave", "abre la puerta"}},
        {"norte y despues sur", {"norte", "sur"}},
        {"hola srinik y pregunta por la espada", {"hola srinik", "pregunta por la espada"}},
        {"toma la daga, empuñala y ve al norte", {"toma la daga", "empuñala", "ve al norte"}},
        {"¿norte?, ¡sur!", {"¿norte?", "sur!"}},
        {"mira a tu alrededor y coge todo", {"mira a tu alrededor", "coge todo"}},
        {"coge la llave y que llevo", {"coge la llave", "que llevo"}},
        {"mata al ogro y e", {"mata al ogro", "e"}},
        {"di \"hola, norte y sur\" a srinik y norte", {"di \"hola, norte y sur\" a srinik", "norte"}},
        {" , norte", {"norte"}},
        // What follows is no command: one command, as typed.
        {"coge la espada y la daga", {"coge la espada y la daga"}},
        {"coge la espada y su vaina", {"coge la espada y su vaina"}},
        {"coge la espada, o la daga", {"coge la espada, o la daga"}},
        {"coge la espada y m cofre", {"coge la espada y m cofre"}},
        {"coge la llave y luego", {"coge la llave y luego"}},
        {"salvar ... norte", {"salvar ... norte"}},
        {"norte y", {"norte y"}},
        // Nor is a line of "sistema" ever parted, or one made.
        {"sistema ls, norte", {"sistema ls, norte"}},
        {"sistema echo a y norte", {"sistema echo a y norte"}},
        {"norte y sistema ls", {"norte y sistema ls"}},
        {"norte, ¿sistema ls?", {"norte, ¿sistema ls?"}},
    };
    for (const auto& c : casos) EXPECT_EQ(ordenes_de_la_linea(c.linea), c.ordenes) << c.linea;
}

TEST(Phrasing, WordsSaidToSomeoneWithoutQuotes) {
    // The listener may stand at the end or at the beginning, and the remaining words get the
    // quotes. In "voy a la casa a ver a srinik" neither "a la casa" nor "a ver" names a person, so
    // the speech runs on to the last "a". Unlike forma_de_orden, this returns small letters:
    // "Bruja" comes out as "bruja".
    const std::vector<Forma> casos = {
        {"hola a srinik", "\"hola\" a srinik"},
        {"Hola a la Bruja", "\"hola\" a la bruja"},
        {"buenos dias al posadero", "\"buenos dias\" al posadero"},
        {"miau al gato", "\"miau\" al gato"},
        {"voy a la casa a ver a srinik", "\"voy a la casa a ver\" a srinik"},
        {"a srinik hola", "a srinik \"hola\""},
        {"a la bruja que tal", "a la bruja \"que tal\""},
        {"brannok que tal", "brannok \"que tal\""},
    };
    for (const auto& c : casos) EXPECT_EQ(dicho_a_alguien(c.dicho), c.orden) << c.dicho;
    // Naming nobody, or saying nothing, they still want their quotes.
    for (const char* nada : {"hola", "que vengo a ayudar", "a por ellos", "a srinik", "srinik", "", "   "})
        EXPECT_EQ(dicho_a_alguien(nada), std::nullopt) << nada;
}

TEST(Synonyms, EachStandsForAVerbOfTheTable) {
    for (const Sinonimo& s : sinonimos) {
        std::string texto;
        const std::string orden(s.orden);
        // Only that the analysis knows the command is checked, not which action it gives. A
        // misspelt verb in the synonym table would come out as DESCONOCIDA here.
        EXPECT_NE(analizar(orden, texto), ac::DESCONOCIDA) << s.palabras << " -> " << s.orden;
    }
}

// A synonym never takes a line away from the verb table, but for the few
// forms of its verbs that it reads as something else.
TEST(Synonyms, OnlyTheNamedFormsOfTheTablesVerbsAreTakenOver) {
    // The exceptions allowed. A new synonym whose first word the verb table already reads has to
    // be added here on purpose, or the test fails.
    const std::set<std::string_view> tomados = {
        "ve",       "ir",          "pregunta", "deja de blandir", "deja de empuñar", "deja de esgrimir",
        "deja de usar", "mira a tu alrededor",
    };
    for (const Sinonimo& s : sinonimos) {
        // For a synonym of one word find gives npos, and substr then takes the whole of it.
        const std::string_view primera = s.palabras.substr(0, s.palabras.find(' '));
        std::string verbo(primera), texto;
        // A first word that the analysis does not know takes nothing away from the verb table, so
        // the synonym needs no exception.
        if (analizar(verbo, texto) == ac::DESCONOCIDA) continue;
        EXPECT_TRUE(tomados.count(s.palabras)) << s.palabras;
        if (s.palabras == primera) {
            // A single word would take over every line that begins with it, so it must carry a
            // condition on the rest. That is how "ve al norte" can move the hero while "ve a la
            // cueva" is left to the verb table.
            EXPECT_TRUE(s.resto == Resto::brujula || s.resto == Resto::tema) << s.palabras;
        }
    }
}

TEST(Synonyms, TheirFirstWordsAsAPlainList) {
    std::set<std::string_view> esperadas, vistas;
    // Synonyms that begin alike, such as "tira" and "tira de", give one entry here, so the plain
    // list must hold the word once.
    for (const Sinonimo& s : sinonimos) esperadas.insert(s.palabras.substr(0, s.palabras.find(' ')));
    for (std::string_view p : palabras_de_sinonimos) {
        EXPECT_TRUE(vistas.insert(p).second) << p << " twice";
        EXPECT_EQ(p.find(' '), std::string_view::npos) << p;
    }
    // Equal sets rule out both a word missing from the plain list and one left there after its
    // synonym has gone.
    EXPECT_EQ(vistas, esperadas);
    // The sets above lose the order of the list, so its first entry is checked separately.
    EXPECT_EQ(palabras_de_sinonimos.front(), "toma");
}

}  // namespace
}  // namespace tlv
