/*
 * A fixed table pairing command words with the number of the action they stand for. Synonyms and
 * different forms of one verb share a number, so they end in the same action. The words are in
 * small letters and already cut down, so typed text has to be brought to that form before it is
 * compared: "decir" is found as "deci", which gives 29.
 */
#pragma once
// The verb table: every word the game knows as the first word of a
// command, stored as the analysis leaves it (no final "r", no attached
// pronoun), with its action code.

#include <array>
#include <cstdint>
#include <string_view>

namespace tlv {

// Kept above the codes in the table, which end at 68. Zero could not serve, being the code of "n"
// and "norte".
inline constexpr int ACCION_DESCONOCIDA = 100;

// The word is a view of a string literal, which lasts as long as the program, so nothing is owned
// or freed.
struct Verbo {
    std::string_view palabra;
    std::uint8_t accion;
};

// Neither alphabetical nor in order of code, so a search must go through it in turn, and a code is
// no index: "mira" stands at index 23 with code 12. Change the 129 along with the entries: too
// small does not compile, too large leaves empty words with code 0 at the end.
inline constexpr std::array<Verbo, 129> acciones = {{
    {"n", 0},          {"norte", 0},        {"s", 1},          {"su", 1},         {"e", 2},
    {"este", 2},       {"o", 3},            {"oeste", 3},      {"entra", 4},      {"sali", 5},
    {"sal", 5},        {"subi", 6},         {"sube", 6},       {"baja", 7},       {"salidas", 8},
    {"x", 8},          {"abri", 9},         {"abre", 9},       {"cerra", 10},     {"cierra", 10},
    {"llama", 11},     {"ex", 12},          {"examina", 12},   {"mira", 12},      {"registra", 13},
    {"escucha", 14},   {"oi", 14},          {"oye", 14},       {"coge", 15},      {"deja", 16},
    {"pone", 17},      {"pon", 17},         {"coloca", 17},    {"quita", 18},     {"retira", 18},
    {"come", 19},      {"comete", 19},      {"bebe", 20},      {"bebete", 20},    {"ponte", 21},
    {"blandi", 21},    {"blande", 21},      {"vesti", 21},     {"viste", 21},     {"vistete", 21},
    {"desvesti", 22},  {"desviste", 22},    {"desvistete", 22}, {"quitate", 22},  {"quitarte", 22},
    {"i", 23},         {"inventario", 23},  {"equipo", 23},    {"usa", 24},       {"busca", 25},
    {"compra", 26},    {"lista", 27},       {"rompe", 28},     {"deci", 29},      {"di", 29},
    {"pregunta", 30},  {"mata", 31},        {"ataca", 31},     {"lucha", 31},     {"mostra", 32},
    {"muestra", 32},   {"enseña", 32},      {"da", 33},        {"entrega", 33},   {"regala", 33},
    {"agresiva", 34},  {"normal", 35},      {"defensiva", 36}, {"jinvoke_da_corde_infinis", 37},
    {"enterra", 38},   {"entierra", 38},    {"info", 39},      {"ayuda", 40},     {"help", 40},
    {"hora", 41},      {"sistema", 42},     {"salva", 43},     {"save", 43},      {"carga", 44},
    {"load", 44},      {"script", 45},      {"unscript", 46},  {"historia", 48},  {"creditos", 47},
    {"fin", 49},       {"quit", 49},        {"abandona", 49},  {"xyzzy", 50},     {"debug", 51},
    {"descansa", 52},  {"dormi", 52},       {"duerme", 52},    {"espera", 53},    {"version", 54},
    {"diligente", 55}, {"notificativo", 56}, {"notifica", 56}, {"puntos", 57},    {"puntuacion", 57},
    {"score", 57},     {"status", 58},      {"estatus", 58},   {"barra", 58},     {"co", 59},
    {"hue", 60},       {"huele", 60},       {"ole", 60},       {"olfateo", 60},   {"olfatea", 60},
    {"ve", 12},        {"canta", 61},       {"canturrea", 61}, {"caga", 62},      {"giña", 62},
    {"mea", 63},       {"orina", 63},       {"m", 12},         {"ir", 64},        {"planta", 65},
    {"grita", 66},     {"time", 41},        {"tranqui", 67},   {"tranquilo", 67}, {"ok", 68},
}};

}  // namespace tlv
