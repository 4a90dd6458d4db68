#pragma once
// Which object or character a command names, and the pronoun memories.

#include <string>
#include <string_view>

namespace tlv {

// Object number + 1, 0 for none, 100 when the player has just been asked
// which object was meant.  Remembers the object found in `ult_obj`.
int id_objeto(std::string& texto);
// Character number + 1 of the first character present named exactly by
// the words, else 0.
int id_movil(std::string_view palabras);
// Character number + 1 of the first character whose word occurs anywhere
// in the text, wherever that character is; else 0.
int busca_movil(std::string_view texto);
// Character number + 1 of whom the player is talking to when no one is
// named; 0 after having said why there is nobody.
int dest_defecto(int accion, std::string& texto);
// 1 when the command's verb carried a pronoun that refers to something.
int pronombre_usado();

}  // namespace tlv
