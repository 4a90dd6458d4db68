/*
 * Feeds typed lines to analizar and checks the action code it returns, the text it leaves in its
 * second argument and what it does to g.ult_obj and g.obj_escen. Before that, the acciones table
 * itself is checked for repeated words and for the number of its codes. The memory tests depend on
 * the order of their calls, since a call starts from the g.ult_obj that the one before it left.
 */
#include "commands/analysis.hpp"

#include <gtest/gtest.h>

#include <set>

#include "commands/verbs.hpp"
#include "support/partida.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Analysis : public prueba::Partida {};

TEST_F(Analysis, VerbTableHasEveryWordOnceAndEveryActionCode) {
    std::set<std::string_view> palabras;
    std::set<int> codigos;
    // Several words may share one action, so only a repeated word is an error; the codes go into a
    // set to be counted once.
    for (const auto& v : acciones) {
        EXPECT_TRUE(palabras.insert(v.palabra).second) << v.palabra;
        codigos.insert(v.accion);
    }
    // The game's own 69, PISTA and DESHACER.
    EXPECT_EQ(codigos.size(), 71u);
    // The set is sorted, so this is the highest code: no word of the table may go beyond DESHACER.
    EXPECT_EQ(*codigos.rbegin(), ac::DESHACER);
}

TEST_F(Analysis, LinesGiveActionAndText) {
    struct Caso {
        const char* linea;
        int accion;
        const char* texto;
    } casos[] = {
        {"Coger la espada", 15, "espada"},
        {"COGE LA ESPADA", 15, "espada"},
        {"Cogerla", 15, ""},
        {"cogela", 15, ""},
        {"Salir", 5, ""},
        {"sur", 1, ""},
        {"ir", 64, ""},
        {"ver", 12, ""},
        {"oir", 14, ""},
        {"Huele", 60, ""},
        {"oler", 60, ""},
        {"color 3", 59, "3"},
        {"tranquilo", 67, ""},
        {"darselo", 33, ""},
        {"Xyzzy", 50, ""},
        {"jinvoke_da_corde_infinis", 37, ""},
        {"Ve a la cueva", 12, "cueva"},
        {"mira", 12, ""},
        {"Abandonar", 49, ""},
        {"saltar a la cueva", ac::DESCONOCIDA, "a la cueva"},
        {"   ", ac::DESCONOCIDA, ""},
        {"", ac::DESCONOCIDA, ""},
        {"regala", ac::DESCONOCIDA, ""},
        {"regalalo", 33, ""},
        {"ir al norte", 64, "norte"},
        {"ir hacia el norte", 64, "hacia el norte"},
        {"examina el pedrusco ", 12, "pedrusco"},
        {"enseña la daga", 32, "daga"},
        {"giña", 62, ""},
    };
    for (const auto& c : casos) {
        // Junk to begin with, so that a line naming no object, such as "sur", shows that analizar
        // empties the text itself.
        std::string texto = "basura";
        EXPECT_EQ(analizar(c.linea, texto), c.accion) << c.linea;
        EXPECT_EQ(texto, c.texto) << c.linea;
    }
}

TEST_F(Analysis, ObjectMemoryIsParkedWithoutPronounAndTakenBackWithOne) {
    std::string texto;
    // Parking adds 200: 24 becomes 224, and the pronoun in "cogela" takes the 200 off again.
    g.ult_obj = 24;
    analizar("mira", texto);
    EXPECT_EQ(g.ult_obj, 224);
    analizar("norte", texto);
    EXPECT_EQ(g.ult_obj, 224);  // parked once, not twice
    analizar("cogela", texto);
    EXPECT_EQ(g.ult_obj, 24);
    // A memory of 100 is not parked: the line without a pronoun leaves it alone.
    g.ult_obj = 100;
    analizar("mira", texto);
    EXPECT_EQ(g.ult_obj, 100);
}

TEST_F(Analysis, PronounWithNothingAfterItBringsBackTheScenery) {
    g.ult_obj = 49;
    g.obj_escen = "la estatua alada";
    std::string texto;
    EXPECT_EQ(analizar("examinala", texto), 12);
    EXPECT_EQ(texto, "estatua alada");  // a known verb strips the article
    // Set again, so that this case does not rest on what the call above left.
    g.ult_obj = 49;
    EXPECT_EQ(analizar("examinala bien", texto), 12);
    EXPECT_EQ(texto, "bien");
    // Starts parked: 249 stands for 49, and the pronoun still finds the scenery. No verb is
    // recognised here, so the article stays.
    g.ult_obj = 249;
    EXPECT_EQ(analizar("saltala", texto), ac::DESCONOCIDA);
    EXPECT_EQ(texto, "la estatua alada");
}

}  // namespace
}  // namespace tlv
