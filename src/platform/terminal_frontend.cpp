#include "platform/terminal_frontend.hpp"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncurses.h>
// ncurses defines these names as macros; the keyboard has methods of its own.
#undef getch
#undef kbhit
#include <signal.h>

#include <clocale>
#include <csignal>
#include <deque>

namespace plat {

namespace {

volatile std::sig_atomic_t g_senal = 0;

void al_recibir_senal(int s) { g_senal = s; }

// PC colour number to curses colour number.
constexpr short CURSES_DE_PC[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class TerminalKeyboard;

class TerminalFrontend final : public Frontend {
public:
    TerminalFrontend(bool monocromo, Clock& reloj);
    ~TerminalFrontend() override { terminar(); }
    Keyboard& keyboard() override;
    void presentar() override;
    void suspender() override;
    void reanudar() override;
    void terminar() override;
    bool iniciar(std::string& error);

    // Reads one key from curses within the time; false if none came.
    bool leer(int milisegundos);
    std::deque<int> cola;

private:
    void pintar_todo();
    bool monocromo_;
    bool activo_ = false;
    bool colores16_ = false;
    std::uint64_t version_pintada_ = ~0ull;
    std::unique_ptr<TerminalKeyboard> teclado_;
};

class TerminalKeyboard final : public Keyboard {
public:
    explicit TerminalKeyboard(TerminalFrontend& t) : t_(t) {}
    bool kbhit() override {
        if (t_.cola.empty()) t_.leer(0);
        return !t_.cola.empty();
    }
    int getch() override {
        while (t_.cola.empty()) t_.leer(1000);
        int k = t_.cola.front();
        t_.cola.pop_front();
        return k;
    }
    bool esperar(int ms) override {
        if (t_.cola.empty()) t_.leer(ms);
        return !t_.cola.empty();
    }

private:
    TerminalFrontend& t_;
};

TerminalFrontend::TerminalFrontend(bool monocromo, Clock&) : monocromo_(monocromo) {
    teclado_ = std::make_unique<TerminalKeyboard>(*this);
}

Keyboard& TerminalFrontend::keyboard() { return *teclado_; }

bool TerminalFrontend::iniciar(std::string& error) {
    std::setlocale(LC_ALL, "");
    if (!initscr()) {
        error = "no se puede usar el terminal";
        return false;
    }
    activo_ = true;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (!monocromo_ && has_colors()) {
        start_color();
        colores16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
        for (int fg = 0; fg < 16; ++fg)
            for (int bg = 0; bg < 8; ++bg) {
                short cf = static_cast<short>(CURSES_DE_PC[fg & 7] + ((colores16_ && fg >= 8) ? 8 : 0));
                init_pair(static_cast<short>(1 + fg * 8 + bg), cf, CURSES_DE_PC[bg]);
            }
    }
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    return true;
}

void TerminalFrontend::pintar_todo() {
    for (int r = 1; r <= FILAS; ++r)
        for (int c = 1; c <= COLUMNAS; ++c) {
            const Celda& cel = console_.celda(c, r);
            int fg = cel.attr & 0x0F, bg = (cel.attr >> 4) & 0x07;
            attr_t a = A_NORMAL;
            short par = 0;
            if (monocromo_ || !has_colors()) {
                if (fg >= 8) a |= A_BOLD;
                if (bg != 0) a |= A_REVERSE;
            } else {
                par = static_cast<short>(1 + fg * 8 + bg);
                if (!colores16_ && fg >= 8) a |= A_BOLD;
            }
            if (cel.attr & 0x80) a |= A_BLINK;
            wchar_t w[2] = {static_cast<wchar_t>(cel.ch), L'\0'};
            cchar_t cc;
            setcchar(&cc, w, a, par, nullptr);
            mvadd_wch(r - 1, c - 1, &cc);
        }
    int x = console_.wherex(), y = console_.wherey();
    move(y - 1, x - 1);
    switch (console_.cursor()) {
    case Cursor::oculto: curs_set(0); break;
    case Cursor::normal: curs_set(1); break;
    case Cursor::solido: curs_set(2); break;
    }
}

void TerminalFrontend::presentar() {
    if (!activo_) return;
    if (console_.version() != version_pintada_) {
        pintar_todo();
        version_pintada_ = console_.version();
    }
    refresh();
}

bool TerminalFrontend::leer(int ms) {
    presentar();
    if (g_senal) throw FinDeEntrada();
    timeout(ms);
    wint_t w = 0;
    int r = get_wch(&w);
    if (g_senal) throw FinDeEntrada();
    if (r == ERR) return false;
    if (r == KEY_CODE_YES) {
        int scan = 0;
        switch (w) {
        case KEY_UP: scan = tecla::ARRIBA; break;
        case KEY_DOWN: scan = tecla::ABAJO; break;
        case KEY_LEFT: scan = tecla::IZQUIERDA; break;
        case KEY_RIGHT: scan = tecla::DERECHA; break;
        case KEY_HOME: scan = tecla::INICIO; break;
        case KEY_END: scan = tecla::FIN; break;
        case KEY_PPAGE: scan = tecla::REPAG; break;
        case KEY_NPAGE: scan = tecla::AVPAG; break;
        case KEY_IC: scan = tecla::INSERTAR; break;
        case KEY_DC: scan = tecla::SUPRIMIR; break;
        case KEY_BACKSPACE: cola.push_back(8); return true;
        case KEY_ENTER: cola.push_back(13); return true;
        case KEY_RESIZE: version_pintada_ = ~0ull; clear(); return false;
        default:
            if (w >= KEY_F(1) && w <= KEY_F(10)) scan = tecla::F1 + static_cast<int>(w - KEY_F(1));
            break;
        }
        if (scan) {
            cola.push_back(0);
            cola.push_back(scan);
            return true;
        }
        return false;
    }
    if (w == 3) throw FinDeEntrada();  // Ctrl-C
    if (w == '\n' || w == '\r') w = 13;
    if (w == 127) w = 8;
    cola.push_back(static_cast<int>(w));
    return true;
}

void TerminalFrontend::suspender() {
    if (activo_) def_prog_mode(), endwin();
}

void TerminalFrontend::reanudar() {
    if (activo_) {
        reset_prog_mode();
        version_pintada_ = ~0ull;
        presentar();
    }
}

void TerminalFrontend::terminar() {
    if (!activo_) return;
    activo_ = false;
    curs_set(1);
    endwin();
}

}  // namespace

std::unique_ptr<Frontend> crear_terminal(bool monocromo, Clock& reloj, std::string& error) {
    auto t = std::make_unique<TerminalFrontend>(monocromo, reloj);
    if (!t->iniciar(error)) return nullptr;
    return t;
}

}  // namespace plat
