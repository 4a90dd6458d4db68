#pragma once
// Characters reacting to objects lying on the floor and to gifts.

namespace tlv {

void reacciona_objetos_suelo();
// Character i given object o: true when it reacted and said so.
bool reacciona_dar(int i, int o);
// The last meeting with Sator; the caller then ends the game in death.
void mostrar_desenlace_final_con_Sato();

}  // namespace tlv
