/*
 * Checks the table of stored place descriptions without playing the game. The list of places
 * without text is used twice: those entries must be empty, and the others from 1 to 75 must be
 * long enough, except 72, whose single line is compared whole. The last two tests skip empty
 * entries, so a text lost by mistake is caught only by the length check. They decode each text
 * first, because letters and widths are counted in code points.
 */
#include "world/location_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "support/prosa.hpp"

namespace {

// Places whose arrival is always told by the special arrival scenes.
constexpr std::array<int, 9> kSinTexto = {0, 5, 19, 31, 44, 59, 66, 69, 71};

bool sin_texto(int loc) {
  return std::find(kSinTexto.begin(), kSinTexto.end(), loc) != kSinTexto.end();
}

using tlv::prueba::cierra_frase;
using tlv::prueba::decodificar_estricto;
using tlv::prueba::letra_espanola;
using tlv::prueba::palabra_mas_larga;

TEST(LocationTexts, SpecialPlacesHaveNoStoredText) {
  // The list includes 0, which the loops starting at 1 do not reach.
  for (int loc : kSinTexto) {
    EXPECT_TRUE(tlv::descripcion[loc].empty()) << "localidad " << loc;
  }
}

TEST(LocationTexts, UnderwaterFightLineIsExact) {
  EXPECT_EQ(tlv::descripcion[72],
            "¡Glups! ¡Glups! Estás peleando bajo el agua.");
}

TEST(LocationTexts, EveryOtherPlaceIsDescribed) {
  for (int loc = 1; loc <= 75; ++loc) {
    if (sin_texto(loc) || loc == 72) continue;
    // A real paragraph, not a placeholder.
    EXPECT_GE(tlv::descripcion[loc].size(), 200u) << "localidad " << loc;
  }
}

TEST(LocationTexts, TextsAreCleanUtf8InTheGamesAlphabet) {
  for (int loc = 1; loc <= 75; ++loc) {
    const std::string_view t = tlv::descripcion[loc];
    if (t.empty()) continue;
    const auto cps = decodificar_estricto(t);
    // Stops the whole test at the first malformed text, since the loop below reads the decoded
    // value.
    ASSERT_TRUE(cps.has_value()) << "UTF-8 no válido en localidad " << loc;
    for (char32_t c : *cps) {
      if (c == U'\n') continue;
      const bool ascii_imprimible = c >= 0x20 && c < 0x7F;
      EXPECT_TRUE(ascii_imprimible || letra_espanola(c))
          << "carácter U+" << std::hex << static_cast<std::uint32_t>(c)
          << std::dec << " en localidad " << loc;
    }
    EXPECT_EQ(t.find('\t'), std::string_view::npos) << "localidad " << loc;
  }
}

TEST(LocationTexts, TextsWrapAndEndCleanly) {
  for (int loc = 1; loc <= 75; ++loc) {
    const std::string_view t = tlv::descripcion[loc];
    // front() and back() below need at least one character.
    if (t.empty()) continue;
    const auto cps = decodificar_estricto(t);
    ASSERT_TRUE(cps.has_value()) << "localidad " << loc;

    // The writer wraps at blanks on an 80-column screen.
    EXPECT_LE(palabra_mas_larga(*cps), 80u) << "localidad " << loc;

    // Paragraph breaks only between paragraphs, and no stray blanks
    // around them that would show as a ragged margin.
    EXPECT_NE(t.front(), '\n') << "localidad " << loc;
    EXPECT_NE(t.back(), '\n') << "localidad " << loc;
    // Paragraphs are parted by a single line break, so two in a row would show an empty row.
    EXPECT_EQ(t.find("\n\n"), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find(" \n"), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find("\n "), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find("  "), std::string_view::npos) << "localidad " << loc;
    EXPECT_NE(t.front(), ' ') << "localidad " << loc;
    EXPECT_NE(t.back(), ' ') << "localidad " << loc;

    // Each text is told as finished sentences.
    EXPECT_TRUE(cierra_frase(cps->back())) << "localidad " << loc;
  }
}

}  // namespace
