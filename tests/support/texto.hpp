#pragma once
// Looking for the game's answers in what it wrote.

#include <string>
#include <string_view>

namespace tlv::prueba {

inline bool contiene(const std::string& s, std::string_view p) { return s.find(p) != std::string::npos; }

// The writer wraps at 80 columns by turning a blank into a line break;
// joining the lines again gives back the sentences as written.
inline std::string en_una_linea(std::string s) {
    for (char& c : s)
        if (c == '\n') c = ' ';
    return s;
}

// Found as written or where the writer broke it across two lines.
inline bool contiene_aun_cortado(const std::string& s, std::string_view p) {
    return contiene(s, p) || contiene(en_una_linea(s), p);
}

}  // namespace tlv::prueba
