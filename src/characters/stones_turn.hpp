#pragma once
// Brannok's move in the stones game at the inn, called by the characters'
// scheduler when his turn has come.

namespace tlv {

void brannok_juega_ustartanos();

}  // namespace tlv
