#pragma once
// Points of adventure: awarding events once, the rank and announcements.

namespace tlv {

void puntuar(int evento);
int puntos_aventura();
void mostrar_puntos_aventura();
void mostrar_incremento_de_puntos(int puntos);

}  // namespace tlv
