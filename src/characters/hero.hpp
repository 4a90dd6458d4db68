#pragma once
// The hero's statistics: experience, levels, life, weapon skill, defence
// and coins.  All of them are bytes of `jugador`; the operations do byte
// arithmetic and leave the range checks to their callers (combat caps the
// damage, the shops look at the purse first).

namespace tlv {

// Heals by n, but never above the maximum; says "[Te sientes mejor]" when
// anything was healed.
void recupera(int puntos_de_vida);
// Takes life points away silently; the caller has capped n already.
void restar_pvida(int n);
void inc_monedas(int n);
// Pays n coins: 1 when the hero had enough and paid, 0 (nothing changes)
// when he had not.
int dec_monedas(int n);
void mejora_hab_armas(int n);
void empeora_hab_armas(int n);
void mejora_def_adicional(int n);
void empeora_def_adicional(int n);
// Adds experience, says so, and gives at most one level.
void gana_experiencia(int puntos);
void comprobar_subida_de_nivel();
// The INFO screen.
void mostrar_info(int nivel, int experiencia, int pvida, int pvida_max, int hab_armas, int tactica);

}  // namespace tlv
