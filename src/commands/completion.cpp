#include "commands/completion.hpp"

#include <algorithm>
#include <array>

#include "commands/synonyms.hpp"
#include "commands/verbs.hpp"
#include "platform/utf8.hpp"
#include "words/words.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Small letters and plain vowels, as the line keeps what is typed.
std::string llano(std::string_view s) {
    std::u32string u = plat::decodificar(s);
    for (char32_t& c : u) c = caracter_guardado(c);
    std::string r;
    a_minusculas(plat::codificar(u), r);
    return r;
}

// Words of the verb table not offered: the secret ones, and the shortest
// ways of typing a verb, which nobody needs completed.
constexpr std::array<std::string_view, 8> ocultas = {
    "jinvoke_da_corde_infinis", "xyzzy", "debug", "ex", "co", "hue", "ole", "oi",
};

// Words of the verb table that are what the analysis leaves of an
// infinitive: offered as the player writes them.
struct Infinitivo {
    std::string_view raiz, palabra;
};
constexpr std::array<Infinitivo, 13> infinitivos = {{
    {"sali", "salir"}, {"subi", "subir"}, {"abri", "abrir"}, {"cerra", "cerrar"}, {"deci", "decir"},
    {"mostra", "mostrar"}, {"enterra", "enterrar"}, {"dormi", "dormir"}, {"blandi", "blandir"},
    {"vesti", "vestir"}, {"desvesti", "desvestir"}, {"pone", "poner"}, {"su", "sur"},
}};

// Small words inside a name that are no name of their own.
constexpr std::array<std::string_view, 8> de_enlace = {"de", "del", "la", "el", "las", "los", "una", "en"};

bool empieza(std::string_view w, std::string_view p) { return w.substr(0, p.size()) == p; }

void anadir(std::vector<std::string>& v, std::string_view w, std::string_view principio) {
    if (empieza(w, principio)) v.emplace_back(w);
}

// Each word of a name, but the small ones that join them.
void anadir_nombre(std::vector<std::string>& v, std::string_view nombre, std::string_view principio) {
    std::size_t i = 0;
    while (i < nombre.size()) {
        std::size_t j = nombre.find(' ', i);
        if (j == std::string_view::npos) j = nombre.size();
        const std::string_view w = nombre.substr(i, j - i);
        if (!w.empty() && std::find(de_enlace.begin(), de_enlace.end(), w) == de_enlace.end())
            anadir(v, w, principio);
        i = j + 1;
    }
}

// A word typed after these begins a command: nothing before it, or what
// parts the commands of a line.
bool empieza_orden(std::string_view antes) {
    while (!antes.empty() && antes.back() == ' ') antes.remove_suffix(1);
    if (antes.empty()) return true;
    const char c = antes.back();
    if (c == ',' || c == ';' || c == '.') return true;
    const std::size_t p = antes.rfind(' ');
    const std::string_view ultima = p == std::string_view::npos ? antes : antes.substr(p + 1);
    return ultima == "y" || ultima == "luego" || ultima == "despues" || ultima == "entonces";
}

void verbos(std::vector<std::string>& v, std::string_view principio) {
    for (const Verbo& w : acciones) {
        if (w.palabra.size() < 2 || std::find(ocultas.begin(), ocultas.end(), w.palabra) != ocultas.end()) continue;
        std::string_view palabra = w.palabra;
        for (const Infinitivo& i : infinitivos)
            if (i.raiz == palabra) palabra = i.palabra;
        anadir(v, palabra, principio);
    }
    for (std::string_view w : palabras_de_sinonimos)
        if (w.size() >= 2) anadir(v, w, principio);
}

void nombres(std::vector<std::string>& v, std::string_view principio) {
    // The noun words of what is in view that stand in the name the game
    // shows of it: "pergamino rojo", not "zenmarrion".
    for (const PalabraObjeto& p : objetos) {
        if (!a_la_vista(p.objeto)) continue;
        const std::string nombre = llano(nombr_objetos[p.objeto]);
        if (contiene(nombre, p.palabra)) anadir_nombre(v, p.palabra, principio);
    }
    // Whoever stands here, by the words the game shows of him.
    for (const PalabraMovil& p : mov) {
        const Movil& m = movil(p.movil);
        if (m.loc != localidad()) continue;
        const std::string visto = llano(std::string(m.nombre) + " " + std::string(m.presencia));
        if (contiene(visto, p.palabra)) anadir_nombre(v, p.palabra, principio);
    }
    for (std::string_view w : {"norte", "sur", "este", "oeste"}) anadir(v, w, principio);
}

}  // namespace

std::vector<std::string> palabras_para(std::string_view antes, std::string_view principio) {
    std::vector<std::string> v;
    // Words said between quotes are the player's own.
    if (std::count(antes.begin(), antes.end(), '"') % 2 == 1) return v;
    if (empieza_orden(antes))
        verbos(v, principio);
    else
        nombres(v, principio);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

Completador completador_de_palabras() { return Completador{palabras_para}; }

}  // namespace tlv
