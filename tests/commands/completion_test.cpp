#include "commands/completion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/partida.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using Palabras = std::vector<std::string>;

class Completar : public prueba::Partida {};

// At the start of a command: the verbs as a player writes them (an
// infinitive the analysis shortens comes whole), the other words for
// them, never the secret ones; after "y" or a comma, a command again.
TEST_F(Completar, ACommandBeginsWithTheVerbsAndTheirOtherWords) {
    EXPECT_EQ(palabras_para("", "exa"), (Palabras{"examina"}));
    EXPECT_EQ(palabras_para("", "sal"), (Palabras{"sal", "salidas", "salir", "saluda", "salva"}));
    EXPECT_EQ(palabras_para("", "obs"), (Palabras{"observa"}));
    EXPECT_EQ(palabras_para("", "pis"), (Palabras{"pista", "pistas"}));
    EXPECT_EQ(palabras_para("", "jinv"), Palabras{});
    EXPECT_EQ(palabras_para("", "xyz"), Palabras{});
    EXPECT_EQ(palabras_para("coge el pedrusco y ", "exa"), (Palabras{"examina"}));
    EXPECT_EQ(palabras_para("norte, ", "exa"), (Palabras{"examina"}));
    // Words said between quotes are nobody's to complete.
    EXPECT_EQ(palabras_para("decir \"", "exa"), Palabras{});
}

// After the verb: the names of what is in view and of whoever is here, as
// the game shows them, and the compass points; nothing hidden, nothing
// elsewhere, no name the hero has not been told.
TEST_F(Completar, AfterTheVerbComeTheNamesOfWhatIsInView) {
    en(3);  // the stone lies on the path
    EXPECT_EQ(palabras_para("coge el ", "p"), (Palabras{"pedrusco"}));
    EXPECT_EQ(palabras_para("ve al ", "no"), (Palabras{"norte"}));

    en(5);
    codigo(ob::PERGAMINO) = FUERA_DE_JUEGO;  // still among the others
    EXPECT_EQ(palabras_para("coge el ", "perg"), Palabras{});
    codigo(ob::PERGAMINO) = EN_ESCENARIO;    // found
    EXPECT_EQ(palabras_para("coge el ", "perg"), (Palabras{"pergamino"}));
    EXPECT_EQ(palabras_para("coge el pergamino ", "r"), (Palabras{"rojo"}));
    en(4);
    EXPECT_EQ(palabras_para("coge el ", "perg"), Palabras{});
    codigo(ob::PERGAMINO) = EN_MOCHILA;
    EXPECT_EQ(palabras_para("deja el ", "perg"), (Palabras{"pergamino"}));

    // The Zelmarion by the words of its name, not the misspellings the
    // game also reads.
    codigo(ob::ESPADA_MUERTE) = ARMA_ACTIVA;
    EXPECT_EQ(palabras_para("mira la ", "ze"), Palabras{});
    EXPECT_EQ(palabras_para("mira la espada de la ", "m"), (Palabras{"muerte"}));

    // The innkeeper and Brannok at the inn, by what the game shows of
    // them: not Durhy, whose name he has to be asked.
    en(74);
    EXPECT_EQ(palabras_para("decir \"hola\" al ", "pos"), (Palabras{"posadero"}));
    EXPECT_EQ(palabras_para("mira a ", "b"), (Palabras{"brannok"}));
    EXPECT_EQ(palabras_para("mira a ", "durh"), Palabras{});
    EXPECT_EQ(palabras_para("mira a ", "srin"), Palabras{});
}

}  // namespace
}  // namespace tlv
