/*
 * Turns the words of a command into an object or a character, given as its number plus one so that
 * 0 can mean none. Objects are sought in the word table first, then through intenta_identificar,
 * and last in g.ult_obj, which a match by words renews. Characters are sought by word, or, when no
 * one is named, from g.pnj and whoever shares the hero's place.
 */
#include "commands/resolve.hpp"

#include "commands/actions.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {
// Means no character in g.pnj and, coming from id_objeto, that the player has been asked a
// question.
constexpr int NADA = 100;
constexpr u8 ESCENARIO = 49;
}  // namespace

int pronombre_usado() { return g.ult_obj < 100 ? 1 : 0; }

int id_objeto(std::string& texto) {
    // Without a pronoun there is nothing to look for; with one, empty text goes on towards the
    // remembered object at the end.
    if ((texto.empty() || texto == " ") && pronombre_usado() == 0) return 0;

    int hallado = -1;
    for (const auto& w : objetos)
        if (w.palabra == texto) {
            hallado = w.objeto;
            break;
        }
    // Tried only after the exact match fails, so a full name is not lost to a shorter word earlier
    // in the table that it happens to contain.
    if (hallado < 0 && !texto.empty()) {
        for (const auto& w : objetos)
            if (contiene(texto, w.palabra)) {
                hallado = w.objeto;
                break;
            }
        // Several keys, coats and flasks share these words: they are told
        // apart below, not by the first word that happens to fit.
        if (contiene(texto, "llave") || contiene(texto, "frasc") || contiene(texto, "cota")) hallado = -1;
        // While the stones game is on at the inn, "piedras" are the game's
        // stones, not the boulder.
        if (hallado == 0 && localidad() == 74 && texto == "piedras" && (conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA || conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO))
            return 0;
    }
    if (hallado >= 0) {
        g.ult_obj = static_cast<u8>(hallado);
        return hallado + 1;
    }

    // Keys, coats and flasks: the object rules tell them apart, or ask.
    int r = intenta_identificar(texto);
    // Leaves before g.ult_obj is written, so 100 is not stored there as an object. Below, an r of
    // 12 is remembered as 12 and returned as 13.
    if (r == NADA) return NADA;
    if (r != 0) {
        g.ult_obj = static_cast<u8>(r);
        return r + 1;
    }
    // Words that matched nothing end here too: a remembered 7 gives 8, but 49 gives 0.
    if (pronombre_usado() == 1 && g.ult_obj != ESCENARIO) return g.ult_obj + 1;
    return 0;
}

int id_movil(std::string_view palabras) {
    for (const auto& w : mov)
        if (w.palabra == palabras && movil(w.movil).loc == localidad()) return w.movil + 1;
    return 0;
}

int busca_movil(std::string_view texto) {
    for (const auto& w : mov)
        if (contiene(texto, w.palabra)) return w.movil + 1;
    return 0;
}

int dest_defecto(int accion, std::string&) {
    if (g.pnj != NADA && g.pnj < NUM_MOVILES && movil(g.pnj).loc == localidad()) return g.pnj + 1;

    int presentes = 0, primero = -1;
    // Two are enough to know that the choice is open, so the count stops there.
    for (int i = 0; i < NUM_MOVILES && presentes < 2; ++i)
        if (movil(i).loc == localidad()) {
            if (presentes == 0) primero = i;
            ++presentes;
        }
    if (presentes == 1) return primero + 1;
    // With several present MATA asks nothing here and goes on to the cases below.
    if (presentes >= 2 && accion != ac::MATA) {
        escribir_texto("¿A quién te diriges?");
        return 0;
    }

    if (localidad() == 71 && flag(fl::DINA) == fl::DINA_CAUTIVA) {
        switch (numero_aleatorio(4)) {
            case 1: escribir_texto("Dina te anima: \"¡Venga, Talvino, sácanos de aquí!\""); break;
            case 2:
                escribir_texto("Una de las personas encarceladas (que no conoces) dice: \"¡Venga, chico!\"");
                break;
            case 3:
                escribir_texto("Tras las celdas una mujer de mediana edad te dice: \"¡Habla menos y sácanos ya!\"");
                break;
            default: escribir_texto("Dina te dice: \"Date prisa, no vaya a ser que llegue el ogro\"."); break;
        }
        return 0;
    }
    switch (accion) {
        case ac::DECI:
        case ac::PREGUNTA: {
            static constexpr std::string_view solo[7] = {
                "No hables solo.",
                "¿Otra vez hablando solo?",
                "¿Ya estamos otra vez hablando solo?",
                "Mala señal cuando uno empieza a hablar solo...",
                "Aquí no hay nadie que te pueda contestar.",
                "Aquí no hay nadie que te pueda replicar.",
                "Nadie contesta... debe ser porque aquí sólo estás tú.",
            };
            // The draw starts at 1, so a 7 picks index 6, the last line.
            escribir_texto(solo[numero_aleatorio(7) - 1]);
            break;
        }
        case ac::MUESTRA: escribir_texto("Te muestras eso a ti mismo. Quedas encantado."); break;
        case ac::DA: escribir_texto("¿A quién dices que quieres dar eso?"); break;
        default: break;
    }
    return 0;
}

}  // namespace tlv
