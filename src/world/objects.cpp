// The lists the player sees (objects lying here, coins, inventory), the
// reach test, the scenery memory and the carrying limit.
#include "world/objects.hpp"

#include "platform/utf8.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

using ob::TESORO;
constexpr std::size_t MAX_ESCENARIO = 29;
constexpr int MAX_PESADOS = 3;

std::string nombre(int obj) { return std::string(nombr_objetos[static_cast<std::size_t>(obj)]); }

// Left-justifies in a field counted in letters, not bytes, so that names
// with accents line up with the others.
std::string ajustar(std::string_view s, std::size_t ancho) {
    std::string r(s);
    for (std::size_t n = plat::longitud(s); n < ancho; ++n) r += ' ';
    return r;
}

// Stored with "el", "la", "los" or "las".
bool definido(int obj) {
    const std::string_view a = articulo[static_cast<std::size_t>(obj)];
    return !a.empty() && art_det(a) == a;
}

int primero_definido(int aqui) {
    for (int i = 0; i < NUM_OBJETOS; ++i)
        if (codigo(i) == aqui && definido(i)) return i;
    return 0;
}

// The start, then " un pedrusco, una daga y una cuerda." for the objects of
// one kind lying there, in their order.
std::string lista_de_objetos(std::string_view inicio, int aqui, bool definidos, int cuenta) {
    std::string t(inicio);
    int puestos = 0;
    for (int i = 0; i < NUM_OBJETOS; ++i) {
        if (codigo(i) != aqui || definido(i) != definidos) continue;
        ++puestos;
        t += ' ';
        t += articulo[static_cast<std::size_t>(i)];
        t += ' ';
        t += nombr_objetos[static_cast<std::size_t>(i)];
        t += puestos == cuenta ? "." : puestos == cuenta - 1 ? " y" : ",";
    }
    return t;
}

}  // namespace

std::string pronombre_de_objeto(int obj) {
    if (obj < 0 || obj >= NUM_OBJETOS) return "lo";
    const auto k = static_cast<std::size_t>(obj);
    return pronombre(articulo[k], nombr_objetos[k]);
}

bool accesible(int obj) {
    if (obj < 0 || obj >= NUM_OBJETOS) return false;
    u8 c = codigo(obj);
    return c == EN_MOCHILA || c == VESTIDO || c == ARMA_ACTIVA || c == EN_LOCALIDAD + localidad();
}

bool a_la_vista(int obj) {
    if (accesible(obj)) return true;
    // What a place shows of its own before it can be taken: the red scroll
    // on Srinik's table, the axe in the log, the rope among the skulls, the
    // key at the bottom of the lake.
    struct EnEscena {
        int objeto, lugar;
    };
    static constexpr EnEscena en_escena[] = {
        {ob::PERGAMINO, 5}, {ob::HACHA, 10}, {ob::CUERDA, 14}, {ob::LLAVE_DORADA, 46}};
    for (const EnEscena& e : en_escena)
        if (e.objeto == obj && codigo(obj) == EN_ESCENARIO && localidad() == e.lugar) return true;
    return false;
}

void escenario(std::string_view texto) {
    std::u32string t = plat::decodificar(texto);
    if (t.size() > MAX_ESCENARIO) t.resize(MAX_ESCENARIO);
    g.obj_escen = plat::codificar(t);
    g.ult_obj = 49;
}

void poner_mochila(int obj) {
    codigo(obj) = EN_MOCHILA;
    g.ult_obj = static_cast<u8>(obj);
}

void mostrar_objetos_visibles(int loc) {
    const int aqui = EN_LOCALIDAD + loc;
    int cuenta = 0;
    bool tesoro = false;
    for (int i = 0; i < NUM_OBJETOS; ++i)
        if (codigo(i) == aqui) ++cuenta;
    // The treasure gets a sentence of its own: it is kept out of the list
    // while the list is built.
    if (codigo(TESORO) == aqui) {
        tesoro = true;
        --cuenta;
        codigo(TESORO) = DESAPARECIDO;
    }
    if (cuenta != 0) {
        // "Aquí hay una daga", but "Aquí está la vara de Flarix": the
        // objects stored with a definite article get a sentence of their own.
        int indefinidos = 0, definidos = 0;
        for (int i = 0; i < NUM_OBJETOS; ++i)
            if (codigo(i) == aqui) ++(definido(i) ? definidos : indefinidos);
        if (indefinidos != 0) escribir_texto(lista_de_objetos("Aquí hay", aqui, false, indefinidos));
        if (definidos != 0) {
            const bool varios = definidos > 1 || pronombre_de_objeto(primero_definido(aqui)).back() == 's';
            escribir_texto(lista_de_objetos(varios ? "Aquí están" : "Aquí está", aqui, true, definidos));
        }
    }
    if (tesoro) {
        codigo(TESORO) = static_cast<u8>(aqui);
        escribir_texto(cuenta != 0 ? "También puedes ver parte del tesoro del Ogro, que está tirado por aquí."
                                   : "Parte del tesoro del Ogro está tirado por aquí.");
    }
}

void mostrar_dinero() {
    int m = g.jugador[J::monedas];
    if (m == 1)
        escribir_texto(numero_aleatorio(2) == 1 ? "Tienes 1 moneda de oro." : "Tienes una mísera moneda de oro.");
    else if (m == 0)
        escribir_texto("Estás sin blanca.");
    else
        escribir_texto(formato("Tienes %d monedas de oro.", m));
}

void mostrar_inventario() {
    mostrar_dinero();
    escribir_texto("");
    int cuenta = 0;
    for (int i = 0; i < NUM_OBJETOS; ++i) {
        switch (codigo(i)) {
        case EN_MOCHILA:
            escribir_texto("- " + nombre(i));
            break;
        case VESTIDO:
            escribir_texto("- " + ajustar(nombre(i), 20) + "\t\t(vestido)");
            break;
        case ARMA_ACTIVA:
            escribir_texto("- " + ajustar(nombre(i), 20) + "\t\t(arma activa)");
            break;
        default:
            continue;
        }
        ++cuenta;
    }
    if (flag(fl::RATON) == 1) {
        escribir_texto("- ¡Un RATÓN!");
        ++cuenta;
    }
    if (cuenta == 0)
        escribir_texto("No tienes ningún objeto.");
    else
        escribir_texto(formato("\nTotal:%d", cuenta));
}

void comprobar_exceso_de_peso() {
    int pesados = 0;
    for (int i = 0; i < NUM_OBJETOS; ++i)
        if (es_pesado(i) && codigo(i) == EN_MOCHILA) ++pesados;
    if (pesados <= MAX_PESADOS) return;
    if (numero_aleatorio(5) <= 3) return;
    if (numero_aleatorio(5) <= 3) {
        escribir_texto(numero_aleatorio(2) == 1 ? "\nLlevas demasiado peso." : "\nEstás cargando como un mulo.");
        return;
    }
    escribir_texto("\nCansado de llevar tanto peso, no puedes evitar que algo vaya a parar al suelo.");
    // The stone and the log are never the thing that falls.  With more
    // than three heavy things carried, at least one other is in the
    // backpack, so the draw ends.
    int k;
    do k = numero_aleatorio(32);
    while (codigo(k) != EN_MOCHILA);
    codigo(k) = static_cast<u8>(EN_LOCALIDAD + localidad());
    if (k == ob::LLAVES_JARRON || k == ob::LLAVE_DORADA || k == ob::LLAVE_OXIDADA) escribir_texto("Escuchas el tintinar de unas llaves al caer.");
    if (k == ob::ESCUDO || k == ob::MAZA || k == ob::MARTILLO)
        escribir_texto(
            "Algo muy pesado te acaba de caer justo encima del dedo gordo del pie, produciéndote un dolor muy "
            "intenso.");
}


// The three nouns that name more than one object: keys, coats and flasks.
// A word that tells them apart decides; otherwise what the player has at
// hand decides, and when that is not enough the player is asked.  This
// lives here, with the reach test it relies on, so that it is always
// linked in over the resolver's fallback.
namespace {

constexpr int PREGUNTADO = 100;
using ob::COTA_CUERO, ob::COTA_MALLAS, ob::FRASCO_FLARIX, ob::FRASCO_LATHS, ob::LLAVE_DORADA, ob::LLAVE_OXIDADA,
    ob::LLAVES_JARRON;

// Lying in some other location than the player's.
bool en_otro_sitio(int obj) { return codigo(obj) > EN_LOCALIDAD && codigo(obj) != EN_LOCALIDAD + localidad(); }

int llave(std::string_view t) {
    // The golden key still lies in the lake while the player stands by it.
    if (contiene(t, "dorada") || contiene(t, "lago") || (localidad() == 46 && codigo(LLAVE_DORADA) == EN_ESCENARIO))
        return LLAVE_DORADA;
    if (contiene(t, "flarix") || contiene(t, "jarron")) return LLAVES_JARRON;
    if (contiene(t, "oxidada")) return LLAVE_OXIDADA;
    if (contiene(t, "llaves") && accesible(LLAVES_JARRON)) return LLAVES_JARRON;
    int hallada = 0, cuenta = 0;
    for (int k : {LLAVE_DORADA, LLAVES_JARRON, LLAVE_OXIDADA})
        if (accesible(k)) {
            hallada = k;
            ++cuenta;
        }
    if (cuenta == 1) return hallada;
    if (cuenta == 0) return 0;
    escribir_texto("¿A qué llave te refieres?");
    return PREGUNTADO;
}

int cota(std::string_view t) {
    if (contiene(t, "cuero")) return COTA_CUERO;
    if (contiene(t, "malla")) return COTA_MALLAS;
    u8 cuero = codigo(COTA_CUERO), mallas = codigo(COTA_MALLAS);
    if (cuero != 0 && mallas == 0) return COTA_CUERO;
    if (cuero == 0 && mallas != 0) return COTA_MALLAS;
    if (en_otro_sitio(COTA_MALLAS) && accesible(COTA_CUERO)) return COTA_CUERO;
    if (en_otro_sitio(COTA_CUERO) && accesible(COTA_MALLAS)) return COTA_MALLAS;
    if (cuero != 0 && mallas != 0) {
        escribir_texto("¿A qué cota te refieres: a la de cuero, o a la de mallas?");
        return PREGUNTADO;
    }
    return 0;
}

int frasco(std::string_view t) {
    if (contiene(t, "laths")) return FRASCO_LATHS;
    u8 a = codigo(FRASCO_LATHS), b = codigo(FRASCO_FLARIX);
    if (a == 0 && b != 0) return FRASCO_FLARIX;
    if (a != 0 && b == 0) return FRASCO_LATHS;
    bool ra = accesible(FRASCO_LATHS), rb = accesible(FRASCO_FLARIX);
    // With both at hand the bare word means Flarix's flask, the one the
    // puzzles talk about; nobody is asked.
    if (rb) return FRASCO_FLARIX;
    if (ra) return FRASCO_LATHS;
    return 0;
}

}  // namespace

int intenta_identificar(std::string_view texto) {
    if (contiene(texto, "llave")) return llave(texto);
    if (contiene(texto, "cota")) return cota(texto);
    if (contiene(texto, "frasco")) return frasco(texto);
    return 0;
}

}  // namespace tlv
