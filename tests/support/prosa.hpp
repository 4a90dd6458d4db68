#pragma once
// The game's texts read as prose: strict UTF-8, the letters they may use,
// words the writer can wrap at 80 columns and sentences that end.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv::prueba {

// The code points of a text in strict UTF-8 (shortest forms only, no
// surrogates); nothing when it is not.
inline std::optional<std::u32string> decodificar_estricto(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        std::size_t len = 0;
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
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<std::uint8_t>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        constexpr char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimo[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The letters the game's texts may use beyond ASCII: they all exist in the
// console code page, so nothing is lost on the way to the screen.
inline bool letra_espanola(char32_t c) {
    constexpr std::u32string_view permitidas = U"áéíóúüñÁÉÍÓÚÜÑ¿¡";
    return permitidas.find(c) != std::u32string_view::npos;
}

// The longest run of letters without a blank or a line break: the writer
// wraps at blanks, so a word longer than a row would be cut in the middle.
inline std::size_t palabra_mas_larga(std::u32string_view t) {
    std::size_t palabra = 0, maxima = 0;
    for (char32_t c : t) {
        palabra = (c == U' ' || c == U'\n') ? 0 : palabra + 1;
        maxima = std::max(maxima, palabra);
    }
    return maxima;
}

// A text told as finished sentences ends with one of these.
inline bool cierra_frase(char32_t c) { return std::u32string_view(U".!?\")").find(c) != std::u32string_view::npos; }

}  // namespace tlv::prueba
