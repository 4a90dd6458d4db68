/*
 * Converts between UTF-8 bytes and code points, and measures and wraps text by code point rather
 * than by byte. Length and wrapping both decode the whole text first, and wrapping encodes each
 * finished line again. The byte-at-a-time decoder applies the same validity checks but holds its
 * state between calls, and it drops bad input where the whole-text decoder puts U+FFFD.
 */
#include "platform/utf8.hpp"

namespace plat {

bool es_de_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::u32string decodificar(std::string_view s) {
    // Never more letters than bytes: the room is made once and written
    // through a pointer, as every text the game shows comes through here.
    std::u32string out(s.size(), U'\0');
    char32_t* o = out.data();
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            *o++ = c;
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else { *o++ = 0xFFFD; ++i; continue; }
        // The last byte of the sequence must lie inside the text. A text ending in 0xE2 0x82 gives
        // two U+FFFD, one for each byte.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            *o++ = 0xFFFD;
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses overlong forms, surrogates and values above 0x10FFFF, so that each character has
        // a single accepted spelling.
        if (!ok || (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *o++ = 0xFFFD;
            // Only the lead byte is consumed, so what follows is read afresh: 0xC3 0x41 gives
            // U+FFFD and then the letter A.
            ++i;
            continue;
        }
        *o++ = cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

void codificar(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string codificar(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) codificar(c, out);
    return out;
}

std::size_t longitud(std::string_view s) {
    return decodificar(s).size();
}

std::vector<std::string> partir_en_lineas(std::string_view s, std::size_t ancho) {
    std::vector<std::string> lineas;
    // With no width a line could never advance, and the loop below would not end.
    if (ancho == 0) return lineas;
    std::u32string t = decodificar(s);
    std::size_t p = 0;
    while (p < t.size()) {
        while (p < t.size() && t[p] == U' ') ++p;
        if (p >= t.size()) break;
        std::size_t fin = p + ancho;
        // The last blank within reach, the one right after the line included.
        std::size_t corte = t.size();
        if (fin < t.size()) {
            // With width 7, "uno dos tres" has a blank at 7, so the first line is "uno dos" and
            // the next starts at "tres". A blank found before p belongs to an earlier line, so the
            // word is cut at the full width.
            corte = t.rfind(U' ', fin);
            if (corte == std::u32string::npos || corte <= p) corte = fin;
        }
        std::u32string_view trozo = std::u32string_view(t).substr(p, corte - p);
        while (!trozo.empty() && trozo.back() == U' ') trozo.remove_suffix(1);
        lineas.push_back(codificar(trozo));
        p = corte;
    }
    return lineas;
}

char32_t Utf8PorBytes::byte(unsigned char b) {
    // For 0xC3 0xB1 the lead byte leaves cp_ at 3 and one byte due; this step makes it 0xF1.
    if (faltan_ > 0 && (b & 0xC0) == 0x80) {
        cp_ = (cp_ << 6) | (b & 0x3F);
        if (--faltan_ > 0) return 0;
        if (cp_ < minimo_ || cp_ > 0x10FFFF || (cp_ >= 0xD800 && cp_ <= 0xDFFF)) return 0;
        return cp_;
    }
    // Abandons any sequence this byte cut short before judging the byte as a new start.
    faltan_ = 0;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) {
        faltan_ = 1, cp_ = b & 0x1F, minimo_ = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        faltan_ = 2, cp_ = b & 0x0F, minimo_ = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        faltan_ = 3, cp_ = b & 0x07, minimo_ = 0x10000;
    }
    // Anything else (a stray continuation byte, 0xF8 and above) is dropped.
    return 0;
}

}  // namespace plat
