#include "world/events.hpp"

namespace tlv {

// The special arrivals and timed events come with the regions; until then
// every location shows its stored description.
int localizaciones_especiales() { return 0; }
void eventos() {}

}  // namespace tlv
