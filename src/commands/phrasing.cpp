#include "commands/phrasing.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "commands/actions.hpp"
#include "commands/synonyms.hpp"
#include "commands/verbs.hpp"
#include "words/words.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr auto NADA = std::string_view::npos;

// A word of a line: where it stands in the line, and the word in small
// letters.
struct Palabra {
    std::size_t inicio, fin;
    std::string baja;
};

std::vector<Palabra> palabras_de(std::string_view t) {
    std::vector<Palabra> v;
    for (std::size_t i = 0; i < t.size();) {
        while (i < t.size() && t[i] == ' ') ++i;
        if (i == t.size()) break;
        std::size_t j = i;
        while (j < t.size() && t[j] != ' ') ++j;
        Palabra p{i, j, {}};
        a_minusculas(t.substr(i, j - i), p.baja);
        v.push_back(std::move(p));
        i = j;
    }
    return v;
}

std::string minusculas(std::string_view t) {
    std::string s;
    a_minusculas(t, s);
    return s;
}

std::string_view sin_blancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

bool empieza(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// A first word as the analysis reads a verb: no final "r" on a word of more
// than two letters.
std::string como_verbo(std::string palabra) {
    if (palabra.size() > 2 && palabra.back() == 'r') palabra.pop_back();
    return palabra;
}

// The marks a command may open with, and those it may end with.
constexpr std::array<std::string_view, 2> APERTURAS = {"¡", "¿"};
bool es_cierre(char c) { return c == '.' || c == '!' || c == '?' || c == ',' || c == ';'; }

bool abre_en(std::string_view t, std::size_t i) {
    for (std::string_view a : APERTURAS)
        if (t.substr(i, a.size()) == a) return true;
    return false;
}

// The command without the marks around it: "¡" and "¿" that open its first
// word, and the run of ". ! ? , ;" that ends its last one.  Marks standing
// on their own ("salvar ...", "script ¿?") are words of the command, and
// stay.
std::string_view sin_signos(std::string_view t) {
    t = sin_blancos(t);
    std::size_t i = 0;
    while (abre_en(t, i)) i += APERTURAS[0].size();
    if (i > 0 && i < t.size() && t[i] != ' ' && !es_cierre(t[i])) t.remove_prefix(i);
    std::size_t f = t.size();
    while (f > 0 && es_cierre(t[f - 1])) --f;
    if (f < t.size() && f > 0 && t[f - 1] != ' ' && !(f >= 2 && abre_en(t, f - 2))) t = t.substr(0, f);
    return t;
}

bool es_punto_cardinal(std::string_view t) {
    for (std::string_view p : {"norte", "sur", "este", "oeste", "n", "s", "e", "o"})
        if (t == p) return true;
    return false;
}

// The words that lead to a place: "hacia el norte" is the north.
std::string_view sin_rumbo(std::string_view t) {
    for (std::string_view p : {"hacia el ", "hacia ", "para el ", "rumbo al ", "a el ", "al ", "a "})
        if (empieza(t, p)) return t.substr(p.size());
    return t;
}

std::string junto(std::string_view orden, std::string_view resto) {
    std::string s(orden);
    if (!resto.empty()) {
        s += ' ';
        s += resto;
    }
    return s;
}

// What the first word of a line gives for the table: the word, the verb
// without an attached pronoun, and the pronoun.
struct Verbo {
    std::string crudo;    // as typed, in small letters
    std::string palabra;  // without a final "r"
    std::string raiz;     // without an attached pronoun
    std::string pronombre;
};

Verbo verbo_de(std::string primera) {
    // "hola, Srinik": a comma after the first word is no part of it.
    while (!primera.empty() && primera.back() == ',') primera.pop_back();
    Verbo v;
    v.crudo = primera;
    v.palabra = como_verbo(std::move(primera));
    v.raiz = v.palabra;
    if (eliminar_pronombres(v.raiz)) v.pronombre = v.palabra.substr(v.raiz.size());
    return v;
}

// How many words of the line the entry takes, 0 when it does not fit; an
// attached pronoun taken with the first word goes to `con_pronombre`.
std::size_t encaja(const Sinonimo& s, const std::vector<Palabra>& p, const Verbo& v, bool& con_pronombre) {
    std::string_view resto = s.palabras;
    std::size_t n = 0;
    con_pronombre = false;
    while (!resto.empty()) {
        const std::size_t blanco = resto.find(' ');
        const std::string_view w = resto.substr(0, blanco);
        resto = blanco == NADA ? std::string_view{} : resto.substr(blanco + 1);
        if (n == p.size()) return 0;
        if (n == 0) {
            // The word as typed for a way to go ("ver" is not "ve"); the
            // verb with its pronoun for an entry of one word that keeps it.
            const bool admite_pronombre = resto.empty() && (s.resto == Resto::igual || s.resto == Resto::tema);
            const bool cabe = s.resto == Resto::brujula ? v.crudo == w
                                                         : v.palabra == w || (admite_pronombre && !v.pronombre.empty() &&
                                                                              v.raiz == w);
            if (!cabe) return 0;
            con_pronombre = s.resto != Resto::brujula && v.palabra != w;
        } else if (p[n].baja != w) {
            return 0;
        }
        ++n;
    }
    return n;
}

bool empieza_por_a(std::string_view baja) { return empieza(baja, "a ") || empieza(baja, "al "); }

// Whom the words are for, after "a": "a Srinik", "al posadero".
std::string a_quien(std::string_view quien) {
    const std::string b = minusculas(quien.substr(0, 3));
    if (empieza_por_a(b)) return std::string(quien);
    if (b == "el ") return "al " + std::string(quien.substr(3));
    return "a " + std::string(quien);
}

std::string saludo(std::string_view orden, std::string_view quien) {
    while (!quien.empty() && (quien.front() == ',' || quien.front() == ' ')) quien.remove_prefix(1);
    if (quien.empty()) return std::string(orden);
    return junto(orden, a_quien(quien));
}

// Where a pattern of small unaccented letters first stands in the text,
// whatever the case of its letters there: the words around it stay as
// typed.
std::size_t busca_sin_mayusculas(std::string_view texto, std::string_view patron, std::size_t desde = 0) {
    for (std::size_t i = desde; i + patron.size() <= texto.size(); ++i) {
        std::size_t k = 0;
        while (k < patron.size() && static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i + k]))) == patron[k]) ++k;
        if (k == patron.size()) return i;
    }
    return NADA;
}

// "con Srinik sobre la espada": a question to Srinik; "con Srinik": a
// greeting.
std::string charla(std::string_view orden, std::string_view resto) {
    const std::string b = " " + std::string(resto);
    struct Marca {
        std::string_view marca, por;
    };
    for (const Marca m : {Marca{" sobre ", "por "}, Marca{" acerca del ", "por el "}, Marca{" acerca de ", "por "}}) {
        const std::size_t en = busca_sin_mayusculas(b, m.marca);
        if (en == NADA) continue;
        std::string_view quien = sin_blancos(std::string_view(b).substr(0, en));
        if (busca_sin_mayusculas(quien, "con ") == 0) quien.remove_prefix(4);
        const std::string tema = std::string(m.por) + b.substr(en + m.marca.size());
        // "habla con sobre...": nobody named.
        if (quien.empty() || (quien.size() == 3 && busca_sin_mayusculas(quien, "con") == 0)) return "pregunta " + tema;
        return "pregunta " + a_quien(quien) + " " + tema;
    }
    std::string_view quien = sin_blancos(resto);
    if (busca_sin_mayusculas(quien, "con ") == 0) quien.remove_prefix(4);
    return saludo(orden, quien);
}

// The question as PREGUNTAR reads it: "acerca de" is "por".
std::optional<std::string> tema(std::string_view resto) {
    if (busca_sin_mayusculas(resto, "sobre ") != NADA || busca_sin_mayusculas(resto, "por ") != NADA)
        return std::nullopt;
    struct Cambio {
        std::string_view de, a;
    };
    for (const Cambio c : {Cambio{"acerca del ", "por el "}, Cambio{"acerca de ", "por "}}) {
        const std::size_t en = busca_sin_mayusculas(resto, c.de);
        if (en == NADA) continue;
        std::string t(resto);
        t.replace(en, c.de.size(), c.a);
        return t;
    }
    return std::nullopt;
}

bool es_puerta(std::string_view baja) {
    for (std::string_view p : {"puerta", "porton", "casa", "barraca"})
        if (contiene(baja, p)) return true;
    return false;
}

// "Deja de blandir esa arma": the weapon in hand.
std::string arma(std::string_view orden, std::string_view resto) {
    std::string b = minusculas(resto);
    eliminar_articulos(b);
    const int en_mano = g.jugador[J::arma];
    const bool esa = b.empty() || b == "arma" || b == "esa arma" || b == "mi arma" || b == "tu arma";
    if (esa && en_mano > 0 && en_mano < NUM_OBJETOS)
        return junto(orden, texto_de_orden(nombr_objetos[static_cast<std::size_t>(en_mano)]));
    return junto(orden, resto);
}

std::optional<std::string> reescribir(std::string_view linea, const std::vector<Palabra>& p) {
    const Verbo v = verbo_de(p[0].baja);
    // An entry's first word is the verb in one of its forms: the entries
    // whose first letter is none of theirs are passed over at a glance.
    const auto inicial = [](const std::string& w) { return w.empty() ? '\0' : w[0]; };
    const char iniciales[] = {inicial(v.crudo), inicial(v.palabra), inicial(v.raiz)};
    for (const Sinonimo& s : sinonimos) {
        if (s.palabras.empty() || std::find(std::begin(iniciales), std::end(iniciales), s.palabras[0]) ==
                                      std::end(iniciales))
            continue;
        bool con_pronombre = false;
        const std::size_t n = encaja(s, p, v, con_pronombre);
        if (n == 0) continue;
        const std::string_view resto = n < p.size() ? sin_blancos(linea.substr(p[n].inicio)) : std::string_view{};
        const std::string orden = std::string(s.orden) + (con_pronombre ? v.pronombre : "");
        switch (s.resto) {
        case Resto::igual: return junto(orden, resto);
        case Resto::nada:
            if (resto.empty()) return orden;
            continue;
        case Resto::brujula: {
            const std::string b = minusculas(resto);
            const std::string_view punto = sin_rumbo(b);
            if (!es_punto_cardinal(punto)) continue;
            // "ir al norte" is a walk already, as typed.
            std::string sin_articulos = b;
            eliminar_articulos(sin_articulos);
            if (v.crudo == s.orden && sin_articulos == punto) continue;
            return junto(orden, punto);
        }
        case Resto::rumbo: {
            const std::string b = minusculas(resto);
            const std::string_view a = sin_rumbo(b);
            if (es_punto_cardinal(a)) return junto(orden, a);
            if (a == "arriba") return "sube";
            if (a == "abajo") return "baja";
            if (a == "dentro" || a == "adentro") return "entra";
            if (a == "fuera" || a == "afuera") return "sal";
            return junto(orden, resto);
        }
        case Resto::saludo: return saludo(orden, resto);
        case Resto::charla: return charla(orden, resto);
        case Resto::tema:
            if (auto t = tema(resto)) return junto(orden, *t);
            continue;
        case Resto::golpe: return es_puerta(minusculas(resto)) ? junto("llama", resto) : junto(orden, resto);
        case Resto::arma: return arma(orden, resto);
        }
    }
    return std::nullopt;
}

bool es_enlace(std::string_view baja) { return baja == "luego" || baja == "despues" || baja == "entonces"; }

// Where the command of a piece of a line begins ("luego" and the like
// before it left out), if the piece is a command of its own.
std::optional<std::size_t> orden_en(std::string_view trozo) {
    std::string_view limpio = sin_signos(trozo);
    auto p = palabras_de(limpio);
    if (p.size() > 1 && es_enlace(p[0].baja)) {
        limpio = sin_signos(limpio.substr(p[1].inicio));
        p = palabras_de(limpio);
    }
    if (p.empty()) return std::nullopt;
    const Verbo v = verbo_de(p[0].baja);
    if (v.palabra == "sistema") return std::nullopt;
    // A compass word or a verb of one letter is also a word of the things
    // a command names ("y su vaina", "o la espada"): only on its own is it
    // a command.
    const bool suelta = v.palabra.size() == 1 || ac::es_brujula(accion_del_verbo(v.raiz));
    if (suelta && p.size() > 1) return std::nullopt;
    if (accion_del_verbo(v.raiz) == ac::DESCONOCIDA && !reescribir(limpio, p)) return std::nullopt;
    return static_cast<std::size_t>(limpio.data() - trozo.data());
}

}  // namespace

std::vector<std::string> ordenes_de_la_linea(std::string_view linea) {
    const auto p = palabras_de(linea);
    if (p.empty() || verbo_de(p[0].baja).palabra == "sistema") return {std::string(linea)};

    // The pieces between the marks that may part two commands, outside
    // quotes: [inicio, fin) of each, and where the next one begins.
    struct Trozo {
        std::size_t inicio, fin;
    };
    std::vector<Trozo> trozos;
    std::size_t inicio = 0;
    bool comillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '"') comillas = !comillas;
        if (comillas) continue;
        std::size_t sigue = 0;
        // A full stop after a word, not the dots of "...".
        const bool punto = c == '.' && i > 0 && linea[i - 1] != '.' && linea[i - 1] != ' ' && i + 1 < linea.size() &&
                           linea[i + 1] == ' ';
        if (c == ',' || c == ';' || punto)
            sigue = i + 1;
        else if (c == ' ' && i + 2 < linea.size() && (linea[i + 1] == 'y' || linea[i + 1] == 'Y') && linea[i + 2] == ' ')
            sigue = i + 3;
        if (sigue == 0) continue;
        trozos.push_back({inicio, i});
        inicio = sigue;
        i = sigue - 1;
    }
    trozos.push_back({inicio, linea.size()});

    // A piece that is a command begins one; any other goes back, with the
    // mark before it, into the command before.
    std::vector<Trozo> ordenes;
    for (const Trozo& t : trozos) {
        const auto en = ordenes.empty() ? std::optional<std::size_t>(0)
                                        : orden_en(linea.substr(t.inicio, t.fin - t.inicio));
        if (en)
            ordenes.push_back({t.inicio + *en, t.fin});
        else
            ordenes.back().fin = t.fin;
    }
    std::vector<std::string> partes;
    for (const Trozo& o : ordenes) {
        const std::string_view parte = sin_blancos(linea.substr(o.inicio, o.fin - o.inicio));
        if (!parte.empty()) partes.emplace_back(parte);
    }
    if (partes.empty()) partes.emplace_back(linea);
    return partes;
}

std::string forma_de_orden(std::string_view orden) {
    const auto crudas = palabras_de(orden);
    if (crudas.empty() || verbo_de(crudas[0].baja).palabra == "sistema") return std::string(orden);
    const std::string_view limpia = sin_signos(orden);
    const auto p = palabras_de(limpia);
    // Marks alone, or marks that would make a line of "sistema": as typed.
    if (p.empty() || verbo_de(p[0].baja).palabra == "sistema") return std::string(orden);
    if (auto r = reescribir(limpia, p)) return *r;
    return std::string(limpia);
}

std::optional<std::string> dicho_a_alguien(std::string_view palabras) {
    const std::string b = minusculas(sin_blancos(palabras));
    // A character's word, or the witch's cat.
    const auto es_alguien = [](std::string quien) {
        eliminar_articulos(quien);
        for (const auto& m : mov)
            if (quien == m.palabra) return true;
        return contiene(quien, "gato") || contiene(quien, "felino");
    };
    // "hola a Srinik", "hola al posadero": the last "a" that leads to
    // someone, after a message.
    for (std::size_t en = b.rfind(' '); en != NADA && en > 0; en = b.rfind(' ', en - 1)) {
        const std::string_view tras = std::string_view(b).substr(en + 1);
        if (!empieza_por_a(tras) || !es_alguien(std::string(tras))) continue;
        const std::string_view mensaje = sin_blancos(std::string_view(b).substr(0, en));
        if (!mensaje.empty()) return "\"" + std::string(mensaje) + "\" " + std::string(tras);
    }
    // Someone first, and the message after.
    for (std::size_t en = b.find(' '); en != NADA; en = b.find(' ', en + 1)) {
        if (!es_alguien(b.substr(0, en))) continue;
        const std::string_view mensaje = sin_blancos(std::string_view(b).substr(en));
        if (!mensaje.empty()) return b.substr(0, en) + " \"" + std::string(mensaje) + "\"";
    }
    return std::nullopt;
}

}  // namespace tlv
