#pragma once
// What the player has met, as far as the hints may name it: the places,
// objects and persons a hint's text speaks of, each known once the map
// remembers it (visited, seen, stood beside), once it is before the hero's
// eyes, or once the game's state shows it has been dealt with (a game
// loaded without its map).

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace tlv::pistas {

// The things a hint may name.  A place stands for one location or a run
// of them (Jattan is any of its streets); a topic is something heard of
// rather than seen.
enum Cosa : std::uint8_t {
    NADA,  // ends a list
    // Places.
    CASA_SRINIK, CRUCE_LLANURA, CABANA, BOSQUE, CLARO, CRANEOS, POBLADO, CAMINO_VIEJO, HUELLAS, JATTAN,
    FUEGO_DEL_SUR, MERCADO, POSADA, ARMERIA, NRITIS, CASA_FLARIX, EXPLANADA, SALA, BARRACA, ALMACEN, GRUTAS,
    LAGO, ATRACADERO, CARRO, LAN_SRAN, ROCA, LABERINTO, GRAN_ESTANCIA, COMEDOR, DORMITORIO, TESORO, CALABOZOS,
    // Objects.
    PERGAMINO, ANILLO, PINONES, HACHA, SEMILLA, CUERDA, LATHS, YELMO, JARRON, FRASCO, TAPON, CONCHA,
    ESTATUILLA, LLAVES, VARA, ESPADA, COLLAR, LLAVE_DORADA, BICHO, ESPADON, ROPA, LLAVE_OXIDADA, LIBRO,
    // Persons.
    SRINIK, HOLTZ, POSADERO, BRANNOK, ARMERO, JEFE_TRIBU, MENDIGO, SER, ERMITANO, GOBLIN,
    // Topics: Sator and the book Srinik asks for, both told of when she
    // comes back to herself.
    SATOR,
    NUM_COSAS
};

enum class Tipo : std::uint8_t { nada, lugar, objeto, persona, tema };

struct DefCosa {
    Tipo tipo;
    std::uint8_t desde, hasta;  // a place's run of locations; an object's or person's number
    std::string_view que;       // what it is, for a reader and the tests
};

extern const std::array<DefCosa, NUM_COSAS> cosas;

using Conocidas = std::bitset<NUM_COSAS>;

// Known: remembered, in view, shown by the state, or among `deducidas`
// (what the puzzles already dealt with have shown the player).
bool conocida(Cosa c, const Conocidas& deducidas);

// Marks in the map's memory the objects before the hero's eyes and the
// persons beside him.  Once a turn, and before a hint is chosen.
void anotar_lo_visto();

}  // namespace tlv::pistas
