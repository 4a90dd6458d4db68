// How a character answers: the few that never answer anything, the
// intentions read from the words, the character's own rules, the general
// answers for the words no rule took, and the line that says it all.
#include "characters/answers.hpp"

#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "characters/stones.hpp"
#include "screen/text_output.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The answer buffer's mark for "nothing said yet".
constexpr std::string_view SIN_RESPUESTA = ",";

int regla_de_la_respuesta = 0;

bool hay(std::string_view t, std::string_view w) { return t.find(w) != std::string_view::npos; }

// The fawn, the tribal chief and the being of the well cannot follow a
// conversation: they always give the same answer.
std::string_view respuesta_fija(int i) {
    switch (i) {
    case pj::CERVATILLO: return "No creo que el cervatillo te pueda entender.";
    case pj::JEFE_TRIBU: return "El jefe de la tribu parece ignorarte.";
    case pj::SER_DEL_POZO: return "El ser murmura algo que no logras entender.";
    default: return {};
    }
}

// The first rule that holds answers; one that answers with `sigue` lets
// the rules after it answer instead.  The rules are numbered by their
// place, so the rule number says where the later ones start.
int seguir_cadena(Respuestas cadena, const Charla& c) {
    int ultima = 0;
    Respuestas resto = cadena;
    while (!resto.empty()) {
        const Actuo a = ejecutar(resto, c);
        if (a.regla == 0) break;
        ultima = a.regla;
        if (a.fin == Fin::para || static_cast<std::size_t>(a.regla) >= cadena.size()) break;
        resto = cadena.subspan(static_cast<std::size_t>(a.regla));
    }
    return ultima;
}

// Greetings, goodbyes, the hero's own name and people the character does
// not know, for whatever no rule answered.
void respuestas_generales(std::string_view t, std::string& r) {
    if (r == SIN_RESPUESTA) {
        if (hay(t, "hola")) {
            r = "¡Hola!";
        } else if (hay(t, "adios")) {
            static constexpr std::string_view adioses[] = {"¡Adiós!", "¡Hasta luego!", "¡Hasta pronto!"};
            r = adioses[numero_aleatorio(3) - 1];
        }
    }
    if (r == SIN_RESPUESTA && hay(t, "talvino"))
        r = numero_aleatorio(2) == 1 ? "Así que Talvino es tu nombre." : "Encantado de conocerte, Talvino.";
    if (r == SIN_RESPUESTA && (hay(t, "conoces a") || hay(t, "sabes quien es") || hay(t, "sabes algo de")))
        r = "No sé a quién te refieres.";
}

constexpr std::string_view NO_ENTIENDE[7] = {
    "Parece que no te comprende.",
    "Parece que no te acaba de comprender bien.",
    "Parece que no te acaba de entender bien.",
    "Da la impresión de no saber de qué estás hablando.",
    "No parece que entienda lo que estás diciendo.",
    "Creo que no acaba de pillar lo que tratas de decirle.",
    "Su mirada atónita te hace sospechar que no te ha entendido.",
};

}  // namespace

Intenciones intenciones(std::string_view t) {
    auto alguna = [t](std::initializer_list<std::string_view> ws) {
        for (std::string_view w : ws)
            if (hay(t, w)) return true;
        return false;
    };
    Intenciones i;
    i.si = t == "si" || alguna({"de acuerdo", "vale", "muy bien", "como quieras", "venga", "suelta", "adelante",
                                "si", "quie"});
    i.no = t == "no" || (hay(t, "no") && alguna({"te molestes", "gracias"}));
    i.nombre = (hay(t, "como") && hay(t, "llama")) || (alguna({"cual", "tienes", "tu", "su"}) && hay(t, "nombre"));
    i.dinero = alguna({"dinero", "prestamo", "moneda", "pasta"});
    i.haciendo = (hay(t, "que") && alguna({"hac", "espera"})) || (hay(t, "espera") && hay(t, "alg"));
    i.gracias = hay(t, "gracias");
    i.como = hay(t, "como") &&
             (hay(t, "anda") || hay(t, "esta") || (hay(t, "encuentra") && alguna({"te", "se"})));
    return i;
}

Respuestas respuestas_de(int i) {
    switch (i) {
    case pj::SRINIK: return respuestas_srinik();
    case pj::HOLTZ: return respuestas_holtz();
    case pj::POSADERO: return respuestas_posadero();
    case pj::BRANNOK: return respuestas_brannok();
    case pj::ARMERO: return respuestas_armero();
    case pj::MENDIGO: return respuestas_mendigo();
    case pj::ERMITANO: return respuestas_ermitano();
    case pj::DINA: return respuestas_dina();
    case pj::SOLDADO: return respuestas_soldado();
    default: return {};
    }
}

int ultima_respuesta() { return regla_de_la_respuesta; }

void responder(int i, std::string_view texto) {
    regla_de_la_respuesta = 0;
    if (i < 0 || i >= NUM_MOVILES) return;
    g.pnj = static_cast<u8>(i);
    if (std::string_view fija = respuesta_fija(i); !fija.empty()) {
        escribir_texto(fija);
        return;
    }

    Contestacion salida{std::string(SIN_RESPUESTA)};
    Charla c;
    c.accion = ac::DECI;  // said or asked: the answers are the same
    c.resto = texto;
    static_cast<Intenciones&>(c) = intenciones(texto);
    c.quien = i;
    c.salida = &salida;
    regla_de_la_respuesta = seguir_cadena(respuestas_de(i), c);
    respuestas_generales(texto, salida.texto);

    if (salida.texto == SIN_RESPUESTA) {
        escribir_texto(NO_ENTIENDE[numero_aleatorio(7) - 1]);
        return;
    }
    // "El posadero te dice", "Höltz te dice": the definite article even for
    // a character stored with "un".
    escribir_texto(sujeto_movil(i) + " te dice: \"" + salida.texto + "\"");
    if (salida.tablero) mostrar_tablero(PIEDRAS_AL_EMPEZAR);
    if (salida.cura != 0) recupera(salida.cura);
}

}  // namespace tlv
