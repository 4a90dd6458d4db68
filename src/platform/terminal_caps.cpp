#include "platform/terminal_caps.hpp"

#include "platform/curses_library.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace plat {

namespace {

// A string capability without its padding ($<5>): no terminal of today
// needs the delays, and they are not for the screen.
std::string cadena(const char* nombre) {
    const char* s = curses().tigetstr(const_cast<char*>(nombre));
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

bool bandera(const char* nombre) { return curses().tigetflag(const_cast<char*>(nombre)) > 0; }

std::string con_parametros(const std::string& cap, int a, int b = 0) {
    const char* r = curses().tiparm(cap.c_str(), a, b);
    return r ? std::string(r) : std::string();
}

// A control string with parameters, each of its values worked out once:
// tiparm interprets the capability afresh every time, and the painter asks
// for the same few moves and colours again and again.
std::function<std::string(int, int)> recordando(std::string cap) {
    auto hechas = std::make_shared<std::unordered_map<std::uint64_t, std::string>>();
    return [cap = std::move(cap), hechas](int a, int b) {
        const std::uint64_t clave = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
                                    static_cast<std::uint32_t>(b);
        auto [it, nueva] = hechas->try_emplace(clave);
        if (nueva) it->second = con_parametros(cap, a, b);
        return it->second;
    };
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
    c.ir_a = recordando(cup);
    if (!hpa.empty()) c.ir_a_columna = [f = recordando(hpa)](int columna) { return f(columna, 0); };
    if (!csr.empty()) c.region = recordando(csr);
    if (std::string setaf = cadena("setaf"); !setaf.empty()) {
        c.color_texto = [f = recordando(setaf)](int color) { return f(color, 0); };
    } else if (std::string setf = cadena("setf"); !setf.empty()) {
        c.color_texto = [f = recordando(setf)](int color) { return f(para_setf(color), 0); };
    }
    if (std::string setab = cadena("setab"); !setab.empty()) {
        c.color_fondo = [f = recordando(setab)](int color) { return f(color, 0); };
    } else if (std::string setb = cadena("setb"); !setb.empty()) {
        c.color_fondo = [f = recordando(setb)](int color) { return f(para_setf(color), 0); };
    }
    c.normal = cadena("sgr0");
    c.negrita = cadena("bold");
    c.parpadeo = cadena("blink");
    c.inverso = cadena("rev");
    c.borrar_pantalla = cadena("clear");
    c.borrar_linea = cadena("el");
    c.subir_texto = cadena("ind");
    if (std::string indn = cadena("indn"); !indn.empty())
        c.subir_filas = [f = recordando(indn)](int filas) { return f(filas, 0); };
    c.borra_con_fondo = bandera("bce") || dentro_de_tmux();
    c.esquina_segura = !bandera("am") || bandera("xenl");
    return c;
}

}  // namespace plat
