#pragma once
// The status bar of the game in progress: the place, the score and the
// hero's numbers handed to the screen's bar.

namespace tlv {

// Draws the bar on row 2 and leaves the cursor on column 1 of row 25, so
// that the line break of the prompt scrolls it onto the top row.  Style 0
// draws nothing; the plain front end never shows a bar.
void mostrar_barra_de_estado(int loc, int estilo, int color, int nivel, int experiencia, int pvida,
                             int pvida_max);
// The bar for the current state, as the turn loop and the prompt draw it.
void dibujar_barra_de_estado();

}  // namespace tlv
