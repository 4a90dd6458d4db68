#include "world/movement.hpp"

#include "world/locations_table.hpp"

namespace tlv {

int norte(int loc) { return conexion[static_cast<std::size_t>(loc)].n; }
int sur(int loc) { return conexion[static_cast<std::size_t>(loc)].s; }
int este(int loc) { return conexion[static_cast<std::size_t>(loc)].e; }
int oeste(int loc) { return conexion[static_cast<std::size_t>(loc)].o; }
bool tiene_salida_nseo(int loc) { return norte(loc) || sur(loc) || este(loc) || oeste(loc); }
void mostrar_salidas(std::string_view) {}
void salidas_inaccesibles() {}

}  // namespace tlv
