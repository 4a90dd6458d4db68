#pragma once
// Names for the puzzle flags (`ctrl`), the conversation bytes (`ctrl2`) and
// the values they take.  The rules of places and characters read and set
// them by these names only.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "world/state.hpp"

namespace tlv {

// A set of the values a byte takes in play, all of them below 64: what a
// saved game may hold there (world/save_format.hpp refuses anything else).
using Valores = std::uint64_t;
constexpr Valores valores(std::initializer_list<u8> v) {
    Valores m = 0;
    for (u8 x : v) m |= Valores{1} << x;
    return m;
}
constexpr Valores de_0_a(int n) { return (Valores{2} << n) - 1; }
constexpr bool admite(Valores m, u8 v) { return v < 64 && ((m >> v) & 1) != 0; }
inline constexpr Valores SI_NO = valores({0, 1});

namespace fl {
// Indices of `ctrl`, one byte for each encounter or puzzle.
inline constexpr int RATON = 0,                 // 1 while the mouse hides in the backpack
                     DINA = 1,                  // DINA_* below
                     PAJARO = 2,                // 1 once the bird on the chimney has spoken
                     LADRONES = 3,              // the thieves at the forest's edge: LADRONES_*
                     MONEDAS_HUELLAS = 4,       // coins found in the footprints: 0, 1, 2
                     ALCALDE = 5,               // the mayor's request: ALCALDE_*
                     CONCHA = 6,                // 1 once the shell has been listened to
                     TRAMPILLA_ALMACEN = 7,     // a door (see below)
                     TRAGOS_LAGO = 8,           // drinks from the lake: 0 to 2
                     BARCA = 9,                 // BARCA_*
                     POZO = 10,                 // POZO_*
                     PUERTA_SALA = 11,          // a door, or PUERTA_SELLADA
                     SAQUEADORES = 12,          // the looters at the burnt cart: SAQUEADORES_*
                     ENTRADA_CAVERNA = 13,      // CAVERNA_*
                     AVISO_CAVERNA = 14,        // 1 once warned about the dark cave
                     COMIDA = 15,               // 1 once the hero has eaten at the dining table
                     PUERTA_DORMITORIO = 16,    // a door; 0 until the cavern is opened
                     GUARDIAS = 17,             // the sleeping guards: GUARDIAS_*
                     TRAMPILLA_DORMITORIO = 18, // a door
                     PALANCA = 19;              // 0, or PALANCA_MOVIDA

// Doors and trapdoors.
inline constexpr u8 NO_HALLADA = 0, ABIERTA = 9, CERRADA = 10;
// The hall's door once the altar has shut it for good.
inline constexpr u8 PUERTA_SELLADA = 11;

inline constexpr u8 DINA_CAUTIVA = 0, DINA_LIBRE = 1, DINA_NO_A_CASA = 2, DINA_EN_CASA = 3;
inline constexpr u8 LADRONES_NO_VISTOS = 0, LADRONES_HUIDOS = 5, LADRONES_MUERTOS = 6, LADRONES_REGISTRADOS = 7;
inline constexpr u8 ALCALDE_NADA = 0, ALCALDE_LLAMADO = 1, ALCALDE_ACEPTADO = 2, ALCALDE_RECHAZADO = 3;
inline constexpr u8 BARCA_AGUJEREADA = 0, BARCA_TAPONADA = 1, BARCA_HUNDIDA = 2;
inline constexpr u8 POZO_OCULTO = 0, POZO_HALLADO = 1, POZO_CON_CUERDA = 2;
inline constexpr u8 SAQUEADORES_NO_VISTOS = 0, SAQUEADORES_LUCHA = 1, SAQUEADORES_MUERTOS = 6,
                    SAQUEADORES_REGISTRADOS = 7, SAQUEADORES_ENTERRADOS = 8;
inline constexpr u8 CAVERNA_CERRADA = 0, CAVERNA_ROCA_VISTA = 1, CAVERNA_ABIERTA = 9;
inline constexpr u8 GUARDIAS_DORMIDOS = 0, GUARDIAS_MUERTOS = 6, GUARDIAS_REGISTRADOS = 7;
inline constexpr u8 PALANCA_MOVIDA = 9;

// What each flag can be.
inline constexpr std::array<Valores, 20> valores_posibles = [] {
    constexpr Valores PUERTA = valores({NO_HALLADA, ABIERTA, CERRADA});
    std::array<Valores, 20> v{};
    v[RATON] = SI_NO;
    v[DINA] = de_0_a(DINA_EN_CASA);
    v[PAJARO] = SI_NO;
    v[LADRONES] = valores({LADRONES_NO_VISTOS, LADRONES_HUIDOS, LADRONES_MUERTOS, LADRONES_REGISTRADOS});
    v[MONEDAS_HUELLAS] = de_0_a(2);
    v[ALCALDE] = de_0_a(ALCALDE_RECHAZADO);
    v[CONCHA] = SI_NO;
    v[TRAMPILLA_ALMACEN] = PUERTA;
    v[TRAGOS_LAGO] = de_0_a(2);
    v[BARCA] = de_0_a(BARCA_HUNDIDA);
    v[POZO] = de_0_a(POZO_CON_CUERDA);
    v[PUERTA_SALA] = PUERTA | valores({PUERTA_SELLADA});
    v[SAQUEADORES] = valores({SAQUEADORES_NO_VISTOS, SAQUEADORES_LUCHA, SAQUEADORES_MUERTOS,
                              SAQUEADORES_REGISTRADOS, SAQUEADORES_ENTERRADOS});
    v[ENTRADA_CAVERNA] = valores({CAVERNA_CERRADA, CAVERNA_ROCA_VISTA, CAVERNA_ABIERTA});
    v[AVISO_CAVERNA] = SI_NO;
    v[COMIDA] = SI_NO;
    v[PUERTA_DORMITORIO] = PUERTA;
    v[GUARDIAS] = valores({GUARDIAS_DORMIDOS, GUARDIAS_MUERTOS, GUARDIAS_REGISTRADOS});
    v[TRAMPILLA_DORMITORIO] = PUERTA;
    v[PALANCA] = valores({0, PALANCA_MOVIDA});
    return v;
}();
}  // namespace fl

namespace c2 {
// Indices of `ctrl2` 0 to 20: conversations and encounters.
inline constexpr int NOMBRE_BRANNOK = 0,     // 1 once Brannok has said his name
                     COMENTARIO_DINA = 1,    // 1 once Brannok has remarked on Dina
                     INVITACION = 2,         // 1 once Brannok has invited the hero to a beer
                     INVITO_YO = 3,          // the invitation followed up...
                     RESPUESTA_INVITACION = 4,  // ... or answered by the hero
                     DINA_RESPONDE = 5,      // 1 once Dina has answered Brannok
                     DINERO_SRINIK = 6,      // 1 once Srinik has given her coins
                     CICATRIZ = 7,           // Brannok's scar story: 1 offered, 3 told or declined
                     USTORTANOS = 8,         // the stones game: PARTIDA_* below
                     TURNO = 9,              // TURNO_* below
                     PIEDRAS = 10,           // stones left
                     BUHO = 11,              // the talk about the helmet's owl, 1 to 4
                     VISITAS_HOLTZ = 12,     // meetings with Höltz, counted up to 10
                     CERVEZA_BRANNOK = 13,   // Brannok's beer
                     TRAGOS_CERVEZA = 14,    // the beer jug: 0 full .. 3 empty
                     RECUERDO_BRANNOK = 15,  // Brannok remembering a name, 1 to 3
                     HISTORIA_ERMITANO = 16, // the hermit's story, 1 to 7
                     ARMERO = 17,            // the armourer's dealings
                     OBJETO_SOLDADO = 18,    // object the soldier holds, plus 1; 0 none
                     DRAGON = 19,            // 1 once the dragon has been seen
                     REGALO_BRANNOK = 20;    // 1 once Brannok has offered his gift

inline constexpr u8 PARTIDA_NINGUNA = 0, PARTIDA_PROPUESTA = 1, PARTIDA_EN_MESA = 3, PARTIDA_EN_JUEGO = 4,
                    PARTIDA_GANA_BRANNOK = 5, PARTIDA_GANA_HEROE = 6;
inline constexpr u8 TURNO_BRANNOK = 1, TURNO_HEROE = 2;
// The armourer's secret: accused, thinking it over, asking for silence,
// then the hero's promise or the bribes he offers and the hero takes.
inline constexpr u8 ARMERO_NADA = 0, ARMERO_ACUSADO = 1, ARMERO_PENSANDO = 2, ARMERO_PIDE_SILENCIO = 3,
                    ARMERO_PROMETIDO = 4, ARMERO_OFRECE_5 = 5, ARMERO_ACEPTA_5 = 6, ARMERO_OFRECE_10 = 7,
                    ARMERO_ACEPTA_10 = 8;
inline constexpr u8 ARMERO_OFRECE_MALLAS = 9, ARMERO_MALLAS_COGIDAS = 10;
// Brannok's scar story; his invitation to a beer, drunk (and a "no" said
// to him afterwards; a "no" before the drink leaves the invitation open).
inline constexpr u8 CICATRIZ_OFRECIDA = 1, CICATRIZ_CONTADA = 3;
inline constexpr u8 INVITACION_BEBIDA = 1, INVITACION_NO_TRAS_BEBER = 2;
// The stones on the table when a game of them begins.
inline constexpr u8 PIEDRAS_EN_LA_MESA = 16;

// What each of the bytes 0 to 20 can be.
inline constexpr std::array<Valores, 21> valores_posibles = [] {
    std::array<Valores, 21> v{};
    v[NOMBRE_BRANNOK] = SI_NO;
    v[COMENTARIO_DINA] = SI_NO;
    v[INVITACION] = SI_NO;
    v[INVITO_YO] = SI_NO;
    v[RESPUESTA_INVITACION] = valores({0, INVITACION_BEBIDA, INVITACION_NO_TRAS_BEBER});
    v[DINA_RESPONDE] = SI_NO;
    v[DINERO_SRINIK] = SI_NO;
    v[CICATRIZ] = valores({0, CICATRIZ_OFRECIDA, CICATRIZ_CONTADA});
    v[USTORTANOS] = valores({PARTIDA_NINGUNA, PARTIDA_PROPUESTA, PARTIDA_EN_MESA, PARTIDA_EN_JUEGO,
                             PARTIDA_GANA_BRANNOK, PARTIDA_GANA_HEROE});
    v[TURNO] = valores({0, TURNO_BRANNOK, TURNO_HEROE});
    v[PIEDRAS] = de_0_a(PIEDRAS_EN_LA_MESA);
    v[BUHO] = de_0_a(4);
    v[VISITAS_HOLTZ] = de_0_a(10);
    v[CERVEZA_BRANNOK] = SI_NO;
    v[TRAGOS_CERVEZA] = de_0_a(3);
    v[RECUERDO_BRANNOK] = de_0_a(3);
    v[HISTORIA_ERMITANO] = de_0_a(7);
    v[ARMERO] = de_0_a(ARMERO_MALLAS_COGIDAS);
    v[OBJETO_SOLDADO] = de_0_a(NUM_OBJETOS);
    v[DRAGON] = SI_NO;
    v[REGALO_BRANNOK] = SI_NO;
    return v;
}();

// Settings kept beside them.
inline constexpr int VERSION = C2_VERSION, DILIGENTE = C2_DILIGENTE, NOTIFICATIVO = C2_NOTIFICATIVO,
                     ESTILO_BARRA = C2_ESTILO_BARRA, COLOR_BARRA = C2_COLOR_BARRA, TRANQUILO = C2_TRANQUILO;
}  // namespace c2

// Marks kept in a field of a character who no longer needs it for himself.
namespace marca {
inline constexpr std::int32_t HABITACION_PAGADA = 100;  // the innkeeper's pmov: a room is paid for
// The second hooded being's pmov: the warrior tree killed both beings at
// Jattan's north end, and took the seed with it (flown on to 58, or spent).
inline constexpr std::int32_t RESCATE_POR_EL_ARBOL = 100;
inline constexpr std::int32_t MENDIGO_REGISTRADO = 7;   // the beggar's pmov: his body has been searched
// The first hooded being never wanders: his pmov remembers that the mayor
// has already told the hero his story.
inline constexpr std::int32_t ALCALDE_ESCUCHADO = 1;
inline constexpr std::int32_t ERMITANO_ALIMENTADO = 1,  // the hermit's pmov: fed with the pine nuts...
    ERMITANO_REGISTRADO = 2;                            // ... and his body searched
}  // namespace marca

inline u8& flag(int i) { return g.ctrl[static_cast<std::size_t>(i)]; }
inline u8& conv(int i) { return g.ctrl2[static_cast<std::size_t>(i)]; }

}  // namespace tlv
