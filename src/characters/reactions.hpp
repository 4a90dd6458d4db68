#pragma once
// Characters reacting to objects lying on the floor, to gifts and to
// things they are shown; and the last meeting with Sator.

namespace tlv {

// Once a turn: the soldier picks up or kicks what lies where he stands.
void reacciona_objetos_suelo();
// Character i given object o: true when it reacted and said so.
bool reacciona_dar(int i, int o);
// Character i, who is here, shown object o: one line, always.
void reacciona_mostrar(int i, int o);
// The last meeting with Sator; the caller then ends the game in death.
void mostrar_desenlace_final_con_Sato();

}  // namespace tlv
