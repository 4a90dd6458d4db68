#pragma once
// The hero's levels: the experience that leaving each one takes and the
// weapon skill and life points the next one gives.

#include <array>

namespace tlv {

struct Nivel {
    int experiencia;  // needed to leave the level (at least this much)
    int ha;           // what the next level gives
    int pv;
};

// By current level, 1 to 5.  Leaving level 5 needs more than 100, that is
// 101 or more; level 6 is the last.
inline constexpr std::array<Nivel, 5> niveles = {{
    {10, 1, 3},
    {25, 2, 3},
    {45, 1, 2},
    {70, 2, 2},
    {101, 1, 2},
}};
inline constexpr int NIVEL_MAXIMO = static_cast<int>(niveles.size()) + 1;

// The most life points the hero can have at a level: what he starts with
// and what every level below it gave.
constexpr int pvida_max_del_nivel(int nivel, int al_empezar) {
    int pv = al_empezar;
    for (int n = 1; n < nivel && n <= static_cast<int>(niveles.size()); ++n)
        pv += niveles[static_cast<std::size_t>(n - 1)].pv;
    return pv;
}

}  // namespace tlv
