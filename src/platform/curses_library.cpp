/*
 * Loads ncurses at run time and fills a table of pointers to its functions and variables.
 * abrir_curses must succeed before curses() hands out that table; on failure it leaves a message
 * for the player.
 */
#include "platform/curses_library.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace plat {

namespace {

Curses g_curses;
bool g_abierta = false;

}  // namespace

bool abrir_curses(std::string& error) {
    if (g_abierta) return true;
    // The wide library first, as the game is built against; its terminal
    // descriptions (libtinfo) come with it.
    void* biblioteca = nullptr;
    // The first name that opens is the one used; a symbol missing from it does not lead to the
    // next.
    for (const char* nombre : {"libncursesw.so.6", "libncursesw.so", "libncurses.so.6", "libncurses.so"}) {
        biblioteca = ::dlopen(nombre, RTLD_NOW | RTLD_LOCAL);
        if (biblioteca) break;
    }
    if (!biblioteca) {
        error = "no se encuentra la biblioteca ncurses (instala libncursesw6, o juega con --plain)";
        return false;
    }
    // Filled as a local copy, so a failed search leaves the shared table untouched and a later
    // call can try again.
    Curses c;
    bool completa = true;
    std::string falta;
// Looks up one symbol by its own name and remembers only the first one missing.
#define TLV_BUSCAR(nombre)                                                                       \
    c.nombre = reinterpret_cast<decltype(c.nombre)>(::dlsym(biblioteca, #nombre));               \
    if (!c.nombre && completa) {                                                                 \
        completa = false;                                                                        \
        falta = #nombre;                                                                         \
    }
    TLV_FUNCIONES_DE_CURSES(TLV_BUSCAR)
    TLV_VARIABLES_DE_CURSES(TLV_BUSCAR)
#undef TLV_BUSCAR
    if (!completa) {
        ::dlclose(biblioteca);
        error = "la biblioteca ncurses de esta máquina no tiene " + falta + " (juega con --plain)";
        return false;
    }
    // The library stays open from here on, since these pointers lead into it.
    g_curses = c;
    g_abierta = true;
    return true;
}

const Curses& curses() {
    if (!g_abierta) std::abort();
    return g_curses;
}

}  // namespace plat
