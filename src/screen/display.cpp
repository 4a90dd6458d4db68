#include "screen/display.hpp"

#include "platform/frontend.hpp"

namespace tlv {

void borra_pantalla() {
    // Plain output has no screen to clear; the blank lines would only be noise.
    if (plat::frontend().plano()) return;
    for (int i = 0; i < 33; ++i) plat::pantalla().putch(U'\n');
}
int ansi_sys() { return plat::frontend().driver_ansi() ? 1 : 0; }
void cargar_fuente(int) {}
void modo(int) {}

}  // namespace tlv
