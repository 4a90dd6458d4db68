#pragma once
// The Spanish a player types, turned into the lines the verb table knows
// before the analysis reads them: the other words and forms of the synonym
// table (synonyms.hpp), the marks around a command ("¿qué llevo?",
// "norte."), and a line that holds several commands.  A line that begins
// with "sistema" is handed on whole, as typed.  The transcript, the
// history and a recording keep the line as the player typed it: what is
// turned here is only what the analysis reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The commands a typed line holds, in order, each as typed.  Commas, ";",
// ". " and " y " outside quotes part them where what follows is a command
// ("luego", "después" or "entonces" before it are dropped); a compass word
// or a verb of one letter counts only standing alone ("coge la espada y
// su vaina" is one command).  Never empty.
std::vector<std::string> ordenes_de_la_linea(std::string_view linea);

// One command as the verb table knows it, ready for the analysis.  A
// command the table already knows, or one nothing here fits, comes back as
// typed, without the marks around it.
std::string forma_de_orden(std::string_view orden);

// The words of DECIR typed without quotes, when they say whom they are for:
// the message between quotes and the character, as DECIR reads them.  The
// character comes last after "a" or "al" ("hola a la bruja" gives
// "\"hola\" a la bruja"), or first ("a srinik hola", or "srinik hola" once
// the analysis has taken the "a" away, gives "a srinik \"hola\"").  Words
// that name nobody give nothing: they still want their quotes.
std::optional<std::string> dicho_a_alguien(std::string_view palabras);

}  // namespace tlv
