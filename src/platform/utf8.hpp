#pragma once
// UTF-8 is the encoding of every text in the game.  Screens, wrapping and
// field widths count characters, so the writers decode first.

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Decodes UTF-8; a malformed byte becomes U+FFFD, so no input can make a
// caller read past the end.
std::u32string decodificar(std::string_view s);
std::string codificar(std::u32string_view s);
void codificar(char32_t c, std::string& out);
// A character that is not text but drives a terminal or what reads the
// text: the C0 and C1 controls and DEL, the marks that turn the direction
// of what follows, and the separators that break a line where no line
// break is.  The line break and the tab are among them: the writers that
// keep them handle them first.
bool es_de_control(char32_t c);
// What is shown, or written to a file, where such a character stood.
inline constexpr char32_t MARCA_DE_CONTROL = U'\uFFFD';
// Number of characters (code points) in a UTF-8 text.
std::size_t longitud(std::string_view s);
// The text broken into lines of at most `ancho` characters, at blanks
// where it can be (a word longer than a line is cut).
std::vector<std::string> partir_en_lineas(std::string_view s, std::size_t ancho);

// Puts characters together from bytes that arrive one at a time, as keys
// do.  A byte that cannot stand where it does is dropped alone: a sequence
// it cuts short is dropped with it and the byte is taken afresh, so that
// the keys after a bad byte still arrive.
class Utf8PorBytes {
public:
    // The character this byte completes, or nothing (0) yet.
    char32_t byte(unsigned char b);
    // A sequence has begun and waits for more bytes.
    bool a_medias() const { return faltan_ > 0; }

private:
    char32_t cp_ = 0;
    char32_t minimo_ = 0;
    int faltan_ = 0;
};

}  // namespace plat
