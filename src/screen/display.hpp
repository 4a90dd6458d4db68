#pragma once
// Setting up the display at start-up and giving it back at the end.

namespace tlv {

// Clears the screen with 33 line feeds.
void borra_pantalla();
// Nonzero when an ANSI console driver is present.
int ansi_sys();
void cargar_fuente(int n);
void modo(int m);

}  // namespace tlv
