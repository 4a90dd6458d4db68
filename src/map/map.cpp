#include "map/map.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/utf8.hpp"
#include "screen/location_names.hpp"
#include "screen/status_bar.hpp"
#include "screen/text_output.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/movement.hpp"
#include "world/state.hpp"

namespace tlv::mapa {

namespace {

// A place is a box of 16 x 4 cells (two lines of 14 letters inside) in a
// cell of the grid 20 wide and 5 high: four columns between two boxes for
// a road or an exit's sign, one row between two boxes above each other.
constexpr int ANCHO_CAJA = 16, ALTO_CAJA = 4, PASO_X = PASO_COLUMNAS, PASO_Y = PASO_FILAS;
constexpr std::size_t ANCHO_ETIQUETA = ANCHO_CAJA - 2;
constexpr int CENTRO = ANCHO_CAJA / 2;  // the column a road up or down leaves from
constexpr int FILA_ENLACE = 1;          // the row a road east or west leaves from

// Colours: the game's own, on black.
constexpr std::uint8_t attr(int texto, int fondo = color::NEGRO) {
    return static_cast<std::uint8_t>(texto | (fondo << 4));
}
constexpr std::uint8_t A_CAJA = attr(color::CIAN);
constexpr std::uint8_t A_NOMBRE = attr(color::BLANCO);
constexpr std::uint8_t A_ACTUAL = attr(color::AMARILLO);
constexpr std::uint8_t A_NOMBRE_ACTUAL = attr(color::AMARILLO, color::AZUL);
constexpr std::uint8_t A_CAMINO = attr(color::GRIS_CLARO);
constexpr std::uint8_t A_SALIDA = attr(color::VERDE_CLARO);
constexpr std::uint8_t A_ROTULO = attr(color::CIAN_CLARO);
constexpr std::uint8_t A_MARCA = attr(color::MAGENTA_CLARO);
constexpr std::uint8_t A_NIVEL = attr(color::ROJO_CLARO);
constexpr std::uint8_t A_LEYENDA = attr(color::CIAN);
constexpr std::uint8_t A_TECLAS = attr(color::CIAN_CLARO);

const PosicionMapa& posicion(int loc) { return posiciones_mapa[static_cast<std::size_t>(loc)]; }

// The place standing in a cell of the grid, 0 if none.
int lugar_en(int x, int y) {
    for (int l = 1; l <= NUM_LOCALIDADES; ++l)
        if (posicion(l).x == x && posicion(l).y == y) return l;
    return 0;
}

int signo(int v) { return (v > 0) - (v < 0); }

// No place stands in the cells strictly between two cells of one row or
// column.
bool tramo_libre(int x1, int y1, int x2, int y2) {
    const int dx = signo(x2 - x1), dy = signo(y2 - y1);
    for (int x = x1 + dx, y = y1 + dy; x != x2 || y != y2; x += dx, y += dy)
        if (lugar_en(x, y) != 0) return false;
    return true;
}

// How a road is drawn between two places: straight along a row or column,
// or bent once in an empty cell, leaving the first place up or down
// (vertical) or east or west (horizontal); none when neither can be drawn
// without crossing a place, or the places are on different levels.
enum class Ruta { ninguna, recta, vertical, horizontal };

Ruta ruta_entre(int a, int b) {
    const PosicionMapa &pa = posicion(a), &pb = posicion(b);
    if (pa.nivel != pb.nivel || a == b) return Ruta::ninguna;
    if (pa.x == pb.x || pa.y == pb.y) return tramo_libre(pa.x, pa.y, pb.x, pb.y) ? Ruta::recta : Ruta::ninguna;
    if (lugar_en(pa.x, pb.y) == 0 && tramo_libre(pa.x, pa.y, pa.x, pb.y) && tramo_libre(pa.x, pb.y, pb.x, pb.y))
        return Ruta::vertical;
    if (lugar_en(pb.x, pa.y) == 0 && tramo_libre(pa.x, pa.y, pb.x, pa.y) && tramo_libre(pb.x, pa.y, pb.x, pb.y))
        return Ruta::horizontal;
    return Ruta::ninguna;
}

Lado lado_de(int direccion) { return static_cast<Lado>(direccion); }

// Whether b stands straight that way from a, nothing between.
bool recto_hacia(int a, Lado lado, int b) {
    if (ruta_entre(a, b) != Ruta::recta) return false;
    const PosicionMapa &pa = posicion(a), &pb = posicion(b);
    switch (lado) {
    case Lado::norte: return pb.y < pa.y;
    case Lado::sur: return pb.y > pa.y;
    case Lado::este: return pb.x > pa.x;
    case Lado::oeste: return pb.x < pa.x;
    }
    return false;
}

std::string_view nombre_de(int loc) { return nombres_localidades[static_cast<std::size_t>(loc)]; }

// The maze's corridors look all alike: the map numbers them in the order
// the player found them, as one who drops a thing in each would.
bool pasillo(int loc) { return loc >= 61 && loc <= 65; }

int numero_de_pasillo(int loc) {
    const int o = recorrido().orden(loc);
    int n = 1;
    for (int l = 61; l <= 65; ++l)
        if (l != loc && recorrido().visitada(l) && recorrido().orden(l) < o) ++n;
    return n;
}

std::string nombre_en_el_mapa(int loc) {
    std::string n(nombre_de(loc));
    if (pasillo(loc)) {
        n += ' ';
        n += std::to_string(numero_de_pasillo(loc));
    }
    return n;
}

bool palabra_menor(std::u32string p) {
    static constexpr std::u32string_view menores[] = {U"a", U"al", U"de", U"del", U"el", U"en",
                                                      U"la", U"las", U"los", U"un", U"una", U"y"};
    if (!p.empty() && p[0] >= U'A' && p[0] <= U'Z') p[0] += 32;
    return std::find(std::begin(menores), std::end(menores), p) != std::end(menores);
}

std::vector<std::u32string> palabras(std::u32string_view s) {
    std::vector<std::u32string> v;
    std::u32string w;
    for (char32_t c : s) {
        if (c == U' ') {
            if (!w.empty()) v.push_back(std::move(w));
            w.clear();
        } else {
            w.push_back(c);
        }
    }
    if (!w.empty()) v.push_back(std::move(w));
    return v;
}

// The words put on lines of `ancho` letters, a word never split; false
// when they need more than two.
bool repartir(const std::vector<std::u32string>& ws, std::size_t ancho, std::array<std::u32string, 2>& lineas) {
    lineas = {};
    std::size_t n = 0;
    for (const auto& w : ws) {
        if (w.size() > ancho) return false;
        std::u32string& l = lineas[n];
        if (l.empty()) {
            l = w;
        } else if (l.size() + 1 + w.size() <= ancho) {
            l += U' ';
            l += w;
        } else {
            if (++n == lineas.size()) return false;
            lineas[n] = w;
        }
    }
    return true;
}

char32_t mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    switch (c) {
    case U'á': return U'Á';
    case U'é': return U'É';
    case U'í': return U'Í';
    case U'ó': return U'Ó';
    case U'ú': return U'Ú';
    case U'ñ': return U'Ñ';
    default: return c;
    }
}

// A short sign for a place an exit leads to: a corridor's number, else the
// first three letters of its first word that is not a small one.
std::string rotulo_de(int loc) {
    if (pasillo(loc)) return std::to_string(numero_de_pasillo(loc));
    for (auto& w : palabras(plat::decodificar(nombre_de(loc))))
        if (!palabra_menor(w)) {
            w.resize(std::min<std::size_t>(w.size(), 3));
            w[0] = mayuscula(w[0]);
            return plat::codificar(w);
        }
    return "?";
}

std::string_view nombre_de_lado(Lado l) {
    switch (l) {
    case Lado::norte: return "norte";
    case Lado::sur: return "sur";
    case Lado::este: return "este";
    case Lado::oeste: return "oeste";
    }
    return "";
}

}  // namespace

std::array<std::string, 2> abreviar(std::string_view nombre, std::size_t ancho) {
    std::vector<std::u32string> ws = palabras(plat::decodificar(nombre));
    std::array<std::u32string, 2> lineas;
    const auto hecho = [&] { return std::array<std::string, 2>{plat::codificar(lineas[0]), plat::codificar(lineas[1])}; };
    if (ws.empty() || ancho < 2) return {};
    if (repartir(ws, ancho, lineas)) return hecho();
    // Without the small words ("de", "la"...), the first one capitalised.
    std::vector<std::u32string> grandes;
    for (const auto& w : ws)
        if (!palabra_menor(w)) grandes.push_back(w);
    if (!grandes.empty()) {
        ws = std::move(grandes);
        ws[0][0] = mayuscula(ws[0][0]);
    }
    // Then the longest word shortened, a letter at a time, down to three
    // letters and a full stop.
    for (;;) {
        if (repartir(ws, ancho, lineas)) return hecho();
        std::size_t mas_larga = 0;
        for (std::size_t i = 1; i < ws.size(); ++i)
            if (ws[i].size() > ws[mas_larga].size()) mas_larga = i;
        std::u32string& w = ws[mas_larga];
        if (w.size() <= 4) break;
        w.resize(w.size() - 2);
        w.push_back(U'.');
    }
    // Whatever is left: as many words as fit on the first line, the rest
    // on the second, cut at the box.
    lineas = {ws[0], U""};
    std::size_t i = 1;
    for (; i < ws.size() && lineas[0].size() + 1 + ws[i].size() <= ancho; ++i) lineas[0] += U" " + ws[i];
    for (; i < ws.size(); ++i) lineas[1] += (lineas[1].empty() ? U"" : U" ") + ws[i];
    for (auto& l : lineas) l.resize(std::min(l.size(), ancho));
    return hecho();
}

Plano plano_del_juego() {
    Plano p;
    const Recorrido& r = recorrido();
    p.actual = localidad();
    std::set<std::pair<int, int>> vistos;
    std::set<std::pair<int, Lado>> lados;
    const auto camino = [&](int a, int b, bool puerta, int solo_hacia = 0) {
        if (a > b) std::swap(a, b);
        if (vistos.insert({a, b}).second) p.caminos.push_back({a, b, puerta, solo_hacia});
    };
    const auto salida = [&](int loc, Lado lado, Salida::Tipo tipo, int hasta) {
        if (!lados.insert({loc, lado}).second) return;
        p.salidas.push_back({loc, lado, tipo, hasta, tipo == Salida::Tipo::lleva_a ? rotulo_de(hasta) : ""});
    };

    for (int loc = 1; loc <= NUM_LOCALIDADES; ++loc) {
        if (!r.visitada(loc)) continue;
        Lugar l;
        l.loc = loc;
        l.nivel = posicion(loc).nivel;
        l.x = posicion(loc).x;
        l.y = posicion(loc).y;
        l.nombre = nombre_en_el_mapa(loc);
        l.etiqueta = abreviar(l.nombre, ANCHO_ETIQUETA);
        l.actual = loc == p.actual;

        for (char letra : salidas_conocidas(loc)) {
            int direccion = -1;
            switch (letra) {
            case 'N': direccion = 0; break;
            case 'S': direccion = 1; break;
            case 'E': direccion = 2; break;
            case 'O': direccion = 3; break;
            case 'B': case 'J': case 'T': case 'R': l.marcas.push_back(letra); break;
            default: break;
            }
            int destino = 0;
            if (direccion >= 0) {
                const Conexion& c = conexion[static_cast<std::size_t>(loc)];
                destino = std::array<int, 4>{c.n, c.s, c.e, c.o}[static_cast<std::size_t>(direccion)];
            }
            // The ways the place's own rules make: in, out, up, down, and
            // the wall that opens.
            for (const MovimientoDeLugar& m : movimientos_de_lugares)
                if (m.desde == loc && m.letra == letra) destino = m.hasta;

            if (direccion < 0) {
                if (destino != 0 && r.visitada(destino) && ruta_entre(loc, destino) != Ruta::ninguna)
                    camino(loc, destino, true);
                continue;
            }
            const Lado lado = lado_de(direccion);
            // A corridor with no way out at all (the dead end) names its
            // sides but there is nothing there to explore.
            if (destino == 0 && !tiene_salida_nseo(loc)) continue;
            if (en_el_laberinto(loc) || en_el_laberinto(destino)) {
                // The maze as walked: only the corridors taken, each where
                // it led.
                const int andado = r.andado(loc, direccion);
                if (andado == 0)
                    salida(loc, lado, Salida::Tipo::sin_explorar, 0);
                else if (andado == loc)
                    salida(loc, lado, Salida::Tipo::vuelve, loc);
                else if (recto_hacia(loc, lado, andado))
                    // One way only, unless the way back was walked too.
                    camino(loc, andado, false, r.andado(andado, direccion ^ 1) == loc ? 0 : andado);
                else
                    salida(loc, lado, Salida::Tipo::lleva_a, andado);
                continue;
            }
            if (destino == 0 || !r.visitada(destino))
                salida(loc, lado, Salida::Tipo::sin_explorar, 0);
            else if (ruta_entre(loc, destino) != Ruta::ninguna)
                camino(loc, destino, false);
            else
                salida(loc, lado, Salida::Tipo::lleva_a, destino);
        }
        p.lugares.push_back(std::move(l));
    }
    return p;
}

// ---------------------------------------------------------------- drawing

namespace {

// The drawing in progress, cells by position (which may be negative);
// roads are kept as the directions they run in each cell and turned into
// characters at the end.
enum : std::uint8_t { ARRIBA = 1, ABAJO = 2, IZQUIERDA = 4, DERECHA = 8, PUNTEADO = 16 };

struct Boceto {
    std::map<std::pair<int, int>, plat::Celda> celdas;  // (fila, col)
    std::map<std::pair<int, int>, std::uint8_t> trazos;
    std::set<std::pair<int, int>> bordes;  // cells of a box's frame
    std::map<std::pair<int, int>, char32_t> flechas;  // on roads walked one way

    void poner(int col, int fila, char32_t ch, std::uint8_t a) { celdas[{fila, col}] = {ch, a}; }
    void texto(int col, int fila, std::string_view s, std::uint8_t a) {
        for (char32_t c : plat::decodificar(s)) poner(col++, fila, c, a);
    }
    void trazo(int col, int fila, std::uint8_t d) { trazos[{fila, col}] |= d; }
    // A road from one cell to another along a row or a column, both ends
    // included.
    void segmento(int c1, int f1, int c2, int f2, bool punteado) {
        const int dc = signo(c2 - c1), df = signo(f2 - f1);
        const std::uint8_t p = punteado ? PUNTEADO : 0;
        for (int c = c1, f = f1;; c += dc, f += df) {
            if (c != c2 || f != f2) trazo(c, f, static_cast<std::uint8_t>((dc > 0 ? DERECHA : dc < 0 ? IZQUIERDA : 0) |
                                                                       (df > 0 ? ABAJO : df < 0 ? ARRIBA : 0) | p));
            if (c != c1 || f != f1) trazo(c, f, static_cast<std::uint8_t>((dc > 0 ? IZQUIERDA : dc < 0 ? DERECHA : 0) |
                                                                       (df > 0 ? ARRIBA : df < 0 ? ABAJO : 0) | p));
            if (c == c2 && f == f2) break;
        }
    }
};

int col_de(const Lugar& l) { return l.x * PASO_X; }
int fila_de(const Lugar& l) { return l.y * PASO_Y; }

// The cell on a box's frame where a road leaves it on that side.
std::pair<int, int> puerta_de(const Lugar& l, Lado lado) {
    switch (lado) {
    case Lado::norte: return {col_de(l) + CENTRO, fila_de(l)};
    case Lado::sur: return {col_de(l) + CENTRO, fila_de(l) + ALTO_CAJA - 1};
    case Lado::este: return {col_de(l) + ANCHO_CAJA - 1, fila_de(l) + FILA_ENLACE};
    case Lado::oeste: return {col_de(l), fila_de(l) + FILA_ENLACE};
    }
    return {0, 0};
}

Lado hacia(int desde, int hasta, bool vertical) {
    if (vertical) return hasta < desde ? Lado::norte : Lado::sur;
    return hasta < desde ? Lado::oeste : Lado::este;
}

void caja(Boceto& b, const Lugar& l) {
    const int c = col_de(l), f = fila_de(l);
    const std::uint8_t borde = l.actual ? A_ACTUAL : A_CAJA;
    const std::uint8_t dentro = l.actual ? A_NOMBRE_ACTUAL : A_NOMBRE;
    const char32_t *h = l.actual ? U"═" : U"─", *v = l.actual ? U"║" : U"│";
    b.poner(c, f, l.actual ? U'╔' : U'┌', borde);
    b.poner(c + ANCHO_CAJA - 1, f, l.actual ? U'╗' : U'┐', borde);
    b.poner(c, f + ALTO_CAJA - 1, l.actual ? U'╚' : U'└', borde);
    b.poner(c + ANCHO_CAJA - 1, f + ALTO_CAJA - 1, l.actual ? U'╝' : U'┘', borde);
    for (int i = 1; i < ANCHO_CAJA - 1; ++i) {
        b.poner(c + i, f, *h, borde);
        b.poner(c + i, f + ALTO_CAJA - 1, *h, borde);
    }
    for (int j = 1; j < ALTO_CAJA - 1; ++j) {
        b.poner(c, f + j, *v, borde);
        b.poner(c + ANCHO_CAJA - 1, f + j, *v, borde);
        for (int i = 1; i < ANCHO_CAJA - 1; ++i) b.poner(c + i, f + j, U' ', dentro);
    }
    for (int i = 0; i < ANCHO_CAJA; ++i) {
        b.bordes.insert({f, c + i});
        b.bordes.insert({f + ALTO_CAJA - 1, c + i});
    }
    for (int j = 0; j < ALTO_CAJA; ++j) {
        b.bordes.insert({f + j, c});
        b.bordes.insert({f + j, c + ANCHO_CAJA - 1});
    }
    // The name on the first line (the second too when it needs it),
    // centred.
    for (int j = 0; j < 2; ++j) {
        const int largo = static_cast<int>(plat::longitud(l.etiqueta[static_cast<std::size_t>(j)]));
        b.texto(c + 1 + (static_cast<int>(ANCHO_ETIQUETA) - largo + 1) / 2, f + 1 + j,
                l.etiqueta[static_cast<std::size_t>(j)], dentro);
    }
    // The ways up, down, in and out, on the bottom of the frame.
    int m = c + 2;
    for (char letra : std::string_view("BJTR"))
        if (l.marcas.find(letra) != std::string::npos) {
            const char32_t signo_marca = letra == 'B' ? U'▲' : letra == 'J' ? U'▼' : letra == 'T' ? U'►' : U'◄';
            b.poner(m++, f + ALTO_CAJA - 1, signo_marca, A_MARCA);
        }
}

char32_t caracter_de_trazo(std::uint8_t d) {
    const bool p = d & PUNTEADO;
    switch (d & 15) {
    case ARRIBA: case ABAJO: case ARRIBA | ABAJO: return p ? U'┆' : U'│';
    case IZQUIERDA: case DERECHA: case IZQUIERDA | DERECHA: return p ? U'┄' : U'─';
    case ABAJO | DERECHA: return U'┌';
    case ABAJO | IZQUIERDA: return U'┐';
    case ARRIBA | DERECHA: return U'└';
    case ARRIBA | IZQUIERDA: return U'┘';
    case ARRIBA | ABAJO | DERECHA: return U'├';
    case ARRIBA | ABAJO | IZQUIERDA: return U'┤';
    case ABAJO | IZQUIERDA | DERECHA: return U'┬';
    case ARRIBA | IZQUIERDA | DERECHA: return U'┴';
    default: return U'┼';
    }
}

// Where a road meets a box's frame, the frame shows the joint.
char32_t junta(char32_t borde, std::uint8_t d) {
    const bool doble = borde == U'═' || borde == U'║';
    if (d & ARRIBA) return doble ? U'╧' : U'┴';
    if (d & ABAJO) return doble ? U'╤' : U'┬';
    if (d & IZQUIERDA) return doble ? U'╢' : U'┤';
    if (d & DERECHA) return doble ? U'╟' : U'├';
    return borde;
}

void camino(Boceto& b, const Lugar& la, const Lugar& lb, bool puerta) {
    Ruta r = ruta_entre(la.loc, lb.loc);
    std::vector<std::pair<int, int>> puntos;
    if (r == Ruta::recta) {
        const bool vertical = la.x == lb.x;
        puntos = {puerta_de(la, vertical ? hacia(la.y, lb.y, true) : hacia(la.x, lb.x, false)),
                  puerta_de(lb, vertical ? hacia(lb.y, la.y, true) : hacia(lb.x, la.x, false))};
    } else if (r == Ruta::vertical) {
        const auto p0 = puerta_de(la, hacia(la.y, lb.y, true));
        const auto p1 = puerta_de(lb, hacia(lb.x, la.x, false));
        puntos = {p0, {p0.first, p1.second}, p1};
    } else if (r == Ruta::horizontal) {
        const auto p0 = puerta_de(la, hacia(la.x, lb.x, false));
        const auto p1 = puerta_de(lb, hacia(lb.y, la.y, true));
        puntos = {p0, {p1.first, p0.second}, p1};
    }
    for (std::size_t i = 1; i < puntos.size(); ++i)
        b.segmento(puntos[i - 1].first, puntos[i - 1].second, puntos[i].first, puntos[i].second, puerta);
}

// A corridor walked one way only points at the place it led to.
void punta(Boceto& b, const Lugar& desde, const Lugar& hasta) {
    const bool vertical = desde.x == hasta.x;
    const Lado lado = vertical ? hacia(hasta.y, desde.y, true) : hacia(hasta.x, desde.x, false);
    auto [c, f] = puerta_de(hasta, lado);
    char32_t flecha = U'↑';
    switch (lado) {
    case Lado::norte: --f; flecha = U'↓'; break;
    case Lado::sur: ++f; flecha = U'↑'; break;
    case Lado::este: ++c; flecha = U'←'; break;
    case Lado::oeste: --c; flecha = U'→'; break;
    }
    b.flechas[{f, c}] = flecha;
}

void salida(Boceto& b, const Lugar& l, const Salida& s) {
    auto [c, f] = puerta_de(l, s.lado);
    char32_t flecha = U'↑';
    switch (s.lado) {
    case Lado::norte: --f; flecha = U'↑'; break;
    case Lado::sur: ++f; flecha = U'↓'; break;
    case Lado::este: ++c; flecha = U'→'; break;
    case Lado::oeste: --c; flecha = U'←'; break;
    }
    // A maze's corridor may arrive on the side that leads elsewhere: the
    // sign stands beside the road.
    if (b.trazos.count({f, c})) {
        if (s.lado == Lado::este || s.lado == Lado::oeste)
            ++f;
        else
            ++c;
    }
    if (s.tipo == Salida::Tipo::sin_explorar) {
        b.poner(c, f, flecha, A_SALIDA);
    } else if (s.tipo == Salida::Tipo::vuelve) {
        b.poner(c, f, U'↺', A_ROTULO);
    } else {
        // The sign stands after the arrow, or before it on the west side.
        const int largo = static_cast<int>(plat::longitud(s.rotulo));
        if (s.lado == Lado::oeste) {
            b.texto(c - largo, f, s.rotulo, A_ROTULO);
            b.poner(c, f, flecha, A_ROTULO);
        } else {
            b.poner(c, f, flecha, A_ROTULO);
            b.texto(c + 1, f, s.rotulo, A_ROTULO);
        }
    }
}

}  // namespace

Lienzo dibujar(const Plano& p) {
    Boceto b;
    std::map<int, const Lugar*> por_numero;
    for (const Lugar& l : p.lugares) por_numero[l.loc] = &l;

    for (const Camino& c : p.caminos) {
        if (!por_numero.count(c.a) || !por_numero.count(c.b)) continue;
        camino(b, *por_numero[c.a], *por_numero[c.b], c.puerta);
        if (c.solo_hacia != 0)
            punta(b, *por_numero[c.solo_hacia == c.a ? c.b : c.a], *por_numero[c.solo_hacia]);
    }
    for (const Lugar& l : p.lugares) caja(b, l);
    for (const Salida& s : p.salidas)
        if (por_numero.count(s.loc)) salida(b, *por_numero[s.loc], s);
    // The roads, and their joints with the frames.
    for (const auto& [pos, d] : b.trazos) {
        auto it = b.celdas.find(pos);
        if (b.bordes.count(pos)) {
            if (it != b.celdas.end()) it->second.ch = junta(it->second.ch, d);
        } else if (it == b.celdas.end()) {
            b.celdas[pos] = {caracter_de_trazo(d), A_CAMINO};
        }
    }
    for (const auto& [pos, flecha] : b.flechas) b.celdas[pos] = {flecha, A_CAMINO};
    // Each level underground has its name above its places.
    for (int n = 1; n < static_cast<int>(nombres_niveles.size()); ++n) {
        int arriba = 0, izquierda = 0;
        bool hay = false;
        for (const Lugar& l : p.lugares) {
            if (static_cast<int>(l.nivel) != n) continue;
            if (!hay || l.y < arriba) arriba = l.y;
            if (!hay || l.x < izquierda) izquierda = l.x;
            hay = true;
        }
        if (hay) b.texto(izquierda * PASO_X, arriba * PASO_Y - 2, nombres_niveles[static_cast<std::size_t>(n)], A_NIVEL);
    }

    Lienzo l;
    if (b.celdas.empty()) return l;
    int c0 = b.celdas.begin()->first.second, c1 = c0;
    const int f0 = b.celdas.begin()->first.first, f1 = b.celdas.rbegin()->first.first;
    for (const auto& [pos, celda] : b.celdas) {
        c0 = std::min(c0, pos.second);
        c1 = std::max(c1, pos.second);
    }
    l.ancho = c1 - c0 + 1;
    l.alto = f1 - f0 + 1;
    l.celdas.assign(static_cast<std::size_t>(l.ancho * l.alto), plat::Celda{});
    for (const auto& [pos, celda] : b.celdas)
        l.celdas[static_cast<std::size_t>((pos.first - f0) * l.ancho + (pos.second - c0))] = celda;
    if (auto it = por_numero.find(p.actual); it != por_numero.end()) {
        l.col_actual = col_de(*it->second) + CENTRO - c0;
        l.fila_actual = fila_de(*it->second) + ALTO_CAJA / 2 - f0;
    }
    return l;
}

std::string en_texto(const Lienzo& l) {
    std::string s;
    for (int f = 0; f < l.alto; ++f) {
        std::u32string fila;
        for (int c = 0; c < l.ancho; ++c) fila.push_back(l.en(c, f).ch);
        while (!fila.empty() && fila.back() == U' ') fila.pop_back();
        s += plat::codificar(fila);
        s += '\n';
    }
    return s;
}

std::string mapa_en_texto() { return en_texto(dibujar(plano_del_juego())); }

namespace {

std::string json_texto(std::string_view s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            r += buf;
        } else {
            r += c;
        }
    }
    return r + "\"";
}

std::string_view nombre_de_nivel(NivelMapa n) {
    switch (n) {
    case NivelMapa::superficie: return "superficie";
    case NivelMapa::pozo: return "pozo";
    case NivelMapa::grutas: return "grutas";
    case NivelMapa::caverna: return "caverna";
    }
    return "";
}

std::string_view nombre_de_tipo(Salida::Tipo t) {
    switch (t) {
    case Salida::Tipo::sin_explorar: return "sin_explorar";
    case Salida::Tipo::vuelve: return "vuelve";
    case Salida::Tipo::lleva_a: return "lleva_a";
    }
    return "";
}

}  // namespace

std::string mapa_en_json() {
    const Plano p = plano_del_juego();
    std::string j = "{\"actual\":" + std::to_string(p.actual) + ",\"lugares\":[";
    for (std::size_t i = 0; i < p.lugares.size(); ++i) {
        const Lugar& l = p.lugares[i];
        if (i) j += ',';
        j += "{\"loc\":" + std::to_string(l.loc) + ",\"nombre\":" + json_texto(l.nombre) + ",\"etiqueta\":[" +
             json_texto(l.etiqueta[0]) + "," + json_texto(l.etiqueta[1]) + "],\"nivel\":" +
             json_texto(nombre_de_nivel(l.nivel)) + ",\"x\":" + std::to_string(l.x) + ",\"y\":" +
             std::to_string(l.y) + ",\"actual\":" + (l.actual ? "true" : "false") +
             ",\"marcas\":" + json_texto(l.marcas) + "}";
    }
    j += "],\"caminos\":[";
    for (std::size_t i = 0; i < p.caminos.size(); ++i) {
        const Camino& c = p.caminos[i];
        if (i) j += ',';
        j += "{\"a\":" + std::to_string(c.a) + ",\"b\":" + std::to_string(c.b) +
             ",\"tipo\":" + (c.puerta ? "\"puerta\"" : "\"senda\"") +
             ",\"solo_hacia\":" + std::to_string(c.solo_hacia) + "}";
    }
    j += "],\"salidas\":[";
    for (std::size_t i = 0; i < p.salidas.size(); ++i) {
        const Salida& s = p.salidas[i];
        if (i) j += ',';
        j += "{\"loc\":" + std::to_string(s.loc) + ",\"lado\":" + json_texto(nombre_de_lado(s.lado)) +
             ",\"tipo\":" + json_texto(nombre_de_tipo(s.tipo)) + ",\"hasta\":" + std::to_string(s.hasta) +
             ",\"rotulo\":" + json_texto(s.rotulo) + "}";
    }
    j += "]}\n";
    return j;
}

// ------------------------------------------------------------------- view

void ajustar_encuadre(const Lienzo& l, int& col0, int& fila0) {
    const auto ajustar = [](int& v, int tam, int vista) {
        if (tam <= vista)
            v = -(vista - tam) / 2;
        else
            v = std::clamp(v, 0, tam - vista);
    };
    ajustar(col0, l.ancho, plat::COLUMNAS);
    ajustar(fila0, l.alto, FILAS_DE_VISTA);
}

void encuadre_inicial(const Lienzo& l, int& col0, int& fila0) {
    col0 = l.col_actual - plat::COLUMNAS / 2;
    fila0 = l.fila_actual - FILAS_DE_VISTA / 2;
    ajustar_encuadre(l, col0, fila0);
}

void pintar_vista(plat::Console& con, const Lienzo& l, int col0, int fila0) {
    con.set_cursor(plat::Cursor::oculto);
    con.textattr(plat::ATRIBUTO_NORMAL);
    con.clrscr();
    // The title in the status bar's colours, with where the hero stands.
    const EsquemaBarra e = esquema_barra(g.ctrl2[C2_COLOR_BARRA]);
    std::u32string titulo = plat::decodificar(" Mapa de los lugares visitados");
    const std::u32string aqui = plat::decodificar(std::string(nombre_de(localidad())) + " ");
    if (titulo.size() + aqui.size() < static_cast<std::size_t>(plat::COLUMNAS))
        titulo.append(static_cast<std::size_t>(plat::COLUMNAS) - titulo.size() - aqui.size(), U' ');
    titulo += aqui;
    titulo.resize(static_cast<std::size_t>(plat::COLUMNAS), U' ');
    std::vector<plat::Celda> fila(static_cast<std::size_t>(plat::COLUMNAS));
    for (std::size_t i = 0; i < fila.size(); ++i) fila[i] = {titulo[i], attr(e.texto, e.fondo)};
    con.puttext(1, 1, plat::COLUMNAS, 1, fila);

    std::vector<plat::Celda> mapa(static_cast<std::size_t>(plat::COLUMNAS * FILAS_DE_VISTA));
    for (int f = 0; f < FILAS_DE_VISTA; ++f)
        for (int c = 0; c < plat::COLUMNAS; ++c) {
            const int lc = col0 + c, lf = fila0 + f;
            if (lc >= 0 && lf >= 0 && lc < l.ancho && lf < l.alto)
                mapa[static_cast<std::size_t>(f * plat::COLUMNAS + c)] = l.en(lc, lf);
        }
    con.puttext(1, 2, plat::COLUMNAS, plat::FILAS - 1, mapa);

    // What the signs mean, and the keys.
    std::vector<plat::Celda> leyenda(static_cast<std::size_t>(plat::COLUMNAS));
    std::size_t i = 0;
    const auto poner = [&](std::string_view s, std::uint8_t a) {
        for (char32_t c : plat::decodificar(s))
            if (i < leyenda.size()) leyenda[i++] = {c, a};
    };
    poner(" ", A_LEYENDA);
    poner("▲▼", A_MARCA);
    poner(" subir, bajar  ", A_LEYENDA);
    poner("►◄", A_MARCA);
    poner(" entrar, salir  ", A_LEYENDA);
    poner("→", A_SALIDA);
    poner(" sin explorar  ", A_LEYENDA);
    poner("Flechas", A_TECLAS);
    poner(": mover  ", A_LEYENDA);
    poner("Esc", A_TECLAS);
    poner(": volver", A_LEYENDA);
    con.puttext(1, plat::FILAS, plat::COLUMNAS, plat::FILAS, leyenda);
}

}  // namespace tlv::mapa
