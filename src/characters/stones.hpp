#pragma once
// The stones game ("los ustortanos") that Brannok plays at the inn: the
// board and the count of stones left.  His own move is in stones_turn.hpp.

namespace tlv {

// Draws the board with n stones on it.
void mostrar_tablero(int n);
// Says how many stones are left.
void mostrar_piedras(int n);

}  // namespace tlv
