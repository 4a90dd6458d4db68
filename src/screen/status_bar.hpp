#pragma once
// The status bar on the top row: location name and the hero's numbers in
// one of nine styles and nine colour schemes.

namespace tlv {

void mostrar_barra_de_estado(int loc, int estilo, int color, int nivel, int experiencia, int pvida,
                             int pvida_max);
// The bar for the current state, as the turn loop and the prompt draw it.
void dibujar_barra_de_estado();

}  // namespace tlv
