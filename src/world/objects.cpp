#include "world/objects.hpp"

#include "world/state.hpp"

namespace tlv {

int objeto(int, std::string&) { return 0; }
void respuestas_defecto(int, std::string&) {}
void mostrar_inventario() {}
bool accesible(int obj) {
    u8 c = g.inventario[static_cast<std::size_t>(obj)];
    return c == EN_MOCHILA || c == VESTIDO || c == ARMA_ACTIVA || c == EN_LOCALIDAD + localidad();
}
void escenario(std::string_view) {}
void poner_mochila(int obj) {
    g.inventario[static_cast<std::size_t>(obj)] = EN_MOCHILA;
    g.ult_obj = static_cast<u8>(obj);
}
void comprobar_exceso_de_peso() {}
void mostrar_objetos_visibles(int) {}

}  // namespace tlv
