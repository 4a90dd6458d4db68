// The rules of the forest and the tribe.
#include "locations/regions.hpp"

namespace tlv {

Cadena reglas_bosque(int) { return {}; }

}  // namespace tlv
