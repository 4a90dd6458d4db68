#include "input/line_editor.hpp"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/recording.hpp"
#include "platform/utf8.hpp"
#include "screen/display.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

constexpr int COLUMNA_LINEA = 6;

std::array<std::string, LINEAS_HISTORIA> g_historia = [] {
    std::array<std::string, LINEAS_HISTORIA> h;
    h.fill("Talvino");
    return h;
}();

void mostrar_prompt(bool salto) {
    auto& con = plat::pantalla();
    if (salto) con.putch(U'\n');
    con.textcolor(color::ROJO_CLARO);
    con.textbackground(color::NEGRO);
    con.clreol();
    con.cputs("TLV:>");
}

// The last line finished, as it was typed.
std::string g_tal_cual;

void a_la_historia(const std::string& linea) {
    for (std::size_t i = LINEAS_HISTORIA - 1; i > 0; --i) g_historia[i] = g_historia[i - 1];
    g_historia[0] = linea;
}

// The line as the game keeps it: plain vowels, blanks for tabs.
std::u32string guardada(std::u32string linea) {
    for (char32_t& c : linea) c = caracter_guardado(c);
    return linea;
}

// Finishes the line typed (the characters as they came); `para_la_historia`
// is what the history keeps of it.
std::string terminar(std::u32string tecleada, const std::u32string* para_la_historia = nullptr) {
    std::u32string linea = guardada(tecleada);
    if (!linea.empty() && linea.back() == U' ') {
        linea.pop_back();
        tecleada.pop_back();
    }
    g_tal_cual = plat::codificar(tecleada);
    auto& con = plat::pantalla();
    con.set_cursor(plat::Cursor::normal);
    con.putch(U'\n');
    con.normvideo();
    con.clreol();
    std::string hecha = plat::codificar(linea);
    if (!para_la_historia)
        a_la_historia(hecha);
    else if (!para_la_historia->empty())
        a_la_historia(plat::codificar(guardada(*para_la_historia)));
    return hecha;
}

// The sleep between two keys without a heartbeat: nothing is waited for
// but the keys, and the clock is looked at now and then all the same.
constexpr int ESPERA_SIN_LATIDO_MS = 60000;

int espera(const Latido& latido) {
    if (!latido) return ESPERA_SIN_LATIDO_MS;
    const int ms = latido.ms_hasta_lo_proximo();
    return ms < 0 ? 0 : ms;
}

// A line read whole has nothing typed to move out of the way: a block
// written meanwhile goes where the output stands, and the prompt follows.
class LineaPlana final : public LineaEnEspera {
public:
    void apartar() override { plat::pantalla().cputs(" (...) "); }
    void retomar() override { mostrar_prompt(true); }
};

void prompt_tras_el_mundo() {
    auto& con = plat::pantalla();
    if (con.wherex() != 1) return;
    con.textcolor(color::ROJO_CLARO);
    con.cputs("TLV:>");
}

// A line longer than the prompt takes is not cut to fit and then obeyed:
// what the cut left could be another command altogether.
void rechazar_linea_larga(const std::u32string& tecleada, bool eco) {
    auto& con = plat::pantalla();
    if (eco) {
        con.cputs(plat::codificar(tecleada));
    } else {
        plat::frontend().linea_tecleada_en_terminal();
    }
    con.putch(U'\n');
    mensaje_sistema(formato("La línea es demasiado larga (caben %d caracteres): no se ha hecho nada.",
                            static_cast<int>(LARGO_LINEA)));
}

std::string editar_por_lineas(const Latido& latido) {
    auto& kb = plat::teclado();
    auto& con = plat::pantalla();
    // Here Ctrl-C is a line of its own: it asks whether to end the game.
    plat::CtrlCComoTecla ctrl_c(kb);
    LineaPlana linea_plana;
    // On a real clock the world does not wait for the line: what falls due
    // meanwhile is written as it happens, and the prompt again after it.
    // A replay keeps the recorded session's time the same way.
    const bool tiempo_real = latido && (!plat::reloj().virtual_() || kb.reproduce_el_tiempo());
    mostrar_prompt(true);
    for (;;) {
        if (tiempo_real)
            while (!kb.esperar(espera(latido))) {
                latido.atender(linea_plana);
                prompt_tras_el_mundo();
            }
        std::string leida = kb.leer_linea();
        plat::anotar_linea(leida);
        if (leida == plat::LINEA_CTRL_C) {
            // As at the terminal's prompt: the question of FIN, and no
            // line for the history.
            con.cputs("fin");
            const std::u32string nada;
            return terminar(U"fin", &nada);
        }
        // Control characters are keys of no letter, as at the terminal's
        // prompt: none reaches the line.
        std::u32string tecleada;
        for (char32_t c : plat::decodificar(leida))
            if (c == U'\t' || !plat::es_de_control(c)) tecleada.push_back(c);
        if (tecleada.size() > LARGO_LINEA || leida.size() >= plat::BYTES_POR_LINEA) {
            rechazar_linea_larga(tecleada, kb.eco_de_lineas());
            mostrar_prompt(true);
            continue;
        }
        if (kb.eco_de_lineas()) {
            for (char32_t c : tecleada) con.putch(c == U'\t' ? U' ' : c);
        } else {
            plat::frontend().linea_tecleada_en_terminal();
        }
        if (!guardada(tecleada).empty()) return terminar(tecleada);
        // An empty line stands for a second of waiting at the prompt.
        con.putch(U'\n');
        plat::reloj().avanzar(1000);
        if (latido) latido.atender(linea_plana);
        prompt_tras_el_mundo();
    }
}

// The whole screen as it stands, to be put back after a view over it.
struct PantallaGuardada {
    std::vector<plat::Celda> celdas;
    int x = 1, y = 1;
    std::uint8_t attr = plat::ATRIBUTO_NORMAL;
    plat::Cursor cursor = plat::Cursor::normal;
    bool operator==(const PantallaGuardada&) const = default;
};

PantallaGuardada guardar(const plat::Console& con) {
    return {con.gettext(1, 1, plat::COLUMNAS, plat::FILAS), con.wherex(), con.wherey(), con.attr(), con.cursor()};
}

void reponer(plat::Console& con, const PantallaGuardada& p) {
    con.puttext(1, 1, plat::COLUMNAS, plat::FILAS, p.celdas);
    con.gotoxy(p.x, p.y);
    con.textattr(p.attr);
    con.set_cursor(p.cursor);
}

// Where the choices of a second Tab end, so that they fit on one line.
constexpr int ANCHO_OPCIONES = plat::COLUMNAS - 1;

std::u32string prefijo_comun(const std::vector<std::u32string>& v) {
    std::u32string p = v.front();
    for (const auto& w : v) {
        std::size_t n = 0;
        while (n < p.size() && n < w.size() && p[n] == w[n]) ++n;
        p.resize(n);
    }
    return p;
}

class Editor final : public LineaEnEspera {
public:
    Editor(const Latido& latido, const Vista& vista, const Completador& completador,
           const OrdenDeTecla& orden_de_tecla)
        : con_(plat::pantalla()),
          latido_(latido),
          vista_(vista),
          completador_(completador),
          orden_de_tecla_(orden_de_tecla) {}

    std::string editar() {
        auto& kb = plat::teclado();
        // Here Ctrl-C is a key: it asks whether to end the game.
        plat::CtrlCComoTecla ctrl_c(kb);
        mostrar_prompt(true);
        con_.set_cursor(plat::Cursor::normal);
        for (;;) {
            plat::frontend().presentar();
            if (kb.esperar(espera(latido_))) {
                int k = kb.getch();
                bool hecha = false;
                const bool otro_tab = tab_anterior_;
                tab_anterior_ = false;
                if (k == '\t' && completador_) {
                    completar(otro_tab);
                } else if (k != 0) {
                    hecha = tecla(k);
                } else {
                    const int scan = kb.getch();
                    hecha = vista_ && vista_.abre(scan) ? mirar_vista() : tecla_extendida(scan);
                }
                if (hecha) return terminar(linea_, interrumpida_ ? &a_medias_ : nullptr);
            }
            if (latido_) latido_.atender(*this);
        }
    }

    // The round's mark follows the half-typed command, wherever the cursor
    // was inside it, so that none of the typed text is covered.
    void apartar() override {
        con_.gotoxy(COLUMNA_LINEA + static_cast<int>(linea_.size()), fila());
        con_.cputs(" (...) ");
    }
    void retomar() override {
        mostrar_prompt(true);
        con_.cputs(plat::codificar(guardada(linea_)));
        ir_a(cursor_);
    }

private:
    // The view over the prompt until a key closes it; true when that key
    // finishes the line (Ctrl-C, which closes the view and asks whether
    // to end the game, as it does at the prompt).
    bool mirar_vista() {
        auto& kb = plat::teclado();
        PantallaGuardada juego = guardar(con_);
        vista_.dibujar();
        for (;;) {
            plat::frontend().presentar();
            if (kb.esperar(espera(latido_))) {
                const int k = kb.getch();
                const bool extendida = k == 0;
                const int t = extendida ? kb.getch() : k;
                if (!extendida && t == plat::TECLA_CTRL_C) {
                    reponer(con_, juego);
                    return tecla(t);
                }
                if (!vista_.tecla(t, extendida)) {
                    reponer(con_, juego);
                    return false;
                }
            }
            // The world goes on on the game's own screen, behind the view.
            if (latido_) {
                reponer(con_, juego);
                latido_.atender(*this);
                PantallaGuardada ahora = guardar(con_);
                if (vista_.cierra_con_lo_nuevo && vista_.cierra_con_lo_nuevo() && !(ahora == juego)) return false;
                juego = std::move(ahora);
                vista_.dibujar();
            }
        }
    }

    // Tab: the word before the cursor completed as far as the words it may
    // become agree; when that takes it no further, a second Tab in a row
    // shows them all on the line above the prompt.
    void completar(bool otro_tab) {
        const auto separa = [](char32_t c) { return c == U' ' || c == U'\t' || c == U',' || c == U';'; };
        std::size_t inicio = cursor_, fin = cursor_;
        while (inicio > 0 && !separa(linea_[inicio - 1])) --inicio;
        while (fin < linea_.size() && !separa(linea_[fin])) ++fin;
        std::string principio;
        a_minusculas(plat::codificar(guardada(linea_.substr(inicio, cursor_ - inicio))), principio);
        std::vector<std::u32string> opciones;
        for (const std::string& w : completador_.palabras(plat::codificar(guardada(linea_.substr(0, inicio))), principio))
            opciones.push_back(plat::decodificar(w));
        if (opciones.empty()) return;
        std::u32string comun = prefijo_comun(opciones);
        if (opciones.size() == 1 && (fin == linea_.size() || !separa(linea_[fin]))) comun += U' ';
        if (comun.size() > cursor_ - inicio) {
            const std::size_t largo = linea_.size() - (fin - inicio) + comun.size();
            if (largo > LARGO_LINEA) return;
            linea_.replace(inicio, fin - inicio, comun);
            cursor_ = inicio + comun.size();
            redibujar();
            tab_anterior_ = opciones.size() > 1;
            return;
        }
        if (opciones.size() > 1 && otro_tab) mostrar_opciones(opciones);
        tab_anterior_ = true;
    }

    void mostrar_opciones(const std::vector<std::u32string>& opciones) {
        std::u32string lista;
        for (const auto& o : opciones) {
            const std::u32string mas = (lista.empty() ? U"" : U"  ") + o;
            if (lista.size() + mas.size() > ANCHO_OPCIONES) {
                lista += U" ...";
                break;
            }
            lista += mas;
        }
        con_.gotoxy(COLUMNA_LINEA + static_cast<int>(linea_.size()), fila());
        // The line breaks scroll the screen, the status bar with it: the
        // bar is put back on the top row, as when a round is written.
        const int y = fila();
        const auto barra = con_.gettext(1, 1, plat::COLUMNAS, 1);
        con_.putch(U'\n');
        con_.normvideo();
        con_.clreol();
        con_.cputs(plat::codificar(lista));
        mostrar_prompt(true);
        con_.cputs(plat::codificar(guardada(linea_)));
        if (!interruptores.no_status_line && fila() == y) {
            con_.cubrir_fila(1);
            con_.puttext(1, 1, plat::COLUMNAS, 1, barra);
        }
        ir_a(cursor_);
    }

    int fila() const { return con_.wherey(); }
    void ir_a(std::size_t pos) { con_.gotoxy(COLUMNA_LINEA + static_cast<int>(pos), fila()); }
    plat::Cursor forma() const { return insertar_ ? plat::Cursor::solido : plat::Cursor::normal; }

    // Shows a line that replaces the old one, the cursor after it.
    void mostrar_nueva(std::u32string nueva) {
        linea_ = std::move(nueva);
        cursor_ = linea_.size();
        ir_a(0);
        con_.textcolor(color::ROJO_CLARO);
        con_.clreol();
        con_.cputs(plat::codificar(guardada(linea_)));
    }

    // Shows the characters as the line stores them (plain vowels).
    void redibujar() {
        con_.set_cursor(plat::Cursor::oculto);
        ir_a(0);
        con_.textcolor(color::ROJO_CLARO);
        con_.clreol();
        con_.cputs(plat::codificar(guardada(linea_)));
        ir_a(cursor_);
        con_.set_cursor(forma());
    }

    // True when the line is finished.
    bool tecla_extendida(int scan) {
        using namespace plat::tecla;
        if (orden_de_tecla_)
            if (const std::string orden = orden_de_tecla_(scan); !orden.empty()) {
                mostrar_nueva(plat::decodificar(orden));
                return true;
            }
        if (scan >= F1 && scan <= F10) {
            std::u32string t = plat::decodificar(textos_teclas_funcion[static_cast<std::size_t>(scan - F1)]);
            bool ejecutar = !t.empty() && t.back() == U'\n';
            if (ejecutar) t.pop_back();
            mostrar_nueva(t);
            return ejecutar;
        }
        switch (scan) {
        case INICIO:
            cursor_ = 0;
            ir_a(cursor_);
            break;
        case FIN:
            cursor_ = linea_.size();
            ir_a(cursor_);
            break;
        case IZQUIERDA:
            if (cursor_ > 0) ir_a(--cursor_);
            break;
        case DERECHA:
            if (cursor_ < linea_.size()) ir_a(++cursor_);
            break;
        case ARRIBA:
            if (indice_ < LINEAS_HISTORIA) ++indice_;
            cargar_historia();
            break;
        case ABAJO:
            if (indice_ > 0) --indice_;
            cargar_historia();
            break;
        case INSERTAR:
            insertar_ = !insertar_;
            con_.set_cursor(forma());
            break;
        case SUPRIMIR:
            if (cursor_ < linea_.size()) {
                linea_.erase(cursor_, 1);
                redibujar();
            }
            break;
        default:
            break;
        }
        return false;
    }

    void cargar_historia() {
        mostrar_nueva(indice_ == 0 ? std::u32string{} : plat::decodificar(g_historia[indice_ - 1]));
    }

    bool tecla(int k) {
        switch (k) {
        case plat::tecla::RETURN:
            return !linea_.empty();
        case plat::tecla::BACKSPACE:
        case 127:
            if (cursor_ > 0) {
                linea_.erase(--cursor_, 1);
                if (cursor_ == linea_.size()) {
                    ir_a(cursor_);
                    con_.putch(U' ');
                    ir_a(cursor_);
                } else {
                    redibujar();
                }
            }
            return false;
        case plat::tecla::ESCAPE:
            linea_.clear();
            cursor_ = 0;
            redibujar();
            return false;
        case plat::TECLA_CTRL_C:
            // Breaking off at the prompt asks whether to end the game, as
            // the command FIN does, instead of killing it; the half-typed
            // line is kept in the history, where Up brings it back.
            a_medias_ = linea_;
            interrumpida_ = true;
            mostrar_nueva(U"fin");
            return true;
        default:
            break;
        }
        char32_t c = static_cast<char32_t>(k);
        if (c != U'\t' && plat::es_de_control(c)) return false;  // no letter to show
        if (linea_.size() >= LARGO_LINEA && (insertar_ || cursor_ == linea_.size())) return false;
        // The line holds the keys as typed; what the game reads of it, and
        // a redraw shows, is the line as it keeps it (guardada()).
        if (insertar_)
            linea_.insert(cursor_, 1, c);
        else if (cursor_ < linea_.size())
            linea_[cursor_] = c;
        else
            linea_.push_back(c);
        // The echo is the key as typed, so that in overwrite mode an
        // accented vowel keeps its accent on screen.
        con_.textcolor(color::ROJO_CLARO);
        con_.putch(c == U'\t' ? U' ' : c);
        ++cursor_;
        if (insertar_) redibujar();
        return false;
    }

    plat::Console& con_;
    const Latido& latido_;
    const Vista& vista_;
    const Completador& completador_;
    const OrdenDeTecla& orden_de_tecla_;
    std::u32string linea_;
    std::size_t cursor_ = 0;
    std::size_t indice_ = 0;
    bool insertar_ = false;
    bool interrumpida_ = false;
    bool tab_anterior_ = false;  // the last key was a Tab that found several words
    std::u32string a_medias_;
};

}  // namespace

const std::array<std::string, LINEAS_HISTORIA>& historia() { return g_historia; }

const std::string& linea_tal_cual() { return g_tal_cual; }

void reiniciar_historia() { g_historia.fill("Talvino"); }

Vista una_de(std::vector<Vista> vistas) {
    struct Varias {
        std::vector<Vista> vistas;
        const Vista* abierta = nullptr;
    };
    auto v = std::make_shared<Varias>();
    v->vistas = std::move(vistas);
    Vista una;
    una.abre = [v](int scan) {
        v->abierta = nullptr;
        for (const Vista& w : v->vistas)
            if (w && w.abre(scan)) {
                v->abierta = &w;
                return true;
            }
        return false;
    };
    una.dibujar = [v] { v->abierta->dibujar(); };
    una.tecla = [v](int t, bool extendida) { return v->abierta->tecla(t, extendida); };
    una.cierra_con_lo_nuevo = [v] {
        return v->abierta->cierra_con_lo_nuevo && v->abierta->cierra_con_lo_nuevo();
    };
    return una;
}

std::string editar_linea(const Latido& latido, const Vista& vista, const Completador& completador,
                         const OrdenDeTecla& orden_de_tecla) {
    if (plat::teclado().por_lineas()) return editar_por_lineas(latido);
    Editor e(latido, vista, completador, orden_de_tecla);
    std::string linea = e.editar();
    // The keys that made it are the editor's business: a replay reads the
    // line.
    plat::anotar_linea(linea);
    return linea;
}

}  // namespace tlv
