#pragma once
// Fights in real time: a round every three seconds while the prompt waits.

#include <string>
#include <string_view>

namespace tlv {

// Starts a fight: the character stands beside the hero and the first round
// comes four seconds later.
void ini_combate(int i);
// One combat round against the character being fought.
void asalto();
// ATACAR: 1 when it answered.
int matar_movil(std::string_view texto);
// What follows the death of the character fought, by case, and the
// experience it gives.
void mensaje_muerte(int i);

// The pieces of a round, also used by the tests.
//
// The wielded weapon's damage factor (bare hands and odd objects 0.2).
float factor_arma(int arma);
// A character's attack share of its weapon skill and the rest, its defence.
int ataque_movil(int i);
int defensa_movil(int i);
// The hero's shares by his skill and tactic (a percentage).
int ataque_jugador(int hab_armas, int tactica);
// Damage of a roll against an armour with a factor; at least 1.
int danio(int tirada, int armadura, float factor);
// Experience the death of a character gives.
int experiencia_por(int i);
// "El posadero", "Höltz"; "al posadero", "a Höltz".
std::string sujeto_movil(int i);
std::string objeto_movil(int i);

}  // namespace tlv
