#include "world/location_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Places whose arrival is always told by the special arrival scenes.
constexpr std::array<int, 9> kSinTexto = {0, 5, 19, 31, 44, 59, 66, 69, 71};

bool sin_texto(int loc) {
  return std::find(kSinTexto.begin(), kSinTexto.end(), loc) != kSinTexto.end();
}

// Decodes UTF-8 strictly (no overlongs, no surrogates); nullopt when invalid.
std::optional<std::vector<char32_t>> decodificar(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      len = 1;
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + len > s.size()) return std::nullopt;
    for (int k = 1; k < len; ++k) {
      const auto c = static_cast<std::uint8_t>(s[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    const char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimo[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return std::nullopt;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The letters the game's texts may use beyond ASCII: they all exist in the
// console code page, so nothing is lost on the way to the screen.
bool letra_espanola(char32_t c) {
  static constexpr std::u32string_view permitidas =
      U"áéíóúüñÁÉÍÓÚÜÑ¿¡";
  return permitidas.find(c) != std::u32string_view::npos;
}

TEST(LocationTexts, SpecialPlacesHaveNoStoredText) {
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
    const auto cps = decodificar(t);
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
    if (t.empty()) continue;
    const auto cps = decodificar(t);
    ASSERT_TRUE(cps.has_value()) << "localidad " << loc;

    // The writer wraps at blanks on an 80-column screen: a longer word
    // would be cut in the middle.
    std::size_t palabra = 0;
    std::size_t maxima = 0;
    for (char32_t c : *cps) {
      palabra = (c == U' ' || c == U'\n') ? 0 : palabra + 1;
      maxima = std::max(maxima, palabra);
    }
    EXPECT_LE(maxima, 80u) << "localidad " << loc;

    // Paragraph breaks only between paragraphs, and no stray blanks
    // around them that would show as a ragged margin.
    EXPECT_NE(t.front(), '\n') << "localidad " << loc;
    EXPECT_NE(t.back(), '\n') << "localidad " << loc;
    EXPECT_EQ(t.find("\n\n"), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find(" \n"), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find("\n "), std::string_view::npos) << "localidad " << loc;
    EXPECT_EQ(t.find("  "), std::string_view::npos) << "localidad " << loc;
    EXPECT_NE(t.front(), ' ') << "localidad " << loc;
    EXPECT_NE(t.back(), ' ') << "localidad " << loc;

    // Each text is told as finished sentences.
    const char32_t fin = cps->back();
    EXPECT_TRUE(fin == U'.' || fin == U'!' || fin == U'?' || fin == U'"' ||
                fin == U')')
        << "localidad " << loc;
  }
}

}  // namespace
