// The streets of Jattan: the beggar in the old market, and Pendru, the
// soldier of the town's guard.
#include "characters/answers.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The ogre's two lackeys no longer come at night: the second hooded being
// is dead, or the warrior seed drove it off.
bool tras_el_rescate() {
    // The reference is looked up again at each call, so an answer changes as soon as the record
    // does. Only the second being is consulted: in combat.cpp the death of the first leads
    // straight into a fight with the second, so the first one's death alone settles nothing.
    const Movil& ser = movil(pj::ENCAPUCHADO_2);
    // Either outcome is enough. A death in a fight shows as exactly 0 life, because asalto caps
    // the damage at the life left; the mark in pmov covers the outcome in which he keeps his life.
    return ser.pvida == 0 || ser.pmov == marca::RESCATE_POR_EL_ARBOL;
}

// Each rule holds a number, a condition and an answer. The lambdas capture nothing, which lets the
// table be constexpr, so whatever varies is read from the game state when the answer is given.
// Rules 2, 3 and 15 depend on tras_el_rescate and rule 13 on the hero's coins; the others look at
// the question alone. Keep the numbers running from 1 in array order when adding a rule.
constexpr ReglaCharla mendigo[] = {
    {1, [](const Charla& c) { return c.contiene("hambre", "comida"); },
     [](const Charla& c) {
         return c.responde("No, no tengo hambre. Hoy me dieron de comer en una casa al suroeste de aquí.");
     }},
    {2, [](const Charla& c) { return c.contiene("ogro"); },
     [](const Charla& c) {
         // The test belongs in the answer and not in the condition: the question about the ogre is
         // taken by this rule in both states, and only the wording changes.
         if (tras_el_rescate())
             return c.responde(
                 "¡Gracias por librarnos de los secuaces de ese ogro! - y el mendigo se levanta y te da un fuerte "
                 "abrazo -. Ahora por fin podremos dormir tranquilos.");
         return c.responde(
             "Todas las noches vienen a Jattan dos de los secuaces de un ogro. Roban lo que encuentran y se "
             "divierten atormentando a la pobre gente.");
     }},
    {3, [](const Charla& c) { return c.contiene("deravor"); },
     [](const Charla& c) {
         // This is the same test as in rule 2, so the thanks and the rumour of the statue become
         // available at the same moment.
         if (tras_el_rescate())
             return c.responde(
                 "¿Sabes de qué me enteré ayer? Pues que Deravor había dicho que iban a poner una estatua en "
                 "Jattan en tu nombre.");
         return c.responde("Deravor es nuestro líder en estos días tan complicados que nos toca vivir.");
     }},
    {4, [](const Charla& c) { return c.contiene("dinero"); },
     [](const Charla& c) {
         // The beggar's rule matches the word itself, whereas the soldier's rule 14 reads the
         // ready-made c.dinero. The two need not accept the same questions.
         return c.responde("Bastante humillante es tener que pedir limosna como para que encima te burles de mí.");
     }},
    {5, [](const Charla& c) { return c.contiene("jattan"); },
     [](const Charla& c) { return c.responde("Ya lo ves tú mismo: la ciudad está casi desierta."); }},
    {6, [](const Charla& c) { return c.contiene("nritis"); },
     [](const Charla& c) {
         return c.responde("Nunca he estado allí, pero cuentan cosas terribles. Mejor pregúntale a otro.");
     }},
    {7, [](const Charla& c) { return c.contiene("winano"); },
     [](const Charla& c) {
         // A second key narrows the subject once the rule has been chosen. With both "winano" and
         // "cuenta" the hero gets the gossip; with "winano" alone he gets the question below.
         if (c.contiene("cuenta"))
             return c.responde(
                 "Se cuentan muchas cosas de los de Wina, pero no te preocupes, no hay por qué creérselas todas.");
         return c.responde("¿Eres de Wina? Hmm, gente reservada según cuentan...");
     }},
    {8, [](const Charla& c) { return c.contiene("wina"); },
     [](const Charla& c) { return c.responde("Wina queda al sur. Para llegar debes seguir el Camino Viejo."); }},
    // The surrounding quotes close around the two sentences.
    {9, [](const Charla& c) { return c.contiene("durhy", "durhiersni", "tabernero"); },
     [](const Charla& c) {
         // The inner quotes are deliberately the wrong way round for a string read alone: the
         // first closes the question, the second opens the last sentence. Removing either one
         // would unbalance the printed line.
         return c.responde("No eres de aquí, ¿verdad?\" e inmediatamente añade \"Durhy es el tabernero.");
     }},
    {10, [](const Charla& c) { return c.contiene("taberna", "mulo cojo"); },
     [](const Charla& c) {
         return c.responde(
             "¿El Mulo Cojo? Está aquí al lado: baja hacia el sur y luego tuerce hacia el este. No tiene pérdida.");
     }},
    {11, [](const Charla& c) { return c.contiene("armeria"); },
     [](const Charla& c) { return c.responde("Mira - y levantándose señala al oeste - está en esa dirección."); }},
    {12, [](const Charla& c) { return c.contiene("brannok", "kaleide"); },
     [](const Charla& c) { return c.responde("Aquí viene mucha gentuza últimamente, ten cuidado."); }},
    {13, [](const Charla& c) { return c.todas("no", "tengo") || c.contiene("sin blanca"); },
     [](const Charla& c) {
         // The claim of having no money is checked against the purse. A single coin makes it a
         // lie, and then a roll of two picks between sarcastic belief and being thrown out.
         if (g.jugador[J::monedas] != 0)
             return c.responde(numero_aleatorio(2) == 1 ? "Como pareces un hombre de palabra creeré lo que dices."
                                                        : "¡Maldito capitalista! ¡Largo de aquí!");
         // Reached with exactly 0 coins, when the claim is true, so no roll is made.
         return c.responde("Si tú lo dices, te creo.");
     }},
    {14, [](const Charla& c) { return c.contiene("panadera"); },
     [](const Charla& c) { return c.responde("Sinceramente, no sé de qué me estás hablando..."); }},
    {15, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) {
         // The refusal softens under the same condition as rules 2 and 3; in neither state does he
         // give a name.
         return c.responde(tras_el_rescate() ? "Mi nombre no tiene importancia."
                                             : "¿Y a ti qué te importa cómo me llamo?");
     }},
    {16, [](const Charla& c) { return c.haciendo; }, [](const Charla& c) { return c.responde("Pues ya ves..."); }},
    {17, [](const Charla& c) { return c.gracias; }, [](const Charla& c) { return c.responde("Gracias a ti."); }},
};

// Used as a follow-up test in the soldier's rules 5, 6 and 7, after a name has already selected
// the rule. It says nothing about who is meant, so it is too broad to stand as a condition of its
// own.
bool aspecto(const Charla& c) { return c.contiene("apariencia", "como"); }
// "encontr" is a stem and not a word, meant to cover several forms of the verb. Rules 7 and 8 both
// combine this test with pronoun keys, so widening the list affects both.
bool visto(const Charla& c) { return c.contiene("visto", "encontr", "ver"); }

// Unlike the beggar's table, this one reads no game state and rolls no dice: the same question
// gets the same reply throughout the game. Several rules pick among replies with nested tests,
// where the first that holds returns, so the order inside a rule matters as much as the keys.
constexpr ReglaCharla soldado[] = {
    {1, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) {
         return c.responde("Mi nombre es Pendru. Formo parte de la guardia de Jattan desde hace cinco años.");
     }},
    {2, [](const Charla& c) { return c.contiene("jattan"); },
     [](const Charla& c) { return c.responde("Últimamente nuestra ciudad es continuamente saqueada."); }},
    {3, [](const Charla& c) { return c.contiene("nritis"); },
     [](const Charla& c) { return c.responde("Creo que Nritis queda más al sur."); }},
    {4, [](const Charla& c) { return c.contiene("srinik"); },
     [](const Charla& c) { return c.responde("Ese nombre me suena, pero no sé de qué."); }},
    {5, [](const Charla& c) { return c.contiene("brannok"); },
     [](const Charla& c) {
         // The gang is tested before the looks: a question with "brannok", "banda" and "como" is
         // answered about the gang.
         if (c.contiene("banda"))
             return c.responde(
                 "La banda de Brannok la componen unos cuantos ladronzuelos. No son demasiado peligrosos, excepto "
                 "Kaleide, claro.");
         if (aspecto(c))
             return c.responde(
                 "Mejor que te pases por la taberna y lo descubras por ti mismo, ¿no te parece?");
         // The general reply, left for questions that name Brannok without touching his gang or
         // his appearance.
         return c.responde(
             "Brannok es un ladrón, pero de los de buen corazón: sólo les roba a los ricos. Ahora está sin "
             "trabajo y se pasa el día en la posada.");
     }},
    {6, [](const Charla& c) { return c.contiene("sorehksen"); },
     [](const Charla& c) {
         // Asking for a description must be tested before the general reply, which returns
         // unconditionally.
         if (aspecto(c))
             return c.responde(
                 "Nunca le he visto la cara, siempre la lleva oculta bajo la capucha. Eso sí, es altísimo.");
         return c.responde("Sorehksen, de la Banda de Brannok. Sí, le conozco. Un buen tipo.");
     }},
    {7, [](const Charla& c) { return c.contiene("kaleide"); },
     [](const Charla& c) {
         // Appearance wins over a sighting: with "kaleide", "como" and "visto" in one question,
         // the description is given and the test below is not reached.
         if (aspecto(c))
             return c.responde(
                 "Es bajito, de piel oscura y pelo negro. Se mueve sin hacer ruido y es rapidísimo, así que no le "
                 "pierdas de vista.");
         // Both halves are required, the pronoun and the verb of seeing. The pronoun keys carry a
         // trailing space here and none in rule 8, so the two tests are not interchangeable.
         if (c.contiene("me ", "lo ") && visto(c))
             return c.responde(
                 "Bueno, mi servicio acaba de aquí a unas horas. Mañana me lo recuerdas, ¿vale?");
         return c.responde("A ese cabrón le estamos buscando, si sabes algo de él me lo dices.");
     }},
    {8, [](const Charla& c) { return c.contiene("me", "lo") && (visto(c) || c.contiene("cruzar")); },
     [](const Charla& c) { return c.responde("¿A quién dices que has visto?"); }},
    {9, [](const Charla& c) { return c.contiene("deravor"); },
     [](const Charla& c) {
         return c.responde(
             "Deravor es un alcalde honrado, pero Jattan se está muriendo poco a poco. Si quieres saber por qué, "
             "pregúntale a él.");
     }},
    {10, [](const Charla& c) { return c.contiene("saqueador", "ladron"); },
     [](const Charla& c) {
         // "norte" turns general talk of looters into a request to go and face them, which he
         // declines; without it he speaks of the roads.
         if (c.contiene("norte"))
             return c.responde(
                 "Estoy yo solo y no puedo hacerles frente. Los refuerzos tardarán semanas en llegar, si es que "
                 "llegan.");
         return c.responde(
             "Hay muchos saqueadores y ladrones por los caminos. Por eso la gente ya no se aleja de las "
             "ciudades.");
     }},
    {11, [](const Charla& c) { return c.contiene("arma"); },
     [](const Charla& c) {
         return c.responde(
             "Si lo que quieres conseguir es una buena arma, lo mejor es que vayas a la armería de Jattan.");
     }},
    {12, [](const Charla& c) { return c.contiene("durhy", "tabernero"); },
     [](const Charla& c) {
         // The short name and the trade share this reply, while the long name has rule 13 to
         // itself. The beggar's rule 9 puts all three together.
         return c.responde(
             "Nuestro tabernero es un buen hombre, créeme. Hazle una visita, incluso puede que te invite a algo "
             "y todo.");
     }},
    {13, [](const Charla& c) { return c.contiene("durhiersni"); },
     [](const Charla& c) { return c.responde("¿Te refieres al bueno de Durhy?"); }},
    {14, [](const Charla& c) { return c.dinero; },
     [](const Charla& c) { return c.responde("No me digas que tú también eres un mendigo..."); }},
};

}  // namespace

// Both tables have static storage, so a view made from them stays valid after the call returns.
Respuestas respuestas_mendigo() { return mendigo; }
Respuestas respuestas_soldado() { return soldado; }

}  // namespace tlv
