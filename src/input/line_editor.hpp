#pragma once
// The prompt "TLV:>" and the editing of one command line, with the world
// going on (characters moving, combat rounds) while the player thinks.

#include <string>

namespace tlv {

inline constexpr std::size_t LARGO_LINEA = 73;

// Shows the prompt, edits a line until Return and returns it finished.
std::string editar_linea();

// Turns a typed character into what the line stores: plain vowels for
// á é í ó ú ö and a blank for a tab.
char32_t caracter_guardado(char32_t tecleado);

}  // namespace tlv
