// Programs in the browser: there is no shell to run a command in, and no
// executable to start again.

#include "platform/frontend.hpp"
#include "platform/programs.hpp"

namespace plat {

int ejecutar_comando(const std::string&) {
    // Where a command's output would have appeared.
    pantalla().cputs("La orden SISTEMA no está disponible en el navegador.\n");
    return -1;
}

// No command ever runs here.
void prohibir_comandos() {}

// Nothing to replace this run with: the end menu's new game is then played
// by the loop of games, in the same page.
void reejecutar(const std::vector<std::string>&) {}

}  // namespace plat
