#include "characters/reactions.hpp"

namespace tlv {

// The characters' reactions come with their conversations; until then
// nobody reacts and a gift is refused.
void reacciona_objetos_suelo() {}
bool reacciona_dar(int, int) { return false; }
void mostrar_desenlace_final_con_Sato() {}

}  // namespace tlv
