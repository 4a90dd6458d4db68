/*
 * Holds the constant data that the object rules look up by object number. That number, from 0 to
 * 33, is the shared key: it indexes the names and the articles, it is what each noun word leads
 * to, and the kind tests at the end compare against it. Adding or moving an object therefore means
 * changing all of these together, along with the constants in ob. Saved games store the objects'
 * codes in this same order, so a changed order would give old files another meaning.
 */
#pragma once
// The fixed data of the 34 objects: display names, stored articles and the
// noun words that name them.

#include <array>
#include <cstdint>
#include <string_view>

namespace tlv {

// Object numbers the rules name.
namespace ob {
// These must agree with the positions in the arrays below: COTA_MALLAS is 12, and entry 12 of the
// names is "cota de mallas".
inline constexpr int PEDRUSCO = 0, PERGAMINO = 1, ANILLO = 2, PINONES = 3, HACHA = 4, SEMILLA = 5, FLECHA = 6,
                     CUERDA = 7, FRASCO_LATHS = 8, JARRA_CERVEZA = 9, YELMO = 10, COTA_CUERO = 11,
                     COTA_MALLAS = 12, ESCUDO = 13, DAGA = 14, MAZA = 15, MARTILLO = 16, JARRON = 17,
                     FRASCO_FLARIX = 18, TAPON = 19, CONCHA = 20, ESTATUA = 21, LLAVES_JARRON = 22, VARA = 23,
                     ESPADA_MUERTE = 24, COLLAR = 25, LLAVE_DORADA = 26, BICHO_SECO = 27, ESPADON = 28,
                     ROPA_GUARDIAN = 29, LLAVE_OXIDADA = 30, TESORO = 31, LIBRO = 32, TRONCO = 33;
}  // namespace ob

// Written for display, with accents and without an article. The replies put the article in front
// and place the name in mid-sentence, hence the small initial letters.
inline constexpr std::array<std::string_view, 34> nombr_objetos = {
    "pedrusco",           "pergamino rojo",      "anillo",           "piñones en una bolsita",
    "hacha",              "semilla",             "flecha",           "cuerda",
    "frasco de Laths",    "jarra de cerveza",    "yelmo de plata",   "cota de cuero",
    "cota de mallas",     "escudo de madera",    "daga",             "maza",
    "martillo de guerra", "jarrón",              "frasco",           "tapón",
    "concha",             "estatua",             "llaves del jarrón", "vara de Flarix",
    "espada de la Muerte", "collar",             "llave dorada",     "bicho seco",
    "espadón",            "ropa del guardián",   "llave oxidada",    "tesoros varios",
    "libro de Flarix",    "tronco",
};

// Parallel to the names: entry 3, "unos", belongs to "piñones en una bolsita". Gender and number
// are taken from here, since the determiner and the pronoun in the replies are both derived from
// this word.
inline constexpr std::array<std::string_view, 34> articulo = {
    "un",  "un", "un",  "unos", "un", "una", "una", "una", "un",  "una", "un",  "una",
    "una", "un", "una", "una",  "un", "un",  "un",  "un",  "una", "una", "las", "la",
    "la",  "un", "una", "un",   "un", "la",  "una", "",    "el",  "un",
};

// Noun words in match order (the first equal word wins) and the object
// each names.
struct PalabraObjeto {
    // Kept in small letters and without accents on the vowels, unlike the display name: "jarron"
    // here, "jarrón" there. The ñ of "piñones" stays.
    std::string_view palabra;
    std::uint8_t objeto;
};

// An object may have several words, one per entry, so the table is longer than the list of
// objects. The size is part of the type and must be raised with each new entry.
inline constexpr std::array<PalabraObjeto, 62> objetos = {{
    {"pedrusco", 0},          {"piedra", 0},
    {"pergamino", 1},         {"pergamino rojo", 1},
    {"anillo", 2},            {"piñones", 3},
    {"hacha", 4},             {"hacho", 4},
    {"semilla", 5},           {"flecha", 6},
    {"saeta", 6},             {"cuerda", 7},
    {"frasco de laths", 8},   {"laths", 8},
    {"cerveza", 9},           {"jarra", 9},
    {"yelmo", 10},            {"cota de cuero", 11},
    {"cuero", 11},            {"cota de mallas", 12},
    {"mallas", 12},           {"escudo", 13},
    {"escudo de madera", 13}, {"daga", 14},
    {"maza", 15},             {"martillo", 16},
    {"martillo de guerra", 16}, {"jarron", 17},
    {"jarra", 17},            {"frasco de flarix", 18},
    {"tapon", 19},            {"concha", 20},
    {"conchena", 20},         {"caracola", 20},
    {"molusco", 20},          {"estatua", 21},
    {"estatuilla", 21},       {"llaves del jarron", 22},
    {"vara", 23},             {"vara de flarix", 23},
    {"espada de la muerte", 24}, {"espada", 24},
    {"zelmarion", 24},        {"zelmarrion", 24},
    {"zenmarion", 24},        {"zenmarrion", 24},
    {"collar", 25},           {"llave dorada", 26},
    {"bicho", 27},            {"bicho seco", 27},
    {"espadon", 28},          {"ropa", 29},
    {"ropas", 29},            {"ropa del guardian", 29},
    {"llave oxidada", 30},    {"tesoros", 31},
    {"tesoros varios", 31},   {"tesoro", 31},
    {"tesoro del ogro", 31},  {"libro", 32},
    {"libro de flarix", 32},  {"tronco", 33},
}};

// Fixed kinds of object that the object rules ask about.
inline constexpr bool es_arma(int o) {
    // Object 0 must stay out of this list, because 0 in the hero's weapon field means that he
    // wields nothing. The check of a loaded game uses this test as well, so a weapon removed from
    // here makes files that have it in hand unreadable.
    return o == 4 || o == 14 || o == 15 || o == 16 || o == 23 || o == 24 || o == 28;
}
// Shares no number with es_arma(): a thing is worn or wielded, not both. A new number here also
// needs a case in efecto_de_vestir() if wearing it is to change the hero's figures.
inline constexpr bool es_vestible(int o) {
    return o == 2 || o == 10 || o == 11 || o == 12 || o == 13 || o == 25 || o == 29;
}
// Objects that count toward the carrying limit.
inline constexpr bool es_pesado(int o) {
    // Not the same as weapons plus armour: the leather coat (11), the shield (13) and the staff
    // (23) are left out, while the stone (0) and the treasure (31) count.
    return o == 0 || o == 4 || o == 10 || o == 12 || o == 14 || o == 15 || o == 16 || o == 24 || o == 28 ||
           o == 31;
}

}  // namespace tlv
