#pragma once
// The map over the prompt, handed to the line editor as the heartbeat is:
// F12 (or Alt-M, for terminals that keep F12 for themselves) opens it on
// the place the hero stands in, the arrows pan it a place at a time, and
// any other key gives the game back as it was.

#include "input/line_editor.hpp"

namespace tlv {

Vista vista_del_mapa();

}  // namespace tlv
