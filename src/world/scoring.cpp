#include "world/scoring.hpp"

namespace tlv {

void puntuar(int) {}
int puntos_aventura() { return 0; }
void mostrar_puntos_aventura() {}
void mostrar_incremento_de_puntos(int) {}

}  // namespace tlv
