#pragma once
// Arrival scenes of special locations and the events of every turn.

namespace tlv {

// 1 when it has written the arrival text itself.
int localizaciones_especiales();
void eventos();

}  // namespace tlv
