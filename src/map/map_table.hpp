#pragma once
// Where each place stands on the player's map: a cell of a grid (x grows to
// the east, y to the south) on one of four levels.  The levels underground
// are laid beside the surface on the same grid, so that one map holds them
// all and a key that pans reaches them.  Nothing in the rules of the game
// reads this: it is only how the map is drawn.
//
// The surface as laid out below (columns 1 to 8, rows -1 to 11), and the
// levels beside it: the well and the grottoes east of the forest, the
// cavern east of the turn-off.
//
//                       59
//       34          55  57  58                  71
//   35  33          54  56  19      70  69  68  67
//   36  32  -+              18              63  65
//   39  42  31  30  29      17              62  66
//   40  43  72      28  75  16              61  60  64
//   41      73  27  25  74  15
//               24  23  26  14
//               5   22      13          37  38
//       52  53  4   21      12
//               3   20  10  9   11
//               2   6   7   8           48
//               1                       47      51
//                                       46  49  50
//                                       45
//                                       44
//
// The forest runs up column 7 from the woodcutter's (8) to the road north
// of it (19); the Old Road up column 5 through Jattan to the fork (29); the
// loop of the bending road (54 55 57 56) is drawn as the square it walks
// as.  A building's inside stands beside its door.

#include <array>
#include <cstdint>
#include <string_view>

namespace tlv {

enum class NivelMapa : std::uint8_t { superficie, pozo, grutas, caverna };

inline constexpr std::array<std::string_view, 4> nombres_niveles = {"", "El pozo", "Las grutas", "La caverna"};

struct PosicionMapa {
    NivelMapa nivel;
    std::int8_t x, y;
};

namespace detail_mapa {
inline constexpr auto S = NivelMapa::superficie;
inline constexpr auto P = NivelMapa::pozo;
inline constexpr auto G = NivelMapa::grutas;
inline constexpr auto C = NivelMapa::caverna;
}  // namespace detail_mapa

// By location number; entry 0 is no place.
inline constexpr std::array<PosicionMapa, 76> posiciones_mapa = [] {
    using namespace detail_mapa;
    return std::array<PosicionMapa, 76>{{
        {S, 0, 0},                                                      // 0
        // Wina, the witch's house and the mossy path to the south landing.
        {S, 4, 11}, {S, 4, 10}, {S, 4, 9}, {S, 4, 8}, {S, 4, 7},        // 1-5
        // The crossroads, the road to the woodcutter and the forest.
        {S, 5, 10}, {S, 6, 10}, {S, 7, 10}, {S, 7, 9}, {S, 6, 9},       // 6-10
        {S, 8, 9}, {S, 7, 8}, {S, 7, 7}, {S, 7, 6}, {S, 7, 5},          // 11-15
        {S, 7, 4}, {S, 7, 3}, {S, 7, 2}, {S, 7, 1},                     // 16-19
        // The Old Road and Jattan.
        {S, 5, 9}, {S, 5, 8}, {S, 5, 7}, {S, 5, 6}, {S, 4, 6},          // 20-24
        {S, 5, 5}, {S, 6, 6}, {S, 4, 5}, {S, 5, 4}, {S, 5, 3},          // 25-29
        // The tree-lined path, the bridge and Nritis.
        {S, 4, 3}, {S, 3, 3}, {S, 2, 2}, {S, 2, 1}, {S, 2, 0},          // 30-34
        {S, 1, 1}, {S, 1, 2},                                           // 35-36
        // Down the well.
        {P, 10, 7}, {P, 11, 7},                                         // 37-38
        {S, 1, 3}, {S, 1, 4}, {S, 1, 5}, {S, 2, 3}, {S, 2, 4},          // 39-43
        // The grottoes, out to the river's north landing.
        {G, 10, 14}, {G, 10, 13}, {G, 10, 12}, {G, 10, 11}, {G, 10, 10}, // 44-48
        {G, 11, 12}, {G, 12, 12}, {G, 12, 11},                          // 49-51
        {S, 2, 8}, {S, 3, 8},                                           // 52-53
        // The road north of Jattan, the turn-off and the cavern's door.
        {S, 5, 1}, {S, 5, 0}, {S, 6, 1}, {S, 6, 0}, {S, 7, 0}, {S, 6, -1}, // 54-59
        // The cavern: the maze's rooms stand where the way through them
        // runs straight, and the map draws only the corridors walked.
        {C, 12, 4}, {C, 11, 4}, {C, 11, 3}, {C, 11, 2}, {C, 13, 4},     // 60-64
        {C, 12, 2}, {C, 12, 3}, {C, 12, 1}, {C, 11, 1}, {C, 10, 1},     // 65-69
        {C, 9, 1}, {C, 12, 0},                                          // 70-71
        // Under the water by the bridge; the armoury and the inn inside.
        {S, 3, 4}, {S, 3, 5}, {S, 6, 5}, {S, 6, 4},                     // 72-75
    }};
}();

// The corridors of the maze (and the dead end among them): the map shows
// only the ones the player has walked, in the direction walked.
inline constexpr bool en_el_laberinto(int loc) { return loc >= 61 && loc <= 66; }

// The ways that no destination table holds: in, out, up and down, and the
// wall of the dormitory that the lever opens.  Each is made by its place's
// own rules; `letra` is the exit letter that shows it (T entrar, R salir,
// B subir, J bajar, O the west wall).
struct MovimientoDeLugar {
    std::uint8_t desde;
    char letra;
    std::uint8_t hasta;
};

inline constexpr std::array<MovimientoDeLugar, 24> movimientos_de_lugares = {{
    {4, 'T', 5},   {5, 'R', 4},     // the witch's house
    {26, 'T', 74}, {74, 'R', 26},   // the inn
    {74, 'B', 75}, {75, 'J', 74},   // its room upstairs
    {27, 'T', 73}, {73, 'R', 27},   // the armoury
    {33, 'T', 34}, {34, 'R', 33},   // Flarix's house
    {36, 'J', 37}, {37, 'B', 36},   // the well
    {37, 'T', 38}, {38, 'R', 37},   // the timeless hall
    {40, 'T', 41}, {41, 'R', 40},   // the hut
    {42, 'T', 43}, {43, 'R', 42},   // the granary
    {43, 'J', 44}, {44, 'B', 43},   // its trapdoor
    {50, 'J', 49},                  // the hole back into the grottoes
    {59, 'T', 60}, {60, 'R', 59},   // the cavern's door
    {69, 'O', 70},                  // the wall the lever opens
}};

}  // namespace tlv
