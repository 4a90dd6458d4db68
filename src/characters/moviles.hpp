#pragma once
// The characters: wandering on their schedule, the presence listing, and
// examining or searching them.

#include <string_view>

namespace tlv {

void inicializa_moviles();
void actualizar_pmov(int i);
// The scheduler, called on every pass of the prompt's wait.
void movimientos();
void mover_movil(int i);
void obliga_a_mover_movil(int i);
void mostrar_moviles();
int ex_movil(std::string_view palabras);
int registra_movil(std::string_view palabras);
// Seconds until the next character is due to move (for the prompt's
// sleep); a large number when nobody is.
int segundos_hasta_proximo_movimiento();

}  // namespace tlv
