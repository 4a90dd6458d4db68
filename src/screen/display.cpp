#include "screen/display.hpp"

#include "platform/frontend.hpp"

namespace tlv {

Interruptores interruptores;

namespace {
std::vector<std::string> g_fuentes;
}

void borra_pantalla() {
    // Plain output has no screen to clear; the blank lines would only be noise.
    if (plat::frontend().plano()) return;
    for (int i = 0; i < 33; ++i) plat::pantalla().putch(U'\n');
}

int ansi_sys() { return plat::frontend().driver_ansi() ? 1 : 0; }

void cargar_fuente(int n) {
    if (!interruptores.fuentes_activadas) return;
    std::string interruptor = "/";
    if (n >= 1 && n <= 3) interruptor.push_back(static_cast<char>('0' + n));
    // The loader itself is not run here: no terminal can take a font from
    // it, and running whatever file of that name sits in the current
    // directory would be running a stranger's program.
    g_fuentes.push_back(interruptor);
}

void modo(int) {
    // Both text modes are the same 80 x 25 screen here; monochrome is the
    // front end's business (it was told at start-up).
    auto& con = plat::pantalla();
    con.normvideo();
    con.clrscr();
    con.olvidar_lo_cubierto();
    con.set_cursor(plat::Cursor::normal);
}

void inicio_de_pantalla() {
    modo(interruptores.monocromo ? 7 : 3);
    cargar_fuente(2);
}

const std::vector<std::string>& fuentes_pedidas() { return g_fuentes; }

}  // namespace tlv
