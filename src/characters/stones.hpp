#pragma once
// The stones game ("los ustortanos") that Brannok plays at the inn: the
// board and the count of stones left.  His own move is in stones_turn.hpp.

#include "world/flags.hpp"

namespace tlv {

// The stones on the table when a game starts.
inline constexpr int PIEDRAS_AL_EMPEZAR = c2::PIEDRAS_EN_LA_MESA;

// Draws the board with n stones on it: four rows of four in yellow, the
// stones (O) filling it from the top left and the places of the stones
// taken shaded at the end.  Straight to the screen, not to the transcript.
void mostrar_tablero(int n);
// Says in green how many stones are left, on the line the reply that
// follows goes on.
void mostrar_piedras(int n);

}  // namespace tlv
