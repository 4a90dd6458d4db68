// What characters do with objects: the soldier and whatever lies on the
// floor where he stands, the gifts that solve puzzles (the axe, the beer,
// the necklace) and the comments on things shown to them.
#include "characters/reactions.hpp"

#include <string>
#include <string_view>

#include "characters/answers.hpp"
#include "characters/hero.hpp"
#include "characters/moviles.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/rules.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Keeps track of where objects are by rewriting codigo(o), and prints what characters do or say
// about them. The floor pass gives the soldier one roll for each object lying beside him. A gift
// first has to be in the hero's free possession, then goes through the regalos rules, while
// showing an object looks its pair up in comentarios and moves nothing. The floor pass and the
// gift rules share conv(c2::OBJETO_SOLDADO), the soldier's single slot, so taking something by
// either route closes the other. Character and object numbers count from 0 throughout.
std::string_view nombre_de(int o) { return nombr_objetos[static_cast<std::size_t>(o)]; }
std::string_view articulo_de(int o) { return articulo[static_cast<std::size_t>(o)]; }
// "el pedrusco", "la daga": the definite article and the name.
std::string el_objeto(int o) { return art_det(articulo_de(o)) + " " + std::string(nombre_de(o)); }
// An object on the floor carries EN_LOCALIDAD plus the number of its location as its code. The sum
// is narrowed to u8 so that it can be compared directly with codigo(o).
u8 aqui() { return static_cast<u8>(EN_LOCALIDAD + localidad()); }
bool esta_aqui(int i) { return movil(i).loc == localidad(); }

// What the soldier will not touch on the floor: it is no business of his.
bool el_soldado_lo_respeta(int o) {
    // The kick branch of the floor pass asks this before it prints.
    return o == ob::PERGAMINO || o == ob::LLAVES_JARRON || o == ob::VARA || o == ob::ESPADA_MUERTE ||
           o == ob::TESORO;
}

// Stores the object number plus one, because 0 in the slot means he holds nothing: object 5 is
// kept as 6, and object 0 would be 1. Both callers check that the slot is 0 first; a call without
// that check would overwrite the record of what he already has.
void el_soldado_se_queda(int o) {
    codigo(o) = DESAPARECIDO;
    conv(c2::OBJETO_SOLDADO) = static_cast<u8>(o + 1);
}

// A gift: who is given what.
struct Regalo {
    // One attempted gift, as handed to the rules. A rule for a fixed pair matches through es(),
    // while the soldier's rule reads quien alone and so accepts whatever object comes.
    int quien;
    int objeto;
    bool es(int i, int o) const { return quien == i && objeto == o; }
};

// Rule numbers start at 1, which leaves 0 as the answer for "no rule applied" that reacciona_dar
// relies on. Every action prints its own reply, so a matched rule needs no further text from the
// caller.
constexpr Regla<Regalo> regalos[] = {
    {1, [](const Regalo& r) { return r.es(pj::SRINIK, ob::PERGAMINO); },
     [](const Regalo&) {
         escribir_texto(
             "Srinik te dice: \"Gracias, Talvino, pero me gustaría que de momento te lo quedaras tú.\"");
         return Fin::para;
     }},
    {2, [](const Regalo& r) { return r.es(pj::HOLTZ, ob::HACHA); },
     [](const Regalo&) {
         // The axe leaves the hero's hands before the reply is printed, so it cannot be handed
         // over a second time for more points.
         codigo(ob::HACHA) = DESAPARECIDO;
         puntuar(ev::HACHA_DEVUELTA);
         escribir_texto(
             "Höltz te dice: \"¡Oh, mi hacha! ¡Muchas gracias, muchacho! Ahora podré continuar mi trabajo. Por "
             "cierto, ¿cómo te llamas?\"");
         return Fin::para;
     }},
    {3, [](const Regalo& r) { return r.es(pj::POSADERO, ob::JARRA_CERVEZA); },
     [](const Regalo&) {
         codigo(ob::JARRA_CERVEZA) = FUERA_DE_JUEGO;
         escribir_texto("Le devuelves la jarra de cerveza al posadero y éste se pone inmediatamente a fregarla.");
         return Fin::para;
     }},
    {4, [](const Regalo& r) { return r.es(pj::BRANNOK, ob::JARRA_CERVEZA); },
     [](const Regalo&) {
         // He will not drink after someone else.
         if (conv(c2::TRAGOS_CERVEZA) != 0) {
             // A refusal still ends with Fin::para and counts as answered. The jug keeps its code,
             // and neither the score nor CERVEZA_BRANNOK is touched.
             escribir_texto("Brannok te dice: \"Bueno, creo que no me apetece esa cerveza...\"");
             return Fin::para;
         }
         codigo(ob::JARRA_CERVEZA) = FUERA_DE_JUEGO;
         puntuar(ev::CERVEZA_A_BRANNOK);
         conv(c2::CERVEZA_BRANNOK) = 1;
         escribir_texto("Le das la jarra a Brannok.\nBrannok dice: \"¡A tu salud!\" y se la bebe de un trago.");
         return Fin::para;
     }},
    {5, [](const Regalo& r) { return r.es(pj::BRANNOK, ob::YELMO); },
     [](const Regalo&) {
         // Only words: the code of the helmet is not changed, so the hero still has it. The next
         // two rules work the same way.
         escribir_texto("Brannok exclama: \"No... ¡quédatelo, hazme el favor!\"");
         return Fin::para;
     }},
    {6, [](const Regalo& r) { return r.es(pj::BRANNOK, ob::ESPADA_MUERTE); },
     [](const Regalo&) {
         escribir_texto("Brannok se mira la Zelmarion y dice: \"Hmm, no, gracias, ya tengo yo la mía.\"");
         return Fin::para;
     }},
    {7, [](const Regalo& r) { return r.es(pj::BRANNOK, ob::COLLAR); },
     [](const Regalo&) {
         escribir_texto(
             "Brannok coge el collar, lo observa con mucha atención y te pregunta: \"¿Es algún tipo de "
             "amuleto?\". Después te lo devuelve.");
         return Fin::para;
     }},
    {8, [](const Regalo& r) { return r.es(pj::JEFE_TRIBU, ob::COLLAR); },
     [](const Regalo&) {
         codigo(ob::COLLAR) = DESAPARECIDO;
         puntuar(ev::FRASCO_LATHS);
         // Moves him out of the hero's location to match the text, in which he walks away. Tests
         // that compare his loc with localidad() then no longer find him here.
         movil(pj::JEFE_TRIBU).loc = 0;
         // The reply names this amount in words ("dieciséis monedas"), so the number and the text
         // have to change together.
         inc_monedas(16);
         escribir_texto(
             "El jefe de la tribu toma el collar entre sus manos y te dice muy emocionado: \"Hombre blanco, mi "
             "pueblo y yo te damos las gracias. El Laths sagrado ya está en tu poder, y no puedo darte dos veces "
             "lo que ya es tuyo; acepta a cambio estas dieciséis monedas de oro.\"\nDespués de entregarte las "
             "monedas, el jefe da media vuelta y se aleja hacia el norte.");
         return Fin::para;
     }},
    // He keeps one thing at a time; while he holds one, a gift is refused.
    {9, [](const Regalo& r) { return r.quien == pj::SOLDADO && conv(c2::OBJETO_SOLDADO) == 0; },
     [](const Regalo& r) {
         // Fills the slot that this rule's own condition tests, so the next gift to him no longer
         // matches and reacciona_dar returns false.
         el_soldado_se_queda(r.objeto);
         escribir_texto(formato("El soldado de la guardia coge %s.", el_objeto(r.objeto).c_str()));
         return Fin::para;
     }},
};

// Checks the numbering while compiling, so a rule added or moved with a number that breaks the
// check stops the build instead of misbehaving in play.
static_assert(bien_numerada(std::span<const Regla<Regalo>>(regalos)));

// A character's comment on something shown to it.
struct Comentario {
    // The text is held without the speaker or the outer quotation marks, which reacciona_mostrar
    // adds around it.
    int quien;
    int objeto;
    std::string_view texto;
    int evento;  // scoring event it gives, 0 for none
};

// Searched from the top, and the first entry with the right character and object wins, so a second
// entry for the same pair would never be read.
constexpr Comentario comentarios[] = {
    {pj::SRINIK, ob::PERGAMINO, SRINIK_PERGAMINO, 0},
    {pj::SRINIK, ob::ANILLO, SRINIK_ANILLO, 0},
    {pj::SRINIK, ob::SEMILLA,
     "Es una semilla de árbol guerrero. Estas semillas sólo salen del árbol cuando éste muere, y cuenta la leyenda "
     "que de cada una nace un nuevo árbol que ayuda a quien lo plantó cuando se encuentra en apuros.",
     ev::SEMILLA_A_SRINIK},
    {pj::SRINIK, ob::FRASCO_LATHS,
     "Es Laths, el líquido que usan las gentes del bosque para cazar de noche. No lo pierdas: te alumbrará el "
     "camino en la oscuridad.",
     0},
    {pj::SRINIK, ob::VARA,
     "¡Vaya vara que has conseguido! Salta a la vista que es mágica y... ¡ahora sólo te falta aprender un poco de "
     "magia!",
     0},
    {pj::SRINIK, ob::ESPADA_MUERTE,
     "¡Por todos los...! ¡La Zelmarion! Guárdala bien, que yo no pienso acercarme a ella. Hay que avisar al "
     "Concilio del Bien cuanto antes... y prométeme que nunca, jamás, intentarás usarla.",
     0},
    {pj::HOLTZ, ob::PEDRUSCO, "Bonita piedra.", 0},
    {pj::HOLTZ, ob::HACHA, "¡Has encontrado mi hacha! Te estaría muy agradecido si me la devolvieras.", 0},
    {pj::HOLTZ, ob::SEMILLA,
     "Si fuera tú me desharía de esa semilla, una cosa de esas sólo te traerá problemas.", 0},
    {pj::HOLTZ, ob::FLECHA,
     "Sin lugar a dudas ésa es una de las flechas de las gentes que viven en el bosque.", 0},
    {pj::HOLTZ, ob::FRASCO_LATHS,
     "Creo que ese líquido lo utilizan las gentes del bosque como fuente de luz.", 0},
    {pj::BRANNOK, ob::JARRA_CERVEZA, "¡Tómatela a mi salud!", 0},
    {pj::BRANNOK, ob::YELMO,
     "¿A que es hermoso? - y un instante después añade - Me alegro de que ahora te pertenezca.", 0},
    {pj::BRANNOK, ob::ESPADA_MUERTE, "Hmmm, parece una buena espada...", 0},
    {pj::BRANNOK, ob::ESPADON,
     "¡Wow! ¡Menuda espada, chaval! ¿Estás seguro de que podrás con ella?", 0},
    {pj::ARMERO, ob::YELMO, "Hmm, es un yelmo precioso. Cuídalo bien, ¿vale?", 0},
    {pj::JEFE_TRIBU, ob::COLLAR,
     "Ese collar perteneció a mi tatarabuelo. Mi pueblo te estaría muy agradecido si nos lo devolvieras; los "
     "dioses han querido que llegue a tus manos.",
     0},
    {pj::ERMITANO, ob::COLLAR, "Mmmm... El collar que quería regalar a Sarah para nuestro aniversario.", 0},
};

}  // namespace

// Each object here gets its own roll from 1 to 30: 1 takes it, 2 kicks it, and 3 to 30 do nothing.
// With three objects on the floor there are three rolls in one call, so several may draw a
// reaction. The loop begins at 1, so object 0 is never considered.
void reacciona_objetos_suelo() {
    for (int o = 1; o < NUM_OBJETOS; ++o) {
        if (codigo(o) != aqui() || !esta_aqui(pj::SOLDADO)) continue;
        const int r = numero_aleatorio(30);
        // The slot is read again for each object, so once he has picked one up, a later roll of 1
        // in the same pass does nothing.
        if (r == 1 && conv(c2::OBJETO_SOLDADO) == 0) {
            escribir_texto(formato("El soldado coge %s del suelo.", el_objeto(o).c_str()));
            el_soldado_se_queda(o);
        } else if (r == 2 && !el_soldado_lo_respeta(o)) {
            // A kick is only text, and the object stays where it lies. The table entries are
            // string views, which need not end in a null, so they are copied into strings before
            // c_str() is taken.
            escribir_texto(formato("El soldado da una patada a %s %s que había en el suelo.",
                                   std::string(articulo_de(o)).c_str(), std::string(nombre_de(o)).c_str()));
        }
    }
}

// Returns true when the matter has been answered, which includes being told to take the object off
// or stop wielding it, and false when the numbers are out of range or no rule fits. The order
// matters: the object is picked up first, then the two refusals are tested, and only then do the
// rules run.
bool reacciona_dar(int i, int o) {
    if (o < 0 || o >= NUM_OBJETOS || i < 0 || i >= NUM_MOVILES) return false;
    const std::string lo = pronombre_de_objeto(o);
    if (codigo(o) == aqui()) {
        escribir_texto(formato(numero_aleatorio(2) == 1 ? "(Cogiéndo%s antes.)" : "(Recogiéndo%s antes.)", lo.c_str()));
        // This happens before it is known whether the character wants the object, so even a gift
        // that ends in false leaves it picked up.
        poner_mochila(o);
    }
    if (codigo(o) == VESTIDO) {
        escribir_texto(formato("Quítate%s antes.", lo.c_str()));
        return true;
    }
    if (codigo(o) == ARMA_ACTIVA) {
        escribir_texto(formato("Deja de blandir%s antes.", lo.c_str()));
        return true;
    }
    return ejecutar(std::span<const Regla<Regalo>>(regalos), Regalo{i, o}).regla != 0;
}

// Does not check that the character is present or the object within reach; muestra does both
// before calling and turns its numbers, which count from 1, into these. Numbers out of range are
// ignored without a word.
void reacciona_mostrar(int i, int o) {
    if (i < 0 || i >= NUM_MOVILES || o < 0 || o >= NUM_OBJETOS) return;
    // Set before the search, so the character is recorded even when it has no comment to make.
    g.pnj = static_cast<u8>(i);
    for (const Comentario& c : comentarios) {
        if (c.quien != i || c.objeto != o) continue;
        if (c.evento != 0) puntuar(c.evento);
        // "Un hombre te dice", "El armero te dice": the article as stored.
        escribir_texto(nombre_movil(i) + " te dice: \"" + std::string(c.texto) + "\"");
        return;
    }
    const std::string cosa(nombre_de(o));
    // Reached only when no entry matched; either wording may come up.
    escribir_texto(formato(numero_aleatorio(2) == 1 ? "Parece que no le interesa tu %s." : "Tu %s no parece llamar su atención.",
                           cosa.c_str()));
}

}  // namespace tlv
