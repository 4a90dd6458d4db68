#pragma once
// Fights in real time: a round every three seconds while the prompt waits.

#include <string_view>

namespace tlv {

void ini_combate(int i);
// One combat round against the character being fought.
void asalto();
// ATACAR: 1 when it answered.
int matar_movil(std::string_view texto);
void mensaje_muerte(int i);

}  // namespace tlv
