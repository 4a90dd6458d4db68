#pragma once
// PISTAS: a hint about the puzzle that matters most for where the hero is
// and what he has done, never naming what he has not met.  Each puzzle has
// three hints, each plainer than the last; asking again goes on to the
// next of the same puzzle, and a puzzle solved meanwhile gives way to the
// next one.  How many hints have been read, and of which puzzles, is kept
// with the map (nombre.MAP), never in the saved game.

#include <optional>
#include <string>

namespace tlv::pistas {

struct Eleccion {
    int acertijo;       // its place in acertijos()
    int nivel;          // 1 to 3: which of its hints
    std::string texto;  // that hint, its blanks filled in
};

// The hint PISTAS would give now; none when nothing is left to hint at.
std::optional<Eleccion> elegir();

// The command: writes the hint (or that there is none) and counts it.
void dar_pista();

// "Has usado N pistas." for PUNTOS; empty while none has been used.
std::string pistas_usadas();

}  // namespace tlv::pistas
