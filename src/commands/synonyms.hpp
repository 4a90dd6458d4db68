#pragma once
// What a player types for the verbs of the verb table: other words for
// them, and the natural forms of moving, talking, looking and asking what
// is carried.  Each entry is what the line begins with, as the analysis
// reads a verb (small letters, plain vowels, no final "r" on a first word
// of more than two letters: "tomar" and "toma" are both "toma"), the
// beginning of the line it stands for, and how the rest of the line is
// turned.  The phrasing layer (phrasing.hpp) reads the table; the verb
// table itself stays as it is, and an entry whose first word is one of its
// verbs says by its `Resto` the only case it takes over.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace tlv {

// How the rest of the line is turned.
enum class Resto : std::uint8_t {
    // Kept as typed.  On an entry of one word an attached pronoun stays
    // on the new verb: "obsérvala" is "examínala".
    igual,
    // Nothing may follow: the entry is the whole line.
    nada,
    // Only a compass point may follow, after "a", "al", "hacia (el)" or
    // "para el"; the word typed as it stands ("ver" is not "ve").
    brujula,
    // Where to go: a compass point walks there, "arriba", "abajo",
    // "(a)dentro" and "(a)fuera" go up, down, in and out, anything else is
    // handed to "ir".
    rumbo,
    // A greeting to whoever follows (nobody: the one who is here).
    saludo,
    // "con X" greets X; "con X sobre Y" (or "acerca de Y") asks X about Y.
    charla,
    // "acerca de" becomes "por", unless the question already has "por" or
    // "sobre".
    tema,
    // A door or a house is knocked at; anything else is attacked.
    golpe,
    // "esa arma", "el arma" or nothing stand for the weapon in hand.
    arma,
};

struct Sinonimo {
    std::string_view palabras;  // what the line begins with
    std::string_view orden;     // what it stands for
    Resto resto = Resto::igual;
};

// Several words for one first word are listed longest first: the first
// entry that fits is taken.
inline constexpr std::array sinonimos = std::to_array<Sinonimo>({
    // Taking and dropping.
    {"toma", "coge"},
    {"agarra", "coge"},
    {"recoge", "coge"},
    {"pilla", "coge"},
    {"suelta", "deja"},
    {"arroja", "deja"},
    {"deposita", "deja"},
    {"tira de", "usa"},
    {"tira", "deja"},
    // Looking.
    {"observa", "examina"},
    {"inspecciona", "examina"},
    {"lee", "examina"},
    {"estudia", "examina"},
    {"describe", "examina"},
    {"l", "mira"},
    {"echa un vistazo", "mira"},
    {"mira a tu alrededor", "mira alrededor", Resto::nada},
    {"que hay aqui", "mira", Resto::nada},
    {"que hay", "mira", Resto::nada},
    // Wearing, wielding and taking off.
    {"empuña", "blande"},
    {"esgrime", "blande"},
    {"ponerse", "viste"},
    {"ponerte", "viste"},
    {"ponme", "viste"},
    {"colocate", "viste"},
    {"quitarse", "desviste"},
    {"sacarse", "desviste"},
    {"sacate", "desviste"},
    {"deja de blandir", "desviste", Resto::arma},
    {"deja de empuñar", "desviste", Resto::arma},
    {"deja de esgrimir", "desviste", Resto::arma},
    {"deja de usar", "desviste", Resto::arma},
    // Eating, drinking, fighting, searching, giving, waiting.
    {"mastica", "come"},
    {"tomate", "bebe"},
    {"golpea", "mata", Resto::golpe},
    {"pega", "mata", Resto::golpe},
    {"asesina", "mata"},
    {"rebusca", "registra"},
    {"cachea", "registra"},
    {"ofrece", "da"},
    {"aguarda", "espera"},
    {"z", "espera"},
    // What is carried, the ways out, help.
    {"que llevo", "inventario"},
    {"que tengo", "inventario"},
    {"inv", "inventario"},
    {"que salidas hay", "salidas"},
    {"ayudame", "ayuda"},
    {"instrucciones", "ayuda"},
    // Saving and loading.
    {"guarda la partida", "salva"},
    {"guarda partida", "salva"},
    {"graba la partida", "salva"},
    {"graba partida", "salva"},
    {"graba", "salva"},
    {"recupera la partida", "carga"},
    {"recupera partida", "carga"},
    {"recupera", "carga"},
    {"restaura la partida", "carga"},
    {"restaura partida", "carga"},
    {"restaura", "carga"},
    // Moving.
    {"ve", "ir", Resto::brujula},
    {"ir", "ir", Resto::brujula},
    {"vete", "ir", Resto::rumbo},
    {"camina", "ir", Resto::rumbo},
    {"anda", "ir", Resto::rumbo},
    {"avanza", "ir", Resto::rumbo},
    {"dirigete", "ir", Resto::rumbo},
    {"vuelve", "ir", Resto::rumbo},
    {"regresa", "ir", Resto::rumbo},
    {"adentro", "entra"},
    {"dentro", "entra"},
    {"metete", "entra"},
    {"pasa dentro", "entra"},
    {"pasa adentro", "entra"},
    {"pasa", "entra", Resto::nada},
    {"afuera", "sal"},
    {"fuera", "sal"},
    // Talking.
    {"hola", "di \"hola\"", Resto::saludo},
    {"saluda", "di \"hola\"", Resto::saludo},
    {"habla", "di \"hola\"", Resto::charla},
    {"pregunta", "pregunta", Resto::tema},
});

namespace detalle {
constexpr std::string_view primera_palabra(std::string_view s) { return s.substr(0, s.find(' ')); }

constexpr std::size_t cuenta_primeras() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < sinonimos.size(); ++i) {
        bool vista = false;
        for (std::size_t j = 0; j < i; ++j)
            vista = vista || primera_palabra(sinonimos[j].palabras) == primera_palabra(sinonimos[i].palabras);
        if (!vista) ++n;
    }
    return n;
}

constexpr auto primeras() {
    std::array<std::string_view, cuenta_primeras()> a{};
    std::size_t n = 0;
    for (const auto& s : sinonimos) {
        const std::string_view p = primera_palabra(s.palabras);
        if (std::find(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), p) == a.begin() + static_cast<std::ptrdiff_t>(n))
            a[n++] = p;
    }
    return a;
}
}  // namespace detalle

// The words a line of the table begins with, each once, in table order:
// the words a player may type first beside those of the verb table.
inline constexpr auto palabras_de_sinonimos = detalle::primeras();

}  // namespace tlv
