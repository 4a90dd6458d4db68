/*
 * Turns Spanish command text into the plain lower-case form that can be compared byte by byte, and
 * builds the articles, pronouns and plurals that agree with a noun. Splitting a line lowers both
 * halves and trims the verb; cutting articles or attached pronouns is a separate step that expects
 * text already lowered. The functions share no state: they return a new string or change the one
 * passed in. texto_de_orden chains the steps to treat words from elsewhere like a typed command.
 */
#include "words/words.hpp"

#include "platform/utf8.hpp"

namespace tlv {

namespace {
// substr clamps to the length of t, so a text shorter than the prefix simply compares unequal.
bool empieza(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }
}  // namespace

// Appends without clearing, so callers empty fuera first, as dividir does. Small accented letters
// pass through unchanged; "ÁRBOL" gives "arbol".
void a_minusculas(std::string_view texto, std::string& fuera) {
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(texto[k]);
        if (c >= 'A' && c <= 'Z') {
            fuera.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        // The capitals of Spanish in UTF-8 (0xC3 and a second byte): the
        // accented vowels lose their accent, as the small ones do when they
        // are typed, and the others take their small form.
        if (c == 0xC3 && k + 1 < texto.size()) {
            // The bounds test before this lets a lone 0xC3 at the end be copied as it is.
            const unsigned char d = static_cast<unsigned char>(texto[k + 1]);
            char llana = 0;
            switch (d) {
            case 0x81: llana = 'a'; break;  // Á
            case 0x89: llana = 'e'; break;  // É
            case 0x8D: llana = 'i'; break;  // Í
            case 0x93: case 0x96: llana = 'o'; break;  // Ó Ö
            case 0x9A: llana = 'u'; break;  // Ú
            default: break;
            }
            if (llana != 0) {
                fuera.push_back(llana);
                ++k;
                continue;
            }
            if (d == 0x91 || d == 0x9C) {  // Ñ Ü
                fuera.push_back(static_cast<char>(c));
                // In this block small letters lie 0x20 above their capitals: Ñ is C3 91 and ñ is
                // C3 B1.
                fuera.push_back(static_cast<char>(d + 0x20));
                ++k;
                continue;
            }
        }
        fuera.push_back(static_cast<char>(c));
    }
}

void dividir(std::string_view linea, std::string& verbo, std::string& resto) {
    std::size_t i = 0;
    while (i < linea.size() && linea[i] == ' ') ++i;
    std::size_t j = i;
    while (j < linea.size() && linea[j] != ' ') ++j;
    verbo.clear();
    a_minusculas(linea.substr(i, j - i), verbo);
    // Makes infinitive and imperative alike: "coger" becomes "coge", while "ir" is too short to be
    // cut.
    if (verbo.size() > 2 && verbo.back() == 'r') verbo.pop_back();
    resto.clear();
    if (j < linea.size()) {
        while (j < linea.size() && linea[j] == ' ') ++j;
        a_minusculas(linea.substr(j), resto);
    }
}

std::uint16_t busca(std::string_view texto, std::string_view patron) {
    if (patron.empty()) return 1;
    auto p = texto.find(patron);
    return p == std::string_view::npos ? 0 : static_cast<std::uint16_t>(p + 1);
}

void eliminar(std::string& texto, std::size_t inicio, std::size_t cuenta) {
    // erase throws when the start lies past the end, but clips an excessive count by itself.
    if (inicio >= texto.size()) return;
    texto.erase(inicio, cuenta);
}

void plural(std::string& palabra) {
    if (palabra.empty()) return;
    char c = palabra.back();
    palabra += (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') ? "s" : "es";
}

std::string pronombre(std::string_view a) {
    if (a == "un" || a == "el") return "lo";
    if (a == "una" || a == "la") return "la";
    if (a == "unos" || a == "los") return "los";
    if (a == "unas" || a == "las") return "las";
    return "los";
}

std::string pronombre(std::string_view a, std::string_view nombre) {
    // Feminine nouns whose stressed first "a" makes them take "un" and "el".
    static constexpr std::string_view a_tonica[] = {
        "hacha", "agua", "arma", "alma", "ala", "ave", "águila", "hambre", "hada", "área", "aula", "ancla", "arpa",
    };
    if (a == "un" || a == "el") {
        // Only the first word counts, so "hacha de piedra" still matches; with no blank, find
        // gives npos and substr takes the whole name.
        const std::string_view palabra = nombre.substr(0, nombre.find(' '));
        for (std::string_view f : a_tonica)
            if (palabra == f) return "la";
    }
    return pronombre(a);
}

std::string art_det(std::string_view a) {
    if (a == "un") return "el";
    if (a == "una") return "la";
    if (a == "unos") return "los";
    if (a == "unas") return "las";
    // A name without an article is treated as masculine plural, matching the fallback in
    // pronombre.
    if (a.empty()) return "los";
    return std::string(a);
}

std::string a_mas_art(std::string_view a) {
    if (a == "un" || a == "el") return "al ";
    // Must come before art_det, which would turn the empty article into "los". The results end in
    // a blank, ready for the noun: "una" gives "a la ".
    if (a.empty()) return "a ";
    return "a " + art_det(a) + " ";
}

int comparar2(std::string_view texto, std::string_view nombre) {
    if (texto == nombre) return 1;
    if (nombre.empty()) return 0;
    std::string p(nombre);
    plural(p);
    return texto == p ? 1 : 0;
}

std::string mid(std::string_view texto, std::size_t primero, std::size_t ultimo) {
    // An ultimo of npos, such as the length of an empty text minus one, wraps to 0 here and gives
    // an empty result.
    if (primero >= texto.size() || ultimo + 1 <= primero) return {};
    if (ultimo >= texto.size()) ultimo = texto.size() - 1;
    return std::string(texto.substr(primero, ultimo - primero + 1));
}

// Each test sees what the previous one left, so the preposition has to go first: "a la casa"
// becomes "la casa", then "casa". The blank is required, so "lanza" keeps its "la".
void eliminar_articulos(std::string& t) {
    if (empieza(t, "a ")) t.erase(0, 2);
    if (t.size() > 2 && t[2] == ' ' && (empieza(t, "un") || empieza(t, "el") || empieza(t, "la") || empieza(t, "al")))
        t.erase(0, 3);
    if (t.size() > 3 && t[3] == ' ' && (empieza(t, "una") || empieza(t, "los") || empieza(t, "las"))) t.erase(0, 4);
    if (t.size() > 4 && t[4] == ' ' && (empieza(t, "unos") || empieza(t, "unas"))) t.erase(0, 5);
}

// Judges by the ending alone: "cogerlas" gives "coge", losing the infinitive's "r" just as dividir
// drops it, so both forms meet in one stem.
int eliminar_pronombres(std::string& w) {
    // Positions below are 0-based; n is the length without a final "s".
    long n = static_cast<long>(w.size());
    if (n > 0 && w.back() == 's') --n;
    // Requires at least two letters before the pronoun, which also keeps the n - 3 index below in
    // range.
    if (n <= 3) return 0;
    char l = w[static_cast<std::size_t>(n - 2)];
    char v = w[static_cast<std::size_t>(n - 1)];
    if (l != 'l' || (v != 'a' && v != 'e' && v != 'o')) return 0;
    if (w[static_cast<std::size_t>(n - 3)] == 'r')
        n -= 3;
    else
        n -= 2;
    w.resize(static_cast<std::size_t>(n));
    // A second pronoun may precede the first: "darselo" is now "darse" and ends as "da". The
    // length is tested again because only one letter may remain.
    if (n >= 2 && w[static_cast<std::size_t>(n - 2)] == 's' && w[static_cast<std::size_t>(n - 1)] == 'e') {
        if (n >= 3 && w[static_cast<std::size_t>(n - 3)] == 'r')
            w.resize(static_cast<std::size_t>(n - 3));
        else
            w.resize(static_cast<std::size_t>(n - 2));
    }
    return 1;
}

std::size_t eliminar_caracteres_raros(std::string& nombre) {
    std::string fuera;
    std::size_t examinados = 0;
    for (std::size_t i = 0; i < nombre.size() && examinados < 48; ++i) {
        unsigned char c = static_cast<unsigned char>(nombre[i]);
        // Everything from the first dot on is dropped, so "mi casa.sav" gives "micasa" and returns
        // 6.
        if (c == '.') break;
        // A multi-byte letter is one character: skip its continuation bytes.
        if ((c & 0xC0) != 0x80) ++examinados;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\\' || c == ':')
            fuera.push_back(static_cast<char>(c));
    }
    nombre = fuera;
    return nombre.size();
}

std::string capitalizar(std::string_view t) {
    std::string s(t);
    if (s.empty()) return s;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 'a' && c <= 'z') {
        s[0] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && s.size() > 1) {
        unsigned char d = static_cast<unsigned char>(s[1]);
        // Latin-1 lower-case letters in U+00E0..U+00FE map 0x20 down.
        if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[1] = static_cast<char>(d - 0x20);
    }
    return s;
}

// Maps one character to one, so the line length does not change. Capitals pass through here and
// are lowered later by a_minusculas.
char32_t caracter_guardado(char32_t c) {
    switch (c) {
    case U'á': return U'a';
    case U'é': return U'e';
    case U'í': return U'i';
    case U'ó': case U'ö': return U'o';
    case U'ú': return U'u';
    case U'\t': return U' ';
    default: return c;
    }
}

std::string texto_de_orden(std::string_view palabras) {
    std::u32string u = plat::decodificar(palabras);
    // Cutting the decoded text counts characters, not bytes, and cannot split an accented letter.
    if (u.size() > LARGO_LINEA) u.resize(LARGO_LINEA);
    for (char32_t& c : u) c = caracter_guardado(c);
    std::string verbo, texto;
    // The same split a typed line gets, behind a verb of one letter.
    dividir("x " + plat::codificar(u), verbo, texto);
    // Dropped before the articles are cut: "la " becomes "la" and survives as a name, whereas with
    // its blank it would be erased entirely.
    if (!texto.empty() && texto.back() == ' ') texto.pop_back();
    eliminar_articulos(texto);
    return texto;
}

}  // namespace tlv
