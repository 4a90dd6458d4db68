#pragma once
// The status bar on the top row: location name and the hero's numbers in
// one of nine styles and nine colour schemes, drawn from the values given.

#include <string>

namespace tlv {

// Draws the bar on row 2 and leaves the cursor on column 1 of row 25, so
// that the line break of the prompt scrolls it onto the top row, for
// points obtained p out of a possible t.  Style 0 draws nothing; the plain
// front end never shows a bar.  The bar of the game in progress is
// world/status_line.hpp's.
void pintar_barra_de_estado(int loc, int estilo, int color, int nivel, int experiencia, int pvida, int pvida_max,
                            int p, int t);

// The text of the bar in a style (above 8 counts as 9), for points
// obtained p out of a possible t.
std::string texto_barra_de_estado(int loc, int estilo, int nivel, int experiencia, int pvida, int pvida_max,
                                  int p, int t);

// Colour scheme of a colour index 0..8: text colour and background as
// shown (0..7).
struct EsquemaBarra {
    int texto;
    int fondo;
};
EsquemaBarra esquema_barra(int color);

}  // namespace tlv
