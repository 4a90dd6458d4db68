#include "characters/combat.hpp"

namespace tlv {

void ini_combate(int) {}
void asalto() {}
int matar_movil(std::string_view) { return 0; }
void mensaje_muerte(int) {}

}  // namespace tlv
