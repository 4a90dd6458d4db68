#pragma once
// The hints' texts with their blanks filled in.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tlv::pistas {

// Each "%s" or "%d" of the text, in order, gets the next of the words.
std::string rellenar(std::string_view texto, std::initializer_list<std::string_view> palabras);

}  // namespace tlv::pistas
