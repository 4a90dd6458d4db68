// Srinik, the old witch, in her house: her leg and her house, Sator and
// the Councils, the sword, the ogre's cave, Flarix, and the coins she can
// spare once.
#include "characters/answers.hpp"
#include "characters/hero.hpp"
#include "world/flags.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// Many rules share words, so their order decides the reply. Armario (2) comes before arma (15),
// which it contains; caos (5) before concilio (6); the sword of Death (7) before Death herself
// (11); what Sator wants (9) before who he is (10). Moving a wide rule up would hide the narrow
// one behind it. Flags such as gracias, como and nombre close the table, so they answer when no
// topic above did.
constexpr ReglaCharla srinik[] = {
    {1, [](const Charla& c) { return c.contiene("pierna"); },
     [](const Charla& c) {
         // The score is recorded before the return, since the reply ends the function. No flag is
         // tested here, unlike with the coins in rule 31: the call is made each time this rule
         // answers.
         puntuar(ev::PIERNA_SRINIK);
         return c.responde("Con el tiempo quizá sane, pero no te preocupes más por mi pierna.");
     }},
    {2, [](const Charla& c) { return c.contiene("mueble", "armario"); },
     [](const Charla& c) { return c.responde("No me seas curioso..."); }},
    {3, [](const Charla& c) { return c.contiene("techo") && c.contiene("medio", "natural"); },
     [](const Charla& c) { return c.responde("Luciérnagas, claro."); }},
    {4, [](const Charla& c) { return c.contiene("techo"); },
     [](const Charla& c) {
         // Rule 3 is the follow-up to this reply, which mentions a natural source. "Que fuente
         // natural hay en el techo" has techo and natural and is taken by rule 3, which scores
         // nothing; "que techo tan raro" comes here and scores.
         puntuar(ev::LUZ_SRINIK);
         return c.responde(
             "¡Ji, ji, ji! ¿Te gusta mi techo? No tiene nada de mágico, muchacho: esa luz viene de una fuente "
             "natural que yo aprovecho, y me ahorra un dineral en velas.");
     }},
    {5, [](const Charla& c) { return c.contiene("caos"); },
     [](const Charla& c) {
         return c.responde(
             "El Concilio del Caos, con Sator a la cabeza, está tramando algo. Hacía mucho tiempo que no se "
             "les veía tan activos, y eso nunca trae nada bueno.");
     }},
    {6, [](const Charla& c) { return c.contiene("concilio", "consejo"); },
     [](const Charla& c) {
         // A council is assumed to be that of Good unless the sentence says caos, which rule 5 has
         // already taken. A bare "que es el concilio" therefore ends here.
         return c.responde(
             "El Concilio del Bien vela por el equilibrio de la Naturaleza. Debo informarle cuanto antes de que "
             "Sator anda por estas tierras.");
     }},
    {7, [](const Charla& c) { return c.contiene("zelmarion") || c.todas("espada", "muerte"); },
     [](const Charla& c) {
         // The name Zelmarion is enough by itself, while espada counts only together with muerte.
         // "Sator busca la zelmarion" is also answered here, ahead of both Sator rules, and scores
         // the sword's story rather than SATOR_1.
         puntuar(ev::HISTORIA_ESPADA);
         return c.responde(
             "La Zelmarion, la espada de la Muerte... La forjó Flarix hace muchos años, convencido de que con "
             "ella acabaría para siempre con las criaturas del Caos. Pero Ella se adueñó de su poder, y la "
             "espada sembró más muerte que cualquier ejército. Flarix pasó el resto de su vida arrepentido, y "
             "la escondió donde nadie pudiera encontrarla.");
     }},
    {8, [](const Charla& c) { return c.contiene("grieta"); },
     [](const Charla& c) {
         return c.responde(
             "Ella ha notado que se ha abierto una grieta entre los mundos, y por eso ha enviado a Sator. Lo "
             "malo es que nadie sabe dónde se ha abierto.");
     }},
    {9, [](const Charla& c) { return c.contiene("sator") && c.contiene("quer", "desea", "reclam", "busca"); },
     [](const Charla& c) {
         // What Sator wants and who he is are separate events. "Que busca sator" matches the
         // second list through busca and scores SATOR_1; "quien es sator" fails it, passes to rule
         // 10 and scores SATOR_2.
         puntuar(ev::SATOR_1);
         return c.responde(
             "Sator busca la Zelmarion, la espada de la Muerte. Dicen que con ella se puede matar al gigante "
             "más grande y al dragón más fiero... imagínate lo que haría con ella alguien como él.");
     }},
    {10, [](const Charla& c) { return c.contiene("sator"); },
     [](const Charla& c) {
         puntuar(ev::SATOR_2);
         return c.responde(
             "Sator es un mago del Concilio del Caos, el brazo de Ella en este mundo. Viste una túnica negra "
             "con capucha, nunca se separa de su bastón y le sirven criaturas que hace tiempo deberían estar "
             "muertas. Si alguna vez te cruzas con él, huye.");
     }},
    {11, [](const Charla& c) { return c.contiene("ella", "muerte"); },
     [](const Charla& c) {
         return c.responde(
             "Ella es la Muerte en persona. Quiere que el mal reine sobre todas las cosas, y no descansará "
             "hasta conseguirlo.");
     }},
    {12, [](const Charla& c) { return c.contiene("ayuda"); },
     [](const Charla& c) {
         // Asking for help changes the score but hands nothing over; the one gift in this table is
         // the money in rule 31, which needs its own question.
         puntuar(ev::AYUDA_SRINIK);
         return c.responde(
             "Ya no tengo nada más que ofrecerte, Talvino. Pero no desprecies el anillo que te di: vale mucho "
             "más de lo que imaginas.");
     }},
    {13,
     [](const Charla& c) {
         // Fear is recognised in two ways. "Tengo miedo" passes the first half. "No tengo miedo"
         // fails it because of the "no", and fails the second too, having neither matar nor soy
         // fuerte. "No puedo matar al ogro" passes the second half, and since this rule precedes
         // rule 16 the hero is comforted instead of being told the way.
         return (c.todas("tengo", "miedo") && !c.contiene("no")) ||
                (c.contiene("no") && c.contiene("matar", "soy fuerte"));
     },
     [](const Charla& c) {
         return c.responde(
             "Tranquilo, muchacho - y te acaricia la mejilla con cariño -. Al ogro no se le vence con la fuerza "
             "bruta, sino con astucia y con fe en uno mismo.");
     }},
    {14,
     [](const Charla& c) { return c.contiene("acompañam") || (c.contiene("ven", "vienes") && c.contiene("conmigo")); },
     [](const Charla& c) {
         // The event rewards the question, although she refuses. "Acompañam" is enough alone, but
         // ven and vienes need conmigo beside them, being too common to stand for an invitation.
         // The helper promised in the reply is what rule 28 answers about, under the word enviado.
         puntuar(ev::SRINIK_ACOMPANA);
         return c.responde(
             "¡Ja, ja! ¿Yo, de aventuras a mi edad? Estoy demasiado vieja para eso, y además tengo que partir "
             "cuanto antes para avisar al Concilio del Bien. Pero no te preocupes: te enviaré a alguien que te "
             "ayude cuando más lo necesites.");
     }},
    {15, [](const Charla& c) { return c.contiene("arma"); },
     [](const Charla& c) {
         return c.responde(
             "¿Y desde cuándo las brujas como yo tenemos armas en casa? ¡Y necesitarás algo más que un arma para "
             "matar a un ogro!");
     }},
    {16, [](const Charla& c) { return c.contiene("ogro", "caverna"); },
     [](const Charla& c) {
         // Sentences of fear about the ogre have gone to rule 13, so those left are treated as
         // asking for his lair. "Quiero matar al ogro" has no "no" in it and gets the route.
         puntuar(ev::GUARIDA_OGRO);
         return c.responde(
             "El ogro vive en una caverna, al norte. Sal de Jattan por el camino de Nritis y, en la "
             "bifurcación, toma el brazo de la señal que no lleva nombre; sigue el Camino Viejo hacia el este y, "
             "en el desvío, tuerce hacia el norte, hacia las montañas. Y ten mucho cuidado: un ogro no es un "
             "ladronzuelo de caminos.");
     }},
    {17, [](const Charla& c) { return c.contiene("libro"); },
     [](const Charla& c) {
         // The book is tested before its author: "el libro de flarix" gets this reply and leaves
         // the FLARIX event unscored.
         return c.responde(
             "En su libro, Flarix apuntó todos sus descubrimientos. Si llegara a manos del Concilio del Bien, lo "
             "estudiaríamos con muchísimo interés.");
     }},
    {18, [](const Charla& c) { return c.contiene("flarix"); },
     [](const Charla& c) {
         puntuar(ev::FLARIX);
         return c.responde(
             "Flarix fue el último archimago humano. Era capaz de traer los elementos desde otras dimensiones y "
             "doblegarlos a su voluntad; nadie ha vuelto a hacer nada parecido desde entonces.");
     }},
    {19, [](const Charla& c) { return c.todas("arbo", "guerrer"); },
     [](const Charla& c) {
         // Both stems are required, so a plain tree or a plain warrior doesn't match. Cutting the
         // words short accepts singular and plural alike: "arbol guerrero" and "arboles guerreros"
         // both contain arbo and guerrer.
         return c.responde(
             "Los árboles guerreros vienen de los grandes bosques del este, y son muy fieros. No te fíes nunca "
             "de uno, por pequeño que sea.");
     }},
    {20, [](const Charla& c) { return c.contiene("anillo"); },
     [](const Charla& c) { return c.responde(SRINIK_ANILLO); }},
    {21, [](const Charla& c) { return c.contiene("pergamino"); },
     [](const Charla& c) { return c.responde(SRINIK_PERGAMINO); }},
    {22, [](const Charla& c) { return c.contiene("frasco"); },
     [](const Charla& c) { return c.responde("Son ingredientes para algunos de mis hechizos."); }},
    {23, [](const Charla& c) { return c.contiene("raton"); },
     [](const Charla& c) { return c.responde("No me lo recuerdes más eso, haz el favor..."); }},
    {24, [](const Charla& c) { return c.contiene("gato") && c.contiene("resucita", "reviv"); },
     [](const Charla& c) { return c.responde("Ya es imposible. El gato está muerto."); }},
    {25, [](const Charla& c) { return c.contiene("gato"); },
     [](const Charla& c) {
         // Requests to bring the cat back are taken by rule 24, so this reply covers the remaining
         // mentions of it.
         return c.responde(
             "No tuve más remedio que matarlo: ese bicho no me dejaba en paz ni un momento. Pero acabar con él "
             "me dejó agotada; ya no tengo edad para estas cosas.");
     }},
    {26, [](const Charla& c) { return c.contiene("arruga"); },
     [](const Charla& c) { return c.responde("Las arrugas son cosas de la edad, no se pueden evitar."); }},
    {27, [](const Charla& c) { return c.contiene("cuantos", "que") && c.contiene("edad", "años"); },
     [](const Charla& c) {
         // A question word must accompany edad or años: "que edad tienes" and "cuantos años
         // tienes" match, while "años" alone doesn't.
         return c.responde("Pues no recuerdo con exactitud mi edad, pero seguro que más de doscientos años...");
     }},
    {28, [](const Charla& c) { return c.contiene("enviado"); },
     [](const Charla& c) { return c.responde("Cuando llegue el momento seguro que lo reconocerás."); }},
    {29, [](const Charla& c) { return c.contiene("brannok"); },
     [](const Charla& c) {
         return c.responde("¿Brannok? ¿Te refieres a Brannok Kerstall? ¡Ay, quién tuviera unos cuantos años menos...!");
     }},
    {30, [](const Charla& c) { return c.contiene("talvino"); },
     [](const Charla& c) {
         return c.responde(
             "Ya sé cómo te llamas, muchacho - y añade con una sonrisa -: no olvides que durante unos días fui "
             "yo quien llevaba tu cuerpo.");
     }},
    {31, [](const Charla& c) { return c.dinero; },
     [](const Charla& c) {
         // The flag makes the gift happen once. At 0 it becomes 1, the event is scored and the
         // purse grows by 6; at the next request it is 1, the block is skipped and nothing but the
         // closing reply remains.
         if (conv(c2::DINERO_SRINIK) == 0) {
             conv(c2::DINERO_SRINIK) = 1;
             puntuar(ev::DINERO_SRINIK);
             // The amount is repeated in words in the reply below ("seis monedas de oro"), so the
             // two must be changed together.
             inc_monedas(6);
             return c.responde(
                 "¿Dinero? ¡Claro, lo vas a necesitar! - Srinik rebusca en sus armarios y al fin vuelve con un "
                 "puñado de monedas -. Toma, son seis monedas de oro. No es mucho, pero es todo lo que tengo.");
         }
         // The purse isn't consulted: she says this even if the six coins are still unspent.
         return c.responde(
             "¿Ya te gastaste el dinero que te di? ¡Qué barbaridad! Te di todo lo que tenía, de verdad.");
     }},
    {32,
     [](const Charla& c) { return c.contiene("eres") && c.contiene("vieja", "fea", "nariguda", "chocha", "bruja"); },
     [](const Charla& c) {
         // A softened remark such as "eres un poco vieja" gets its own answer; the condition has
         // already required eres and one of the unkind words.
         if (c.contiene("poco")) return c.responde("Las apariencias engañan...");
         return c.responde("Has de saber que no siempre he tenido este aspecto.");
     }},
    {33, [](const Charla& c) { return c.contiene("guapa", "bella"); },
     [](const Charla& c) { return c.responde("¿Tú crees?"); }},
    {34, [](const Charla& c) { return c.gracias; }, [](const Charla& c) { return c.responde("Gracias a ti."); }},
    {35, [](const Charla& c) { return c.como; },
     [](const Charla& c) {
         return c.responde(
             "Preocupada, la verdad. No sé qué traman Sator y los suyos, y eso es precisamente lo que me quita "
             "el sueño.");
     }},
    {36, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) { return c.responde("Ya te lo he dicho... me llamo Srinik."); }},
};

}  // namespace

// The table is constant and static; what changes between talks, the score, the purse and the money
// flag, lives outside it.
Respuestas respuestas_srinik() { return srinik; }

}  // namespace tlv
