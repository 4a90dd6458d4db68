#pragma once
// Who answers a command: the specialised handlers, the meta commands, the
// location's own rules, movement, and last the default replies.

#include <string>

namespace tlv {

void despachar(int accion, std::string& texto);

}  // namespace tlv
