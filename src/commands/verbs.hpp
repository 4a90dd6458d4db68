/*
 * Maps the first word of a command to the number of the action it asks for. The table holds one
 * row per spelling, so several words share a code, and accion_del_verbo walks it until a word is
 * equal. The caller must reduce the word first, since nothing is trimmed or folded here. Words
 * from the table of synonyms reach a code through the verb they stand for: "observa" becomes
 * "examina", which gives ac::EXAMINA.
 */
#pragma once
// The verb table: every word the game knows as the first word of a
// command, stored as the analysis leaves it (no final "r", no attached
// pronoun), with its action code.

#include <array>
#include <cstdint>
#include <string_view>

#include "commands/actions.hpp"

namespace tlv {

struct Verbo {
    // A view and not a copy: the rows below point at string literals, which last as long as the
    // program.
    std::string_view palabra;
    std::uint8_t accion;  // an action code, ac::
};

// The size is part of the type: a row beyond 135 does not compile until the number is raised,
// while a missing one leaves an empty word with code 0 that empty input would match. Infinitives
// are entered without their "r" beside the other forms, as with "abri" and "abre". "su" is what
// remains of "sur", whereas "ir" keeps its "r" because only words of more than two letters lose
// it.
inline constexpr std::array<Verbo, 135> acciones = {{
    {"n", ac::NORTE}, {"norte", ac::NORTE}, {"s", ac::SUR}, {"su", ac::SUR}, {"e", ac::ESTE},
    {"este", ac::ESTE}, {"o", ac::OESTE}, {"oeste", ac::OESTE}, {"entra", ac::ENTRA}, {"sali", ac::SALI},
    {"sal", ac::SALI}, {"subi", ac::SUBI}, {"sube", ac::SUBI}, {"baja", ac::BAJA}, {"salidas", ac::SALIDAS},
    {"x", ac::SALIDAS}, {"abri", ac::ABRI}, {"abre", ac::ABRI}, {"cerra", ac::CERRA}, {"cierra", ac::CERRA},
    {"llama", ac::LLAMA}, {"ex", ac::EXAMINA}, {"examina", ac::EXAMINA}, {"mira", ac::EXAMINA},
    {"registra", ac::REGISTRA}, {"escucha", ac::ESCUCHA}, {"oi", ac::ESCUCHA}, {"oye", ac::ESCUCHA},
    {"coge", ac::COGE}, {"deja", ac::DEJA}, {"pone", ac::PONE}, {"pon", ac::PONE}, {"coloca", ac::PONE},
    {"quita", ac::QUITA}, {"retira", ac::QUITA}, {"come", ac::COME}, {"comete", ac::COME}, {"bebe", ac::BEBE},
    {"bebete", ac::BEBE}, {"ponte", ac::VISTE}, {"blandi", ac::VISTE}, {"blande", ac::VISTE},
    {"vesti", ac::VISTE}, {"viste", ac::VISTE}, {"vistete", ac::VISTE}, {"desvesti", ac::DESVISTE},
    {"desviste", ac::DESVISTE}, {"desvistete", ac::DESVISTE}, {"quitate", ac::DESVISTE},
    {"quitarte", ac::DESVISTE}, {"i", ac::INVENTARIO}, {"inventario", ac::INVENTARIO},
    {"equipo", ac::INVENTARIO}, {"usa", ac::USA}, {"busca", ac::BUSCA}, {"compra", ac::COMPRA},
    {"lista", ac::LISTA}, {"rompe", ac::ROMPE}, {"deci", ac::DECI}, {"di", ac::DECI},
    {"pregunta", ac::PREGUNTA}, {"mata", ac::MATA}, {"ataca", ac::MATA}, {"lucha", ac::MATA},
    {"mostra", ac::MUESTRA}, {"muestra", ac::MUESTRA}, {"enseña", ac::MUESTRA}, {"da", ac::DA},
    {"entrega", ac::DA}, {"regala", ac::DA}, {"agresiva", ac::AGRESIVA}, {"normal", ac::NORMAL},
    {"defensiva", ac::DEFENSIVA}, {"jinvoke_da_corde_infinis", ac::CONJURO_CUERDA}, {"enterra", ac::ENTIERRA},
    {"entierra", ac::ENTIERRA}, {"info", ac::INFO}, {"ayuda", ac::AYUDA}, {"help", ac::AYUDA},
    {"hora", ac::HORA}, {"sistema", ac::SISTEMA}, {"salva", ac::SALVA}, {"save", ac::SALVA},
    {"carga", ac::CARGA}, {"load", ac::CARGA}, {"script", ac::SCRIPT}, {"unscript", ac::UNSCRIPT},
    {"historia", ac::HISTORIA}, {"creditos", ac::CREDITOS}, {"fin", ac::FIN}, {"quit", ac::FIN},
    {"abandona", ac::FIN}, {"xyzzy", ac::XYZZY}, {"debug", ac::DEBUG}, {"descansa", ac::DESCANSA},
    {"dormi", ac::DESCANSA}, {"duerme", ac::DESCANSA}, {"espera", ac::ESPERA}, {"version", ac::VERSION},
    {"diligente", ac::DILIGENTE}, {"notificativo", ac::NOTIFICATIVO}, {"notifica", ac::NOTIFICATIVO},
    {"puntos", ac::PUNTOS}, {"puntuacion", ac::PUNTOS}, {"score", ac::PUNTOS}, {"status", ac::STATUS},
    {"estatus", ac::STATUS}, {"barra", ac::STATUS}, {"co", ac::COLOR}, {"hue", ac::HUELE},
    {"huele", ac::HUELE}, {"ole", ac::HUELE}, {"olfateo", ac::HUELE}, {"olfatea", ac::HUELE},
    {"ve", ac::EXAMINA}, {"canta", ac::CANTA}, {"canturrea", ac::CANTA}, {"caga", ac::CAGA},
    {"giña", ac::CAGA}, {"mea", ac::MEA}, {"orina", ac::MEA}, {"m", ac::EXAMINA}, {"ir", ac::IR},
    {"planta", ac::PLANTA}, {"grita", ac::GRITA}, {"time", ac::HORA}, {"tranqui", ac::TRANQUILO},
    {"tranquilo", ac::TRANQUILO}, {"ok", ac::OK}, {"pistas", ac::PISTA}, {"pista", ac::PISTA},
    {"hint", ac::PISTA}, {"deshace", ac::DESHACER}, {"deshaz", ac::DESHACER}, {"undo", ac::DESHACER},
}};

// The action of a verb as the analysis leaves it, ac::DESCONOCIDA for a
// word that is not in the table.
constexpr int accion_del_verbo(std::string_view palabra) {
    // Whole words are compared, so the order of the rows matters only if a word is entered twice,
    // when the first row wins. "abri" is found, but an unreduced "abrir" is not.
    for (const auto& v : acciones)
        if (v.palabra == palabra) return v.accion;
    return ac::DESCONOCIDA;
}

}  // namespace tlv
