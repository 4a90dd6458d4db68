#pragma once
// What the characters answer when the hero says something to them or asks
// them about something.  Each character that has answers of its own holds
// them as a chain of rules (one file per group of characters); a few
// intentions (yes, no, the name, money...) are read once from the words for
// every character, and the words no rule takes get the general answers.

#include <span>
#include <string>
#include <string_view>

#include "commands/actions.hpp"
#include "world/rules.hpp"

namespace tlv {

// The seven intentions read from what was said.  They are plain searches
// in the whole text, so a short word also counts inside a longer one
// ("no" inside "nombre", "tu" inside "tuyo").
struct Intenciones {
    bool si = false;        // agreeing
    bool no = false;        // refusing
    bool nombre = false;    // asking the name
    bool dinero = false;    // asking for money
    bool haciendo = false;  // "what are you doing here?"
    bool gracias = false;   // thanking
    bool como = false;      // "how are you?"
};
Intenciones intenciones(std::string_view texto);

// The answer a rule gives, and what follows it once it has been said.
struct Contestacion {
    std::string texto;
    bool tablero = false;  // the stones are laid out after it
    int cura = 0;          // life points healed after it
};

// What a character's rules see: the words said or asked about (the tests
// of `Orden` on `resto`), who hears them, and the intentions.  A rule that
// holds gives its answer and no later rule is tried, unless it answers with
// `responde_y_sigue`: then the later rules may still give a better one.
struct Charla : Orden, Intenciones {
    int quien = 0;
    Contestacion* salida = nullptr;

    // Every one of the words occurs.
    bool todas(std::string_view w) const { return contiene(w); }
    template <class... Otras>
    bool todas(std::string_view w, Otras... otras) const {
        return contiene(w) && todas(otras...);
    }

    Fin responde(std::string_view t) const {
        salida->texto = t;
        return Fin::para;
    }
    Fin responde_y_sigue(std::string_view t) const {
        salida->texto = t;
        return Fin::sigue;
    }
    // The rule holds but the character has nothing to say: the general
    // answers, or the puzzled look, follow.
    Fin calla() const { return Fin::para; }
    // After the answer Brannok lays out the sixteen stones.
    Fin responde_con_tablero(std::string_view t) const {
        salida->tablero = true;
        return responde(t);
    }
};

using ReglaCharla = Regla<Charla>;
using Respuestas = std::span<const ReglaCharla>;

// Character i hears the text (already stripped of its leading articles)
// and answers in one line.  The character becomes the one last spoken to.
void responder(int i, std::string_view texto);

// The answers of each character, by character number; empty for those
// with none of their own.
Respuestas respuestas_de(int i);

// One function per group of characters, each in its own file.
Respuestas respuestas_srinik();
Respuestas respuestas_holtz();
Respuestas respuestas_posadero();
Respuestas respuestas_brannok();
Respuestas respuestas_armero();
Respuestas respuestas_mendigo();
Respuestas respuestas_soldado();
Respuestas respuestas_ermitano();
Respuestas respuestas_dina();

// What Srinik says of her ring and of the red parchment, asked about them
// or shown them.
inline constexpr std::string_view SRINIK_ANILLO =
    "Ese anillo te avisará de la presencia del mal: cuando notes que se calienta, mantente alerta. Y puede "
    "que tenga otros poderes que ni yo misma conozco.";
inline constexpr std::string_view SRINIK_PERGAMINO =
    "Es uno de mis pergaminos mágicos. Puedes llevártelo, pero acuérdate de devolvérmelo cuando ya no lo "
    "necesites.";

// The rule of the last answer given, 0 when no rule held (for tests).
int ultima_respuesta();

}  // namespace tlv
