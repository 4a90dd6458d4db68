#include "platform/terminal_caps.hpp"

#include <ncurses.h>
#include <term.h>
// ncurses defines these names as macros.
#undef lines
#undef columns

#include <cstdlib>
#include <cstring>
#include <string>

namespace plat {

namespace {

// A string capability without its padding ($<5>): no terminal of today
// needs the delays, and they are not for the screen.
std::string cadena(const char* nombre) {
    const char* s = tigetstr(const_cast<char*>(nombre));
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    std::string r;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* fin = std::strchr(p, '>');
            if (fin) {
                p = fin;
                continue;
            }
        }
        r += *p;
    }
    return r;
}

bool bandera(const char* nombre) { return tigetflag(const_cast<char*>(nombre)) > 0; }

std::string con_parametros(const std::string& cap, int a, int b = 0) {
    const char* r = tiparm(cap.c_str(), a, b);
    return r ? std::string(r) : std::string();
}

// The old setf/setb number their colours blue first; the game's colour
// numbers are those of setaf/setab.
int para_setf(int color) { return (color & ~7) | (color & 1) << 2 | (color & 2) | (color & 4) >> 2; }

// tmux clears with the background colour in force, though the entries it
// gives its windows (tmux-256color, screen) do not say so.
bool dentro_de_tmux() {
    const char* tmux = std::getenv("TMUX");
    const char* term = std::getenv("TERM");
    return (tmux != nullptr && *tmux != '\0') || (term != nullptr && std::strncmp(term, "tmux", 4) == 0);
}

}  // namespace

Capacidades capacidades_del_terminal() {
    Capacidades c;
    const std::string cup = cadena("cup");
    const std::string hpa = cadena("hpa");
    const std::string csr = cadena("csr");
    c.ir_a = [cup](int fila, int columna) { return con_parametros(cup, fila, columna); };
    if (!hpa.empty()) c.ir_a_columna = [hpa](int columna) { return con_parametros(hpa, columna); };
    if (!csr.empty()) c.region = [csr](int arriba, int abajo) { return con_parametros(csr, arriba, abajo); };
    if (std::string setaf = cadena("setaf"); !setaf.empty()) {
        c.color_texto = [setaf](int color) { return con_parametros(setaf, color); };
    } else if (std::string setf = cadena("setf"); !setf.empty()) {
        c.color_texto = [setf](int color) { return con_parametros(setf, para_setf(color)); };
    }
    if (std::string setab = cadena("setab"); !setab.empty()) {
        c.color_fondo = [setab](int color) { return con_parametros(setab, color); };
    } else if (std::string setb = cadena("setb"); !setb.empty()) {
        c.color_fondo = [setb](int color) { return con_parametros(setb, para_setf(color)); };
    }
    c.normal = cadena("sgr0");
    c.negrita = cadena("bold");
    c.parpadeo = cadena("blink");
    c.inverso = cadena("rev");
    c.borrar_pantalla = cadena("clear");
    c.borrar_linea = cadena("el");
    c.subir_texto = cadena("ind");
    c.borra_con_fondo = bandera("bce") || dentro_de_tmux();
    c.esquina_segura = !bandera("am") || bandera("xenl");
    return c;
}

}  // namespace plat
