#pragma once
// The world's clock while the player types: the heartbeat the turn loop
// hands the line editor.  It lets the wanderers move, fights a combat
// round when one is due (with the status bar after it) and says when the
// next of these falls due, the stones opponent's move included.

#include "input/line_editor.hpp"

namespace tlv {

Latido latido_del_mundo();

// Milliseconds until the next scheduled event: just past the whole second
// it falls due in, and never less than until the next second begins.
int ms_hasta_el_proximo_latido();

}  // namespace tlv
