// Which object or character the words of a command name, the pronoun
// memory and the default addressee.

#include "commands/resolve.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/analysis.hpp"
#include "platform/memory_frontend.hpp"
#include "support/partida.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;

// Covers how the words left after the verb become an object or a character, and what stands in
// when they name nothing. The lookups return the table index plus one, with 0 for no match, while
// g.ult_obj and g.pnj hold the bare index: "espada" gives 25 and leaves 24 in memory. Each test
// starts from the state SetUp leaves, with the player in place 20, and sets places, flags and
// memories directly in g.
class Resolucion : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        en(20);
    }
    int objeto_de(std::string texto) { return id_objeto(texto); }
    // Nobody anywhere, so that each test puts the characters it needs.
    void nadie() {
        // Place 0 is where a character counts as present for nobody, so a test then gives place 20
        // to those it wants beside the player.
        for (auto& m : g.moviles) m.loc = 0;
    }
};

TEST_F(Resolucion, NounWordsExactlyThenAnywhereInTheText) {
    struct Caso {
        const char* texto;
        int resultado;  // object + 1
    };
    const Caso casos[] = {
        {"espada", 25},
        {"espada de la muerte", 25},
        {"zelmarion", 25},
        {"jarra", 10},  // the beer jug is the first "jarra"
        {"jarron", 18},
        {"frasco de laths", 9},
        {"llave dorada", 27},  // an exact word wins even with "llave" in it
        {"vieja espada", 25},
        {"piedra grande", 1},
        {"pergamino rojo", 2},
        {"tesoro del ogro", 32},
        {"mesa", 0},
        {"", 0},
        {" ", 0},
    };
    for (const auto& c : casos) {
        // Without this reset, the empty text after "tesoro del ogro" could be answered from
        // memory, as it is after "cogela".
        g.ult_obj = 100;  // nothing remembered from the case before
        EXPECT_EQ(objeto_de(c.texto), c.resultado) << '"' << c.texto << '"';
    }
}

TEST_F(Resolucion, TheObjectFoundBecomesTheMemory) {
    objeto_de("daga");
    EXPECT_EQ(g.ult_obj, 14);
    objeto_de("mesa");
    // A failed lookup leaves the memory alone, so "mesa" still has 14 behind it.
    EXPECT_EQ(g.ult_obj, 14);
    objeto_de("piedra");
    // Index 0 is a real object, so a memory of 0 cannot be read as "nothing remembered".
    EXPECT_EQ(g.ult_obj, 0);
}

TEST_F(Resolucion, KeysCoatsAndFlasksAreNotGuessedFromAnyWord) {
    // Without the rule, "jarron" and "jarra" would name the vase and the
    // beer; these texts are about a key and a flask.
    EXPECT_NE(objeto_de("llave del jarron vieja"), 18);
    // Only the wrong answer is ruled out: 10 is what plain "jarra" gives. Which object is found
    // instead is left open.
    EXPECT_NE(objeto_de("frasco de la jarra"), 10);
    EXPECT_NE(objeto_de("cota de la jarra"), 10);
}

TEST_F(Resolucion, StonesAtTheInnWhileTheGameIsOn) {
    localidad() = 74;
    // In place 74, with 3 or 4 in this flag, the plural names no object while the singular still
    // finds index 0. On the second pass "piedra" is already remembered, and "piedras" must still
    // give 0.
    for (u8 estado : {3, 4}) {
        g.ctrl2[8] = estado;
        EXPECT_EQ(objeto_de("piedras"), 0);
        EXPECT_EQ(objeto_de("piedra"), 1);
    }
    g.ctrl2[8] = 6;
    EXPECT_EQ(objeto_de("piedras"), 1);
    // Flag and place are changed one at a time: first 6 in place 74, then 3 in place 20. Either
    // change alone makes "piedras" an object again.
    g.ctrl2[8] = 3;
    localidad() = 20;
    EXPECT_EQ(objeto_de("piedras"), 1);
}

TEST_F(Resolucion, APronounOnTheVerbRefersToTheLastObject) {
    std::string texto;
    EXPECT_EQ(analizar("coge la espada", texto), 15);
    EXPECT_EQ(id_objeto(texto), 25);
    EXPECT_EQ(g.ult_obj, 24);

    // These steps depend on their order, since each reads the memory left by the one before. Here
    // the text comes back empty, so 25 can only come from the 24 stored by "espada".
    EXPECT_EQ(analizar("cogela", texto), 15);
    EXPECT_EQ(texto, "");
    EXPECT_EQ(pronombre_usado(), 1);
    EXPECT_EQ(id_objeto(texto), 25);

    EXPECT_EQ(analizar("cogerla", texto), 15);
    EXPECT_EQ(id_objeto(texto), 25);

    // Without a pronoun the memory is there but not in use.
    EXPECT_EQ(analizar("coge", texto), 15);
    EXPECT_EQ(pronombre_usado(), 0);
    EXPECT_EQ(id_objeto(texto), 0);

    // A pronoun with a word that names something else: the word wins.
    EXPECT_EQ(analizar("examinala daga", texto), 12);
    EXPECT_EQ(id_objeto(texto), 15);
    EXPECT_EQ(g.ult_obj, 14);
}

TEST_F(Resolucion, APronounWithNothingRememberedNamesNothing) {
    std::string texto;
    EXPECT_EQ(analizar("cogela", texto), 15);
    EXPECT_EQ(pronombre_usado(), 0);
    EXPECT_EQ(id_objeto(texto), 0);
}

TEST_F(Resolucion, RememberedSceneryIsNotAnObject) {
    g.ult_obj = 49;
    g.obj_escen = "arcada";
    std::string texto;
    EXPECT_EQ(analizar("examinala", texto), 12);
    // For scenery the remembered name is handed back as if it had been typed. The pronoun counts
    // as used, yet the lookup gives 0 and must not disturb the 49.
    EXPECT_EQ(texto, "arcada");
    EXPECT_EQ(pronombre_usado(), 1);
    EXPECT_EQ(id_objeto(texto), 0);
    EXPECT_EQ(g.ult_obj, 49);
}

TEST_F(Resolucion, PronounInUse) {
    struct Caso {
        u8 ult_obj;
        int usado;
    };
    // The answer follows from g.ult_obj alone: 0, 24 and 49 are usable, while 100 and above are
    // not.
    for (const auto& c : {Caso{0, 1}, Caso{24, 1}, Caso{49, 1}, Caso{100, 0}, Caso{200, 0}, Caso{224, 0},
                          Caso{249, 0}}) {
        g.ult_obj = c.ult_obj;
        EXPECT_EQ(pronombre_usado(), c.usado) << int(c.ult_obj);
    }
}

TEST_F(Resolucion, CharactersPresentNamedByTheWholeText) {
    localidad() = 68;  // two guards at the table
    EXPECT_EQ(id_movil("guardia"), 22);
    // Among several guards present the lowest index wins: 20 comes before 21, giving 21 instead of
    // 22. With 20 sent away and 21 removed, index 22 answers as 23.
    g.moviles[20].loc = 68;
    EXPECT_EQ(id_movil("guardia"), 21);
    g.moviles[20].loc = 67;
    g.moviles[21].loc = 0;
    EXPECT_EQ(id_movil("guardia"), 23);
    EXPECT_EQ(id_movil("el guardia"), 0);
    EXPECT_EQ(id_movil("posadero"), 0);  // at the inn, not here
    localidad() = 74;
    EXPECT_EQ(id_movil("durhy"), 4);
    EXPECT_EQ(id_movil("brannok"), 5);
    EXPECT_EQ(id_movil("leñador"), 0);
}

TEST_F(Resolucion, CharactersNamedAnywhereWhereverTheyAre) {
    // The player is in place 20 and the innkeeper is not, yet he is found; id_movil would need him
    // present.
    EXPECT_EQ(busca_movil("dale la espada al posadero"), 4);
    EXPECT_EQ(busca_movil("ser del pozo"), 12);  // the first "ser"
    EXPECT_EQ(busca_movil("leñador"), 2);
    EXPECT_EQ(busca_movil("al saqueador muerto"), 18);
    EXPECT_EQ(busca_movil("nadie"), 0);
    EXPECT_EQ(busca_movil(""), 0);
}

TEST_F(Resolucion, DefaultAddressee) {
    std::string t;
    nadie();
    g.moviles[3].loc = 20;
    g.pnj = 3;
    EXPECT_EQ(dest_defecto(29, t), 4);

    // The one who was spoken to has gone; the one here answers.
    g.moviles[3].loc = 74;
    g.moviles[13].loc = 20;
    EXPECT_EQ(dest_defecto(29, t), 14);

    // The last one spoken to wins over others present.
    g.moviles[3].loc = 20;
    // g.pnj is not set again, so this counts on the earlier calls having left it at 3.
    EXPECT_EQ(dest_defecto(30, t), 4);
}

TEST_F(Resolucion, DefaultAddresseeAmongSeveral) {
    std::string t;
    nadie();
    g.moviles[3].loc = 20;
    g.moviles[4].loc = 20;
    g.pnj = 13;
    fe.limpiar_salida();
    EXPECT_EQ(dest_defecto(29, t), 0);
    EXPECT_TRUE(contiene(fe.salida(), "¿A quién te diriges?"));
    fe.limpiar_salida();
    // Action 31 gets the same 0 as 29 but no question, so a caller cannot tell from the result
    // whether anything was printed.
    EXPECT_EQ(dest_defecto(31, t), 0);
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Resolucion, NobodyToTalkTo) {
    std::string t;
    nadie();
    const std::vector<std::string> solo = {
        "No hables solo.",
        "¿Otra vez hablando solo?",
        "¿Ya estamos otra vez hablando solo?",
        "Mala señal cuando uno empieza a hablar solo...",
        "Aquí no hay nadie que te pueda contestar.",
        "Aquí no hay nadie que te pueda replicar.",
        "Nadie contesta... debe ser porque aquí sólo estás tú.",
    };
    std::vector<bool> vistas(solo.size());
    // The phrase is drawn at random, so many rounds are needed to see them all. If the seven were
    // equally likely, a given one would be missed with chance (6/7)^100, about 2 in ten million.
    for (int i = 0; i < 100; ++i) {
        fe.limpiar_salida();
        EXPECT_EQ(dest_defecto(i % 2 ? 29 : 30, t), 0);
        int cuantas = 0;
        for (std::size_t k = 0; k < solo.size(); ++k)
            if (fe.salida() == solo[k] + "\n") {
                vistas[k] = true;
                ++cuantas;
            }
        // The output must be exactly one whole phrase and its line break; two phrases or extra
        // text would count 0.
        EXPECT_EQ(cuantas, 1) << fe.salida();
    }
    for (std::size_t k = 0; k < solo.size(); ++k) EXPECT_TRUE(vistas[k]) << solo[k];

    struct Caso {
        int accion;
        const char* salida;
    };
    for (const auto& c : {Caso{32, "Te muestras eso a ti mismo. Quedas encantado.\n"},
                          Caso{33, "¿A quién dices que quieres dar eso?\n"}, Caso{31, ""}, Caso{15, ""}}) {
        fe.limpiar_salida();
        EXPECT_EQ(dest_defecto(c.accion, t), 0);
        EXPECT_EQ(fe.salida(), c.salida) << c.accion;
    }
}

TEST_F(Resolucion, InTheCellsThePrisonersAnswer) {
    std::string t;
    nadie();
    localidad() = 71;
    const std::vector<std::string> celdas = {
        "Dina te anima: \"¡Venga, Talvino, sácanos de aquí!\"",
        "Una de las personas encarceladas (que no conoces) dice: \"¡Venga, chico!\"",
        "Tras las celdas una mujer de mediana edad te dice: \"¡Habla menos y sácanos ya!\"",
        "Dina te dice: \"Date prisa, no vaya a ser que llegue el ogro\".",
    };
    std::vector<bool> vistas(celdas.size());
    // Every action gets an answer here, even 31 and 15, which print nothing elsewhere. The
    // repeated 29s give the random choice enough draws to show all four phrases.
    for (int accion : {29, 30, 31, 32, 33, 15, 29, 30, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29}) {
        fe.limpiar_salida();
        EXPECT_EQ(dest_defecto(accion, t), 0);
        bool alguna = false;
        const std::string dicho = prueba::en_una_linea(fe.salida());
        for (std::size_t k = 0; k < celdas.size(); ++k)
            if (contiene(dicho, celdas[k])) vistas[k] = alguna = true;
        EXPECT_TRUE(alguna) << accion << ": " << fe.salida();
    }
    for (std::size_t k = 0; k < celdas.size(); ++k) EXPECT_TRUE(vistas[k]) << celdas[k];

    // Once Dina is free the cells are like anywhere else.
    g.ctrl[1] = 1;
    fe.limpiar_salida();
    dest_defecto(33, t);
    EXPECT_EQ(fe.salida(), "¿A quién dices que quieres dar eso?\n");
}

}  // namespace
}  // namespace tlv
