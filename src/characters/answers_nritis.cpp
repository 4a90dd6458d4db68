// The man in the hut at Nritis, who lost his Sarah when the town was
// taken, and Dina, once the hero has freed her.
#include "characters/answers.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Asked about the town, he starts on his story, which he goes on telling
// on the turns that follow; a later rule may still answer better.
constexpr ReglaCharla ermitano[] = {
    {1, [](const Charla& c) { return c.contiene("nriti", "pueblo", "infernal", "infierno"); },
     [](const Charla& c) {
         // A plain assignment, not an increment: whatever value the story had reached, asking
         // about the town again puts it back to 1.
         conv(c2::HISTORIA_ERMITANO) = 1;
         // Unlike responde, this lets the rules below have their turn. "Donde esta el pozo
         // infernal" matches here through infernal, and rule 3 can then still give the direction.
         // The story stays at 1 even when a later rule supplies the reply.
         return c.responde_y_sigue(
             "Nadie los vio llegar. Eran centenares, envueltos por aquella mortecina niebla.");
     }},
    {2, [](const Charla& c) { return c.contiene("ser", "ellos"); },
     [](const Charla& c) {
         return c.responde(
             "Ellos se llevaron a mi Sarah, ¿lo entiendes? Me quitaron lo más preciado de mi vida...");
     }},
    {3, [](const Charla& c) { return c.contiene("pozo"); },
     [](const Charla& c) {
         return c.responde("El pozo infernal está en dirección norte. Si vas ten mucho cuidado.");
     }},
    {4, [](const Charla& c) { return c.todas("por", "que", "no", "necesit") && c.contiene("collar", "lo"); },
     [](const Charla& c) { return c.responde("Ya no lo necesito para nada... mi hora está cerca."); }},
    {5, [](const Charla& c) { return c.contiene("collar") && codigo(ob::COLLAR) != FUERA_DE_JUEGO; },
     [](const Charla& c) {
         // The state of the necklace is part of the condition, not of the reply. While its code is
         // FUERA_DE_JUEGO the rule doesn't match, and the question is left to rules 6 and 7. Rule
         // 4 stands before it and makes no such check: "por que no necesitas el collar" has its
         // four required words plus collar, and is answered there.
         return c.responde("Lo compré para Sarah en el mercado de Jattan, hace cosa de un año.");
     }},
    {6, [](const Charla& c) { return c.contiene("sarah", "mujer"); },
     [](const Charla& c) { return c.responde("Sarah... mi Sarah, ¿adónde te llevaron? ¿Qué te hicieron?"); }},
    {7, [](const Charla& c) { return c.gracias || c.nombre; },
     [](const Charla& c) {
         // Thanks and a question about his name share this reply. As the last rule it yields to
         // any topic named in the same sentence.
         return c.responde("Sarah era lo único que yo tenía en este mundo y ellos me lo arrebataron.");
     }},
};

// Declarations of love precede compliments, so "te quiero, guapa" gets the reply of rule 1. The
// compliment rule refuses a sentence with "no", which keeps "no eres guapa" from earning a
// flattered answer. In rule 7 the blank in " a" asks for a word beginning with a: "no quiero
// volver a wina" has no, volver, " a" and wina, and so matches; without a place name it doesn't.
constexpr ReglaCharla dina[] = {
    {1, [](const Charla& c) { return c.contiene("te quiero", "te amo", "te adoro", "enamorad"); },
     [](const Charla& c) {
         return c.responde(
             "De momento, preocupémonos de llegar sanos y salvos a Wina, después... ya veremos.");
     }},
    {2, [](const Charla& c) { return c.contiene("guapa", "buena", "hermosa", "bella", "maciza") && !c.contiene("no"); },
     [](const Charla& c) { return c.responde("Tú tampoco estás nada mal..."); }},
    {3, [](const Charla& c) { return c.contiene("fea", "adefesio"); },
     [](const Charla& c) { return c.responde("¿Y tú? ¿No te has visto últimamente en un espejo?"); }},
    {4, [](const Charla& c) { return c.contiene("pelo", "cabello"); },
     [](const Charla& c) {
         return c.responde(
             "Ya sé que tengo el pelo hecho un desastre. ¡Recuerda dónde he pasado todos estos meses!");
     }},
    {5, [](const Charla& c) { return c.todas("casar", "conmigo") || c.contiene("matrimonio"); },
     [](const Charla& c) { return c.responde("Ya veremos..."); }},
    {6, [](const Charla& c) { return c.contiene("ves a", "dirigete a", "camina"); },
     [](const Charla& c) { return c.responde("Prefiero no separarme de ti."); }},
    {7, [](const Charla& c) { return c.todas("no", "volver", " a") && c.contiene("wina", "pueblo"); },
     [](const Charla& c) { return c.responde("¿No hablarás en serio, verdad?"); }},
    {8, [](const Charla& c) { return c.gracias; },
     [](const Charla& c) { return c.responde("La que te tiene que dar las gracias soy yo, no tú..."); }},
    {9, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) { return c.responde("Venga, deja de meterte conmigo."); }},
};

}  // namespace

// Rule 1 of this table writes to the conversation state when it answers, but fetching the table
// changes nothing. The array is static and constant, so repeated calls describe the same rules.
Respuestas respuestas_ermitano() { return ermitano; }
// Dina's replies depend on the sentence alone; none of her rules reads or changes the game state.
Respuestas respuestas_dina() { return dina; }

}  // namespace tlv
