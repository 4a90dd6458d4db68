// Checks on the descriptions of objects and characters. They are printed
// through the word-wrapping writer, so each has to be plain UTF-8 prose
// the wrapper can break: no tabs, no control codes, no word longer than
// a screen line, and a proper end of sentence.
#include "world/moviles_texts.hpp"
#include "world/object_texts.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "support/prosa.hpp"

namespace {

using tlv::prueba::cierra_frase;
using tlv::prueba::decodificar_estricto;
using tlv::prueba::letra_espanola;
using tlv::prueba::palabra_mas_larga;

// Runs every check on one text; `min_len` and `max_len` are in letters.
void check_text(std::string_view text, std::size_t min_len,
                std::size_t max_len) {
    ASSERT_FALSE(text.empty());
    const auto letters = decodificar_estricto(text);
    ASSERT_TRUE(letters.has_value()) << "invalid UTF-8";
    for (std::size_t i = 0; i < letters->size(); ++i) {
        const char32_t cp = (*letters)[i];
        ASSERT_NE(cp, U'\t') << "tab at letter " << i;
        const bool printable_ascii = cp >= 0x20 && cp < 0x7F;
        ASSERT_TRUE(printable_ascii || cp == U'\n' || letra_espanola(cp))
            << "unexpected character U+" << std::hex
            << static_cast<unsigned long>(cp) << std::dec << " at letter "
            << i;
    }
    EXPECT_LE(palabra_mas_larga(*letters), 80u) << "a word too long to wrap";
    EXPECT_TRUE(cierra_frase(letters->back())) << "does not end a sentence";
    EXPECT_GE(letters->size(), min_len);
    EXPECT_LE(letters->size(), max_len);
}

template <typename Table>
void check_table(const Table& table, std::size_t min_len,
                 std::size_t max_len) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("text number " + std::to_string(i));
        check_text(table[i], min_len, max_len);
        // Two identical texts are almost surely a copy left unedited.
        EXPECT_TRUE(seen.insert(table[i]).second) << "repeated text";
    }
}

TEST(DescriptionTexts, ObjectsArePrintableProse) {
    check_table(tlv::descr_objetos, 80, 400);
}

TEST(DescriptionTexts, CharactersArePrintableProse) {
    check_table(tlv::descr_moviles, 150, 500);
}

// The checker itself must reject what it is there to catch, or the two
// tests above prove nothing.
TEST(DescriptionTexts, CheckerCatchesBadTexts) {
    const std::string long_word = std::string(81, 'a') + ".";
    const std::string_view bad[] = {
        "",
        "Texto con\ttabulador.",
        "Texto sin punto final",
        "Texto con un byte suelto \xC3.",
        "Texto con una secuencia larga \xC0\xA1.",
        "Texto con una letra ajena: \xC3\xB6.",
        long_word,
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        bool failed = false;
        {
            testing::TestPartResultArray results;
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::
                    INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            check_text(text, 0, 1000);
            failed = results.size() > 0;
        }
        EXPECT_TRUE(failed);
    }
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::
                INTERCEPT_ONLY_CURRENT_THREAD,
            &results);
        check_text("¿Un texto correcto, con eñes y acentos? ¡Sí!", 0, 1000);
    }
    EXPECT_EQ(results.size(), 0);
}

}  // namespace
