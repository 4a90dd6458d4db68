/*
 * Writes a session's input to a text file, one event a line with its time and the state of the
 * random numbers, and feeds it back to the game later. Writing needs abrir_grabacion() and then
 * empezar_grabacion(); until both have run, the anotar functions do nothing. They share one open
 * file and one start time, so there is one recording at a time. leer_grabacion() turns the text
 * back into events, and Reproduccion hands them out in order, setting the replay's clock from each
 * and ending the program when the game asks for another kind or its random state differs.
 */
#include "platform/recording.hpp"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <sstream>

#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "platform/frontend.hpp"
#include "platform/utf8.hpp"

namespace plat {

namespace {

constexpr const char* MARCA = "talvino-grabacion";

// Gives the state of the random numbers. With none set the state counts as 0, in recording and in
// replay alike, so both runs must set it the same way.
std::function<std::uint32_t()> g_testigo;
std::uint32_t azar_ahora() { return g_testigo ? g_testigo() : 0; }

// The file is text that can be shown in a terminal: a backslash is
// doubled, and the bytes of a control character (a C1 control or a change
// of direction too) or of what is not UTF-8 are written \xHH.
std::string escapar(const std::string& s) {
    std::string r;
    const auto hex = [&](unsigned char c) {
        char b[5];
        std::snprintf(b, sizeof b, "\\x%02X", c);
        r += b;
    };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\\') {
            r += "\\\\";
            ++i;
            continue;
        }
        // The bytes of one character, and which it is (not UTF-8: one byte).
        std::size_t largo = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (i + largo > s.size()) largo = 1;
        const std::u32string cp = decodificar(std::string_view(s).substr(i, largo));
        // A real U+FFFD in the text fails this test too and goes out byte by byte as \xEF\xBF\xBD,
        // which desescapar() puts together again. The size is tested first, so that cp[0] is there
        // to be read.
        const bool valido = cp.size() == 1 && cp[0] != 0xFFFD;
        if (!valido) largo = 1;
        if (!valido || es_de_control(cp[0]))
            for (std::size_t k = 0; k < largo; ++k) hex(static_cast<unsigned char>(s[i + k]));
        else
            r.append(s, i, largo);
        i += largo;
    }
    return r;
}

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes escapar(): \x41 gives 4 * 16 + 1 = 65, an A. A backslash followed by anything but another
// backslash, or x and two hex digits, fails the whole text, and r then holds only the part before
// it.
bool desescapar(const std::string& s, std::string& r) {
    r.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            r.push_back(s[i]);
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '\\') {
            r.push_back('\\');
            ++i;
        } else if (i + 3 < s.size() && s[i + 1] == 'x' && valor_hex(s[i + 2]) >= 0 && valor_hex(s[i + 3]) >= 0) {
            r.push_back(static_cast<char>(valor_hex(s[i + 2]) * 16 + valor_hex(s[i + 3])));
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

// A whole decimal number within the bounds, nothing else.
bool entero(const std::string& s, std::int64_t minimo, std::int64_t maximo, std::int64_t& v) {
    // Nineteen characters can still be too many: 9999999999999999999 does not fit in 64 bits,
    // which strtoll() tells only through errno. The digits are checked first because strtoll()
    // would skip leading blanks, take a plus sign and stop quietly at a letter.
    if (s.empty() || s.size() > 19) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return false;
    errno = 0;
    v = std::strtoll(s.c_str(), nullptr, 10);
    return errno == 0 && v >= minimo && v <= maximo;
}

std::vector<std::string> palabras(const std::string& linea) {
    std::vector<std::string> p;
    std::istringstream in(linea);
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

std::FILE* g_fichero = nullptr;
std::string g_nombre;
bool g_empezada = false;
std::int64_t g_inicio_ms = 0;

// Writes and flushes; a recording that loses a line is no use to replay,
// so the first write that fails ends it, and the player is told at once.
void escribir(const std::string& texto) {
    errno = 0;
    const bool hecho = std::fputs(texto.c_str(), g_fichero) >= 0;
    // Text that fputs() accepted may still be in the buffer, so a full disk may show only at the
    // flush.
    if (std::fflush(g_fichero) == 0 && hecho && !std::ferror(g_fichero)) return;
    // Taken before fclose(), which may change errno. Once g_fichero is null anotar() returns at
    // once, so the game goes on and this message is not repeated for every later event.
    const std::string por_que = motivo_del_error(errno);
    std::fclose(g_fichero);
    g_fichero = nullptr;
    auto& con = pantalla();
    if (con.wherex() != 1) con.putch(U'\n');
    for (const std::string& l : partir_en_lineas("ERROR: No se ha podido escribir la grabación " + g_nombre + " (" +
                                                     por_que + "); la sesión ya no se graba.",
                                                 COLUMNAS))
        con.cputs(l + "\n");
    notar_escritura_fallida("la grabación " + g_nombre + " quedó incompleta: " + por_que);
}

void anotar(Suceso tipo, const std::string& texto, int valor) {
    if (!g_fichero || !g_empezada) return;
    Evento e;
    e.ms = reloj().milisegundos() - g_inicio_ms;
    // A clock set back to before the start would give a negative time, and the reader takes none
    // below 0.
    if (e.ms < 0) e.ms = 0;
    e.tipo = tipo;
    e.azar = azar_ahora();
    e.texto = texto;
    e.valor = valor;
    escribir(texto_de_evento(e) + '\n');
}

}  // namespace

// The switches and the game's name go out unescaped, and the reader splits these lines at blanks:
// neither may hold a blank or a line break, which empezar_grabacion() sees to.
std::string texto_de_cabecera(const Cabecera& c) {
    std::string t = std::string(MARCA) + " " + std::to_string(VERSION_GRABACION) + "\n";
    t += "semilla " + std::to_string(c.semilla) + "\n";
    t += "inicio " + std::to_string(c.inicio_ms) + " " + std::to_string(c.desfase_s) + "\n";
    if (!c.interruptores.empty()) {
        t += "interruptores";
        for (const std::string& i : c.interruptores) t += " " + i;
        t += "\n";
    }
    if (!c.partida.empty()) t += "partida " + c.partida + "\n";
    return t;
}

// The event without its line break; the text of a line, or the number,
// after one blank.
std::string texto_de_evento(const Evento& e) {
    // The value of the kind is its letter. Time 1500, state 42 and value 13 give 1500, the letter,
    // 0000002a and 13; the reader insists on the eight digits of the state.
    char b[48];
    std::snprintf(b, sizeof b, "%" PRId64 " %c %08" PRIx32 " ", e.ms, static_cast<char>(e.tipo), e.azar);
    std::string t = b;
    if (e.tipo == Suceso::linea)
        t += escapar(e.texto);
    else
        t += std::to_string(e.valor);
    return t;
}

std::optional<Grabacion> leer_grabacion(const std::string& texto, std::string& error) {
    Grabacion g;
    std::istringstream in(texto);
    std::string linea;
    int n = 0;
    auto mal = [&](const std::string& por_que) {
        error = "línea " + std::to_string(n) + ": " + por_que;
        return std::nullopt;
    };
    if (!std::getline(in, linea)) {
        error = "el fichero está vacío";
        return std::nullopt;
    }
    n = 1;
    {
        const auto p = palabras(linea);
        if (p.empty() || p[0] != MARCA) {
            error = "no es una grabación de talvino (falta la línea «" + std::string(MARCA) + " " +
                    std::to_string(VERSION_GRABACION) + "»)";
            return std::nullopt;
        }
        std::int64_t v = 0;
        if (p.size() != 2 || !entero(p[1], 0, 1000000, v)) return mal("versión de grabación ilegible");
        if (v != VERSION_GRABACION)
            return mal("es una grabación de la versión " + p[1] + ", y este programa sólo lee la versión " +
                       std::to_string(VERSION_GRABACION));
    }
    bool semilla = false, inicio = false;
    std::int64_t anterior = 0;
    while (std::getline(in, linea)) {
        ++n;
        // Takes off the carriage return of a file saved with CRLF line ends. One that belongs to
        // the text is not lost, as escapar() wrote it as \x0D.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty()) return mal("línea vacía");
        if (linea[0] >= '0' && linea[0] <= '9') {
            if (!semilla || !inicio) return mal("faltan «semilla» e «inicio» antes de los sucesos");
            // <ms> <kind> <state> <rest>
            const std::size_t a = linea.find(' ');
            const std::size_t b = a == std::string::npos ? a : linea.find(' ', a + 1);
            const std::size_t c = b == std::string::npos ? b : linea.find(' ', b + 1);
            if (c == std::string::npos) return mal("suceso incompleto");
            Evento e;
            e.linea = n;
            if (!entero(linea.substr(0, a), 0, INT64_C(1) << 50, e.ms)) return mal("tiempo ilegible");
            // Two events may have the same time; only a smaller one is refused.
            if (e.ms < anterior) return mal("el tiempo va hacia atrás");
            anterior = e.ms;
            const std::string tipo = linea.substr(a + 1, b - a - 1);
            if (tipo != "L" && tipo != "T" && tipo != "P" && tipo != "H")
                return mal("suceso desconocido «" + escapar(tipo) + "»");
            e.tipo = static_cast<Suceso>(tipo[0]);
            const std::string azar = linea.substr(b + 1, c - b - 1);
            if (azar.size() != 8) return mal("estado del azar ilegible");
            for (char ch : azar) {
                if (valor_hex(ch) < 0) return mal("estado del azar ilegible");
                e.azar = e.azar * 16 + static_cast<std::uint32_t>(valor_hex(ch));
            }
            const std::string resto = linea.substr(c + 1);
            if (e.tipo == Suceso::linea) {
                if (!desescapar(resto, e.texto)) return mal("texto mal escrito");
            } else {
                std::int64_t v = 0;
                // A latido carries a number of seconds; the other kinds carry at most the last
                // code point of Unicode.
                const std::int64_t maximo = e.tipo == Suceso::latido ? INT32_MAX : 0x10FFFF;
                if (!entero(resto, 0, maximo, v)) return mal("valor ilegible");
                e.valor = static_cast<int>(v);
            }
            g.eventos.push_back(std::move(e));
            continue;
        }
        if (!g.eventos.empty()) return mal("cabecera tras los sucesos");
        const auto p = palabras(linea);
        if (p.empty()) return mal("línea en blanco");
        std::int64_t v = 0, w = 0;
        // The header lines may come in any order. A second semilla, inicio or partida replaces the
        // first, while the switches of several lines add up.
        if (p[0] == "semilla") {
            if (p.size() != 2 || !entero(p[1], 0, UINT32_MAX, v)) return mal("semilla ilegible");
            g.cabecera.semilla = static_cast<std::uint32_t>(v);
            semilla = true;
        } else if (p[0] == "inicio") {
            if (p.size() != 3 || !entero(p[1], 0, INT64_C(1) << 50, v) || !entero(p[2], -86400, 86400, w))
                return mal("inicio ilegible");
            g.cabecera.inicio_ms = v;
            g.cabecera.desfase_s = static_cast<std::int32_t>(w);
            inicio = true;
        } else if (p[0] == "interruptores") {
            for (std::size_t i = 1; i < p.size(); ++i) {
                const bool letra = p[i].size() == 2 && p[i][1] > ' ' && p[i][1] != 0x7F;
                if (!letra || p[i][0] != '/') return mal("interruptor ilegible «" + escapar(p[i]) + "»");
                g.cabecera.interruptores.push_back(p[i]);
            }
        } else if (p[0] == "partida") {
            if (p.size() != 2) return mal("nombre de partida ilegible");
            g.cabecera.partida = p[1];
        } else {
            return mal("no se entiende «" + escapar(p[0]) + "»");
        }
    }
    // A full header with no events is accepted: the replay then ends at its first read.
    if (!semilla || !inicio) {
        error = "la grabación acaba antes de empezar la partida";
        return std::nullopt;
    }
    return g;
}

namespace {
// Not owned: whoever installs a replay keeps it alive while it is installed. Null when the game is
// not replaying.
Reproduccion* g_reproduccion = nullptr;
}
void instalar_reproduccion(Reproduccion* r) { g_reproduccion = r; }
Reproduccion* reproduccion_en_curso() { return g_reproduccion; }

void fijar_testigo_del_azar(std::function<std::uint32_t()> testigo) { g_testigo = std::move(testigo); }

bool abrir_grabacion(const std::string& fichero, std::string& error) {
    terminar_grabacion();
    // The w empties an existing file at once, before any game begins; the e closes the descriptor
    // on exec, so that neither a command run from the game nor a new run of it inherits the file.
    g_fichero = std::fopen(fichero.c_str(), "we");
    if (!g_fichero) {
        error = "no se puede escribir la grabación " + fichero + ": " + std::strerror(errno);
        return false;
    }
    g_nombre = fichero;
    return true;
}

void empezar_grabacion(std::uint32_t semilla, const std::vector<std::string>& interruptores,
                       const std::string& partida) {
    // A second call in the same recording does nothing, so the file has one header. A game named
    // "mi partida" is noted below as "mipartida", and a name of blanks alone leaves its line out.
    if (!g_fichero || g_empezada) return;
    Cabecera c;
    c.semilla = semilla;
    c.inicio_ms = reloj().milisegundos();
    c.desfase_s = reloj().desfase_local();
    for (const std::string& i : interruptores)
        if (i.size() == 2 && i[0] == '/' && i[1] > ' ') c.interruptores.push_back(i);
    // Only a name the file can carry on one line, as CARGAR would clean it.
    for (char32_t ch : decodificar(partida))
        if (ch != U' ' && !es_de_control(ch)) codificar(ch, c.partida);
    g_inicio_ms = c.inicio_ms;
    g_empezada = true;
    escribir(texto_de_cabecera(c));
}

void terminar_grabacion() {
    if (g_fichero) std::fclose(g_fichero);
    g_fichero = nullptr;
    g_empezada = false;
}

// The state of the random numbers is read during these calls, and the replay compares it when the
// game asks for the event: they must come before the game draws any number because of the input.
void anotar_linea(const std::string& linea) { anotar(Suceso::linea, linea, 0); }
void anotar_tecla(int k) { anotar(Suceso::tecla, {}, k); }
void anotar_pausa(int k) { anotar(Suceso::pausa, {}, k); }
void anotar_latido(int segundos_retenidos) { anotar(Suceso::latido, {}, segundos_retenidos); }

std::int32_t ReplayClock::segundos() {
    const std::int64_t ms = milisegundos();
    // Rounds down also before 1970: -1 ms gives (-1 - 999) / 1000 = -1, where a plain division
    // would give 0. 1999 ms gives 1.
    return static_cast<std::int32_t>((ms - (((ms % 1000) + 1000) % 1000)) / 1000);
}
Hora ReplayClock::hora() { return hora_local(milisegundos(), desfase_); }
Fecha ReplayClock::fecha() { return fecha_local(milisegundos(), desfase_); }
std::uint32_t ReplayClock::ticks() { return ticks_locales(milisegundos(), desfase_); }

void Reproduccion::apartada(const std::string& por_que) const {
    // What the game has printed goes out first, so that the message follows it. tomar() relies on
    // this call not returning.
    std::fflush(stdout);
    std::fprintf(stderr, "talvino: la partida se aparta de la grabación %s: %s\n", fichero_.c_str(), por_que.c_str());
    salir(SALIDA_USO);
}

const Evento& Reproduccion::tomar(Suceso tipo, const char* que) {
    const Evento* e = siguiente();
    // The end of the recording looks to the game like the end of its input.
    if (!e) throw FinDeEntrada();
    if (e->tipo != tipo)
        apartada(std::string("el juego pide ") + que + " y la línea " + std::to_string(e->linea) + " tiene otra cosa");
    if (e->azar != azar_ahora()) {
        char b[96];
        std::snprintf(b, sizeof b, "en la línea %d el azar estaba en %08" PRIx32 " y aquí está en %08" PRIx32,
                      e->linea, e->azar, azar_ahora());
        apartada(b);
    }
    // The clock moves only once the event has matched, and before the game gets it, so that
    // whatever the game does with it happens at the recorded time.
    reloj_.poner(e->ms);
    ++pos_;
    return *e;
}

int Reproduccion::getch() { return tomar(Suceso::tecla, "una tecla").valor; }

std::string Reproduccion::leer_linea() { return tomar(Suceso::linea, "una línea").texto; }

bool Reproduccion::esperar(int) {
    // The wait at the prompt: it ends with the next line, or lets the world
    // take the turn the recorded session's took meanwhile.
    const Evento* e = siguiente();
    // The latido is only looked at, not taken: latido_grabado() must take it afterwards, or the
    // next read would find it in its way. At the end of the recording the answer is true, and the
    // read that follows throws.
    if (e && e->tipo == Suceso::latido) {
        reloj_.poner(e->ms);
        return false;
    }
    return true;
}

int Reproduccion::pausa_grabada() {
    const Evento* e = siguiente();
    // No pause comes next, and nothing is taken. The reader admits no negative values, so -1
    // cannot be a recorded key.
    if (!e || e->tipo != Suceso::pausa) return -1;
    return tomar(Suceso::pausa, "una pausa").valor;
}

bool Reproduccion::latido_grabado(int& segundos_retenidos) {
    const Evento* e = siguiente();
    // Leaves segundos_retenidos as it was and the event in its place for whoever asks for its
    // kind.
    if (!e || e->tipo != Suceso::latido) return false;
    segundos_retenidos = tomar(Suceso::latido, "un latido").valor;
    return true;
}

}  // namespace plat
