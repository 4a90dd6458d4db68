#pragma once
// The keys in the bytes a terminal sends: the sequences its description
// gives the special keys (arrows, function keys...), and UTF-8 characters
// for the rest.  The bytes are read as they come, all that is there at
// once, so a sequence may arrive in pieces: the bytes that could still be
// the start of one are held until more come, or until the caller has
// waited a moment for them (an Esc typed alone is such a start), and are
// then taken as they are.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/utf8.hpp"

namespace plat {

struct TeclaLeida {
    // A special key, `codigo` the number given with its sequence; or a
    // character, `codigo` its code point.
    bool especial = false;
    int codigo = 0;
    bool operator==(const TeclaLeida&) const = default;
};

class LectorDeTeclas {
public:
    // The bytes of one special key.  The longest sequence that matches is
    // the key.
    void definir(std::string_view secuencia, int codigo);
    void recibir(std::string_view bytes);
    // Bytes are held that may be the start of a sequence.
    bool a_medias() const { return !retenidos_.empty(); }
    // Appends the keys the bytes received make; with `todo` the bytes held
    // are taken as they are too.
    void sacar(bool todo, std::vector<TeclaLeida>& teclas);

private:
    std::vector<std::pair<std::string, int>> secuencias_;
    // The bytes some sequence begins with: the others are characters.
    std::array<bool, 256> inicial_{};
    std::string retenidos_;
    Utf8PorBytes utf8_;
};

}  // namespace plat
