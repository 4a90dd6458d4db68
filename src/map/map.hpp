#pragma once
// The player's map: the places visited and the ways between them, drawn
// with box-drawing characters.  It reads where each place stands
// (map/map_table.hpp), what the map remembers (world/map_memory.hpp) and
// the exits the player knows; it changes nothing of the game.
//
// Three ways out of it: the map view over the prompt (shell/map_view),
// the whole map as text (talvino --map, and a printout), and the map as
// data for a panel beside the game in a browser (mapa_en_json).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "map/map_table.hpp"
#include "platform/console.hpp"

namespace tlv::mapa {

enum class Lado : std::uint8_t { norte, sur, este, oeste };

// A place visited.
struct Lugar {
    int loc = 0;
    NivelMapa nivel = NivelMapa::superficie;
    int x = 0, y = 0;                     // its cell on the grid of the table
    std::string nombre;                   // the status bar's name
    std::array<std::string, 2> etiqueta;  // as drawn: one or two lines, abbreviated to fit
    bool actual = false;                  // the hero is here
    std::string marcas;                   // the ways known among B J T R: up, down, in, out
};

// A way drawn between two places visited: a road or corridor (compass), or
// a door, stair or rope (in, out, up, down) between places of one level.
struct Camino {
    int a = 0, b = 0;  // a < b
    bool puerta = false;
    int solo_hacia = 0;  // a maze's corridor walked one way only: where it led
};

// An exit drawn on one side of a place without a way to another box: not
// explored yet, a corridor walked that led back to the same place, or one
// walked that led to a place the map cannot draw a line to (another level,
// a maze corridor that bends); `rotulo` names that place briefly.
struct Salida {
    enum class Tipo : std::uint8_t { sin_explorar, vuelve, lleva_a };
    int loc = 0;
    Lado lado = Lado::norte;
    Tipo tipo = Tipo::sin_explorar;
    int hasta = 0;
    std::string rotulo;
};

struct Plano {
    int actual = 0;
    std::vector<Lugar> lugares;  // in the order of their numbers
    std::vector<Camino> caminos;
    std::vector<Salida> salidas;
};

// The map of the game being played.
Plano plano_del_juego();

// A name cut to at most two lines of `ancho` letters: small words left out
// first, then the longest words shortened with a full stop.
std::array<std::string, 2> abreviar(std::string_view nombre, std::size_t ancho);

// The map drawn on a grid of character cells, as large as it needs.
struct Lienzo {
    int ancho = 0, alto = 0;
    std::vector<plat::Celda> celdas;  // row after row
    // The centre of the current place's box (0-based), where a view of the
    // map starts.
    int col_actual = 0, fila_actual = 0;
    const plat::Celda& en(int col, int fila) const {
        return celdas[static_cast<std::size_t>(fila * ancho + col)];
    }
};
Lienzo dibujar(const Plano& p);

// The whole map as lines of UTF-8 text, without colours (trailing blanks
// dropped, each line ended by a line break).
std::string en_texto(const Lienzo& l);
// The map of the game being played, as text: what `talvino --map` prints
// and what a browser's panel can show as it stands.
std::string mapa_en_texto();
// The same map as data (JSON, UTF-8): the places visited with their
// names, labels, levels, cells and ways known, the ways between them and
// the exits on their sides, for a panel that draws the map itself.
std::string mapa_en_json();

// A place's cell on the drawing: how far the view pans for one arrow.
inline constexpr int PASO_COLUMNAS = 20, PASO_FILAS = 5;

// The map view on the console: a title row, the map from the cell
// (col0, fila0) of the drawing on rows 2 to 24, and a row of keys.
inline constexpr int FILAS_DE_VISTA = plat::FILAS - 2;
void pintar_vista(plat::Console& con, const Lienzo& l, int col0, int fila0);
// The first cell shown: the current place in the middle, or the whole map
// centred when it is smaller than the view.
void encuadre_inicial(const Lienzo& l, int& col0, int& fila0);
// Keeps a view inside the map (a map smaller than the view does not move).
void ajustar_encuadre(const Lienzo& l, int& col0, int& fila0);

}  // namespace tlv::mapa
