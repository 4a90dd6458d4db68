#pragma once
// The puzzles the hints know, in the order the story meets them: what each
// leads to (score events, a death steered clear of), where it is the
// puzzle of the place, what its hints name, and what must hold for them to
// make sense.  Their texts are in hints/hint_texts.hpp, in the same order.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hints/knowledge.hpp"

namespace tlv::pistas {

enum class Clase : std::uint8_t {
    urgente,     // a danger here and now: before anything else
    aviso,       // a danger a step away: first, until its three hints are read
    principal,   // on the way to the end of the story
    secundaria,  // points to be had on the way
    explorar,    // the way on when nothing else is left
};

// The deaths a careful player can steer clear of.
enum class Muerte : std::uint8_t {
    ninguna, arbol, carro, laberinto, oscuridad, rio, sator, dormitorio, casa_en_ruinas, ogro,
};

struct Acertijo {
    // "nombre", or "nombre:forma" for one of the ways of telling a puzzle:
    // of those, the first whose names are known is told.
    std::string_view clave;
    Clase clase;
    std::array<std::uint8_t, 3> eventos;  // score events it leads to; 0 ends the list
    Muerte muerte;
    std::array<std::uint8_t, 6> donde;    // where it is the puzzle of the place; 0 ends
    std::array<Cosa, 5> nombra;           // what its hints name: all must be known
    std::array<Cosa, 3> revela;           // what having done any of it shows the player
    bool (*vale)();                       // what else must hold for its hints to make sense
    std::string (*relleno)();             // the words of a hint's %s; none when null
};

std::span<const Acertijo> acertijos();

// The group a puzzle's key names: what comes before the colon.
std::string_view grupo(std::string_view clave);

}  // namespace tlv::pistas
