#pragma once
// The one form in which the game's places and characters hold their own
// answers: an ordered chain of small rules.  A rule has its number (its
// place in the chain), a condition and an action; the first rule whose
// condition holds acts, and no later rule is tried.  Conditions and actions
// are captureless lambdas over a context that knows the command, so a chain
// is a constexpr array that reads like the list it was written from.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "words/words.hpp"

namespace tlv {

// How a rule's action ends the command: `sigue` lets the turn go on (the
// reply left in the buffer is written, or the move made is described);
// `para` means the rule has written everything itself.
enum class Fin : std::uint8_t { sigue, para };

// The tests every chain uses on a command: its action code and the rest of
// its line.  Character answers use it on the words said to them.
struct Orden {
    int accion;
    std::string_view resto;

    bool es(int a) const { return accion == a; }
    template <class... Otras>
    bool es(int a, Otras... otras) const {
        return accion == a || es(otras...);
    }
    // The whole rest is the word.
    bool igual(std::string_view w) const { return resto == w; }
    // The whole rest is the word or its plural.
    bool plural(std::string_view w) const { return comparar2(resto, w) != 0; }
    // The word occurs anywhere in the rest.
    bool contiene(std::string_view w) const { return tlv::contiene(resto, w); }
    template <class... Otras>
    bool contiene(std::string_view w, Otras... otras) const {
        return contiene(w) || contiene(otras...);
    }
};

template <class Ctx>
struct Regla {
    int numero;
    bool (*cuando)(const Ctx&);
    Fin (*haz)(const Ctx&);
};

// Runs a chain: the number of the rule that acted (0 when none held) and
// how it ended.
struct Actuo {
    int regla = 0;
    Fin fin = Fin::sigue;
};

template <class Ctx>
Actuo ejecutar(std::span<const Regla<Ctx>> cadena, const Ctx& c) {
    for (const Regla<Ctx>& r : cadena)
        if (r.cuando(c)) return {r.numero, r.haz(c)};
    return {};
}

// True when the chain's rules are numbered 1, 2, 3 ... in order.
template <class Ctx>
constexpr bool bien_numerada(std::span<const Regla<Ctx>> cadena) {
    int n = 0;
    for (const Regla<Ctx>& r : cadena)
        if (r.numero != ++n) return false;
    return true;
}

}  // namespace tlv
