#include "locations/trata.hpp"

namespace tlv {

// The locations' own rules come region by region; until then no location
// claims a command.
int trata(int, std::string&, std::string&) { return 0; }

}  // namespace tlv
