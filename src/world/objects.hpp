#pragma once
// Objects as the world keeps them: where each can be reached, the
// inventory and the lists, the pronoun's target, the weight carried.  What
// the hero does with them is in story/objects_actions.hpp.

#include <string>
#include <string_view>

namespace tlv {

// Tells apart the keys, the coats and the flasks when no noun word matched
// exactly: the object number, 0 for none, or 100 once it has asked the
// player which one was meant.  The noun resolution calls it.
int intenta_identificar(std::string_view texto);
void mostrar_dinero();
void mostrar_inventario();
// "lo", "la", "los" or "las": the pronoun that stands for the object.
std::string pronombre_de_objeto(int obj);
// Carried, worn, wielded or lying where the player stands.
bool accesible(int obj);
// Before the hero's eyes: within reach, or shown by the place where he
// stands though not yet taken (inventario code 1).
bool a_la_vista(int obj);
// Remembers the words a location answered about, for a later pronoun.
void escenario(std::string_view texto);
// Hands the object to the player and makes it the pronoun's target.
void poner_mochila(int obj);
// Once per turn: too many heavy things in the backpack tire the hero.
void comprobar_exceso_de_peso();
// "Aquí hay ..." for the objects lying in a location.
void mostrar_objetos_visibles(int loc);

}  // namespace tlv
