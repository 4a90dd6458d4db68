/*
 * Remembers a 0 handed out, so that a scan code of 3 isn't Ctrl-C.
 */
#include "platform/keyboard.hpp"

#include "platform/exit.hpp"

namespace plat {

int Keyboard::entregar(int k) {
    const bool scan = tras_cero_;
    tras_cero_ = !scan && k == 0;
    if (!scan && k == TECLA_CTRL_C && !ctrl_c_como_tecla_) salir(SALIDA_CTRL_C);
    return k;
}

}  // namespace plat
