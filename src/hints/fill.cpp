/*
 * Builds a text by putting the given words into its blanks from left to right.
 */
#include "hints/fill.hpp"

namespace tlv::pistas {

std::string rellenar(std::string_view texto, std::initializer_list<std::string_view> palabras) {
    std::string r;
    auto siguiente = palabras.begin();
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const bool hueco = texto[i] == '%' && i + 1 < texto.size() && (texto[i + 1] == 's' || texto[i + 1] == 'd');
        // Once the words run out, later blanks are copied as they stand.
        if (hueco && siguiente != palabras.end()) {
            r += *siguiente++;
            ++i;
        } else {
            r += texto[i];
        }
    }
    return r;
}

}  // namespace tlv::pistas
