#include "characters/moviles.hpp"

namespace tlv {

void inicializa_moviles() {}
void actualizar_pmov(int) {}
void movimientos() {}
void mover_movil(int) {}
void obliga_a_mover_movil(int) {}
void mostrar_moviles() {}
int ex_movil(std::string_view) { return 0; }
int registra_movil(std::string_view) { return 0; }
int segundos_hasta_proximo_movimiento() { return 1000000; }

}  // namespace tlv
