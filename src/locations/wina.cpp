// Wina's north gate, the fork, the path to the witch, Srinik's house inside
// and out, and the mossy path west of it.
#include "locations/regions.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// Location 5 is the inside of the house, where ac::ENTRA leads from location 4. The position is
// read anew on each call, so the rules outside follow Srinik as she moves; when she stands at
// location 4 beside the hero this is already false.
bool srinik_en_casa() { return movil(pj::SRINIK).loc == 5; }

// The bird waits on the chimney once Dina has been taken home, until it
// has had its say.
bool pajaro_esperando() { return flag(fl::DINA) == fl::DINA_EN_CASA && flag(fl::PAJARO) == 0; }

// The dedication and the bird's scene are written below the chains.
Fin dedicatoria(const Lugar& c);
// Both scenes are declared here because the constexpr tables name them as actions before their
// bodies appear.
Fin escena_del_pajaro(const Lugar& c);

// Each entry holds a number, a condition and an action. The lambdas capture nothing, so whatever a
// rule knows comes from c or from world state read at that moment. Conditions only test; changes
// to flags, objects or score belong in the actions. Rule 1 needs the exact word "dedicatoria", so
// the rope spell with another word is not taken here.
constexpr ReglaLugar loc_1[] = {
    {1, [](const Lugar& c) { return c.es(ac::CONJURO_CUERDA) && c.igual("dedicatoria"); },
     dedicatoria},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("pintura"); },
     [](const Lugar& c) { return c.responde("Sin duda es pintura."); }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("letra"); },
     [](const Lugar& c) { return c.responde("Unas letras pintadas con pintura negra. No tienen nada especial."); }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.contiene("arcada") || c.igual("podrida") || c.igual("madera")); },
     [](const Lugar& c) {
         // This description introduces the letters and the holes that rules 3 and 9 answer for, so
         // a change to the wording should be matched there.
         return c.responde(
             "Es una vieja arcada de madera, carcomida y agujereada por muchos sitios. Pintada en negro y con "
             "unas letras claras y bien grandes, puede leerse 'Wina'.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::BUSCA, ac::EXAMINA) && (c.plural("carcoma") || c.plural("termita")); },
     [](const Lugar& c) { return c.responde("Adviertes una cabeza de carcoma asomándose por un pequeño agujero."); }},
    {6, [](const Lugar& c) { return c.es(ac::COME, ac::COGE) && c.igual("carcoma"); },
     [](const Lugar& c) { return c.responde("Cuando la intentas atrapar se mete en el agujero."); }},
    {7, [](const Lugar& c) { return (c.es(ac::MATA) && c.plural("carcoma")) || (c.es(ac::QUITA) && c.contiene("cabeza")); },
     [](const Lugar& c) { return c.responde("Me niego a cometer un carcomicidio."); }},
    {8, [](const Lugar& c) { return c.es(ac::SUR) || (c.es(ac::ENTRA) && c.contiene("pueblo", "wina")); },
     [](const Lugar& c) {
         // Both texts refuse, and neither branch calls ir_a, so the hero stays at location 1
         // whether Dina is home or not. The flag only picks the reason given.
         c.imprime(flag(fl::DINA) == fl::DINA_EN_CASA
                       ? "No vayas al pueblo. Ahora no te debe importar lo que le haya sucedido a Dina."
                       : "En el pueblo no serías bienvenido. Mejor que te dirijas a otra parte.");
         // After a bare imprime the rule still owes a Fin, which para supplies. Rules that use
         // responde get the text and the Fin from one call.
         return c.para();
     }},
    {9, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("agujero"); },
     [](const Lugar& c) { return c.responde("Simples agujeros, nada especial..."); }},
    {10, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("wina", "pueblo", "sur"); },
     [](const Lugar& c) { return c.responde("El pueblo que te vio nacer queda al sur de aquí."); }},
};

// Both rules here are plain scenery and change nothing. Keys are spelled without accents, as in
// "bifurcacion" here or "estanteria" in loc_5, while the replies keep theirs; a new rule should
// follow the same spelling.
constexpr ReglaLugar loc_2[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("bifurcacion"); },
     [](const Lugar& c) {
         // The directions are fixed text and are not worked out from the map, so moving an exit
         // means editing this reply too.
         return c.responde(
             "En dirección norte se encuentra la casa de Srinik, aquella bruja que fue expulsada de tu pueblo "
             "hace ya algunos años. Al este se vislumbra el bosque y al sur queda tu pueblo natal, Wina.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("bosque"); },
     [](const Lugar& c) { return c.responde("El bosque queda en dirección este. Desde aquí se ve muy lejos."); }},
};

constexpr ReglaLugar loc_3[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("sendero"); },
     [](const Lugar& c) {
         // The bushes, stones and bumps named in this reply are each answered by a rule further
         // down the table.
         return c.responde("Está muy descuidado: matorrales, piedras y muchas irregularidades en el terreno.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.contiene("matorral", "matojo") || c.plural("maleza")); },
     [](const Lugar& c) { return c.responde("Matorrales, matojos, maleza... No ves nada especial en ellos."); }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("irregularidad"); },
     [](const Lugar& c) { return c.responde("Pues eso, irregularidades del terreno."); }},
    // Before any object's description, although the boulder starts here.
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("piedra"); },
     [](const Lugar& c) { return c.responde("Hay muchas y de todas clases y tamaños."); }},
};

// Two kinds of dependence on world state meet in this table. Rules 2 and 7 match whether or not
// Srinik is home and choose their text inside the action. Rules 10 to 13 put the state in the
// condition, so without the bird, or with Srinik away, they do not match at all and the command is
// left unanswered by them. The fragment "pajar" is cut short to cover both "pajaro" and
// "pajarraco".
constexpr ReglaLugar loc_4[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("casa") || c.contiene("exterior")); },
     [](const Lugar& c) {
         return c.responde(
             "Una extraña casa de aspecto exterior algo descuidado, pero que a simple vista parece confortable.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("ventana"); },
     [](const Lugar& c) {
         // With Srinik's loc at 5 the first text is shown; with any other value, even 4, the
         // untidy room is described.
         return c.responde(srinik_en_casa()
                               ? "Está abierta y a través de ella ves un apacible hogar. Srinik está dentro."
                               : "Está abierta y a través de ella ves un apacible hogar, aunque ahora parece "
                                 "algo desordenado.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::CERRA) && c.igual("ventana"); },
     [](const Lugar& c) { return c.responde("Desde aquí no podrás hacerlo."); }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::REGISTRA) && c.contiene("puerta"); },
     [](const Lugar& c) {
         // Rule 8 states the same missing lock for a player who asks about it directly, so the two
         // replies have to agree.
         return c.responde(
             "La examinas con atención y llegas a la conclusión de que debe ser de roble; además no parece "
             "tener ningún tipo de cerradura.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::ABRI) && c.contiene("puerta"); },
     [](const Lugar& c) { return c.responde("¡Pero si ya está abierta!"); }},
    {6, [](const Lugar& c) { return c.es(ac::CERRA) && c.contiene("puerta"); },
     [](const Lugar& c) { return c.responde("¿Quieres dejar la puerta tranquila?"); }},
    {7, [](const Lugar& c) { return c.es(ac::LLAMA) && c.contiene("puerta"); },
     [](const Lugar& c) {
         // Knocking only reports whether she is in. It moves nobody, and rule 14 lets the hero
         // enter in either case.
         return c.responde(srinik_en_casa() ? "Desde dentro escuchas la voz de Srinik: \"¡Adelante!\"."
                                            : "Llamas a la puerta... parece que no hay nadie en casa.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("cerradura"); },
     [](const Lugar& c) { return c.responde("La puerta no tiene ninguna clase de cerradura."); }},
    {9, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("hierb", "vegetal", "suelo"); },
     [](const Lugar& c) { return c.responde("Resulta extraño que no crezcan vegetales por aquí."); }},
    {10, [](const Lugar& c) { return c.es(ac::MATA) && c.contiene("pajar") && pajaro_esperando(); },
     [](const Lugar& c) {
         // fl::PAJARO is left at 0 here, so the bird still counts as waiting and rule 11 can start
         // its scene after a failed throw.
         return c.responde(
             "Le lanzas una piedra al pobre pajarraco, pero en el preciso instante, echa a volar y la evita. "
             "Después, se posa nuevamente en lo alto de la chimenea.");
     }},
    {11, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::DECI) && c.contiene("pajar") && pajaro_esperando(); },
     escena_del_pajaro},
    {12, [](const Lugar& c) { return c.es(ac::ESCUCHA) && srinik_en_casa(); },
     [](const Lugar& c) { return c.responde("Escuchas algo de actividad proveniente del interior de la casa."); }},
    {13, [](const Lugar& c) { return c.es(ac::GRITA) && srinik_en_casa(); },
     [](const Lugar& c) {
         // Srinik appears at the window in the text alone; her loc stays 5, so the other rules
         // still find her at home.
         return c.responde(
             "Srinik se asoma con curiosidad por la ventana y después de emitir un sonoro suspiro de alivio "
             "añade: \"¡Uff, menudo susto que me has dado! ¿Se puede saber qué es lo que te sucede?\"");
     }},
    {14, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(5); }},
};

// The witch's scrolls, the one red scroll among them, and the mouse that
// hides in the backpack once it has been taken.
constexpr ReglaLugar loc_5[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("gato"); },
     [](const Lugar& c) {
         // The neck and the bite mentioned here are followed up by rules 2 and 4, which lets the
         // player trace the cause of death step by step.
         return c.responde(
             "Está muerto, en su cuello distingues una mordedura. Te preguntas cómo habrá muerto el pobre gato.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("cuello"); },
     [](const Lugar& c) {
         return c.responde(
             "La mordedura que le han propinado al pobre gato es pequeña, y se halla envuelta en sangre reseca.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::COME) && c.contiene("gato"); },
     [](const Lugar& c) { return c.responde("¿Comerte al gato? ¡Venga, hombre...!"); }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("mordedura"); },
     [](const Lugar& c) { return c.responde("Una mordedura pequeña, envuelta en sangre seca."); }},
    {5, [](const Lugar& c) { return c.es(ac::COGE, ac::MATA) && c.igual("gato"); },
     [](const Lugar& c) { return c.responde("Deja al gato en paz."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("suelo"); },
     [](const Lugar& c) {
         // The cat can be part of this fixed text because rule 5 refuses to let it be taken.
         return c.responde(
             "El suelo está un poco manchado y, aparte de eso, sólo un gato extendido en el suelo llama tu "
             "atención.");
     }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("techo") || c.igual("luz")); },
     [](const Lugar& c) {
         return c.responde(
             "Al alzar la vista para mirar el techo, la potente luz te deslumbra y te obliga a apartar la mirada.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("mueble") || c.plural("armario")); },
     [](const Lugar& c) {
         // Rules 8, 9 and 10 cover looking, opening and breaking. None of them sets a flag, so the
         // cupboards stay shut however often they are tried, and the remark that no key holds them
         // prepares the magical seal of rule 9.
         return c.responde(
             "Son muy grandes. Cuando los intentas abrir para averiguar qué esconden en su interior te das "
             "cuenta de que están cerrados y no con llave.");
     }},
    {9, [](const Lugar& c) { return c.es(ac::ABRI) && (c.plural("mueble") || c.plural("armario")); },
     [](const Lugar& c) { return c.responde("Están sellados mágicamente."); }},
    {10, [](const Lugar& c) { return c.es(ac::ROMPE) && (c.plural("mueble") || c.plural("armario")); },
     [](const Lugar& c) {
         return c.responde(
             "Cuando tu arma golpea el mueble el estruendo es tal que la luz por unos momentos se desvanece, "
             "cuando ésta reaparece ves que el mueble sigue intacto.");
     }},
    {11, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("estanteria"); },
     [](const Lugar& c) { return c.responde("En las estanterías hay muchos libros y también cantidad de frascos."); }},
    {12, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::COGE) && c.plural("libro"); },
     [](const Lugar& c) {
         // The shelf books are scenery: neither verb here touches ob::LIBRO, the object the bird's
         // scene asks about.
         return c.responde(
             "Los libros de la estantería son todos bastante antiguos. Abres muchos de ellos pero al no "
             "entender nada los dejas en su sitio.");
     }},
    {13, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("frasco"); },
     [](const Lugar& c) {
         return c.responde(
             "Al leer las etiquetas que llevan pegadas conoces su contenido: hígados de rana, pelos de dragón, "
             "cacas de pulga, carne de orco salada...");
     }},
    {14, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("frasco"); },
     [](const Lugar& c) { return c.responde("Los frascos parecen pegados a las estanterías."); }},
    {15, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("mesa"); },
     [](const Lugar& c) {
         // Looking at the table only points to the scrolls. The red one is brought into play by
         // examining the scrolls themselves, in rule 17.
         return c.responde(
             "Es una gigantesca mesa de estudio de más de metro y medio de altura. Sobre ella descubres "
             "muchísimos pergaminos antiguos.");
     }},
    {16, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("pergamino rojo") && codigo(ob::PERGAMINO) == EN_ESCENARIO; },
     [](const Lugar& c) { return c.responde("Debe ser un pergamino mágico."); }},
    // The red scroll taken from the table is examined as anywhere else.
    {17,
     [](const Lugar& c) {
         // The code of the scroll tracks its progress: FUERA_DE_JUEGO until it is found,
         // EN_ESCENARIO while it lies on the table, and another value once it is carried.
         const u8 rojo = codigo(ob::PERGAMINO);
         // With the scroll in the backpack, "examina pergamino rojo" makes the bracket true and
         // the rule steps aside, while "examina pergaminos" has no "rojo" and still gets the
         // table's scrolls. Before the discovery, naming the red one also matches, so it can be
         // found that way. Once it lies on the table, the exact phrase belongs to rule 16, which
         // therefore has to stay ahead of this one.
         return c.es(ac::EXAMINA) && c.contiene("pergamino") &&
                !(c.contiene("rojo") && rojo != FUERA_DE_JUEGO && rojo != EN_ESCENARIO);
     },
     [](const Lugar& c) {
         // Only the first successful search goes past this test. The action reads the code again
         // because the lambda cannot share the local variable of its condition.
         if (codigo(ob::PERGAMINO) != FUERA_DE_JUEGO)
             return c.responde("Están todos muy deteriorados y son extremadamente frágiles.");
         puntuar(ev::PERGAMINO_HALLADO);
         // Leaving FUERA_DE_JUEGO closes the branch that scores, so searching again does not
         // repeat the points, and it opens rules 16 and 19, which both require EN_ESCENARIO.
         codigo(ob::PERGAMINO) = EN_ESCENARIO;
         return c.responde(
             "Están todos muy deteriorados y son extremadamente frágiles. Al rebuscar entre ellos descubres uno "
             "rojo que te llama la atención.");
     }},
    {18, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("pergamino"); },
     [](const Lugar& c) {
         // This refusal stands before rule 19, so its test must not accept "pergamino rojo"; if it
         // did, the red scroll could not be picked up from the table.
         return c.responde(
             "Los pergaminos que hay sobre la mesa sólo tienen escritos garabatos y cosas raras que no "
             "entiendes. No creo que te sirvieran de ayuda en esta aventura.");
     }},
    {19, [](const Lugar& c) { return c.es(ac::COGE) && c.igual("pergamino rojo") && codigo(ob::PERGAMINO) == EN_ESCENARIO; },
     [](const Lugar& c) {
         // Reached only after rule 17 has put the scroll on the table. The full sequence is:
         // examine the scrolls, which scores the find, then take the red one, which scores again
         // and moves it to the backpack.
         poner_mochila(ob::PERGAMINO);
         puntuar(ev::PERGAMINO_COGIDO);
         // The mouse is tied to taking the scroll, not to finding it: rule 17 leaves this flag
         // alone. The reply below is what tells the player about it, so the flag and the text
         // belong together.
         flag(fl::RATON) = 1;
         return c.responde(
             "Coges el pergamino rojo y al meter tu mano en la mochila, para guardarlo, descubres que hay un "
             "ratón dentro.");
     }},
    {20, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(4); }},
};

// Listening has no condition here, unlike at location 4, where Srinik must be home for it to be
// answered. The fragment "hierb" lets grass words reach the moss replies.
constexpr ReglaLugar loc_53[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("casa"); },
     [](const Lugar& c) { return c.responde("La casa de Srinik queda un poco más al este."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("hierb", "musgo"); },
     [](const Lugar& c) { return c.responde("El musgo no tiene nada de especial."); }},
    {3, [](const Lugar& c) { return c.es(ac::COME) && (c.plural("musgo") || c.contiene("hierb")); },
     [](const Lugar& c) {
         // Eating the moss has no effect beyond this text: nothing is used up and no flag or score
         // changes.
         return c.responde(
             "El musgo tiene un marcado sabor a clorofila, pero aparte de eso parece estar bueno.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::ESCUCHA); },
     [](const Lugar& c) { return c.responde("Percibes la proximidad de las aguas del Mer."); }},
};

// The rope spell cast at the gate with the word "dedicatoria".
constexpr std::string_view DEDICATORIA =
    "Pronuncias las palabras mágicas y, en lugar de la cuerda que esperabas, unas letras de fuego se "
    "encienden en lo alto del cielo, sobre la vieja arcada: \"Para todos los que alguna vez se perdieron "
    "en un bosque de palabras y encontraron la salida escribiendo. Y para ti, que juegas: gracias por "
    "haber llegado hasta aquí.\" Poco a poco las letras se deshacen entre las nubes, y el cielo de Wina "
    "vuelve a ser el de siempre.";

// The talking bird on Srinik's chimney: Srinik has sent it to take the
// hero to her, with or without Flarix's book.
constexpr std::string_view PAJARO_PREGUNTA =
    "El pajarraco baja de la chimenea de un par de saltos torpes y se posa en el suelo, frente a ti. Te "
    "mira de arriba abajo, primero con un ojo y después con el otro, y de su pico sale una voz chillona, "
    "pero perfectamente humana:\n"
    "[PÁJARO] Oye, tú, ¿no serás por casualidad un tal Talvino?\n"
    "¿Qué responderás a su primera pregunta (S/N)?\n";
// Used when the first question is answered with no. The bird flies off for good, which agrees with
// the flag set at the start of the scene.
constexpr std::string_view PAJARO_NO_ES_TALVINO =
    "[TÚ]     Nunca había oído hablar de ese tal Talvino.\n"
    "[PÁJARO] ¿No? ¡Pues yo me voy! Estoy harto de esperar - al decir esto empieza a batir sus alas y se "
    "aleja volando.";
// The closing question about the book is not put to the player. The hero's answer is chosen from
// what he carries.
constexpr std::string_view PAJARO_MENSAJE =
    "[TÚ]     Sí, soy yo. Pero... ¿cómo sabes mi nombre?\n"
    "[PÁJARO] ¡Por fin! Llevo días esperándote encima de esa chimenea, y no sabes lo que sopla el viento "
    "ahí arriba. Me envía Srinik: tuvo que marcharse a toda prisa y me pidió que te llevara con ella en "
    "cuanto volvieras. Pero antes dime una cosa: ¿has traído el libro de Flarix?";
// This text and the next one both end by inviting the hero along, so the same second prompt can
// follow either.
constexpr std::string_view PAJARO_CON_LIBRO =
    "[TÚ]     Sí, costó un poco encontrarlo, pero lo conseguí.\n"
    "[PÁJARO] Estupendo. ¡Buen trabajo! Ahora debemos partir. Si quieres venir, acompáñame, Talvino.";
constexpr std::string_view PAJARO_SIN_LIBRO =
    "[TÚ]     No, me ha resultado imposible dar con él. Lo siento.\n"
    "[PÁJARO] Vaya, entonces has FRACASADO en tu misión. De todas formas te puedo llevar con ella, "
    "¿quieres acompañarme?";
// The story leaves the map behind here, so this text only fits directly before the game ends.
constexpr std::string_view PAJARO_FINAL =
    "El pájaro alza el vuelo y tú lo sigues a la carrera, campo a través, hasta lo más profundo del "
    "bosque, por sendas que nunca habías visto. Al caer la noche llegáis a una cabaña "
    "escondida entre las raíces de un árbol gigantesco, y en la puerta te espera Srinik con una sonrisa. "
    "Esa misma noche te conviertes en su aprendiz, y pronto descubres que la magia es mucho más difícil, "
    "y mucho más peligrosa, de lo que contaban los viajeros en la posada. Pero esa es otra historia.";
constexpr std::string_view PAJARO_NO_SE_FIA =
    "[TÚ]      No, no me fío.\n"
    "[PÁJARO] ¡Pues yo tengo prisa! ¡Adiós!";

// No flag or score is touched, so the spell can be repeated at the gate with the same result.
Fin dedicatoria(const Lugar& c) { return c.responde(DEDICATORIA); }

// Two yes/no questions lead to three outcomes: denying the name, refusing to go, or following the
// bird. The first two return through para and play goes on; only the third scores and ends the
// game.
Fin escena_del_pajaro(const Lugar& c) {
    // Set before the first question so that every way out leaves the bird gone. From here
    // pajaro_esperando() is false, and rules 10 and 11 of loc_4 no longer match, even if the
    // player answers no.
    flag(fl::PAJARO) = 1;
    c.imprime(PAJARO_PREGUNTA);
    // The question is already the last line of PAJARO_PREGUNTA, so si_no() follows without another
    // prompt.
    if (!si_no()) {
        c.imprime(PAJARO_NO_ES_TALVINO);
        return c.para();
    }
    c.imprime(PAJARO_MENSAJE);
    // Having the book changes only the dialogue. Without it the hero can still go along and earns
    // the same points below.
    c.imprime(lleva(ob::LIBRO) ? PAJARO_CON_LIBRO : PAJARO_SIN_LIBRO);
    // Printed on its own because it serves both versions of the previous reply.
    c.imprime("¿Irás con él (S/N)?");
    if (!si_no()) {
        c.imprime(PAJARO_NO_SE_FIA);
        return c.para();
    }
    c.imprime("[TÚ]     De acuerdo. ¡Vamos allá!\n");
    c.imprime(PAJARO_FINAL);
    // The points must be added before final_juego, since nothing placed after that call is meant
    // to run.
    puntuar(ev::PAJARO);
    // No return follows although the function yields a Fin, so it depends on this call not coming
    // back.
    final_juego(false);
}

}  // namespace

// Turns a location number into its table. The arrays differ in length, from 2 rules in loc_2 to 20
// in loc_5, and each is converted to a Cadena on return; being constexpr at namespace scope, they
// last for the whole run. A number without a case, such as 6, gives an empty chain, so a new table
// has no effect until it is listed here.
Cadena reglas_wina(int loc) {
    switch (loc) {
    case 1: return loc_1;
    case 2: return loc_2;
    case 3: return loc_3;
    case 4: return loc_4;
    case 5: return loc_5;
    case 53: return loc_53;
    default: return {};
    }
}

}  // namespace tlv
