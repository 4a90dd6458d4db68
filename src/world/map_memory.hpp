#pragma once
// What the player's map remembers: the places visited, in the order they
// were first seen, and the compass moves actually walked with where each
// led.  It lives beside the game, not in it: a saved game's 596 bytes hold
// none of it, and its own file (nombre.MAP) goes with the save.  Nothing in
// the rules of the game reads it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "world/state.hpp"

namespace tlv {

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
};

// The map of the game being played.
Recorrido& recorrido();

// A fingerprint of a saved game's bytes (FNV-1a), which ties a map to it.
std::uint32_t huella_de(std::span<const u8> datos);

inline constexpr std::size_t TAMANO_MAPA = 8 + 4 + (NUM_LOCALIDADES + 1) * 5;

}  // namespace tlv
