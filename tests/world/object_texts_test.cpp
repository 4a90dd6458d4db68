// Checks on the descriptions of objects and characters. They are printed
// through the word-wrapping writer, so each has to be plain UTF-8 prose
// the wrapper can break: no tabs, no control codes, no word longer than
// a screen line, and a proper end of sentence.
#include "characters/moviles_texts.hpp"
#include "world/object_texts.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace {

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when the
// bytes there are not a valid, shortest-form sequence.
std::size_t utf8_length(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    const unsigned char b0 = byte(pos);
    std::size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (pos + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// The letters the game's texts may use beyond ASCII: those of Spanish.
bool is_spanish_extra(char32_t cp) {
    static const std::u32string kExtra = U"áéíóúüñÁÉÍÓÚÜÑ¿¡";
    return kExtra.find(cp) != std::u32string::npos;
}

// Runs every check on one text; `min_len` and `max_len` are in letters.
void check_text(std::string_view text, std::size_t min_len,
                std::size_t max_len) {
    ASSERT_FALSE(text.empty());
    std::size_t letters = 0;
    std::size_t run = 0;
    std::size_t longest_run = 0;
    char32_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t len = utf8_length(text, pos, cp);
        ASSERT_NE(len, 0u) << "invalid UTF-8 at byte " << pos;
        ASSERT_NE(cp, U'\t') << "tab at byte " << pos;
        const bool printable_ascii = cp >= 0x20 && cp < 0x7F;
        ASSERT_TRUE(printable_ascii || cp == U'\n' || is_spanish_extra(cp))
            << "unexpected character U+" << std::hex
            << static_cast<unsigned long>(cp) << std::dec << " at byte "
            << pos;
        if (cp == U' ' || cp == U'\n') {
            run = 0;
        } else if (++run > longest_run) {
            longest_run = run;
        }
        ++letters;
        last = cp;
        pos += len;
    }
    EXPECT_LE(longest_run, 80u) << "a word too long to wrap";
    EXPECT_NE(std::u32string_view(U".!?\")").find(last),
              std::u32string_view::npos)
        << "does not end a sentence";
    EXPECT_GE(letters, min_len);
    EXPECT_LE(letters, max_len);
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
