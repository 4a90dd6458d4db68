#pragma once
// Brannok's move in the stones game at the inn: he answers the hero's move
// on his own, some seconds later, while the prompt waits.

#include <cstdint>

namespace tlv {

// Seconds Brannok takes over his move after the hero's, and over his
// opening move when he starts.
inline constexpr int ESPERA_BRANNOK = 4;
inline constexpr int ESPERA_APERTURA = 2;

// Brannok's move, called by the characters' scheduler when his turn has
// come; slipped in above the half-typed command.
void brannok_juega_ustartanos();

// A game starts at the table with sixteen stones: Brannok opens it a
// moment later, or the hero has the first move.
void empezar_ustortanos(bool empieza_brannok);

// The hero has moved: Brannok answers ESPERA_BRANNOK seconds from now.
void pasar_turno_a_brannok();

// Seconds from clock time t until Brannok's move is due (0: due now), or
// -1 when no game is running with Brannok to move.
int segundos_hasta_brannok(std::int32_t t);

}  // namespace tlv
