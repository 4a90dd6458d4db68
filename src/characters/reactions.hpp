#pragma once
// Characters reacting to objects lying on the floor.

namespace tlv {

void reacciona_objetos_suelo();

}  // namespace tlv
