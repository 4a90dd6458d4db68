#pragma once
// Who answers a command: the specialised handlers, the meta commands, the
// location's own rules, movement, and last the default replies.

#include <string>

namespace tlv {

void despachar(int accion, std::string& texto);
// COGE TODO and DEJA TODO: each object lying here (or carried) goes through
// the whole dispatch as "coge <its name>" ("deja ..."), one after another
// in one turn, until one of them takes the hero elsewhere or starts a
// fight.
void despachar_a_todo(int accion);

}  // namespace tlv
