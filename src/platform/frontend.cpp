/*
 * Keeps pointers to the front end and clock given to instalar(), which must run first; both
 * objects must outlive every later use.
 */
#include "platform/frontend.hpp"

#include <cassert>

namespace plat {

namespace {
Frontend* g_frontend = nullptr;
Clock* g_clock = nullptr;
}  // namespace

void instalar(Frontend& f, Clock& c) {
    g_frontend = &f;
    g_clock = &c;
}

Frontend& frontend() {
    assert(g_frontend);
    return *g_frontend;
}
Console& pantalla() { return frontend().console(); }
Keyboard& teclado() { return frontend().keyboard(); }
Clock& reloj() {
    assert(g_clock);
    return *g_clock;
}

}  // namespace plat
