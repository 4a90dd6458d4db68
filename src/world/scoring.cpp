/*
 * Keeps the adventure score in one byte per event, which holds both what the event is worth and
 * whether it has been earned. Awarding an event changes its byte in the game state and adds to a
 * running sum there; the totals are not read from that sum but recounted from the bytes. The
 * recount feeds the rank and the score sentence, and also works on the points of a saved game that
 * is not in play.
 */
#include "world/scoring.hpp"

#include <array>

#include "screen/text_output.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// An awarded event keeps its value plus this, so the value is never lost.
constexpr int CONSEGUIDO = 100;
constexpr int PRIMER_EVENTO = 1;
constexpr int ULTIMO_EVENTO = 72;

// Rows must stay in ascending order of bound, since the lookup takes the first one that fits.
struct Rango {
    double tope;  // the rank holds while the fraction stays below this
    std::string_view nombre;
};

constexpr std::array<Rango, 12> rangos = {{
    {0.07, "Novato"},
    {0.11, "Botarate"},
    {0.20, "Esparraguero"},
    {0.28, "Charlatán"},
    {0.38, "Espeleólogo"},
    {0.47, "Iniciado"},
    {0.55, "Prestidigitador"},
    {0.61, "Ilusionista"},
    {0.70, "Mercenario"},
    {0.80, "Aventurero Amateur"},
    {0.90, "Experto Aventurero"},
    {0.96, "Maestro Aventurero"},
}};
constexpr std::string_view rango_maximo = "Aventurero Profesional";

}  // namespace

// Safe to call again for the same event: an event worth 5 becomes 105, and the second call finds
// it at 100 or more and returns. Unknown event numbers and events worth 0 change nothing. Only
// values below 100 get past the check, so the marked byte is at most 199 and fits.
void puntuar(int evento) {
    if (evento < PRIMER_EVENTO || evento > ULTIMO_EVENTO) return;
    u8& e = g.puntos[static_cast<std::size_t>(evento)];
    if (e == 0 || e >= CONSEGUIDO) return;
    // Added before the mark goes on, because e refers to the stored byte itself.
    g.puntos_conseguidos += e;
    e = static_cast<u8>(e + CONSEGUIDO);
}

void puntos_aventura(std::uint16_t& total, std::uint16_t& conseguidos) { puntos_aventura(g.puntos, total, conseguidos); }

void puntos_aventura(const std::array<u8, NUM_PUNTOS>& puntos, std::uint16_t& total, std::uint16_t& conseguidos) {
    total = 0;
    conseguidos = 0;
    for (int i = PRIMER_EVENTO; i <= ULTIMO_EVENTO; ++i) {
        int e = puntos[static_cast<std::size_t>(i)];
        if (e <= CONSEGUIDO) {
            total = static_cast<std::uint16_t>(total + e);
        } else {
            // An earned event counts in both sums at its own value: 105 adds 5 to each.
            total = static_cast<std::uint16_t>(total + e - CONSEGUIDO);
            conseguidos = static_cast<std::uint16_t>(conseguidos + e - CONSEGUIDO);
        }
    }
}

int puntos_aventura() {
    std::uint16_t t, c;
    puntos_aventura(t, c);
    return c;
}

std::string_view rango(int conseguidos, int total) {
    // The fraction is kept in single precision, as the rank bounds were
    // chosen for it.
    float f = total > 0 ? static_cast<float>(conseguidos) / static_cast<float>(total) : 0.0f;
    // Bounds are exclusive: 38 of 200 gives 0.19, below 0.20, so Esparraguero; from 0.96 up no row
    // fits.
    for (const auto& r : rangos)
        if (f < r.tope) return r.nombre;
    return rango_maximo;
}

std::string texto_puntos_aventura() {
    std::uint16_t t, c;
    puntos_aventura(t, c);
    std::string r(rango(c, t));
    return formato("Has conseguido %d de %d posibles puntos de aventura (%s)", c, t, r.c_str());
}

void mostrar_puntos_aventura() { escribir_texto(texto_puntos_aventura()); }

void mostrar_incremento_de_puntos(int puntos) {
    int n = puntos & 0xFF;
    if (n == 1) {
        static constexpr std::array<const char*, 5> uno = {
            "[Tu puntuación se ha visto incrementada en una unidad.]",
            "[Un punto más.]",
            "[Un nuevo punto.]",
            "[Consigues un punto.]",
            "[Consigues un nuevo punto.]",
        };
        escribir_texto(uno[numero_aleatorio(5) - 1]);
        return;
    }
    static constexpr std::array<const char*, 10> formatos = {
        "[Tu puntuación sube %s.]",
        "[Tu puntuación ha subido %s.]",
        "[Tu puntuación se incrementa en %s.]",
        "[Tu puntuación se ve incrementada en %s.]",
        "[Tu puntuación acaba de incrementarse en %s.]",
        "[Tu puntuación acaba de verse incrementada en %s.]",
        "[Tu puntuación se ha incrementado en %s.]",
        "[%s puntos más.]",
        "[%s nuevos puntos.]",
        "[Acabas de conseguir %s puntos.]",
    };
    static constexpr std::array<const char*, 4> minusculas = {"dos", "tres", "cuatro", "cinco"};
    static constexpr std::array<const char*, 4> mayusculas = {"Dos", "Tres", "Cuatro", "Cinco"};
    // The draw runs from 1 to 10, hence the f - 1 below. Sentences 8 and 9 open with the number,
    // so its word needs a capital there.
    int f = numero_aleatorio(10);
    // Only two to five have words; a bigger sum from one command (several
    // events at once) is written in digits in the same sentences.
    std::string numero;
    if (n >= 2 && n <= 5)
        numero = (f == 8 || f == 9) ? mayusculas[n - 2] : minusculas[n - 2];
    else
        numero = std::to_string(n);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    escribir_texto(formato(formatos[f - 1], numero.c_str()));
#pragma GCC diagnostic pop
}

}  // namespace tlv
