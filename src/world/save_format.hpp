#pragma once
// The saved-game file ("situación"), byte for byte, and the checks a file
// must pass before it may replace the game being played.  Nothing here
// touches the live game, the screen or the disk, so that the loader can be
// exercised with any bytes at all.
//
// Layout (little-endian, no header):
//      0   20  ctrl
//     20  300  ctrl2 (layout version, saved modes, status bar, check record)
//    320   34  inventario (33 bytes when the layout version is below 16)
//    354   11  jugador
//    365   75  puntos
//    440  156  26 character records: loc, pvida, pmov (4 bytes)
// 596 bytes in all, 595 with the short object block.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/state.hpp"

namespace tlv::situacion {

inline constexpr std::size_t OFS_CTRL = 0;
inline constexpr std::size_t OFS_CTRL2 = 20;
inline constexpr std::size_t OFS_INVENTARIO = 320;
inline constexpr std::size_t TAM_MOVIL = 6;
inline constexpr std::size_t TAMANO = 596;
inline constexpr std::size_t TAMANO_ANTIGUO = 595;

// Layout versions: modes are stored from 15 on (and the check record is
// verified), the 34th object code from 16 on, the calm mode from 18 on.
inline constexpr u8 VERSION_CON_MODOS = 15;
inline constexpr u8 VERSION_34_OBJETOS = 16;
inline constexpr u8 VERSION_CON_TRANQUILO = 18;

// Where the check record and the random filler live in `ctrl2`.
inline constexpr int C2_CONTROL = 260;
inline constexpr int C2_RELLENO = 272;

// The fixed numbers of the check record.  Writer and reader must agree on
// them, and files written by this program are only ever read by it, so
// they are chosen here once and nowhere else.
struct ParametrosControl {
    u8 cota_azar;              // byte 260 is drawn from 1..cota_azar
    u8 modulo;                 // byte 263: (monedas + localidad) % modulo
    std::array<u8, 4> bases;   // bytes 264..267: base - monedas, nivel, hab_armas, experiencia
    u8 marca1;                 // byte 268
    u8 desplazamiento_version; // byte 269: version + desplazamiento
    u8 marca2;                 // byte 270
};
inline constexpr ParametrosControl CONTROL{37, 7, {211, 173, 149, 97}, 0x5A, 41, 0xC3};

// Offsets that depend on the number of object codes in the file.
inline constexpr std::size_t ofs_jugador(std::size_t objetos) { return OFS_INVENTARIO + objetos; }
inline constexpr std::size_t ofs_puntos(std::size_t objetos) { return ofs_jugador(objetos) + 11; }
inline constexpr std::size_t ofs_moviles(std::size_t objetos) { return ofs_puntos(objetos) + NUM_PUNTOS; }
inline constexpr std::size_t objetos_para_version(u8 version) {
    return version < VERSION_34_OBJETOS ? NUM_OBJETOS - 1 : NUM_OBJETOS;
}
inline constexpr std::size_t tamano_para_version(u8 version) {
    return ofs_moviles(objetos_para_version(version)) + NUM_MOVILES * TAM_MOVIL;
}

struct MovilGuardado {
    u8 loc = 0;
    u8 pvida = 0;
    std::int32_t pmov = 0;
    bool operator==(const MovilGuardado&) const = default;
};

// Everything a file holds.  With a layout below 16 only the first 33
// entries of `inventario` come from the file.
struct Situacion {
    std::array<u8, 20> ctrl{};
    std::array<u8, 300> ctrl2{};
    std::array<u8, NUM_OBJETOS> inventario{};
    std::array<u8, 11> jugador{};
    std::array<u8, NUM_PUNTOS> puntos{};
    std::array<MovilGuardado, NUM_MOVILES> moviles{};

    u8 version() const { return ctrl2[C2_VERSION]; }
    bool operator==(const Situacion&) const = default;
};

// The 8-bit sum of ctrl2[1..17].
u8 sumatorio(const std::array<u8, 300>& ctrl2);
// Writes ctrl2[260..271] for this player record; `azar` is byte 260 and
// must come from 1..CONTROL.cota_azar.
void escribir_control(std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador, u8 azar);
// True when ctrl2[260..271] is what the writer gives for this player.
bool control_correcto(const std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador);

// The part of the game that goes into a file.
Situacion desde_estado(const Estado& e);
// The file's bytes; the size follows the layout version kept in ctrl2.
std::vector<u8> codificar(const Situacion& s);

enum class Veredicto {
    valida,      // may be loaded
    incorrecta,  // damaged, short or impossible: refuse and play on
    trampa,      // the check record does not match the player's values
};

// What in the situation no game of this program can have come to (a flag
// at a value no rule gives it, an object worn that cannot be worn, two
// weapons wielded, more life than the maximum...), in a few words; nullptr
// when everything in it is possible.
const char* valor_imposible(const Situacion& s);

// Decodes and checks a whole file.  `s` is filled only for a valid file.
// The layout and the values come first (valor_imposible), so a damaged
// file is never taken for a cheat; files of layout 14 and below carry no
// check record.
Veredicto leer(std::span<const u8> datos, Situacion& s);

// Puts a valid situation into the game: flags, settings and, by layout
// version, the saved modes; objects, player, score and the characters'
// places, life and timers.  Ends any fight, forgets the pronoun targets
// and the pending score notice, and makes the next turn describe the
// location.  A layout of 14 or below removes the witch once the cave has
// been noticed.
void aplicar(const Situacion& s, Estado& e);

}  // namespace tlv::situacion
