#pragma once
// The way on when no puzzle has a hint to give: the nearest exit of the
// places visited that the hero has not taken yet, and the way to it over
// the places he knows.  Exits into a death he can see coming are left out.

#include <optional>
#include <string>
#include <vector>

namespace tlv::pistas {

struct SalidaPorExplorar {
    int lugar;                  // where the exit is
    char letra;                 // N S E O, or T R B J (in, out, up, down)
    std::vector<char> camino;   // the moves from where the hero stands to it
};

std::optional<SalidaPorExplorar> salida_por_explorar();

// The third hint of exploring: where, which exit, and the way there.
std::string frase_de_exploracion();

}  // namespace tlv::pistas
