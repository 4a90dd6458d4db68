#include "characters/reactions.hpp"

namespace tlv {

void reacciona_objetos_suelo() {}

}  // namespace tlv
