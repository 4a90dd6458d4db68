#include "characters/hero.hpp"

namespace tlv {

void recupera(int) {}
void inc_monedas(int) {}
int dec_monedas(int) { return 0; }
void gana_experiencia(int) {}
void mostrar_info(int, int, int, int, int, int) {}

}  // namespace tlv
