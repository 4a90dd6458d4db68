#include "platform/programs.hpp"

#include <unistd.h>

#include <csignal>

#include "platform/frontend.hpp"

namespace plat {

// SISTEMA's ejecutar_comando() and prohibir_comandos() are in
// system_command.cpp, which only the game itself is linked with.

void reejecutar(const std::vector<std::string>& argumentos) {
    char ruta[4096];
    ssize_t n = ::readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (n <= 0) return;
    ruta[n] = '\0';
    std::vector<char*> argv;
    std::string nombre = "talvino";
    argv.push_back(nombre.data());
    std::vector<std::string> copia = argumentos;
    for (auto& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The terminal goes back to its normal state for the new run; if the
    // run cannot start, the game takes the terminal again and goes on.
    // The new run sets its own signals up: an ignored one would stay so.
    frontend().suspender();
    struct sigaction por_defecto {}, antes {};
    por_defecto.sa_handler = SIG_DFL;
    sigemptyset(&por_defecto.sa_mask);
    ::sigaction(SIGPIPE, &por_defecto, &antes);
    ::execv(ruta, argv.data());
    ::sigaction(SIGPIPE, &antes, nullptr);
    frontend().reanudar();
}

}  // namespace plat
