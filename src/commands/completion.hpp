#pragma once
// The words Tab completes at the prompt: at the start of a command, the
// verbs the game knows and the other words for them; after it, the names
// of what the hero carries or has before him, of whoever stands here, and
// the compass points.  Never a name he cannot see, nor a word the game
// keeps secret.

#include <string>
#include <string_view>
#include <vector>

#include "input/line_editor.hpp"

namespace tlv {

// The words, sorted and each once, that begin with `principio` (small
// letters, plain vowels) for a word typed after `antes`.
std::vector<std::string> palabras_para(std::string_view antes, std::string_view principio);

// The completer the line editor is handed.
Completador completador_de_palabras();

}  // namespace tlv
