#include "characters/stones_turn.hpp"

namespace tlv {

// The stones game itself is not in the game yet: Brannok never gets to
// move.  The game's own module replaces this file.
void brannok_juega_ustartanos() {}

}  // namespace tlv
