// The terminal painter over screens of any size (none at all included),
// terminals with and without each control string, and any sequence of
// changes, scrolls, forgettings and hand-backs: it must never index out of
// its screen, and once it has painted a screen, painting the same screen
// again sends nothing, whether or not it is told which rows changed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/terminal_painter.hpp"

namespace {

using plat::CeldaDeTerminal;
using plat::Estilo;

void exigir(bool condicion) {
    if (!condicion) std::abort();
}

plat::Capacidades capacidades(std::uint8_t bits) {
    plat::Capacidades c;
    c.ir_a = [](int f, int col) { return "\033[" + std::to_string(f + 1) + ";" + std::to_string(col + 1) + "H"; };
    if (bits & 1) c.ir_a_columna = [](int col) { return "\033[" + std::to_string(col + 1) + "G"; };
    if (bits & 2) c.region = [](int a, int b) { return "\033[" + std::to_string(a + 1) + ";" + std::to_string(b + 1) + "r"; };
    if (bits & 4) {
        c.color_texto = [](int n) { return "\033[38;5;" + std::to_string(n) + "m"; };
        c.color_fondo = [](int n) { return "\033[48;5;" + std::to_string(n) + "m"; };
    }
    c.normal = "\033[m";
    c.negrita = "\033[1m";
    c.parpadeo = "\033[5m";
    c.inverso = "\033[7m";
    if (bits & 8) c.borrar_pantalla = "\033[H\033[2J";
    if (bits & 16) c.borrar_linea = "\033[K";
    if (bits & 32) c.subir_texto = "\n";
    c.borra_con_fondo = (bits & 64) != 0;
    c.esquina_segura = (bits & 128) == 0;
    return c;
}

class Lector {
public:
    Lector(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    bool quedan() const { return i_ < n_; }
    int byte() { return i_ < n_ ? d_[i_++] : 0; }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lector l(data, size);
    int filas = l.byte() % 30, columnas = l.byte() % 90;
    plat::PintorDeTerminal pintor(capacidades(static_cast<std::uint8_t>(l.byte())));
    pintor.olvidar(filas, columnas);
    std::vector<CeldaDeTerminal> pantalla(static_cast<std::size_t>(filas * columnas));
    // The screen as the last paint asked for it.
    std::vector<CeldaDeTerminal> anterior;
    static const Estilo estilos[] = {{},           {248, 16},  {203, 16},          {231, 130},
                                     {-1, 4},      {7, -1},    {34, 16, true},     {227, 16, false, true},
                                     {-1, -1, false, false, true}};
    static const char32_t letras[] = {U' ', U'a', U'ñ', U'■', U'Z', U'\x01', U'\x7F', U'\0'};
    auto estilo = [&] { return estilos[static_cast<std::size_t>(l.byte()) % std::size(estilos)]; };
    auto letra = [&] { return letras[static_cast<std::size_t>(l.byte()) % std::size(letras)]; };
    const auto celdas = [&] { return static_cast<int>(pantalla.size()); };

    while (l.quedan()) {
        switch (l.byte() % 6) {
        case 0: {  // a run of letters
            if (celdas() == 0) break;
            int desde = (l.byte() << 8 | l.byte()) % celdas();
            const Estilo e = estilo();
            for (int n = l.byte() % 100; n > 0 && desde < celdas(); --n)
                pantalla[static_cast<std::size_t>(desde++)] = CeldaDeTerminal{letra(), e};
            break;
        }
        case 1: {  // the rows from one on go up by k
            if (filas < 2) break;
            const int arriba = l.byte() % filas, k = 1 + l.byte() % filas;
            for (int f = arriba; f < filas; ++f)
                for (int c = 0; c < columnas; ++c)
                    pantalla[static_cast<std::size_t>(f * columnas + c)] =
                        f + k < filas ? pantalla[static_cast<std::size_t>((f + k) * columnas + c)]
                                      : CeldaDeTerminal{U' ', estilo()};
            break;
        }
        case 2: {  // a paint, told the rows changed or not, and the same again
            const int f = l.byte() % 32 - 1, c = l.byte() % 92 - 1;
            const bool visible = l.byte() & 1;
            std::vector<char> cambiadas;
            if (l.byte() & 1 && anterior.size() == pantalla.size())
                for (int r = 0; r < filas; ++r)
                    cambiadas.push_back(!std::equal(pantalla.begin() + r * columnas,
                                                    pantalla.begin() + (r + 1) * columnas,
                                                    anterior.begin() + r * columnas));
            pintor.pintar(pantalla, f, c, visible, cambiadas);
            anterior = pantalla;
            exigir(pintor.pintar(pantalla, f, c, visible, std::vector<char>(cambiadas.size())).empty());
            break;
        }
        case 3:  // the terminal changed behind the painter's back, maybe its size
            if (l.byte() & 1) {
                filas = l.byte() % 30;
                columnas = l.byte() % 90;
                pantalla.assign(static_cast<std::size_t>(filas * columnas), CeldaDeTerminal{});
            }
            pintor.olvidar(filas, columnas);
            break;
        case 4:
            pintor.soltar(l.byte() % 32 - 1, l.byte() % 92 - 1);
            break;
        default:  // a paint of a screen of the wrong size does nothing
            if (l.byte() & 1) {
                std::vector<CeldaDeTerminal> otra(static_cast<std::size_t>(l.byte()));
                exigir(otra.size() == pantalla.size() || pintor.pintar(otra, 0, 0, true).empty());
            }
            break;
        }
    }
    pintor.pintar(pantalla, 0, 0, true);
    return 0;
}
