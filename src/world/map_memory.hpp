#pragma once
// What the player's map remembers: the places visited, in the order they
// were first seen, and the compass moves actually walked with where each
// led; beside them, the objects and the persons the hero has had before
// his eyes, and the hints he has been given.  It lives beside the game,
// not in it: a saved game's 596 bytes hold none of it, and its own file
// (nombre.MAP) goes with the save.  Nothing in the rules of the game reads
// it.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "world/state.hpp"

namespace tlv {

// The hints given so far: how many in all, and for each puzzle of the
// hints' table how many of its hints (0 to 3) have been read.
struct PistasDadas {
    std::uint16_t usadas = 0;
    std::vector<u8> leidas;
    bool operator==(const PistasDadas&) const = default;
};

class Recorrido {
public:
    // Nothing visited, nothing walked.
    void olvidar();
    // Only the current place: what a saved game without its map can tell.
    void solo_la_actual();

    void visitar(int loc);
    bool visitada(int loc) const { return orden(loc) != 0; }
    // 1 for the first place visited, 2 for the next new one...; 0 never.
    int orden(int loc) const;
    // A compass move made from `desde` (direction 0 to 3, north, south,
    // east, west) that took the hero to `hasta`.
    void andar(int desde, int direccion, int hasta);
    // Where that move led the last time it was walked; 0 never walked.
    int andado(int desde, int direccion) const;

    // What the hero has seen: an object (0 to 33), a person (0 to 25).
    void ver_objeto(int obj);
    bool objeto_visto(int obj) const;
    void ver_persona(int movil);
    bool persona_vista(int movil) const;

    PistasDadas& pistas() { return pistas_; }
    const PistasDadas& pistas() const { return pistas_; }

    // The file beside a saved game.  `huella` is the saved game's own
    // (huella_de its bytes): a map read back with another is not its map.
    std::vector<u8> codificar(std::uint32_t huella) const;
    // The map of a file, or nothing when the bytes are no map of this
    // saved game.
    static std::optional<Recorrido> leer(std::span<const u8> datos, std::uint32_t huella);

    bool operator==(const Recorrido&) const = default;

private:
    std::array<u8, NUM_LOCALIDADES + 1> orden_{};
    std::array<std::array<u8, 4>, NUM_LOCALIDADES + 1> andado_{};
    u8 siguiente_ = 1;
    std::bitset<NUM_OBJETOS> objetos_{};
    std::bitset<NUM_MOVILES> personas_{};
    PistasDadas pistas_;
};

// The map of the game being played.
Recorrido& recorrido();

// A fingerprint of a saved game's bytes (FNV-1a), which ties a map to it.
std::uint32_t huella_de(std::span<const u8> datos);

// The places and the moves: all a map file held at first, and all an old
// one holds.  A file written now goes on with what was seen and the hints.
inline constexpr std::size_t TAMANO_MAPA = 8 + 4 + (NUM_LOCALIDADES + 1) * 5;

}  // namespace tlv
