// Höltz, the woodcutter who has lost his axe: the axe, the forest and the
// river, his wife, and the log he can cut once Dina is free.
#include "characters/answers.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// No flag records that the axe came back: its place code DESAPARECIDO is read as "Höltz has it
// again". Setting that code for another reason would also make him speak as if he had it.
bool hacha_devuelta() { return codigo(ob::HACHA) == DESAPARECIDO; }
// Two values of the same flag count as free. Only the log rule, number 12, asks for this.
bool dina_libre() { return flag(fl::DINA) == fl::DINA_LIBRE || flag(fl::DINA) == fl::DINA_NO_A_CASA; }
// "la" stands for the axe in "la he encontrado".
bool el_hacha(const Charla& c) { return c.contiene("hacha", "la "); }

// Where Höltz goes to cut the log, and where he leaves it.
constexpr u8 TALA = 56;
// An object's place is a single byte, the base EN_LOCALIDAD plus a number, while the `loc` of a
// character takes the bare number, as TALA does. The two kinds of value cannot be swapped.
constexpr u8 TRONCO_CORTADO = EN_LOCALIDAD + 55;

// Each number must equal the rule's position, counted from 1, because `seguir_cadena` uses it as
// the index where the rest of the chain begins; insert a rule and those after it must be
// renumbered. Each answer here ends the chain, so the first rule that holds wins, and narrow rules
// must stand above broad ones.
constexpr ReglaCharla holtz[] = {
    {1, [](const Charla& c) { return c.como; },
     [](const Charla& c) { return c.responde(hacha_devuelta() ? "¡Estupendamente!" : "¡Fatal!"); }},
    {2, [](const Charla& c) { return c.contiene("buscas"); },
     [](const Charla& c) {
         // This rule has to precede rule 5, whose stem "busc" also fits "buscas". While the axe is
         // missing, the question would otherwise get "De acuerdo."
         return c.responde(hacha_devuelta() ? "Ahora busco un arbolillo que cortar..."
                                            : "Mi hacha, eso es lo que busco.");
     }},
    {3, [](const Charla& c) { return c.no && !hacha_devuelta(); },
     [](const Charla& c) { return c.responde("Bueno, pero si la encuentras ya sabes..."); }},
    {4, [](const Charla& c) { return c.si && !hacha_devuelta(); },
     [](const Charla& c) { return c.responde("¿De verdad la has encontrado?"); }},
    {5, [](const Charla& c) { return !hacha_devuelta() && c.contiene("traer", "busc", "encuent"); },
     [](const Charla& c) { return c.responde("De acuerdo."); }},
    {6,
     [](const Charla& c) {
         // Holds only once the axe has entered the game. It stands above rule 19, which would also
         // accept "la he encontrado en un tronco" through "encontrado" and "he"; the mention of
         // the trunk is what brings the sentence here.
         return codigo(ob::HACHA) != FUERA_DE_JUEGO && c.contiene("tronc") && c.contiene("encontr", "hall", "estab");
     },
     [](const Charla& c) {
         return c.responde("¡Desde luego, no sé dónde tengo la cabeza últimamente! ¡Tengo cada despiste...!");
     }},
    {7, [](const Charla& c) { return c.contiene("bosque"); },
     [](const Charla& c) {
         return c.responde(
             "Yo que tú no me adentraría demasiado en el bosque. Es muy fácil perderse, y hasta a mí me ha "
             "pasado alguna vez.");
     }},
    {8, [](const Charla& c) { return c.contiene("camino", "sendero", "rio", "mer"); },
     [](const Charla& c) {
         return c.responde(
             "El sendero llega hasta el río Mer, y el Mer no hay quien lo cruce - y añade en voz baja -. Aunque, "
             "si yo fuera tú, seguiría su orilla. Nunca se sabe adónde puede llevarte un río.");
     }},
    {9, [](const Charla& c) { return c.contiene("vives", "casa"); },
     [](const Charla& c) { return c.responde("Vivo en una casita, en el extremo sur del bosque."); }},
    {10, [](const Charla& c) { return c.contiene("linua", "mujer"); },
     [](const Charla& c) {
         return c.responde("Linua es mi amada mujer. Yo la cuido a ella y... ella me cuida a mí.");
     }},
    {11, [](const Charla& c) { return c.contiene("bruja", "srinik"); },
     [](const Charla& c) {
         return c.responde(
             "Srinik, la bruja que vive al norte de aquí. Sé poco de ella, pues prefiero no mezclarme con ese "
             "tipo de gente.");
     }},
    {12,
     [](const Charla& c) {
         // The log can be ordered once: the action below takes it out of FUERA_DE_JUEGO, and this
         // test then fails. With Dina free, "corta un arbol" is first met here through "corta" and
         // "arbol"; said again later, it falls to rule 13, which just talks about trees.
         return dina_libre() && codigo(ob::TRONCO) == FUERA_DE_JUEGO &&
                c.contiene("corta", "tala", "consegui", "necesito") && c.contiene("donde", "arbol", "tronco");
     },
     [](const Charla& c) {
         // Höltz and the log are moved before a word is printed, since `responde` only stores the
         // sentence and `responder` writes it when the chain has ended.
         movil(pj::HOLTZ).loc = TALA;
         // This assignment also closes the rule for good, as no other rule of his puts the log
         // back out of play.
         codigo(ob::TRONCO) = TRONCO_CORTADO;
         return c.responde("Eso está hecho. Voy a prepararte uno.- Y dicho esto desaparece.");
     }},
    {13, [](const Charla& c) { return c.contiene("arbol"); },
     [](const Charla& c) {
         // The tree warriors are told apart inside the rule, so the plain answer is left for texts
         // with "arbol" but not "guerrero".
         if (c.contiene("guerrero"))
             return c.responde(
                 "Esos árboles no son de por aquí, y me preocupa lo agresivos que se están volviendo. El otro día "
                 "uno casi me parte la cabeza.");
         return c.responde("Los árboles son mi medio de vida, si es a eso a lo que te refieres.");
     }},
    {14, [](const Charla& c) { return c.dinero; },
     [](const Charla& c) {
         return c.responde("Lo siento. Necesito el poco dinero que gano para mantener a mi familia.");
     }},
    {15, [](const Charla& c) { return c.contiene("arma"); },
     [](const Charla& c) {
         return c.responde(
             "Mi única arma es mi propia hacha. Siento no tener nada más que te pueda resultar útil.");
     }},
    {16, [](const Charla& c) { return c.contiene("vend", "compra", "recompensa") && c.contiene("hacha"); },
     [](const Charla& c) { return c.responde("Eso que ni se te pase por la cabeza."); }},
    {17, [](const Charla& c) { return c.contiene("brannok"); },
     [](const Charla& c) {
         return c.responde(
             "Sé muy poco de él. Sólo he oído rumores de que ha pasado una temporada en Jattan.");
     }},
    {18, [](const Charla& c) { return c.contiene("estatua"); },
     [](const Charla& c) {
         return c.responde(
             "¿Te refieres a la estatua que hay un poco más allá de la entrada al bosque? Debe de pertenecer a "
             "los indígenas que viven allí.");
     }},
    {19,
     [](const Charla& c) {
         // The second half does not need the axe to be named: "encontrado" with "he" is enough.
         // "has encontrado el hacha" has no "he" and none of the four words of the first half, so
         // it goes on to rule 20, where the hero is asking instead of telling.
         return (el_hacha(c) && c.contiene("tengo", "encontre", "encuentro", "visto")) ||
                c.todas("encontrado", "he");
     },
     [](const Charla& c) {
         // The denial is sorted out here and not by `c.no`, which wants "no" alone or together
         // with "gracias" or "te molestes". So "no he encontrado el hacha" passes rule 3, arrives
         // here and, with the axe still missing, gets the thanks.
         if (c.contiene("no"))
             return c.responde(hacha_devuelta() ? "Pero si ya me la diste, ¿no te acuerdas?"
                                                : "Gracias de todas formas. Seguiré buscando por mi cuenta.");
         // Without a "no" the hero claims to have it. "tengo tu hacha" brings the plea to return
         // it, or the reminder that he already has it.
         return c.responde(hacha_devuelta() ? "Yo ya tengo mi hacha."
                                            : "¿De veras? Me harías un gran favor si me la devuelves.");
     }},
    {20,
     [](const Charla& c) {
         return el_hacha(c) && (c.contiene("dado", "encontraste", "visto") || c.todas("has", "encontrado"));
     },
     [](const Charla& c) {
         return c.responde(hacha_devuelta() ? "¿No te acuerdas? ¡Me la encontraste tú!"
                                            : "No, aún no la he encontrado.");
     }},
    {21,
     [](const Charla& c) {
         // Only asked while the axe is lost. After its return "donde perdiste el hacha" matches no
         // rule and ends in one of the puzzled phrases of `responder`.
         return el_hacha(c) && c.contiene("donde") && c.contiene("deja", "olvida", "perdi", "extrav") &&
                !hacha_devuelta();
     },
     [](const Charla& c) {
         return c.responde(
             "Pues sinceramente, ahora mismo no caigo. Créeme si te digo que estas cosas no me suelen pasar...");
     }},
    {22, [](const Charla& c) { return c.gracias; },
     [](const Charla& c) { return c.responde("¡Nada! ¡Nada! ¡No tienes por qué dármelas!"); }},
    {23, [](const Charla& c) { return c.nombre; }, [](const Charla& c) { return c.responde("Mi nombre es Höltz."); }},
    {24, [](const Charla& c) { return c.contiene("bien"); }, [](const Charla& c) { return c.responde("Estupendo."); }},
    {25, [](const Charla& c) { return c.contiene("estupendo"); }, [](const Charla& c) { return c.responde("Bien."); }},
};

}  // namespace

// The array converts to a span that points at it without copying; its static storage keeps the
// span valid for the whole run.
Respuestas respuestas_holtz() { return holtz; }

}  // namespace tlv
