/*
 * Checks the word helpers that take a typed line apart and fit articles, pronouns and endings to
 * nouns, mostly through tables of inputs and expected results. Several helpers edit the string
 * they are given, so those tests copy the table's text into a local string first and then compare
 * what is left. The expected values also fix how positions count: busca counts from one and keeps
 * zero for absent, while eliminar and mid count from zero.
 */
#include "words/words.hpp"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// The verb is lowered and loses a final r, so "Coger" and "coge" meet as one word. Blanks before
// the verb and before the rest go, but those at the end of the rest stay. Accented capitals lose
// their accent, while ñ and ü survive; a small á and either ç pass through unchanged.
TEST(Dividir, SplitsVerbAndRest) {
    struct Caso {
        const char* linea;
        const char* verbo;
        const char* resto;
    } casos[] = {
        {"   Coger   la espada  ", "coge", "la espada  "},
        {"ir", "ir", ""},
        {"oir", "oi", ""},
        {"Mirar", "mira", ""},
        {"EXAMINA EL Pedrusco", "examina", "el pedrusco"},
        {"", "", ""},
        {"   ", "", ""},
        {"enseñar la daga", "enseña", "la daga"},
        {"Ñu", "ñu", ""},
        // Capitals with accents become the letters the rules compare with.
        {"EXAMINA AL LEÑADOR", "examina", "al leñador"},
        {"COGER EL RATÓN", "coge", "el raton"},
        {"ÁÉÍÓÚÖ ÜÑ", "aeiouo", "üñ"},
        {"Él Ágil", "el", "agil"},
        {"á ü ç Ç", "á", "ü ç Ç"},
    };
    for (const auto& c : casos) {
        std::string v, r;
        dividir(c.linea, v, r);
        EXPECT_EQ(v, c.verbo) << c.linea;
        EXPECT_EQ(r, c.resto) << c.linea;
    }
}

TEST(Busca, PositionFromOne) {
    EXPECT_EQ(busca("di hola", "hola"), 4);
    EXPECT_EQ(busca("", "x"), 0);
    // An empty text is found at once, at position 1, so it can't be mistaken for the 0 of a text
    // that is absent.
    EXPECT_EQ(busca("abc", ""), 1);
    EXPECT_EQ(busca("ab", "abc"), 0);
    EXPECT_EQ(busca("abcabc", "c"), 3);
}

TEST(Eliminar, RemovesInsideAndClipsOutside) {
    std::string s = "abcdef";
    eliminar(s, 1, 2);
    EXPECT_EQ(s, "adef");
    // Position 10 is past the four letters left, so nothing changes; the count of 100 below stops
    // at the end of the string.
    eliminar(s, 10, 3);
    EXPECT_EQ(s, "adef");
    eliminar(s, 2, 100);
    EXPECT_EQ(s, "ad");
}

// With no article the pronoun and the determiner fall back to "los", but the preposition stands
// alone as "a ". Its trailing blank lets the noun follow directly.
TEST(ArticlesAndPronouns, AgreeWithTheStoredArticle) {
    struct Caso {
        const char* art;
        const char* pron;
        const char* det;
        const char* a_art;
    } casos[] = {
        {"un", "lo", "el", "al "},     {"el", "lo", "el", "al "},     {"una", "la", "la", "a la "},
        {"la", "la", "la", "a la "},   {"unos", "los", "los", "a los "}, {"los", "los", "los", "a los "},
        {"unas", "las", "las", "a las "}, {"las", "las", "las", "a las "}, {"", "los", "los", "a "},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(pronombre(c.art), c.pron) << c.art;
        EXPECT_EQ(art_det(c.art), c.det) << c.art;
        EXPECT_EQ(a_mas_art(c.art), c.a_art) << c.art;
    }
}

// "un hacha" gives "la", yet "un hachazo" gives "lo": the noun's first word has to match whole,
// not just begin alike.
TEST(ArticlesAndPronouns, AFeminineNounWithAStressedAKeepsItsPronoun) {
    struct Caso {
        const char* art;
        const char* nombre;
        const char* pron;
    } casos[] = {
        {"un", "hacha", "la"},          {"el", "agua", "la"},       {"un", "anillo", "lo"},
        {"un", "hachazo", "lo"},        {"una", "daga", "la"},      {"las", "llaves del jarrón", "las"},
        {"un", "arma de madera", "la"}, {"unos", "hachas", "los"},  {"", "hacha", "los"},
    };
    for (const auto& c : casos) EXPECT_EQ(pronombre(c.art, c.nombre), c.pron) << c.art << " " << c.nombre;
}

TEST(Plural, VowelTakesSOtherwiseEs) {
    std::string a = "alrededor", b = "llave", c = "tribu";
    plural(a);
    plural(b);
    plural(c);
    EXPECT_EQ(a, "alrededores");
    EXPECT_EQ(b, "llaves");
    EXPECT_EQ(c, "tribus");
    // The second word matches as itself or in its plural; a mere beginning of it does not.
    EXPECT_EQ(comparar2("alrededores", "alrededor"), 1);
    EXPECT_EQ(comparar2("alrededor", "alrededor"), 1);
    EXPECT_EQ(comparar2("alrededo", "alrededor"), 0);
}

// Both ends are included, so 1 to 3 yields three letters; an end past the text is clipped.
TEST(Mid, InclusiveRangeAndEmptyWhenFirstPassesLast) {
    EXPECT_EQ(mid("abcdef", 1, 3), "bcd");
    EXPECT_EQ(mid("abcdef", 3, 2), "");
    EXPECT_EQ(mid("abc", 5, 9), "");
    EXPECT_EQ(mid("abc", 1, 9), "bc");
}

// "a los unos x" loses all three words, but "unos a x" keeps its "a", whose check has already gone
// by when "unos" is removed. A word needs a blank after it to be cut, so "la" alone stays.
TEST(EliminarArticulos, EachCheckOnceInOrder) {
    struct Caso {
        const char* in;
        const char* out;
    } casos[] = {
        {"a la puerta", "puerta"}, {"al norte", "norte"}, {"unas llaves", "llaves"},
        {"el la x", "la x"},       {"a a x", "a x"},       {"la", "la"},
        {"los", "los"},            {"unos ", ""},          {"a los unos x", "x"},
        {"unos a x", "a x"},
    };
    for (const auto& c : casos) {
        std::string s = c.in;
        eliminar_articulos(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

// "darselo" sheds "lo", "se" and then the r, leaving "da". The cut goes by letters alone, so
// "huele" becomes "hue", while "ole" and "les" stay whole. The result is 1 when something was cut.
TEST(EliminarPronombres, CutsEncliticsWithTheInfinitiveR) {
    struct Caso {
        const char* in;
        const char* out;
        int r;
    } casos[] = {
        {"examinalos", "examina", 1}, {"ole", "ole", 0},   {"mata", "mata", 0},   {"cogerlo", "coge", 1},
        {"cogelo", "coge", 1},        {"cogelas", "coge", 1}, {"darselo", "da", 1}, {"ponselo", "pon", 1},
        {"huele", "hue", 1},          {"tranquilo", "tranqui", 1}, {"", "", 0},    {"s", "s", 0},
        {"les", "les", 0},
    };
    for (const auto& c : casos) {
        std::string s = c.in;
        EXPECT_EQ(eliminar_pronombres(s), c.r) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

// Everything from the first dot goes, which empties a name that begins with one; blanks, slashes
// and ñ are dropped, backslash and colon kept.
TEST(EliminarCaracteresRaros, KeepsOnlyFileNameCharacters) {
    struct Caso {
        const char* in;
        const char* out;
    } casos[] = {
        {"mi partida.sav", "mipartida"}, {"C:\\JUEGOS\\P1", "C:\\JUEGOS\\P1"}, {".sav", ""},
        {"partida 1", "partida1"},       {"ñu", "u"},                            {"../../etc/passwd", ""},
        {"a/b", "ab"},
    };
    for (const auto& c : casos) {
        std::string s = c.in;
        EXPECT_EQ(eliminar_caracteres_raros(s), std::string(c.out).size()) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
    // Sixty letters come down to 48, and the length returned is the one after the cut.
    std::string largo(60, 'x');
    EXPECT_EQ(eliminar_caracteres_raros(largo), 48u);
}

// An accented first letter takes two bytes in UTF-8, so raising the first byte alone would not do.
TEST(Capitalizar, FirstLetterAccentsIncluded) {
    EXPECT_EQ(capitalizar("höltz"), "Höltz");
    EXPECT_EQ(capitalizar("árbol guerrero"), "Árbol guerrero");
    EXPECT_EQ(capitalizar("el posadero"), "El posadero");
    EXPECT_EQ(capitalizar(""), "");
}

}  // namespace
}  // namespace tlv
