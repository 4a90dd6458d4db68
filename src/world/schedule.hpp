#pragma once
// When each wanderer moves next: the times kept in the characters' records
// (`pmov`), set for a new or loaded game and after every move.  Where they
// go is the characters' business.

#include "world/state.hpp"

namespace tlv {

// Schedules the first move of every living wanderer (new game, loaded
// game).
void inicializa_moviles();
// Next move of a wanderer: its period, give or take five seconds.
void actualizar_pmov(int i);

// Every time the game keeps on the calendar clock, that many seconds
// later (earlier when negative): the wanderers' next moves, the stones
// opponent's next move and, in a fight, the next round.  The game stood
// still meanwhile (a window too small to play in, Ctrl-Z), or it is a
// game kept from a while ago and put back now (DESHACER): nothing falls
// due sooner than it would have.
void aplazar_horarios(Estado& e, int segundos);
inline void aplazar_horarios(int segundos) { aplazar_horarios(g, segundos); }

}  // namespace tlv
