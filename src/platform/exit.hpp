#pragma once
// Leaving the program, and playing again.  The game ends from deep inside
// a command or a wait (FIN, the end menu, a fatal error, Ctrl-C, a
// signal); it unwinds to main with one of these, so that every way out
// gives the terminal back the same way, and a new game started from the
// end menu is played from the top of the stack instead of inside the old.

#include <csignal>
#include <string>
#include <vector>

namespace plat {

// The exit statuses.
inline constexpr int SALIDA_NORMAL = 0;         // FIN confirmed, or the input ended
inline constexpr int SALIDA_MENU_FINAL = 1;     // "Volver al DOS" at the end of the game
inline constexpr int SALIDA_USO = 2;            // a command line that cannot be used
inline constexpr int SALIDA_SIN_TERMINAL = 3;   // a terminal the game cannot be drawn on
// The game ended as with 0 or 1, but a transcript or the recording could
// not be written whole.
inline constexpr int SALIDA_ESCRITURA = 4;
inline constexpr int SALIDA_FATAL = 255;        // the fatal error, a refused start, a failed restart
// After a signal: 128 + its number, as a shell reports a program it ended.
constexpr int salida_por_senal(int senal) { return 128 + senal; }
// Ctrl-C away from the prompt, as if it had been SIGINT.
inline constexpr int SALIDA_CTRL_C = 130;
// The session was cut off (SIGHUP, SIGTERM, the terminal gone): the game
// in play is worth keeping.
constexpr bool es_corte(int estado) {
    return estado == salida_por_senal(SIGHUP) || estado == salida_por_senal(SIGTERM);
}

struct SalidaDelPrograma {
    int estado;
};

// Leaves the program with the status (main closes what is open).
[[noreturn]] inline void salir(int estado) { throw SalidaDelPrograma{estado}; }

// A new game in this process: main resets the game and plays again with
// these arguments (those of a new run of the program, without its name).
struct NuevaPartida {
    std::vector<std::string> argumentos;
};

}  // namespace plat
