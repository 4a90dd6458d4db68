#pragma once
// The console drawn on the web page's terminal, which understands the
// escape sequences of an ANSI terminal: each time the game shows its screen
// only the cells that changed since the last time are sent, with the PC's
// own colours as true colours, and then the cursor's place and shape
// (steady: see web_screen.cpp).

#include <array>
#include <cstdint>
#include <string>

#include "platform/console.hpp"

namespace plat {

class PintorDeTerminal {
public:
    // Monochrome: the bright colours in bold and the coloured backgrounds
    // in reverse video, as on a terminal without colours.
    explicit PintorDeTerminal(bool monocromo) : monocromo_(monocromo) {}

    // What takes the terminal from what was last drawn to what the console
    // holds now; empty when nothing changed.  The first call (and the first
    // after olvidar) draws every cell.
    std::string cambios(const Console& c);

    // The terminal lost what it showed (it was cleared, or repainted from
    // scratch): the next call draws everything again.
    void olvidar() { todo_ = true; }

    // What the terminal is set to once, before the first call: no wrap at
    // the right margin (every run of cells is placed where it goes).
    static const char* preparacion();

private:
    void atributo(std::uint8_t attr, std::string& out);

    bool monocromo_;
    bool todo_ = true;
    std::array<Celda, COLUMNAS * FILAS> pintado_{};
    int cursor_col_ = 0, cursor_fila_ = 0;
    int forma_ = -1;
};

}  // namespace plat
