#pragma once
// The game's mutable state: one instance, alive for the whole run.  What a
// saved game stores is exactly `inventario`, `jugador`, `ctrl`, `ctrl2`,
// `puntos` and three fields of each character in `moviles`.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

using u8 = std::uint8_t;

inline constexpr int NUM_LOCALIDADES = 75;
inline constexpr int NUM_OBJETOS = 34;
inline constexpr int NUM_MOVILES = 26;
inline constexpr int NUM_PUNTOS = 75;
inline constexpr char RET = '\n';
inline constexpr int BACKSPACE = 8;

// Codes of `inventario`.
inline constexpr u8 FUERA_DE_JUEGO = 0;
inline constexpr u8 EN_ESCENARIO = 1;
inline constexpr u8 EN_MOCHILA = 2;
inline constexpr u8 VESTIDO = 3;
inline constexpr u8 ARMA_ACTIVA = 4;
inline constexpr u8 DESAPARECIDO = 5;
inline constexpr u8 EN_LOCALIDAD = 100;  // + location number

// Indices of `jugador`.
namespace J {
enum : int {
    nivel = 0,
    experiencia = 1,
    hab_armas = 2,
    def_adicional = 3,
    pvida = 4,
    pvida_max = 5,
    arma = 6,
    tactica = 7,
    monedas = 8,
    localidad = 9,
    localidad_anterior = 10,
};
}  // namespace J

// The tactics (`jugador` index 7): the hero's share of attack, in percent.
inline constexpr u8 TACTICA_AGRESIVA = 80, TACTICA_NORMAL = 50, TACTICA_DEFENSIVA = 20;

// The player record of a new game.
inline constexpr std::array<u8, 11> jugador_inicial = {1, 1, 5, 0, 8, 8, 0, TACTICA_NORMAL, 0, 1, 0};

// Indices of `ctrl2` outside the conversation bytes.
inline constexpr int C2_VERSION = 250;
inline constexpr int C2_DILIGENTE = 251;
inline constexpr int C2_NOTIFICATIVO = 252;
inline constexpr int C2_ESTILO_BARRA = 253;
inline constexpr int C2_COLOR_BARRA = 254;
inline constexpr int C2_TRANQUILO = 255;
inline constexpr u8 VERSION_SITUACION = 18;

// One character ("móvil").  The constant fields come from the table in
// world/moviles_table.hpp; `loc`, `pvida`, `pmov` and (for the looters'
// chief) `defensa` change during play.
struct Movil {
    std::string_view nombre;
    std::string_view articulo;
    std::string_view descr;
    std::string_view presencia;
    u8 periodo;
    u8 loc;
    u8 nivel;
    u8 hab_armas;
    u8 defensa;
    u8 pvida;
    u8 pvida_max;
    float mult_golpe;
    float tactica;
    std::int32_t pmov;

    bool operator==(const Movil&) const = default;
};

struct Estado {
    std::array<u8, NUM_OBJETOS> inventario{};
    std::array<u8, 11> jugador{};
    std::array<u8, 20> ctrl{};
    std::array<u8, 300> ctrl2{};
    std::array<u8, NUM_PUNTOS> puntos{};
    std::array<Movil, NUM_MOVILES> moviles{};
    // Exit letters shown for each location; four of them change when a
    // hidden exit is found.
    std::array<std::string_view, NUM_LOCALIDADES + 1> salidas{};
    std::string obj_escen;  // at most 29 characters

    u8 combate = 0;  // character being fought, 0 = none
    u8 pnj = 100;
    u8 ult_obj = 100;
    u8 modo_notificativo = 0;
    u8 modo_diligente = 1;
    u8 modo_tranquilo = 0;
    u8 preparadoSiguienteAsalto = 0;
    std::int32_t puntos_conseguidos = 0;
    std::int32_t pasalto = 0;

    bool operator==(const Estado&) const = default;
};

// The one game.  Everything reads and writes it directly.
extern Estado g;

// Puts every value back to what a fresh run starts with (before start-up
// places the stone and the beetle).  Used by tests and by a restart that
// cannot start the program again.
void reiniciar_estado();

// The player's location, the value every rule asks for.
inline u8& localidad() { return g.jugador[J::localidad]; }
inline u8& localidad_anterior() { return g.jugador[J::localidad_anterior]; }

// One character's record, and one object's `inventario` code.
inline Movil& movil(int i) { return g.moviles[static_cast<std::size_t>(i)]; }
inline u8& codigo(int obj) { return g.inventario[static_cast<std::size_t>(obj)]; }
// Carried in the backpack (not worn, not wielded).
inline bool lleva(int obj) { return codigo(obj) == EN_MOCHILA; }

}  // namespace tlv
