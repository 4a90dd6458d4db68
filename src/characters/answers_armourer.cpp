// Juyrpes, the armourer of Jattan: his wares and prices, and the secret
// the innkeeper's gossip gives away, which he pays more and more to keep.
#include "characters/answers.hpp"
#include "characters/hero.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// True once the object's place code is anything but FUERA_DE_JUEGO. It says nothing about who has
// it: a chain mail lying on the counter counts as much as one the hero carries or wears.
bool en_juego(int o) { return codigo(o) != FUERA_DE_JUEGO; }
// Returns a reference into the conversation state, so writing to `trato()` moves the deal to
// another stage. Rules 12, 14 and 15 share this one value.
u8& trato() { return conv(c2::ARMERO); }

// The chain mail he throws at the hero lies on his counter.
constexpr u8 EN_EL_MOSTRADOR = EN_LOCALIDAD + 73;

// The hero lets him know that his affair with the baker's wife is no
// secret.
bool acusacion(const Charla& c) {
    // Four turns of phrase, mostly cut to stems so that different verb endings still match. "se lo
    // tuyo con la panadera" holds through the third: "se", then "tuyo", then "panadera". The
    // fourth needs no woman named: "tiene" with "ligue" or "aventur" is enough.
    return ((c.todas("tir", "tejo") || c.contiene("engañ", "cuerno")) && c.contiene("muje")) ||
           (c.todas("lo", "monta") && c.contiene("otra", "panade")) ||
           (c.contiene("se", "enter", "conozc", "asi que", "contad", "coment", "dicho") &&
            c.contiene("tuyo", "lio", "lia") && c.contiene("panadera")) ||
           (c.contiene("tiene") && c.contiene("ligue", "aventur"));
}

// The three stages in which he is waiting for a reply. Rule 14 opens only in these, and the
// `default` branches of `negociacion` count on it: there they can only mean ARMERO_OFRECE_10. A
// stage added here would need a case of its own in both switches, or it would be handled as the
// ten coin offer.
bool pide_silencio() {
    return trato() == c2::ARMERO_PIDE_SILENCIO || trato() == c2::ARMERO_OFRECE_5 || trato() == c2::ARMERO_OFRECE_10;
}

// He asks for silence, then offers five coins, then ten, then gives up
// and throws the chain mail at the hero.
Fin negociacion(const Charla& c) {
    // A "no" cancels the agreement whatever else is said, so "claro que no" does not accept
    // although "claro" is on the list.
    const bool acepta = (c.si || c.contiene("por supuesto", "claro", "tranquilo", "promet")) && !c.contiene("no");
    if (acepta) {
        // Accepting closes the deal at the stage it has reached: nothing is paid for a promise
        // given at once, five coins after one refusal, ten after two.
        switch (trato()) {
        case c2::ARMERO_PIDE_SILENCIO:
            trato() = c2::ARMERO_PROMETIDO;
            return c.responde("Muchas gracias, sabía que podía confiar en ti.");
        case c2::ARMERO_OFRECE_5:
            // The coins are paid and the stage leaves the waiting ones in the same step. The next
            // "si" finds rule 14 closed, so the payment is not repeated.
            inc_monedas(5);
            trato() = c2::ARMERO_ACEPTA_5;
            return c.responde("Estupendo. Aquí tienes las cinco monedas de oro. Ahora vete, por favor.");
        default:
            inc_monedas(10);
            trato() = c2::ARMERO_ACEPTA_10;
            return c.responde(
                "Uff, ha costado convencerte. Aquí tienes las diez monedas y tómate una copa a mi salud.");
        }
    }
    // Reached only when the words did not accept. Doubt and haggling count as refusing too:
    // "depende del precio" raises the offer just as a flat "no" does.
    const bool se_niega = c.no || c.contiene("quiza", "puede", "podria") ||
                          (c.contiene("lo") && c.contiene("mejor", "siento")) ||
                          c.contiene("pensar", "silencio", "precio", "suma", "dinero", "depend", "tampoco");
    if (se_niega) {
        // Each refusal climbs one step and no branch goes back down. Saying "no" three times from
        // ARMERO_PIDE_SILENCIO gives the five coin offer, then the ten coin offer, then the chain
        // mail.
        switch (trato()) {
        case c2::ARMERO_PIDE_SILENCIO:
            trato() = c2::ARMERO_OFRECE_5;
            return c.responde("¿Por 5 monedas de oro mantendrías la boca cerrada?");
        case c2::ARMERO_OFRECE_5:
            trato() = c2::ARMERO_OFRECE_10;
            // The event is reported for turning down the five coins. A hero who takes them, or who
            // promises silence straight away, does not pass through here.
            puntuar(ev::SOBORNO_ARMERO);
            return c.responde("Vaya, pues te doblo la oferta, ¿qué te parecen 10 monedas?");
        default:
            // The mail gets the place code of the shop, not of the hero, who still has to pick it
            // up. No coins are paid on this branch.
            codigo(ob::COTA_MALLAS) = EN_EL_MOSTRADOR;
            trato() = c2::ARMERO_OFRECE_MALLAS;
            return c.responde(
                "Me estás hartando, toma esta cota de mallas y largo de aquí. ¡No te quiero volver a ver el pelo "
                "por mi establecimiento!");
        }
    }
    static constexpr std::string_view ruegos[] = {
        "Venga, ¿verdad que mantendrás mi secreto?",
        "En el fondo sé que eres buen chico y que guardarás mi secreto, ¿verdad que sí?",
        "Hazlo por un amigo, guárdame el secreto, por favor.",
    };
    // Words that neither accept nor refuse leave the stage as it was, so he goes on waiting for an
    // answer. The draw runs from 1 to 3 and the array from 0 to 2, hence the subtraction; the 3
    // must follow the number of pleas.
    return c.responde(ruegos[numero_aleatorio(3) - 1]);
}

// The first rule that holds answers and ends the search, so order decides. Leather and mail (3, 4)
// come before the bare "cota" of rule 5, which asks which one is meant. Wares, accusation and name
// come before rule 14, so asking about the dagger in mid-deal gets a price talk and is not taken
// as a reply. Rule 16 comes after it, so "muy bien" accepts an offer first. A rule's number must
// match its place in the array.
constexpr ReglaCharla armero[] = {
    {1, [](const Charla& c) { return c.contiene("rebaj", "descuent"); },
     [](const Charla& c) { return c.responde("Nada de eso, los precios ya los tengo suficientemente ajustados."); }},
    {2, [](const Charla& c) { return c.contiene("caro", "cara") || (c.contiene("precio") && c.contiene("elevad", "alt")); },
     [](const Charla& c) {
         return c.responde(
             "Son los precios que hay, si no te gusta busca en otra parte, aunque dudo que lo encuentres a un "
             "precio inferior.");
     }},
    {3, [](const Charla& c) { return c.contiene("cuero"); },
     [](const Charla& c) {
         if (en_juego(ob::COTA_CUERO)) return c.responde("Espero que la cota te esté haciendo un buen servicio.");
         return c.responde("¿Te gusta la cota de cuero? Venga, que está tirada de precio.");
     }},
    {4, [](const Charla& c) { return c.contiene("malla"); },
     [](const Charla& c) {
         // The question about the old owner is settled first because its answer does not depend on
         // where the mail is.
         if (c.contiene("guerrero")) return c.responde("No recuerdo su nombre, murió hace mucho tiempo...");
         // A worn mail is also in play, so VESTIDO has to be tested before `en_juego`; the other
         // way round he would ask a hero who is wearing it why he is not.
         if (codigo(ob::COTA_MALLAS) == VESTIDO) return c.responde("Te queda estupendamente.");
         if (en_juego(ob::COTA_MALLAS)) return c.responde("¿Por qué no la llevas puesta? ¿Acaso no te gusta?");
         return c.responde(
             "Esa cota de mallas perteneció a un gran guerrero. A ti te quedaría como un guante, créeme.");
     }},
    {5, [](const Charla& c) { return c.contiene("cota"); },
     [](const Charla& c) { return c.responde("¿A qué cota te refieres? ¿La de cuero o la de mallas?"); }},
    {6, [](const Charla& c) { return c.contiene("maza"); },
     [](const Charla& c) {
         // As with the other wares, being in play is read as having been bought, and the sales
         // talk gives way to talk about the purchase.
         if (en_juego(ob::MAZA))
             return c.responde(
                 "Chico... ¡qué buena compra hiciste! Barata y de calidad, qué más se puede pedir.");
         return c.responde(
             "En cualquier otro sitio esta maza te costaría más de veinte monedas. Yo te la dejo en siete.");
     }},
    {7, [](const Charla& c) { return c.contiene("martillo"); },
     [](const Charla& c) {
         if (en_juego(ob::MARTILLO))
             return c.responde("¡Ay, cómo echo de menos aquel precioso martillo! Espero que lo estés cuidando bien.");
         return c.responde(
             "Este martillo de guerra es una auténtica obra de arte de los enanos. Y por sólo diecisiete monedas "
             "de oro, fíjate.");
     }},
    {8, [](const Charla& c) { return c.contiene("daga"); },
     [](const Charla& c) {
         if (en_juego(ob::DAGA)) return c.responde("¿Qué? ¿Va bien la daga?");
         return c.responde("Nunca está de más tener una daga, aunque sea de segunda arma, por si las moscas.");
     }},
    {9, [](const Charla& c) { return c.contiene("escudo"); },
     [](const Charla& c) {
         if (en_juego(ob::ESCUDO))
             return c.responde(
                 "Ese escudo perteneció a un niño que jugaba con él a las batallas. Por eso tiene tantas marcas.");
         // Asking for another shield, or for one not made of wood, is told apart from plain
         // interest in this one: "tienes otro escudo" matches through "otr".
         if (c.contiene("otr", "mas") || c.todas("no", "madera"))
             return c.responde(
                 "Es el único escudo que tengo. Ya no me llega mercancía nueva, con los tiempos que corren.");
         return c.responde(
             "Como puedes ver es un escudo de madera... Lo tengo en oferta, o sea que aprovéchate.");
     }},
    {10, [](const Charla& c) { return c.contiene("compra"); },
     [](const Charla& c) {
         return c.responde(
             "Si quieres comprar algo primero haz 'LISTA', y después 'COMPRAR + nombre de objeto'.");
     }},
    {11, [](const Charla& c) { return c.contiene("vend", "cuanto me da"); },
     [](const Charla& c) {
         return c.responde("¡No sabes leer! Aquí no compramos nada, sólo nos dedicamos a vender.");
     }},
    {12, acusacion,
     [](const Charla& c) {
         // Only the first accusation moves the deal. Repeating it later leaves the stage alone, so
         // a hero who has already been paid cannot start the bargaining again this way.
         if (trato() == c2::ARMERO_NADA) {
             trato() = c2::ARMERO_ACUSADO;
             return c.responde("Vaya por Dios.");
         }
         return c.responde("Anda, no lo digas más veces o al final se enterará todo Jattan.");
     }},
    {13, [](const Charla& c) { return c.nombre; }, [](const Charla& c) { return c.responde("Mi nombre es Juyrpes."); }},
    {14, [](const Charla&) { return pide_silencio(); }, negociacion},
    {15, [](const Charla& c) { return c.contiene("panadera"); },
     [](const Charla& c) {
         // Comes into play when the baker's wife is named outside an accusation and outside the
         // three waiting stages. What he says then depends on how the deal ended; the default also
         // covers the time before any deal and the mail still waiting to be taken.
         switch (trato()) {
         case c2::ARMERO_PROMETIDO:
             return c.responde("Ya me prometiste que no dirías nada. Confío plenamente en que así sea.");
         case c2::ARMERO_ACEPTA_5:
         case c2::ARMERO_ACEPTA_10:
             return c.responde("Ya te di el dinero, ¿qué más quieres? ¡Largo de mi establecimiento!");
         case c2::ARMERO_MALLAS_COGIDAS:
             if (codigo(ob::COTA_MALLAS) == VESTIDO)
                 return c.responde(
                     "Esa preciosa cota de mallas que ahora llevas puesta te la regalé yo, ¿recuerdas?");
             return c.responde(
                 "Ya te regalé una cota de mallas, ¡no me pidas más porque ya no tengo nada que ofrecerte! Vete, "
                 "por favor.");
         default: return c.responde("Hazme el favor de explicarte mejor.");
         }
     }},
    {16, [](const Charla& c) { return c.contiene("estupend", "entonces", "bien"); },
     [](const Charla& c) { return c.responde("¿Y bien?"); }},
};

}  // namespace

// The array has static storage, so the span stays valid after the return, and its length follows
// the array when a rule is added.
Respuestas respuestas_armero() { return armero; }

}  // namespace tlv
