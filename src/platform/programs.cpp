#include "platform/programs.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/frontend.hpp"

namespace plat {

namespace {
bool g_prohibidos = false;
}

void prohibir_comandos() { g_prohibidos = true; }

int ejecutar_comando(const std::string& texto) {
    if (g_prohibidos) return -1;
    frontend().suspender();
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid == 0) {
        // When the game's input is a script, its lines are the game's: the
        // command (or the shell) gets no input of its own instead of
        // swallowing the lines that follow.
        if (!::isatty(STDIN_FILENO)) {
            int nulo = ::open("/dev/null", O_RDONLY);
            if (nulo >= 0) {
                ::dup2(nulo, STDIN_FILENO);
                ::close(nulo);
            }
        }
        if (texto.empty()) {
            const char* sh = std::getenv("SHELL");
            if (!sh || !*sh) sh = "/bin/sh";
            ::execl(sh, sh, static_cast<char*>(nullptr));
        } else {
            ::execl("/bin/sh", "sh", "-c", texto.c_str(), static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    int estado = -1;
    if (pid > 0) {
        int st = 0;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    // A shell is left by the player when done; a single command's output
    // would vanish at once under the game's screen.
    if (!texto.empty()) frontend().esperar_tras_comando();
    frontend().reanudar();
    return estado;
}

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
    frontend().suspender();
    ::execv(ruta, argv.data());
    frontend().reanudar();
}

}  // namespace plat
