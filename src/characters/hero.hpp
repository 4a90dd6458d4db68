#pragma once
// The hero's statistics: experience, levels, life, coins.

namespace tlv {

void recupera(int puntos_de_vida);
void inc_monedas(int n);
// 1 when the hero had enough coins and paid.
int dec_monedas(int n);
void gana_experiencia(int puntos);
void mostrar_info(int nivel, int experiencia, int pvida, int pvida_max, int hab_armas, int tactica);

}  // namespace tlv
