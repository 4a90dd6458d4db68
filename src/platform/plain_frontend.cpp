#include "platform/plain_frontend.hpp"

#include <poll.h>
#include <signal.h>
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

void al_recibir_senal(int s) { g_senal = s; }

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

void atender_senal() {
    if (g_senal) salir(salida_por_senal(g_senal));
}

}  // namespace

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
    codificar(ch, s);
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
    if (fin_) return true;
    if (antes_de_leer_) antes_de_leer_();
    atender_senal();
    pollfd p{fileno(in_), POLLIN, 0};
    const int n = ::poll(&p, 1, milisegundos < 0 ? -1 : milisegundos);
    if (n < 0) {
        if (errno == EINTR) atender_senal();
        return false;
    }
    return n > 0;
}

std::string PlainKeyboard::leer_linea() {
    if (fin_) throw FinDeEntrada();
    if (antes_de_leer_) antes_de_leer_();
    atender_senal();
    // One byte at a time, straight from the descriptor: nothing past the
    // line is taken from the input, so a program run with SISTEMA, or a new
    // run of the game, reads on exactly where this line ends.
    std::string linea;
    bool alguno = false;
    const int fd = fileno(in_);
    for (;;) {
        char c;
        ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) {
            atender_senal();
            continue;
        }
        if (n <= 0) break;
        alguno = true;
        if (c == '\n') break;
        linea.push_back(c);
    }
    if (!alguno) {
        fin_ = true;
        throw FinDeEntrada();
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return linea;
}

PlainFrontend::PlainFrontend(std::FILE* in, std::FILE* out)
    : out_(out),
      // A letter or two at a time, into the stream's buffer: putc_unlocked
      // costs a store where fwrite takes the stream's lock.
      lineas_([out](const std::string& s) {
          for (char c : s) putc_unlocked(c, out);
      }),
      teclado_(in, [out] { std::fflush(out); }, !isatty(fileno(in))) {
    console_.set_observer(&lineas_);
}

void PlainFrontend::vigilar_senales(bool contar_paradas) {
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // a read under way is broken off, not resumed
    for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &sa, nullptr);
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
