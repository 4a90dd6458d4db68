#include "characters/speech.hpp"

namespace tlv {

// The characters' own speech comes next; until then nobody speaks unasked.
void conversacion(int, int) {}

}  // namespace tlv
