#pragma once
// When each wanderer moves next: the times kept in the characters' records
// (`pmov`), set for a new or loaded game and after every move.  Where they
// go is the characters' business.

namespace tlv {

// Schedules the first move of every living wanderer (new game, loaded
// game).
void inicializa_moviles();
// Next move of a wanderer: its period, give or take five seconds.
void actualizar_pmov(int i);

}  // namespace tlv
