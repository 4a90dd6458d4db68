#pragma once
// Setting up the display at start-up and giving it back at the end.
//
// A terminal has no loadable font and no video modes: the font loader is
// never run (a program found in the current directory could be anything),
// but the requests are kept, in their order, so that /F still means "no
// font"; a text mode is the full 80 x 25 screen in its standard state.

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The display switches of the command line, which the screens follow and
// a new run of the program repeats: the custom fonts (off with /F),
// monochrome (/M), the decorative effects (off with /P) and the status bar
// (off with /S).
struct Interruptores {
    std::uint8_t fuentes_activadas = 1;
    std::uint8_t monocromo = 0;
    std::uint8_t filigranas = 1;
    std::uint8_t no_status_line = 0;
};
extern Interruptores interruptores;

// Clears the screen with 33 line feeds.
void borra_pantalla();
// Nonzero when an ANSI console driver is present.
int ansi_sys();
// Asks for font set 1 (epigraph), 2 (title) or 3 (the game); nothing with /F.
void cargar_fuente(int n);
// Puts the screen in text mode m (3 colour, 7 monochrome): standard
// colours, normal cursor, screen cleared.  The farewell and the fatal
// error call it with 3 to leave a standard screen behind.
void modo(int m = 3);
// The first steps of the title sequence: the text mode that /M asks for,
// then the title font.
void inicio_de_pantalla();

// The switches the font loader would have been given so far ("/2", "/1",
// "/3"...), oldest first.
const std::vector<std::string>& fuentes_pedidas();

}  // namespace tlv
