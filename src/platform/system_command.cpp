// SISTEMA on this machine: the player's text handed to the shell.  Only the
// game itself is linked with this file; the tests and the fuzz targets are
// linked with a stand-in that runs nothing, whatever the text, and the web
// build with web_programs.cpp.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/frontend.hpp"
#include "platform/programs.hpp"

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
        // A closed pipe ends the player's commands as it ends any other:
        // that the game itself takes it as an error to read is its own.
        std::signal(SIGPIPE, SIG_DFL);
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

}  // namespace plat
