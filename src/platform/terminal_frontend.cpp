#include "platform/terminal_frontend.hpp"

#include "platform/exit.hpp"
#include "platform/palette.hpp"
#include "platform/terminal_caps.hpp"
#include "platform/terminal_keys.hpp"
#include "platform/terminal_painter.hpp"
#include "platform/utf8.hpp"

#include "platform/curses_library.hpp"
// ncurses defines these names as macros; the keyboard has methods of its own.
#undef getch
#undef kbhit
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <cwchar>
#include <deque>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Signals only leave a mark and a byte in the pipe; the wait for keys sees
// the byte, wakes up and acts on the marks outside the handler.
volatile std::sig_atomic_t g_fin = 0;       // SIGTERM or SIGHUP: its number
volatile std::sig_atomic_t g_interrupcion = 0;  // SIGINT
volatile std::sig_atomic_t g_ventana = 0;   // SIGWINCH
volatile std::sig_atomic_t g_parada = 0;    // SIGTSTP (Ctrl-Z marks it too)
volatile std::sig_atomic_t g_continuado = 0;  // SIGCONT
int g_tubo[2] = {-1, -1};

void al_recibir_senal(int s) {
    int guardado = errno;
    if (s == SIGINT)
        g_interrupcion = 1;
    else if (s == SIGWINCH)
        g_ventana = 1;
    else if (s == SIGTSTP)
        g_parada = 1;
    else if (s == SIGCONT)
        g_continuado = 1;
    else
        g_fin = s;
    if (g_tubo[1] >= 0) {
        char c = 1;
        ssize_t r = ::write(g_tubo[1], &c, 1);
        (void)r;
    }
    errno = guardado;
}

// Cursor shapes by DECSCUSR where the terminal has it: the PC's blinking
// underline for the normal cursor and a blinking block for insert mode.
constexpr const char* CURSOR_SUBRAYADO = "\033[3 q";
constexpr const char* CURSOR_BLOQUE = "\033[1 q";

void escribir_todo(std::string_view texto) {
    const char* s = texto.data();
    std::size_t n = texto.size();
    while (n > 0) {
        ssize_t r = ::write(STDOUT_FILENO, s, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return;
        s += r;
        n -= static_cast<std::size_t>(r);
    }
}

// The game's texts are UTF-8 and so is what today's terminals send; when
// the environment names no UTF-8 locale (a bare container, a remote login
// that did not pass LANG on), curses would drop every accented letter both
// ways, so the character set alone is switched to UTF-8.
void poner_juego_de_caracteres_utf8() {
    std::setlocale(LC_ALL, "");
    const char* cs = nl_langinfo(CODESET);
    if (cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0)) return;
    for (const char* l : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "es_ES.UTF-8"})
        if (std::setlocale(LC_CTYPE, l)) return;
}

// The keys the game has a use for (see `traducir`), as TERM's description
// names them.  Any other key's sequence comes as its bytes, and is dropped
// whole as a sequence unknown.
struct TeclaDescrita {
    const char* capacidad;
    int tecla;
};
constexpr TeclaDescrita TECLAS_DESCRITAS[] = {
    {"kcuu1", KEY_UP},      {"kcud1", KEY_DOWN},  {"kcub1", KEY_LEFT},  {"kcuf1", KEY_RIGHT}, {"khome", KEY_HOME},
    {"kfnd", KEY_FIND},     {"ka1", KEY_A1},      {"kend", KEY_END},    {"kslt", KEY_SELECT}, {"kc1", KEY_C1},
    {"kpp", KEY_PPAGE},     {"ka3", KEY_A3},      {"knp", KEY_NPAGE},   {"kc3", KEY_C3},      {"kich1", KEY_IC},
    {"kdch1", KEY_DC},      {"kbs", KEY_BACKSPACE}, {"kent", KEY_ENTER}, {"kf1", KEY_F(1)},   {"kf2", KEY_F(2)},
    {"kf3", KEY_F(3)},      {"kf4", KEY_F(4)},    {"kf5", KEY_F(5)},    {"kf6", KEY_F(6)},    {"kf7", KEY_F(7)},
    {"kf8", KEY_F(8)},      {"kf9", KEY_F(9)},    {"kf10", KEY_F(10)},  {"kf12", KEY_F(12)},
    {"kPRV", KEY_SPREVIOUS}, {"kNXT", KEY_SNEXT},
};

// TERM does not always describe the terminal in front of the player (a
// terminal that calls itself xterm but sends Home as ESC [ 1 ~, the Linux
// console's ESC [ [ A for F1): the usual variants of the keys the game uses
// are read too, where TERM has not already given those sequences a meaning.
struct Variante {
    const char* secuencia;
    int tecla;
};
constexpr Variante VARIANTES[] = {
    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},   {"\033[H", KEY_HOME},    {"\033OH", KEY_HOME},
    {"\033[4~", KEY_END},    {"\033[8~", KEY_END},    {"\033[F", KEY_END},     {"\033OF", KEY_END},
    {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},     {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},   {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},    {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},   {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},  {"\033[21~", KEY_F(10)}, {"\033[24~", KEY_F(12)},
    {"\033[5;2~", KEY_SPREVIOUS}, {"\033[6;2~", KEY_SNEXT},
};

// The sequences of those keys, for the game's own reading of them (curses
// would read a byte per system call).  After keypad(), so that curses
// knows which sequences TERM gives a meaning to.
void definir_teclas(LectorDeTeclas& lector) {
    for (const TeclaDescrita& t : TECLAS_DESCRITAS) {
        const char* s = curses().tigetstr(const_cast<char*>(t.capacidad));
        if (s != nullptr && s != reinterpret_cast<const char*>(-1)) lector.definir(s, t.tecla);
    }
    for (const Variante& v : VARIANTES)
        if (curses().key_defined(v.secuencia) == 0) lector.definir(v.secuencia, v.tecla);
}

// Esc alone is told from the start of a key's sequence by the time the
// rest takes to come.
constexpr int ESPERA_DE_SECUENCIA_MS = 25;

// A key that arrives as a combining accent after its letter (decomposed
// input) is put together with it, for the letters the game's texts have.
wint_t componer(wint_t letra, wint_t marca) {
    static const wchar_t* const bases = L"aeiouAEIOUnN";
    static const wchar_t* const agudas = L"áéíóúÁÉÍÓÚ";
    static const wchar_t* const dieresis = L"äëïöüÄËÏÖÜ";
    const wchar_t* b = std::wcschr(bases, static_cast<wchar_t>(letra));
    if (letra == 0 || !b) return 0;
    std::size_t i = static_cast<std::size_t>(b - bases);
    if (marca == 0x0301 && i < 10) return static_cast<wint_t>(agudas[i]);
    if (marca == 0x0308 && i < 10) return static_cast<wint_t>(dieresis[i]);
    if (marca == 0x0303 && i >= 10) return letra == L'n' ? L'ñ' : L'Ñ';
    return 0;
}

class TerminalKeyboard;
class TerminalFrontend;
TerminalFrontend* g_activo = nullptr;

class TerminalFrontend final : public Frontend {
public:
    TerminalFrontend(bool monocromo, Clock& reloj);
    ~TerminalFrontend() override { terminar(); }
    Keyboard& keyboard() override;
    void presentar() override;
    void suspender() override;
    void reanudar() override;
    void terminar() override;
    void conservar_pantalla_al_salir() override { conservar_ = true; }
    void esperar_tras_comando() override;
    bool iniciar(std::string& error);

    // Waits up to the time (negative: for ever) for keys; true when one is
    // queued.  Signals are acted on here.
    bool leer(int milisegundos);
    std::deque<int> cola;

private:
    // The colour pair of a text colour on a background: one for each of
    // the 16 x 8, or 8 x 8 where the bright half is drawn in bold.
    int numero_de_par(int fg, int bg) const { return 1 + (paleta_ == Paleta::ocho ? fg & 7 : fg) * 8 + bg; }
    void preparar_estilos();
    void pintar_todo();
    void pintar_aviso();
    void poner_cursor();
    // Hands curses the terminal's new size or its return from the shell,
    // and has the painter start again from a cleared screen.
    void de_nuevo_en_curses();
    void atender_senales(bool tubo_con_datos);
    void atender_ventana();
    void detener();
    void vigilar_parada(bool si);
    // Reads what the terminal has sent, all of it at once; false when the
    // terminal has gone.
    bool leer_bytes();
    void recoger_teclas();
    void traducir(int r, wint_t w);

    bool monocromo_;
    Clock& reloj_;
    // While the window is too small the game is held: when it started, and
    // how long it has lasted that nobody has asked about yet.
    std::int32_t retenido_desde_ = 0;
    int segundos_retenidos_ = 0;
    void fijar_pequena(bool p) {
        if (p && !pequena_) retenido_desde_ = reloj_.segundos();
        if (!p && pequena_) segundos_retenidos_ += reloj_.segundos() - retenido_desde_;
        pequena_ = p;
    }

public:
    int tomar_segundos_retenidos() override {
        int s = segundos_retenidos_;
        segundos_retenidos_ = 0;
        return s;
    }

private:
    bool activo_ = false;
    bool suspendido_ = false;
    // The time spent stopped (Ctrl-Z) in all: a wait does not count it.
    std::chrono::steady_clock::duration detenido_{};
    bool conservar_ = false;
    void escribir_pantalla_final();
    Paleta paleta_ = Paleta::ocho;
    bool colores_ = false;
    bool pequena_ = false;
    bool decscusr_ = false;
    std::string cursor_de_siempre_;  // the terminal's own cursor shape
    int forma_puesta_ = -1;
    // What was last painted: the console's version and its cursor.
    std::uint64_t version_pintada_ = ~0ull;
    int cursor_pintado_x_ = -1, cursor_pintado_y_ = -1;
    Cursor forma_pintada_ = Cursor::normal;
    SCREEN* pantalla_ = nullptr;
    // The screen is drawn by the painter, not through curses: curses puts
    // the colours back to normal after every refresh, which would cost a
    // typed letter its colours twice over.  Curses sets the terminal up,
    // reads the keys and gives the terminal back.
    std::unique_ptr<PintorDeTerminal> pintor_;
    std::vector<CeldaDeTerminal> deseada_;
    // For each row of the terminal, the console row's number (its `sello`)
    // last made into `deseada_` there, and whether it is new this paint.
    static constexpr std::uint64_t SIN_SELLO = ~0ull;
    std::vector<std::uint64_t> sellos_pintados_;
    std::vector<int> subidas_;
    std::vector<char> cambiadas_;
    bool aviso_en_deseada_ = false;
    std::array<Estilo, 256> estilos_{};
    // The cells outside the game's screen, and the small window's notice:
    // curses's own white on black.
    Estilo fuera_;
    LectorDeTeclas lector_;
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
        while (t_.cola.empty()) t_.leer(-1);
        int k = t_.cola.front();
        t_.cola.pop_front();
        return entregar(k);
    }
    bool esperar(int ms) override {
        if (t_.cola.empty()) t_.leer(ms);
        return !t_.cola.empty();
    }

private:
    TerminalFrontend& t_;
};

void restaurar_al_salir() {
    if (g_activo) g_activo->terminar();
}

std::terminate_handler g_terminate_anterior = nullptr;
void restaurar_y_abortar() {
    restaurar_al_salir();
    if (g_terminate_anterior) g_terminate_anterior();
    std::abort();
}

TerminalFrontend::TerminalFrontend(bool monocromo, Clock& reloj)
    : Frontend(FILAS_PARA_VOLVER_ATRAS), monocromo_(monocromo), reloj_(reloj) {
    teclado_ = std::make_unique<TerminalKeyboard>(*this);
}

Keyboard& TerminalFrontend::keyboard() { return *teclado_; }

bool TerminalFrontend::iniciar(std::string& error) {
    poner_juego_de_caracteres_utf8();
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        error = "la entrada o la salida no es un terminal";
        return false;
    }
    if (!abrir_curses(error)) return false;
    pantalla_ = curses().newterm(nullptr, stdout, stdin);
    // A TERM this machine has no description of (a newer terminal reached
    // over ssh) is nearly always one that understands what xterm does.
    for (const char* otro : {"xterm-256color", "xterm", "vt100"}) {
        if (pantalla_) break;
        pantalla_ = curses().newterm(otro, stdout, stdin);
    }
    if (!pantalla_) {
        error = "no se puede usar el terminal (revisa la variable TERM)";
        return false;
    }
    curses().set_term(pantalla_);
    const char* cup = curses().tigetstr(const_cast<char*>("cup"));
    if (cup == nullptr || cup == reinterpret_cast<const char*>(-1)) {
        // Without cursor placement the screen cannot be drawn at all.
        curses().endwin();
        curses().delscreen(pantalla_);
        pantalla_ = nullptr;
        // Two lines, each within 80 columns with the program's name before.
        error = "este terminal no puede situar el cursor.\nRevisa la variable TERM, o juega con --plain.";
        return false;
    }
    activo_ = true;
    g_activo = this;
    curses().raw();
    curses().noecho();
    curses().nonl();
    curses().intrflush(ventana_de_curses(), FALSE);
    curses().keypad(ventana_de_curses(), TRUE);
    definir_teclas(lector_);
    if (!monocromo_ && curses().has_colors()) {
        curses().start_color();
        colores_ = true;
        if (pares_de_curses() >= 129) paleta_ = colores_de_curses() >= 256 ? Paleta::c256 : colores_de_curses() >= 16 ? Paleta::dieciseis : Paleta::ocho;
        for (int fg = 0; fg < 16; ++fg)
            for (int bg = 0; bg < 8; ++bg) {
                int par = numero_de_par(fg, bg);
                if (par >= pares_de_curses()) continue;
                curses().init_pair(static_cast<short>(par), en_terminal(paleta_, fg).color, en_terminal(paleta_, bg).color);
            }
    }
    preparar_estilos();
    pintor_ = std::make_unique<PintorDeTerminal>(capacidades_del_terminal());
    // Curses clears the screen on its first refresh (in the terminal's own
    // colours, so that it can clear it at once instead of writing blanks);
    // after it stdscr stays untouched, so that reading a key never has
    // curses draw.
    if (colores_) curses().use_default_colors();
    curses().refresh();
    pintor_->olvidar(filas_de_curses(), columnas_de_curses());

    const char* ss = curses().tigetstr(const_cast<char*>("Ss"));
    decscusr_ = ss != nullptr && ss != reinterpret_cast<const char*>(-1);
    const char* se = curses().tigetstr(const_cast<char*>("Se"));
    cursor_de_siempre_ = (se != nullptr && se != reinterpret_cast<const char*>(-1)) ? se : "\033[0 q";

    if (g_tubo[0] < 0 && ::pipe2(g_tubo, O_CLOEXEC | O_NONBLOCK) != 0) g_tubo[0] = g_tubo[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGWINCH, &sa, nullptr);
    sigaction(SIGCONT, &sa, nullptr);
    vigilar_parada(true);
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(restaurar_al_salir);
    g_terminate_anterior = std::set_terminate(restaurar_y_abortar);

    fijar_pequena(filas_de_curses() < FILAS_MINIMAS || columnas_de_curses() < COLUMNAS);
    return true;
}

// How each of the console's 256 attributes is drawn on this terminal.
void TerminalFrontend::preparar_estilos() {
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
        Estilo e;
        if (!colores_) {
            e.negrita = fg >= 8;
            e.inverso = bg != 0;
        } else {
            if (numero_de_par(fg, bg) < pares_de_curses()) {
                e.texto = en_terminal(paleta_, fg).color;
                e.fondo = en_terminal(paleta_, bg).color;
            } else {
                // Beyond the terminal's pairs, curses's first: white on black.
                e.texto = COLOR_WHITE;
                e.fondo = COLOR_BLACK;
            }
            e.negrita = en_terminal(paleta_, fg).negrita;
        }
        // Where the terminal cannot blink, the text shows steadily.
        e.parpadeo = (attr & 0x80) != 0;
        estilos_[static_cast<std::size_t>(attr)] = e;
    }
    if (colores_) fuera_ = Estilo{COLOR_WHITE, COLOR_BLACK};
}

void TerminalFrontend::pintar_todo() {
    const int filas = filas_de_curses(), columnas = columnas_de_curses();
    if (pintor_->filas() != filas || pintor_->columnas() != columnas) pintor_->olvidar(filas, columnas);
    // Every cell of the game's screen is set below; the others stay blank.
    if (deseada_.size() != static_cast<std::size_t>(filas * columnas) || aviso_en_deseada_) {
        deseada_.assign(static_cast<std::size_t>(filas * columnas), CeldaDeTerminal{U' ', fuera_});
        sellos_pintados_.assign(static_cast<std::size_t>(filas), SIN_SELLO);
    }
    aviso_en_deseada_ = false;
    cambiadas_.assign(static_cast<std::size_t>(filas), char{0});
    // In a taller window the 80 x 25 screen stands at the bottom, so that
    // the prompt is on the terminal's last row, where a player looks for it;
    // in a window of 24 rows one row is left out.
    const int dy = filas > FILAS ? filas - FILAS : 0;
    const int oculta = filas < FILAS ? fila_prescindible(console_) : 0;
    auto en_pantalla = [&](int r) { return r - 1 + dy - (oculta != 0 && r > oculta ? 1 : 0); };
    // Only the rows whose cells are not those last drawn there are made
    // again, and only they are handed to the painter as changed.  A row
    // that went up the screen is taken from where it was drawn, lower down
    // (those rows are still as they were, being done from the top).
    const auto ancho = static_cast<std::size_t>(columnas);
    // How far each row taken from lower down went up: the painter is told
    // the shift most of them share, and need not look for it.
    subidas_.assign(static_cast<std::size_t>(filas), 0);
    for (int r = 1; r <= FILAS; ++r) {
        const int y = en_pantalla(r);
        if (r == oculta || y < 0 || y >= filas) continue;
        const auto uy = static_cast<std::size_t>(y);
        const std::uint64_t sello = console_.sello(r);
        if (sellos_pintados_[uy] == sello) continue;
        cambiadas_[uy] = 1;
        CeldaDeTerminal* destino = &deseada_[uy * ancho];
        const auto antes = std::find(sellos_pintados_.begin() + y + 1, sellos_pintados_.end(), sello);
        sellos_pintados_[uy] = sello;
        if (antes != sellos_pintados_.end()) {
            const auto desde = static_cast<std::size_t>(antes - sellos_pintados_.begin());
            std::copy_n(&deseada_[desde * ancho], ancho, destino);
            ++subidas_[desde - uy];
            continue;
        }
        const FilaDeCeldas& fila = console_.celdas(r);
        for (std::size_t c = 0; c < fila.size() && c < ancho; ++c)
            destino[c] = CeldaDeTerminal{fila[c].ch, estilos_[fila[c].attr]};
    }
    const auto mas_comun = std::max_element(subidas_.begin(), subidas_.end());
    const int subida = *mas_comun > 0 ? static_cast<int>(mas_comun - subidas_.begin()) : 0;
    escribir_todo(pintor_->pintar(deseada_, en_pantalla(console_.wherey()), console_.wherex() - 1,
                                  console_.cursor() != Cursor::oculto, cambiadas_, subida));
}

void TerminalFrontend::pintar_aviso() {
    const int filas = filas_de_curses(), columnas = columnas_de_curses();
    if (pintor_->filas() != filas || pintor_->columnas() != columnas) pintor_->olvidar(filas, columnas);
    deseada_.assign(static_cast<std::size_t>(filas * columnas), CeldaDeTerminal{U' ', fuera_});
    aviso_en_deseada_ = true;
    // Broken to the window's width, so that no part of it is cut off.
    char tam[48];
    std::snprintf(tam, sizeof tam, "(ahora: %d x %d)", columnas, filas);
    std::vector<std::string> lineas;
    for (const char* t : {AVISO_VENTANA_PEQUENA, AVISO_VENTANA_PEQUENA_2, static_cast<const char*>(tam)})
        for (std::string& l : partir_en_lineas(t, static_cast<std::size_t>(columnas))) lineas.push_back(std::move(l));
    int fila = (filas - static_cast<int>(lineas.size())) / 2;
    if (fila < 0) fila = 0;
    for (const std::string& l : lineas) {
        if (fila >= filas) break;
        const std::u32string letras = decodificar(l);
        for (std::size_t c = 0; c < letras.size() && c < static_cast<std::size_t>(columnas); ++c)
            deseada_[static_cast<std::size_t>(fila * columnas) + c].ch = letras[c];
        ++fila;
    }
    escribir_todo(pintor_->pintar(deseada_, 0, 0, false));
    curses().curs_set(0);
}

void TerminalFrontend::poner_cursor() {
    int forma = console_.cursor() == Cursor::oculto ? 0 : console_.cursor() == Cursor::solido ? 2 : 1;
    if (forma == forma_puesta_) return;
    if (forma == 0) {
        curses().curs_set(0);
    } else if (decscusr_) {
        curses().curs_set(1);
        // After refresh() ncurses has flushed its output, so the sequence
        // arrives in order.
        escribir_todo(forma == 2 ? CURSOR_BLOQUE : CURSOR_SUBRAYADO);
    } else {
        curses().curs_set(forma);
    }
    forma_puesta_ = forma;
}

void TerminalFrontend::presentar() {
    if (!activo_ || suspendido_) return;
    if (pequena_) {
        pintar_aviso();
        forma_puesta_ = -1;
        return;
    }
    // Keys typed ahead are taken at once, the next wait coming back before
    // its time: the screen is drawn when they have all been, in one go.
    if (!cola.empty()) return;
    // Nothing is sent when nothing has changed.
    if (console_.version() != version_pintada_ || console_.wherex() != cursor_pintado_x_ ||
        console_.wherey() != cursor_pintado_y_ || console_.cursor() != forma_pintada_) {
        pintar_todo();
        version_pintada_ = console_.version();
        cursor_pintado_x_ = console_.wherex();
        cursor_pintado_y_ = console_.wherey();
        forma_pintada_ = console_.cursor();
    }
    poner_cursor();
}

void TerminalFrontend::de_nuevo_en_curses() {
    // After a shell command curses takes the terminal again here; and
    // after a resize it learns the new size.  Its refresh draws only its
    // own empty screen.
    curses().refresh();
    pintor_->olvidar(filas_de_curses(), columnas_de_curses());
    version_pintada_ = ~0ull;
    forma_puesta_ = -1;
}

void TerminalFrontend::atender_ventana() {
    g_ventana = 0;
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        curses().resizeterm(ws.ws_row, ws.ws_col);
    fijar_pequena(filas_de_curses() < FILAS_MINIMAS || columnas_de_curses() < COLUMNAS);
    de_nuevo_en_curses();
    presentar();
}

void TerminalFrontend::atender_senales(bool tubo_con_datos) {
    // The marks are looked at on every pass; the pipe is only emptied when
    // the wait saw a byte in it.
    if (tubo_con_datos && g_tubo[0] >= 0) {
        char buf[64];
        while (::read(g_tubo[0], buf, sizeof buf) > 0) {
        }
    }
    if (g_parada) detener();
    if (g_fin) salir(salida_por_senal(g_fin));
    if (g_continuado) {
        // Stopped and started again from outside (SIGSTOP, then fg): the
        // shell had the terminal meanwhile.
        g_continuado = 0;
        curses().reset_prog_mode();
        g_ventana = 1;
    }
    if (g_ventana) atender_ventana();
    if (g_interrupcion) {
        g_interrupcion = 0;
        if (pequena_) salir(SALIDA_CTRL_C);
        cola.push_back(TECLA_CTRL_C);
    }
}

void TerminalFrontend::traducir(int r, wint_t w) {
    if (r == KEY_CODE_YES) {
        int scan = 0;
        switch (w) {
        case KEY_UP: scan = tecla::ARRIBA; break;
        case KEY_DOWN: scan = tecla::ABAJO; break;
        case KEY_LEFT: scan = tecla::IZQUIERDA; break;
        case KEY_RIGHT: scan = tecla::DERECHA; break;
        case KEY_HOME: case KEY_FIND: case KEY_A1: scan = tecla::INICIO; break;
        case KEY_END: case KEY_SELECT: case KEY_C1: scan = tecla::FIN; break;
        // Shift-PgUp and Shift-PgDn (where the terminal keeps them from its
        // own scrollback and passes them on) are the page keys, as on the PC.
        case KEY_PPAGE: case KEY_A3: case KEY_SPREVIOUS: scan = tecla::REPAG; break;
        case KEY_NPAGE: case KEY_C3: case KEY_SNEXT: scan = tecla::AVPAG; break;
        case KEY_IC: scan = tecla::INSERTAR; break;
        case KEY_DC: scan = tecla::SUPRIMIR; break;
        case KEY_BACKSPACE: cola.push_back(tecla::BACKSPACE); return;
        case KEY_ENTER: cola.push_back(tecla::RETURN); return;
        case KEY_RESIZE: return;  // the window handler has repainted
        default:
            if (w >= KEY_F(1) && w <= KEY_F(10)) scan = tecla::F1 + static_cast<int>(w - KEY_F(1));
            if (w == KEY_F(12)) scan = tecla::F12;
            break;
        }
        if (scan) {
            cola.push_back(0);
            cola.push_back(scan);
        }
        return;
    }
    if (w == '\n' || w == '\r') w = tecla::RETURN;
    if (w == 127) w = tecla::BACKSPACE;
    if (w == 26) {
        // Ctrl-Z, which raw mode hands over as a byte: stop, as the shell's
        // own Ctrl-Z would stop the program, once the keys are read.
        g_parada = 1;
        return;
    }
    if (w == 12) {
        // Ctrl-L, as in other terminal programs: paint the whole screen
        // again over whatever some other program wrote on it.
        pintor_->olvidar(filas_de_curses(), columnas_de_curses());
        version_pintada_ = ~0ull;
        forma_puesta_ = -1;
        return;
    }
    if (w >= 0x80) {
        // The console has one cell per letter: a combining accent joins the
        // letter before it (or is dropped), and letters two cells wide or
        // with no width at all are not typed.
        int ancho = ::wcwidth(static_cast<wchar_t>(w));
        if (ancho == 0) {
            wint_t junta = cola.empty() ? 0 : componer(static_cast<wint_t>(cola.back()), w);
            if (junta) cola.back() = static_cast<int>(junta);
            return;
        }
        if (ancho != 1) return;
    }
    cola.push_back(static_cast<int>(w));
}

bool TerminalFrontend::leer_bytes() {
    char bytes[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n > 0) {
            lector_.recibir(std::string_view(bytes, static_cast<std::size_t>(n)));
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        // Readable with nothing to read (or an error): the terminal has gone.
        return n < 0 && errno == EAGAIN;
    }
}

void TerminalFrontend::recoger_teclas() {
    // That is a hang-up whose SIGHUP may not have come yet: the game ends
    // as it would on the signal, and is kept.
    const auto colgado = [] { salir(salida_por_senal(g_fin ? static_cast<int>(g_fin) : SIGHUP)); };
    if (!leer_bytes()) colgado();
    std::vector<TeclaLeida> teclas;
    lector_.sacar(false, teclas);
    // The start of a sequence waits a moment for its end.
    while (lector_.a_medias()) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const bool mas = ::poll(&fd, 1, ESPERA_DE_SECUENCIA_MS) > 0;
        if (mas && !leer_bytes()) colgado();
        lector_.sacar(!mas, teclas);
    }
    std::vector<std::pair<int, wint_t>> leidas;
    for (const TeclaLeida& t : teclas) {
        const int r = t.especial ? KEY_CODE_YES : OK;
        const auto w = static_cast<wint_t>(t.codigo);
        if (pequena_) {
            // The game is held until the window grows; Ctrl-C still lets
            // the player leave, since no question can be shown.
            if (r == OK && w == TECLA_CTRL_C) salir(SALIDA_CTRL_C);
            continue;
        }
        leidas.emplace_back(r, w);
    }
    auto es = [&](std::size_t i, auto prueba) {
        return i < leidas.size() && leidas[i].first == OK && prueba(leidas[i].second);
    };
    for (std::size_t i = 0; i < leidas.size(); ++i) {
        // An escape sequence that curses does not know (a key of some other
        // terminal, a modifier combination) arrives as Esc and its letters
        // all at once; it is dropped whole instead of being typed.
        if (es(i, [](wint_t w) { return w == 27; }) &&
            es(i + 1, [](wint_t w) { return w == '[' || w == 'O'; })) {
            std::size_t j = i + 2;
            if (leidas[i + 1].second == '[') {
                while (es(j, [](wint_t w) { return w >= 0x20 && w <= 0x3F; })) ++j;
            } else if (j < leidas.size() && leidas[j].first == OK) {
                // The numeric keypad in application mode still types its
                // digits and signs, and its Enter is Return.
                static const char* const teclado_numerico = "pqrstuvwxyjklmnoMX";
                static const char* const tecleado = "0123456789*+,-./\r=";
                wint_t f = leidas[j].second;
                if (const char* d = f > 0 && f < 0x80 ? std::strchr(teclado_numerico, static_cast<int>(f)) : nullptr)
                    traducir(OK, static_cast<wint_t>(tecleado[d - teclado_numerico]));
            }
            i = j;  // the sequence's final letter
            continue;
        }
        // Alt-M, Alt-P and Alt-U, which terminals send as Esc and the
        // letter together.
        if (es(i, [](wint_t w) { return w == 27; }) &&
            es(i + 1, [](wint_t w) { return w < 0x80 && w > 0 && std::strchr("mMpPuU", static_cast<int>(w)); })) {
            const wint_t letra = leidas[i + 1].second;
            cola.push_back(0);
            cola.push_back(letra == 'm' || letra == 'M' ? tecla::ALT_M : letra == 'p' || letra == 'P' ? tecla::ALT_P
                                                                                                 : tecla::ALT_U);
            ++i;
            continue;
        }
        traducir(leidas[i].first, leidas[i].second);
    }
}

bool TerminalFrontend::leer(int ms) {
    if (!activo_) throw FinDeEntrada();
    presentar();
    using reloj_fijo = std::chrono::steady_clock;
    const auto inicio = reloj_fijo::now();
    const auto detenido_antes = detenido_;
    // The time stopped is no part of the wait.
    auto transcurrido = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    reloj_fijo::now() - inicio - (detenido_ - detenido_antes))
                                    .count());
    };
    // An idle wake-up costs the wait alone: the pipe is read only when a
    // signal has written to it, and nothing is drawn that has not changed.
    bool tubo_con_datos = false;
    for (;;) {
        atender_senales(tubo_con_datos);
        tubo_con_datos = false;
        if (!cola.empty()) break;
        int resto = -1;
        if (ms >= 0 && !pequena_) {
            resto = ms - transcurrido();
            if (resto < 0) resto = 0;
        }
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_tubo[0], POLLIN, 0}};
        int n = ::poll(fds, g_tubo[0] >= 0 ? 2 : 1, resto);
        if (n < 0) {
            if (errno != EINTR) throw FinDeEntrada();
            tubo_con_datos = true;
            continue;
        }
        // poll does not come back before its time is up.
        if (n == 0) break;
        tubo_con_datos = (fds[1].revents & POLLIN) != 0;
        if (fds[0].revents & (POLLERR | POLLNVAL)) salir(salida_por_senal(g_fin ? static_cast<int>(g_fin) : SIGHUP));
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            recoger_teclas();
            presentar();
        }
    }
    reloj_.avanzar(transcurrido());
    return !cola.empty();
}

// While the game has the terminal, SIGTSTP is the game's: it stops when
// the screen has been given back.  While another program has it (SISTEMA),
// Ctrl-Z there stops that program and the game with it, as the shell's
// job they both belong to.
void TerminalFrontend::vigilar_parada(bool si) {
    struct sigaction sa {};
    sa.sa_handler = si ? al_recibir_senal : SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &sa, nullptr);
}

// Ctrl-Z, or SIGTSTP from outside: the terminal goes back to its normal
// state and the program stops like any job of the shell.  When it goes on
// (fg) the screen is painted again as it was, the line being typed on it,
// and the time stopped counts as time the game was held: the world's
// schedules are put off by it.
void TerminalFrontend::detener() {
    g_parada = 0;
    if (!activo_ || suspendido_) return;
    const std::int32_t desde = reloj_.segundos();
    const auto desde_fijo = std::chrono::steady_clock::now();
    const bool ya_retenido = pequena_;
    suspender();
    // The whole job stops, as with the shell's own Ctrl-Z.  A program
    // without a shell to come back to (an orphaned group) is not stopped
    // by the system, and simply goes on here.
    ::kill(0, SIGTSTP);
    g_continuado = 0;
    reanudar();
    if (!ya_retenido) segundos_retenidos_ += reloj_.segundos() - desde;
    detenido_ += std::chrono::steady_clock::now() - desde_fijo;
}

void TerminalFrontend::suspender() {
    if (!activo_ || suspendido_) return;
    vigilar_parada(false);
    if (pintor_) escribir_todo(pintor_->soltar(filas_de_curses() - 1, 0));
    curses().def_prog_mode();
    if (decscusr_) escribir_todo(cursor_de_siempre_.c_str());
    curses().endwin();
    suspendido_ = true;
}

void TerminalFrontend::reanudar() {
    if (!activo_ || !suspendido_) return;
    suspendido_ = false;
    vigilar_parada(true);
    curses().reset_prog_mode();
    // A Ctrl-C meant for the program the player ran is not the game's.
    g_interrupcion = 0;
    atender_ventana();
}

void TerminalFrontend::esperar_tras_comando() {
    if (!suspendido_) return;
    escribir_todo("\n[Pulsa Intro para volver a Talvino]");
    // The terminal is in its normal mode here: the line is read as typed.
    char c;
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
    }
}

void TerminalFrontend::terminar() {
    if (!activo_) return;
    activo_ = false;
    g_activo = nullptr;
    if (!suspendido_) {
        if (pintor_) escribir_todo(pintor_->soltar(filas_de_curses() - 1, 0));
        curses().attrset(A_NORMAL);
        curses().curs_set(1);
        curses().refresh();
        if (decscusr_) escribir_todo(cursor_de_siempre_.c_str());
        curses().endwin();
        if (conservar_) escribir_pantalla_final();
    }
    suspendido_ = false;
}

// The terminal's own screen comes back after endwin(), and the game's
// last screen would vanish with the alternate one: write its rows again,
// in their colours, on the terminal's own screen (plain text where the
// game had no colours).  The black background is left to the terminal.
void TerminalFrontend::escribir_pantalla_final() {
    int primera = 1, ultima = FILAS;
    while (ultima > 0 && console_.fila(ultima).empty()) --ultima;
    while (primera < ultima && console_.fila(primera).empty()) ++primera;
    const auto cadena = [](const char* nombre) -> const char* {
        const char* s = curses().tigetstr(const_cast<char*>(nombre));
        return s == reinterpret_cast<const char*>(-1) ? nullptr : s;
    };
    const char* setaf = colores_ ? cadena("setaf") : nullptr;
    const char* setab = cadena("setab");
    const char* sgr0 = cadena("sgr0");
    const char* negrita = cadena("bold");
    std::string texto;
    for (int r = primera; r <= ultima; ++r) {
        std::u32string fila = decodificar(console_.fila(r));
        int puesto = -1;
        for (std::size_t c = 0; c < fila.size(); ++c) {
            const int attr = console_.celda(static_cast<int>(c) + 1, r).attr & 0x7F;
            if (setaf && sgr0 && attr != puesto) {
                const int fg = attr & 0x0F, bg = attr >> 4;
                texto += sgr0;
                if (en_terminal(paleta_, fg).negrita && negrita) texto += negrita;
                texto += curses().tiparm(setaf, en_terminal(paleta_, fg).color);
                if (bg != 0 && setab) texto += curses().tiparm(setab, en_terminal(paleta_, bg).color);
                puesto = attr;
            }
            codificar(fila[c], texto);
        }
        if (puesto >= 0) texto += sgr0;
        texto += "\n";
    }
    escribir_todo(texto.c_str());
}

}  // namespace

std::unique_ptr<Frontend> crear_terminal(bool monocromo, Clock& reloj, std::string& error) {
    auto t = std::make_unique<TerminalFrontend>(monocromo, reloj);
    if (!t->iniciar(error)) return nullptr;
    return t;
}

}  // namespace plat
