#include "screen/status_bar.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/location_names.hpp"

namespace tlv {

namespace {

// Stored text colour and background; backgrounds above 7 are the bright
// colours the PC cannot show behind text, and show as the dark ones.
constexpr EsquemaBarra ESQUEMAS[9] = {{14, 3}, {15, 11}, {15, 1}, {15, 4}, {10, 4},
                                      {15, 6}, {15, 13}, {1, 15}, {0, 15}};

// printf's %-Ns counts bytes; the bar counts letters on screen.
std::string nombre_ajustado(int loc, std::size_t ancho) {
    // A location outside the table gives an empty name, so the numbers keep their place. The
    // leading blank comes on top of ancho: 10 letters in a width of 71 take 72 columns. A longer
    // name is not cut and pushes the numbers right.
    std::string_view nombre = (loc >= 0 && loc < static_cast<int>(nombres_localidades.size()))
                                  ? nombres_localidades[static_cast<std::size_t>(loc)]
                                  : std::string_view{};
    std::string s = " ";
    s += nombre;
    std::size_t largo = plat::longitud(nombre);
    if (largo < ancho) s.append(ancho - largo, ' ');
    return s;
}

template <typename... A>
std::string numeros(const char* f, A... a) {
    char buf[96];
    std::snprintf(buf, sizeof buf, f, a...);
    return buf;
}

}  // namespace

EsquemaBarra esquema_barra(int color) {
    // An index out of range falls back to scheme 0. Scheme 1 is stored with background 11 and
    // comes out as 3.
    EsquemaBarra e = ESQUEMAS[(color >= 0 && color <= 8) ? color : 0];
    if (e.fondo > 7) e.fondo -= 8;
    return e;
}

std::string texto_barra_de_estado(int loc, int estilo, int n, int x, int v, int m, int p, int t) {
    // Name width and numbers add up to 79 columns while the values fit their fields: style 2 is 1
    // + 71 + 3 + 1 + 3. A longer label needs a narrower name.
    switch (estilo) {
    case 1: return numeros("%75d/%3d", p, t);
    case 2: return nombre_ajustado(loc, 71) + numeros("%3d/%3d", p, t);
    case 3: return nombre_ajustado(loc, 60) + numeros("Puntuación:%3d/%3d", p, t);
    case 4: return nombre_ajustado(loc, 46) + numeros("Vida: %02d/%02d   Puntuación:%3d/%3d", v, m, p, t);
    case 5: return nombre_ajustado(loc, 53) + numeros("HP: %02d/%02d   Score:%3d/%3d", v, m, p, t);
    case 6: return nombre_ajustado(loc, 64) + numeros("%02d/%02d  %3d/%3d", v, m, p, t);
    case 7:
        return nombre_ajustado(loc, 31) +
               numeros("Nivel: %d (%02d exp)  Vida: %02d/%02d  Puntos: %3d/%3d", n, x, v, m, p, t);
    case 8: return nombre_ajustado(loc, 67) + numeros("Vida: %02d/%02d", v, m);
    default:
        if (p == 1) return nombre_ajustado(loc, 62) + numeros("%3d punto de %3d", p, t);
        return nombre_ajustado(loc, 61) + numeros("%3d puntos de %3d", p, t);
    }
}

void pintar_barra_de_estado(int loc, int estilo, int color, int nivel, int experiencia, int pvida, int pvida_max,
                            int p, int t) {
    if (estilo == 0 || plat::frontend().plano()) return;
    auto& con = plat::pantalla();
    EsquemaBarra e = esquema_barra(color);
    // The row of text under it is the next to go up: it goes up as text.
    con.cubrir_fila(2);
    con.gotoxy(1, 2);
    con.textcolor(e.texto);
    con.textbackground(e.fondo);
    con.clreol();
    // Drawn after every command and mostly with the same numbers: their
    // text is made again only when one of them changes.
    static std::array<int, 8> hecha_para{};
    static std::u32string hecha;
    const std::array<int, 8> para{loc, estilo, nivel, experiencia, pvida, pvida_max, p, t};
    if (hecha.empty() || para != hecha_para) {
        hecha = plat::decodificar(texto_barra_de_estado(loc, estilo, nivel, experiencia, pvida, pvida_max, p, t));
        hecha_para = para;
    }
    con.escribir(hecha);
    con.textbackground(0);
    con.gotoxy(1, 25);
}

}  // namespace tlv
