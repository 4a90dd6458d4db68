#pragma once
// Objects: taking, dropping, examining, wearing, wielding, eating,
// drinking, using, burying and planting; the inventory and the lists.

#include <string>
#include <string_view>

namespace tlv {

// Object handler for an action: 1 when it has written the whole answer.
int objeto(int accion, std::string& texto);
void respuestas_defecto(int accion, std::string& texto);
void mostrar_inventario();
bool accesible(int obj);
void escenario(std::string_view texto);
void poner_mochila(int obj);
void comprobar_exceso_de_peso();
void mostrar_objetos_visibles(int loc);

}  // namespace tlv
