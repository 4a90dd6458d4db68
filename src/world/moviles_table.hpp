/*
 * Holds constant data tied together by one number, 0 to 25: a character's number is its position
 * in both the table of presence sentences and the table of starting values. The constants in pj
 * give those positions names, and the word table carries the number in each row, so a word typed
 * by the player leads to a number and from there to a sentence or a row of values. Nothing here
 * changes at run time. Reordering one table means changing the others alike, and also the meaning
 * of the person bits in a map file, which are stored by the same number.
 */
#pragma once
// The 26 characters as a new game finds them, and the words that name them.

#include <array>
#include <cstdint>
#include <string_view>

#include "world/state.hpp"

namespace tlv {

// Character numbers the rules name.
namespace pj {
// Each value is a position: ARMERO = 5 picks the sixth row of moviles_iniciales and the sixth
// sentence below.
inline constexpr int SRINIK = 0, HOLTZ = 1, CERVATILLO = 2, POSADERO = 3, BRANNOK = 4, ARMERO = 5, ARBOL = 6,
                     INDIGENA = 7, JEFE_TRIBU = 8, LADRON_1 = 9, LADRON_2 = 10, ENCAPUCHADO_1 = 11,
                     ENCAPUCHADO_2 = 12, MENDIGO = 13, PULPO = 14, SER_DEL_POZO = 15, ERMITANO = 16,
                     SAQUEADOR_1 = 17, SAQUEADOR_2 = 18, JEFE_SAQUEADOR = 19, GUARDIAN_GOBLIN = 20,
                     GUARDIA_MESA_1 = 21, GUARDIA_MESA_2 = 22, DINA = 23, OGRO = 24, SOLDADO = 25;
}  // namespace pj

// Two sentences, for 9 and 24, are split into adjacent literals that the compiler joins. A comma
// lost between two characters would join them the same way, shift the later sentences down by one
// and leave the last one empty, and it would still compile.
inline constexpr std::array<std::string_view, 26> presencia_moviles = {
    "Srinik está aquí.",
    "Un leñador se encuentra aquí buscando un árbol para talar.",
    "Un pequeño cervatillo se halla aquí, paciendo tranquilamente.",
    "Aquí está el posadero, esperando que pidas algo para servírtelo.",
    "Brannok está aquí tomándose una cerveza.",
    "El armero está aquí, intentando hacer un inventario de las armas y armaduras que tiene por vender.",
    "Un árbol guerrero se encuentra aquí... PELEANDO CONTIGO.",
    "Un montón de gente se arremolina a tu alrededor, pues contemplan el combate entre un indígena y tú.",
    "El jefe de la tribu se encuentra aquí.",
    "Un par de ladrones está aquí, intentando robarte lo poco que llevas. Peleas con uno de ellos, mientras "
    "tanto el otro parece esperar.",
    "Un ladronzuelo está aquí, PELEANDO CONTIGO.",
    "Un ser encapuchado está aquí, LUCHANDO A MUERTE CONTIGO.",
    "Un ser encapuchado está aquí, LUCHANDO A MUERTE CONTIGO.",
    "Ves a un mendigo sentado en el suelo y mirándote atentamente.",
    "Un pulpo intenta ahogarte.",
    "Un ser de otra dimensión está aquí, mirándote con cara de pocos amigos.",
    "Sentado en el suelo un hombre de aspecto descuidado te mira fijamente.",
    "Un saqueador con cara de pocos amigos está aquí.",
    "Un saqueador con cara de pocos amigos está aquí.",
    "El jefe de la banda de saqueadores está aquí.",
    "Un guardia goblin está aquí... buscando alguna rata para la cena.",
    "Un guardia goblin está aquí, comiendo carne asada.",
    "El guardia encargado de las celdas está aquí.",
    "Dina está aquí.",
    "El terrorífico ogro está aquí, combatiendo a muerte contigo. Esperemos que este segundo encuentro resulte "
    "más equilibrado que el primero.",
    "El soldado de la guardia de Jattan está aquí, vigilando que ningún desalmado haga de las suyas.",
};

// nombre, articulo, descr and presencia are filled in from the text tables;
// the numbers are the starting values.
struct MovilInicial {
    // Spelled with its accents for display, unlike the word table: "höltz" here, "holtz" there.
    std::string_view nombre;
    // Empty for those called by a proper name, such as Brannok or Dina.
    std::string_view articulo;
    // Rows are filled by position and these share one type, so two swapped numbers compile
    // unnoticed. A loc of 0 is no place, since places start at 1: the ogre begins nowhere. pvida
    // never starts above pvida_max, though it may be below, as with Srinik's 23 of 29.
    u8 periodo, loc, nivel, hab_armas, defensa, pvida, pvida_max;
    float mult_golpe, tactica;
};

// The row's position is the only thing that says whose it is; repeated names, such as the three
// "guardia goblin" at 20, 21 and 22, differ only by it.
inline constexpr std::array<MovilInicial, 26> moviles_iniciales = {{
    {"srinik", "", 0, 0, 41, 5, 1, 23, 29, 0.6f, 0.5f},
    {"höltz", "", 75, 3, 3, 12, 4, 75, 76, 1.0f, 1.0f},
    {"cervatillo", "un", 40, 9, 1, 1, 1, 3, 4, 0.1f, 0.6f},
    {"posadero", "el", 0, 74, 8, 6, 22, 27, 27, 1.0f, 0.5f},
    {"brannok", "", 0, 74, 9, 24, 5, 67, 67, 1.0f, 0.62f},
    {"armero", "el", 0, 73, 6, 17, 2, 31, 31, 1.1f, 1.0f},
    {"árbol guerrero", "un", 0, 0, 2, 7, 2, 21, 21, 0.7f, 0.7f},
    {"indígena", "un", 0, 0, 1, 4, 1, 6, 6, 1.3f, 0.4f},
    {"jefe de la tribu", "el", 0, 0, 3, 9, 1, 14, 14, 0.6f, 0.7f},
    {"ladrón", "un", 0, 0, 1, 7, 1, 12, 12, 0.6f, 0.7f},
    {"ladrón", "un", 0, 0, 1, 6, 2, 11, 11, 0.5f, 0.65f},
    {"ser encapuchado", "un", 0, 0, 3, 9, 4, 23, 23, 1.2f, 0.5f},
    {"ser encapuchado", "un", 0, 0, 2, 8, 3, 19, 20, 0.6f, 0.75f},
    {"mendigo", "un", 0, 25, 1, 2, 0, 8, 8, 0.2f, 0.2f},
    {"pulpo", "un", 0, 0, 2, 9, 5, 13, 13, 0.4f, 0.9f},
    {"ser", "el", 0, 38, 1, 5, 1, 7, 7, 1.2f, 0.67f},
    {"hombre", "un", 0, 41, 1, 4, 0, 10, 10, 0.3f, 0.1f},
    {"saqueador", "un", 0, 0, 1, 6, 2, 14, 14, 1.0f, 0.5f},
    {"saqueador", "un", 0, 0, 1, 7, 2, 15, 15, 0.5f, 0.4f},
    {"jefe saqueador", "un", 0, 0, 2, 8, 3, 18, 18, 1.4f, 0.85f},
    {"guardia goblin", "un", 10, 67, 2, 9, 2, 17, 17, 1.1f, 0.6f},
    {"guardia goblin", "un", 0, 68, 1, 6, 1, 13, 13, 1.0f, 0.3f},
    {"guardia goblin", "un", 0, 68, 1, 7, 1, 12, 12, 1.0f, 0.4f},
    {"dina", "", 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
    {"ogro", "el", 0, 0, 5, 11, 6, 28, 28, 1.4f, 0.65f},
    {"soldado", "el", 60, 24, 4, 10, 4, 21, 21, 1.05f, 0.7f},
}};

// The words that name characters, in match order: the first word whose
// character is present wins.
struct PalabraMovil {
    std::string_view palabra;
    // Index into the two tables above, so it must stay below 26.
    u8 movil;
};

// Repeated words are deliberate rows, one per bearer, in rising order of number. With 11 absent
// and 12 and 15 present, "ser" gives 12; "ser del pozo" appears only for 15. The size must match
// the rows: one too few would leave an empty word pointing to character 0.
inline constexpr std::array<PalabraMovil, 38> mov = {{
    {"srinik", 0},    {"bruja", 0},      {"anciana", 0},       {"holtz", 1},       {"leñador", 1},
    {"ciervo", 2},    {"cervatillo", 2}, {"cervato", 2},       {"posadero", 3},    {"durhy", 3},
    {"durhiersni", 3}, {"brannok", 4},   {"armero", 5},        {"juyrpes", 5},     {"arbol", 6},
    {"arbol guerrero", 6}, {"indigena", 7}, {"jefe", 8},       {"jefe tribu", 8},  {"ladron", 9},
    {"ladron", 10},   {"ser", 11},       {"ser", 12},          {"mendigo", 13},    {"pulpo", 14},
    {"ser", 15},      {"ser del pozo", 15}, {"hombre", 16},    {"saqueador", 17},  {"saqueador", 18},
    {"saqueador", 19}, {"guardia", 20},  {"guardia", 21},      {"guardia", 22},    {"dina", 23},
    {"ogro", 24},     {"soldado", 25},   {"pendru", 25},
}};

}  // namespace tlv
