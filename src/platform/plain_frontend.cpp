#include "platform/plain_frontend.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/exit.hpp"
#include "platform/utf8.hpp"

namespace plat {

namespace {

volatile std::sig_atomic_t g_senal = 0;
// Whole seconds of the calendar spent stopped (Ctrl-Z) and not yet asked
// for.
volatile std::sig_atomic_t g_segundos_parado = 0;
// A signal also writes a byte here, which every wait for input watches:
// one that came just before the wait began still ends it at once.
int g_aviso[2] = {-1, -1};

void al_recibir_senal(int s) {
    g_senal = s;
    if (g_aviso[1] >= 0) {
        const int guardado = errno;
        const char b = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_aviso[1], &b, 1);
        errno = guardado;
    }
}

void vaciar_avisos() {
    if (g_aviso[0] < 0) return;
    char b[16];
    while (::read(g_aviso[0], b, sizeof b) > 0) {
    }
}

void al_pararse(int) {
    // Stops here and now, as without a handler, but notes for how long:
    // only calls that are safe in a handler.
    const int guardado = errno;
    timespec antes{}, despues{};
    ::clock_gettime(CLOCK_REALTIME, &antes);
    struct sigaction por_defecto {}, propia {};
    por_defecto.sa_handler = SIG_DFL;
    sigemptyset(&por_defecto.sa_mask);
    ::sigaction(SIGTSTP, &por_defecto, &propia);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::kill(0, SIGTSTP);
    ::sigaction(SIGTSTP, &propia, nullptr);
    ::clock_gettime(CLOCK_REALTIME, &despues);
    g_segundos_parado = static_cast<std::sig_atomic_t>(g_segundos_parado + (despues.tv_sec - antes.tv_sec));
    errno = guardado;
}

// What a wait for input watches: the input, the signals' byte, and the
// output, which tells only of being cut off (a pipe whose reader has gone,
// a terminal hung up).
enum class Despierta { nada, entrada, senal, salida_cortada };

Despierta vigilar(int entrada, int salida, int milisegundos) {
    pollfd p[3] = {{entrada, POLLIN, 0}, {salida, 0, 0}, {g_aviso[0], POLLIN, 0}};
    const nfds_t n = g_aviso[0] >= 0 ? 3 : 2;
    const int r = ::poll(p, n, milisegundos);
    if (r < 0) return errno == EINTR ? Despierta::senal : Despierta::entrada;
    if (r == 0) return Despierta::nada;
    if (n == 3 && p[2].revents) {
        vaciar_avisos();
        return Despierta::senal;
    }
    if (g_senal) return Despierta::senal;
    if (p[1].revents & (POLLERR | POLLHUP | POLLNVAL)) return Despierta::salida_cortada;
    return p[0].revents ? Despierta::entrada : Despierta::nada;
}

}  // namespace

PlainKeyboard::PlainKeyboard(std::FILE* in, std::function<void()> antes_de_leer, bool eco, int salida)
    : in_(in), antes_de_leer_(std::move(antes_de_leer)), eco_(eco), salida_(salida),
      terminal_(::isatty(fileno(in)) == 1) {}

void PlainKeyboard::atender_senal() {
    if (!g_senal) return;
    // At a terminal's prompt Ctrl-C asks whether to end, as it does in
    // the terminal's own mode; anywhere else it ends the program.
    if (g_senal == SIGINT && terminal_ && ctrl_c_es_tecla()) {
        g_senal = 0;
        ctrl_c_ = true;
        return;
    }
    salir(salida_por_senal(g_senal));
}

void PlainKeyboard::salida_cortada() {
    // Nobody reads what the game writes any more: the session has been
    // cut off, as when the terminal goes away.
    salir(salida_por_senal(SIGHUP));
}

void LineasDeConsola::terminar_linea() {
    blancos_.clear();
    contenido_ = false;
    if (suprimir_salto_) {
        suprimir_salto_ = false;
        return;
    }
    salida_("\n");
}

void LineasDeConsola::escrito(int, int row, char32_t ch) {
    if (row != fila_) {
        if (contenido_) terminar_linea();
        fila_ = row;
    }
    suprimir_salto_ = false;
    if (ch == U' ') {
        blancos_.push_back(' ');
        return;
    }
    std::string s = blancos_;
    blancos_.clear();
    // The console has made the C0 controls blanks; what else would drive
    // the terminal or the reader (a C1 control, a change of direction)
    // leaves a mark instead.
    codificar(es_de_control(ch) ? MARCA_DE_CONTROL : ch, s);
    salida_(s);
    contenido_ = true;
}

void LineasDeConsola::salto_de_linea() {
    terminar_linea();
    if (fila_ < FILAS) ++fila_;
}

void LineasDeConsola::movido(int, int row) {
    if (row != fila_) {
        if (contenido_) terminar_linea();
        blancos_.clear();
        fila_ = row;
    }
}

void LineasDeConsola::borrado() {
    if (contenido_) terminar_linea();
    blancos_.clear();
    fila_ = 1;
}

void LineasDeConsola::linea_ya_terminada() {
    blancos_.clear();
    contenido_ = false;
    suprimir_salto_ = true;
}

int PlainKeyboard::getch() {
    if (pendiente_ >= 0) {
        int k = pendiente_;
        pendiente_ = -1;
        return k;
    }
    std::u32string s = decodificar(leer_linea());
    if (s.empty()) return 13;
    return static_cast<int>(s[0]);
}

bool PlainKeyboard::esperar(int milisegundos) {
    if (fin_ || ctrl_c_) return true;
    if (antes_de_leer_) antes_de_leer_();
    atender_senal();
    if (ctrl_c_) return true;
    switch (vigilar(fileno(in_), salida_, milisegundos < 0 ? -1 : milisegundos)) {
    case Despierta::nada: return false;
    case Despierta::entrada: return true;
    case Despierta::senal: atender_senal(); return ctrl_c_;
    case Despierta::salida_cortada: salida_cortada();
    }
    return false;
}

std::string PlainKeyboard::leer_linea() {
    if (fin_) throw FinDeEntrada();
    if (antes_de_leer_) antes_de_leer_();
    atender_senal();
    // One byte at a time, straight from the descriptor: nothing past the
    // line is taken from the input, so a program run with SISTEMA, or a new
    // run of the game, reads on exactly where this line ends.  Of a line
    // longer than BYTES_POR_LINEA only that much is kept (the prompt
    // refuses it whole), however long it goes on; and a signal is acted on
    // between any two bytes.
    std::string linea;
    bool alguno = false;
    const int fd = fileno(in_);
    int listos = 0;  // bytes known to be there: reading them cannot wait
    for (;;) {
        atender_senal();
        if (ctrl_c_) {
            ctrl_c_ = false;
            return std::string(LINEA_CTRL_C);
        }
        if (listos == 0) {
            const Despierta d = vigilar(fd, salida_, -1);
            if (d == Despierta::senal) continue;
            if (d == Despierta::salida_cortada) salida_cortada();
            if (d == Despierta::nada) continue;
            if (::ioctl(fd, FIONREAD, &listos) != 0 || listos <= 0) listos = 1;
        }
        char c;
        ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        --listos;
        alguno = true;
        if (c == '\n') break;
        if (linea.size() < BYTES_POR_LINEA) linea.push_back(c);
    }
    if (!alguno) {
        fin_ = true;
        throw FinDeEntrada();
    }
    if (!linea.empty() && linea.back() == '\r' && linea.size() < BYTES_POR_LINEA) linea.pop_back();
    return linea;
}

PlainFrontend::PlainFrontend(std::FILE* in, std::FILE* out)
    : out_(out),
      lineas_([out](const std::string& s) { std::fwrite(s.data(), 1, s.size(), out); }),
      teclado_(
          in,
          [out] {
              // What could not be written, nobody will read: the output has
              // been cut off (a closed pipe, a full disk), as when the
              // terminal goes away.
              std::fflush(out);
              if (std::ferror(out)) salir(salida_por_senal(SIGHUP));
          },
          !isatty(fileno(in)), fileno(out)) {
    console_.set_observer(&lineas_);
}

void PlainFrontend::vigilar_senales(bool contar_paradas) {
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // a read under way is broken off, not resumed
    if (g_aviso[0] < 0 && ::pipe2(g_aviso, O_NONBLOCK | O_CLOEXEC) != 0) g_aviso[0] = g_aviso[1] = -1;
    for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &sa, nullptr);
    // A reader of the output that goes away makes writing fail, which the
    // next read or wait takes as the hang-up it is, the game kept; the
    // signal would end the program there and then with nothing kept.
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    sigaction(SIGPIPE, &ignorar, nullptr);
    if (contar_paradas) {
        // Ctrl-Z at a terminal still stops the program as always; the
        // time it stood still is only noted, and a read under way goes on.
        struct sigaction parada {};
        parada.sa_handler = al_pararse;
        sigemptyset(&parada.sa_mask);
        parada.sa_flags = SA_RESTART;
        sigaction(SIGTSTP, &parada, nullptr);
    }
}

int PlainFrontend::tomar_segundos_retenidos() {
    const int s = g_segundos_parado;
    g_segundos_parado = 0;
    return s;
}

void PlainFrontend::reanudar() {
    if (g_senal == SIGINT) g_senal = 0;
}

void PlainFrontend::terminar() {
    if (lineas_.pendiente()) std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace plat
