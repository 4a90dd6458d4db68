// The signpost, the path to Nritis, the village's entrance, Flarix's house
// inside and out, and the rotten house.
#include <string_view>

#include "characters/hero.hpp"
#include "locations/regions.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// The long texts and scenes, further down.
Fin mirar_la_fachada(const Lugar& c);
// Declared ahead because the constant tables below refer to these functions before their bodies
// appear.
Fin escuchar_la_concha(const Lugar& c);
Fin caer_en_la_fosa(const Lugar& c);

// The object code for "inside Flarix's house", place 34. Shelves and floor are not told apart: the
// vase on its shelf and the keys that roll across the floor carry the same code.
constexpr u8 EN_CASA_DE_FLARIX = EN_LOCALIDAD + 34;

// Words to match are spelt without accents, as in "tablon", but keep their ñ, as in "señal", while
// the replies use full Spanish spelling. A single letter such as "n" is compared with igual, since
// contiene accepts pieces of words and would find it in a great many of them.
constexpr ReglaLugar loc_29[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("brazo") || c.plural("forma")); },
     [](const Lugar& c) { return c.responde("Son formas recortadas en un tablón de madera que recuerdan brazos."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.contiene("banda") || c.igual("sangre")); },
     [](const Lugar& c) { return c.responde("Es una banda roja, te preguntas si será sangre... ¿humana?"); }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("señal"); },
     [](const Lugar& c) {
         return c.responde(
             "Una señal con indicadores en forma de brazos, que muestra las tres posibles direcciones que desde "
             "este punto puedes seguir. Al oeste queda Nritis y al sur Jattan. El brazo que apunta en dirección "
             "norte sólo tiene pintada una banda roja.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("tablon"); },
     [](const Lugar& c) { return c.responde("Un tablón de madera que no tiene nada de particular."); }},
    {5, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("madera", "brazo", "tablon"); },
     [](const Lugar& c) { return c.responde("Créeme, no necesitas eso para nada."); }},
    {6, [](const Lugar& c) { return c.es(ac::HUELE); },
     [](const Lugar& c) { return c.responde("Sólo se percibe un leve olor a chamuscado."); }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.contiene("norte") || c.igual("n")); },
     [](const Lugar& c) {
         // The view depends on the flag that the ambush at place 54 changes. Any state past "not
         // seen" shows the burnt cart, even while the looters lie dead or buried; before it, the
         // reply only hints at trouble.
         if (flag(fl::SAQUEADORES) != fl::SAQUEADORES_NO_VISTOS)
             return c.responde("Al norte alcanzas a ver el carro quemado. No ves a nadie.");
         return c.responde("En esa dirección todo parece estar tranquilo... quizá incluso demasiado.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.contiene("oeste") || c.igual("o")); },
     [](const Lugar& c) { return c.responde("En dirección oeste empieza un pequeño camino."); }},
};

// These rules only reply; they read no flag and change nothing, so their answers are the same
// throughout the game.
constexpr ReglaLugar loc_30[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("arbol"); },
     [](const Lugar& c) {
         return c.responde("Hay de varias clases, pero todos ellos son muy grandes a causa de su ya avanzada edad.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::ESCUCHA); },
     [](const Lugar& c) { return c.responde("A tus oídos llega el suave y relajante sonido del correr del agua."); }},
};

// Entering the houses is answered with a text and the hero stays where he is: there is no place
// behind them to go to.
constexpr ReglaLugar loc_32[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("casa"); },
     [](const Lugar& c) { return c.responde("Se encuentran en un estado de conservación pésimo."); }},
    {2, [](const Lugar& c) { return c.es(ac::ENTRA) && c.plural("casa"); },
     [](const Lugar& c) {
         return c.responde(
             "Entras en las casas que aún no se han venido abajo, pero no encuentras a nadie, ni nada de interés.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::LLAMA) && c.plural("casa"); },
     [](const Lugar& c) { return c.responde("No parece haber nadie por aquí."); }},
};

// No command opens the door from outside by force, key or knocking; the only way through is rule
// 8. Rule 5 stands ahead of rule 6 so that an attempt with a key gets its own answer rather than
// the one about the missing lock.
constexpr ReglaLugar loc_33[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("fachada"); }, mirar_la_fachada},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) {
         return c.responde("Está cerrada y al fijarte bien adviertes que ni tan siquiera lleva cerrojo.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("ventana"); },
     [](const Lugar& c) {
         return c.responde("No ves nada a través de ella, ya que dentro las cortinas están echadas.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::REGISTRA) && c.plural("puerta"); },
     [](const Lugar& c) {
         return c.responde(
             "Palpas la totalidad de la superficie de la puerta, pero no logras descubrir en ella nada extraño.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::ABRI) && c.contiene("llave"); },
     [](const Lugar& c) { return c.responde("En la puerta no hay cerrojo donde introducir una llave."); }},
    {6, [](const Lugar& c) { return c.es(ac::ABRI) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde("¿Cómo vas a abrir la puerta si no tiene cerradura?"); }},
    {7, [](const Lugar& c) { return c.es(ac::LLAMA) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde("Desde el otro lado de la puerta nadie contesta."); }},
    {8, [](const Lugar& c) { return c.es(ac::ENTRA); },
     [](const Lugar& c) {
         // The house knows who wears the witch's ring.
         if (codigo(ob::ANILLO) == FUERA_DE_JUEGO) return c.responde("La puerta está cerrada.");
         // Reached when the ring has any code other than FUERA_DE_JUEGO. The test asks whether the
         // ring has come into play, not whether the hero has it with him at this moment.
         c.imprime(
             "Al realizar un paso con decisión hacia la puerta cerrada, esta se abre con una suavidad impensable "
             "y se cierra, después de que hayas entrado, con la misma facilidad de antes.\n");
         // Going in is freer than coming out: rule 24 of place 34 keeps the door shut while he
         // carries certain things of the house.
         return c.ir_a(34);
     }},
    {9, [](const Lugar& c) { return c.es(ac::ROMPE) && c.contiene("puerta"); },
     [](const Lugar& c) {
         return c.responde(
             "Intentas propinar un buen golpe a la puerta, pero ésta se abre totalmente, en el momento justo, "
             "evitando de esta manera un impacto seguro. Cuando haces un ademán para entrar, la puerta se vuelve a "
             "cerrar de nuevo.");
     }},
    {10, [](const Lugar& c) { return c.es(ac::ROMPE) && c.contiene("ventana"); },
     [](const Lugar& c) {
         return c.responde(
             "La ventana que intentabas golpear se abre justo a tiempo para evitar el impacto. Después se vuelve "
             "a cerrar de nuevo.");
     }},
};

// The archmage's things never leave his house.
bool lleva_cosas_de_flarix() {
    // These are the same four objects that searching the furniture brings into play. The keys, the
    // staff and the cork are not tested, so the hero can leave with them; an object added to the
    // shelves has to be added here too if it must stay.
    return lleva(ob::JARRON) || lleva(ob::FRASCO_FLARIX) || lleva(ob::CONCHA) || lleva(ob::ESTATUA);
}

// Progress in the house is kept mostly in object codes, where FUERA_DE_JUEGO means "not found
// yet". Searching the furniture brings out the vase, the flask, the shell and the statue; the vase
// then yields the keys, and the shell sets the flag without which the staff cannot be taken.
constexpr ReglaLugar loc_34[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("mueble"); },
     [](const Lugar& c) {
         // The vase answers for all four objects, since they come into play together. After the
         // first search its code is never the initial one here, so later searches only describe
         // the shelves.
         if (codigo(ob::JARRON) != FUERA_DE_JUEGO)
             return c.responde(
                 "El interior de los muebles está totalmente desordenado. En las repisas sólo ves objetos de "
                 "decoración y recuerdos.");
         // This must run just once. Repeating it would pull back to the house anything the hero
         // had already taken, even out of his hands.
         for (int o : {ob::JARRON, ob::FRASCO_FLARIX, ob::CONCHA, ob::ESTATUA}) codigo(o) = EN_CASA_DE_FLARIX;
         return c.responde(
             "El interior de los muebles está totalmente desordenado. En las repisas sólo encuentras objetos de "
             "decoración y recuerdos: un jarrón, un frasco vacío, una gran concha de molusco y una pequeña "
             "estatua.");
     }},
    {2,
     [](const Lugar& c) {
         // Examining or looking for the vase counts only if its inside is mentioned, while
         // searching it is enough by itself. Once the keys have been found, by this rule or the
         // next, the condition is false and the vase has nothing more to give.
         return c.nombra(ob::JARRON) &&
                ((c.es(ac::EXAMINA, ac::BUSCA) && c.contiene("interior", "dentro")) || c.es(ac::REGISTRA)) &&
                codigo(ob::LLAVES_JARRON) == FUERA_DE_JUEGO;
     },
     [](const Lugar& c) {
         // The vase must be in hand; the keys then go straight to the backpack, without lying in
         // the room first.
         if (lleva(ob::JARRON)) {
             poner_mochila(ob::LLAVES_JARRON);
             puntuar(ev::LLAVES_JARRON);
             return c.responde("En el interior del jarrón encuentras dos pequeñas llaves. Las coges y te las guardas.");
         }
         // The vase is known but still in the house, so the hero is told to take it. If it has not
         // been discovered yet its code is different, and the rule stays silent rather than reveal
         // it.
         if (codigo(ob::JARRON) == EN_CASA_DE_FLARIX)
             return c.responde("No puedes hacer eso sin antes coger el jarrón.");
         return Fin::sigue;
     }},
    // The vase must be at hand to be thrown, carried or on the floor
    // where it fell: one still unseen in the furniture is not.
    {3, [](const Lugar& c) { return c.es(ac::ROMPE) && c.nombra_a_mano(ob::JARRON); },
     [](const Lugar& c) {
         // Keys already in play mean the vase is empty, whichever way they came out, so throwing
         // it again has no effect.
         if (codigo(ob::LLAVES_JARRON) != FUERA_DE_JUEGO)
             return c.responde("Tiras el jarrón varias veces al suelo, pero no se rompe.");
         // Here the keys end up on the floor and the hero still has to pick them up, unlike in
         // rule 2, where he gets them at once.
         codigo(ob::LLAVES_JARRON) = EN_CASA_DE_FLARIX;
         // The same event as in rule 2. The two ways of finding the keys exclude each other,
         // because each needs them to be still out of play.
         puntuar(ev::LLAVES_JARRON);
         return c.responde(
             "Lanzas el jarrón con fuerza al suelo, pero no logras romperlo. Sin embargo, unas llaves ocultas en "
             "su interior ruedan por el suelo.");
     }},
    {4,
     [](const Lugar& c) {
         // The reply speaks of the shell's message, so it is given only after that has been heard
         // and while the keys are still hidden. It offers no clue about the vase.
         return c.es(ac::BUSCA) && c.contiene("llaves") && flag(fl::CONCHA) == 1 &&
                codigo(ob::LLAVES_JARRON) == FUERA_DE_JUEGO;
     },
     [](const Lugar& c) {
         return c.responde(
             "Buscas las llaves de las que habla la concha, pero no las ves por ningún lado. Deben de estar "
             "escondidas en un lugar tan evidente, que se te escapa dónde pueden hallarse.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.nombra(ob::FRASCO_FLARIX) && codigo(ob::FRASCO_FLARIX) != FUERA_DE_JUEGO; },
     [](const Lugar& c) {
         // There is no flag for the opened flask: the cork does that job. It comes into play when
         // the flask is opened, so any code but FUERA_DE_JUEGO means open.
         if (codigo(ob::TAPON) != FUERA_DE_JUEGO)
             return c.responde("El frasco contenía una pequeña muestra de aire de Nasadri. Ahora está abierto.");
         return c.responde("Está cerrado con un tapón y tiene pegada una etiqueta.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::CERRA) && c.nombra(ob::FRASCO_FLARIX); },
     [](const Lugar& c) {
         // The cork is tried before the general "con" test, because a command such as closing the
         // flask with the cork contains both. If the cork is named but out of reach, the next line
         // answers instead.
         if (c.contiene("tapon") && accesible(ob::TAPON))
             return c.responde("Imposible. El tapón parece que no quiere entrar.");
         if (c.contiene("con")) return c.responde("No podrás cerrar el frasco con eso.");
         return c.responde("¿Y con qué lo vas a cerrar?");
     }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("etiqueta") && codigo(ob::FRASCO_FLARIX) != FUERA_DE_JUEGO; },
     [](const Lugar& c) {
         // The event is reported on each reading; this rule keeps no mark of its own that the
         // label has been read.
         puntuar(ev::ETIQUETA);
         return c.responde("En la etiqueta de la botella puedes leer 'Aire de Nasadri'.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.nombra(ob::TAPON) && codigo(ob::TAPON) != FUERA_DE_JUEGO; },
     [](const Lugar& c) { return c.responde("Es un tapón de corcho."); }},
    {9, [](const Lugar& c) { return c.es(ac::ABRI) && c.nombra(ob::FRASCO_FLARIX) && codigo(ob::FRASCO_FLARIX) != FUERA_DE_JUEGO; },
     [](const Lugar& c) {
         // Being in the house is not enough, the flask must be carried. This comes before the test
         // for an open flask, so a flask left on the shelf gets this answer in either state.
         if (!lleva(ob::FRASCO_FLARIX)) return c.responde("No puedes hacerlo, sin antes tener el frasco en tu mano.");
         if (codigo(ob::TAPON) != FUERA_DE_JUEGO) return c.responde("Ya está abierto.");
         c.responde(
             "Lo abres (quitando el tapón, que se te cae al suelo). Al hacerlo, del frasco surge una dulce "
             "fragancia, la más bella que jamás hubieras percibido.");
         // The fragrance restores the hero by 4. The check on the cork above keeps it to the first
         // opening, as the next line brings the cork into play.
         recupera(4);
         // Besides leaving the cork on the floor to be picked up, this is what marks the flask as
         // open for rule 5 and for the next attempt to open it.
         codigo(ob::TAPON) = EN_CASA_DE_FLARIX;
         puntuar(ev::FRASCO_ABIERTO);
         return Fin::sigue;
     }},
    {10, [](const Lugar& c) { return c.es(ac::ESCUCHA) && c.nombra(ob::CONCHA) && codigo(ob::CONCHA) != FUERA_DE_JUEGO; },
     escuchar_la_concha},
    {11, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("estanteria"); },
     [](const Lugar& c) { return c.responde("En las estanterías sólo hay libros y más libros."); }},
    {12, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("cortina"); },
     [](const Lugar& c) { return c.responde("Unas delicadísimas cortinas de hilo fino."); }},
    {13, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("cortina"); },
     [](const Lugar& c) { return c.responde("Deja las cortinas quietas."); }},
    {14, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("libro"); },
     [](const Lugar& c) {
         return c.responde(
             "Abres algunos de ellos, la mayoría están en blanco aunque parecen haber sido usados mucho, y los "
             "demás están escritos en una lengua extraña para ti.");
     }},
    {15, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("libro"); },
     [](const Lugar& c) {
         return c.responde(
             "Son tan pesados y voluminosos que uno solo de ellos no te dejaría más espacio libre en tu mochila, y "
             "además el peso te agotaría muchísimo, así que optas por dejarlos en el mismo lugar donde los habías "
             "cogido.");
     }},
    {16, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("mesa"); },
     [](const Lugar& c) {
         return c.responde(
             "Las dos mesas que hay en la casa se encuentran muy limpias, ni una sola mota de polvo se asoma en su "
             "superficie. Ves apoyados cuarenta o cincuenta palos en una de las mesas.");
     }},
    {17, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("palo") || c.plural("vara")); },
     [](const Lugar& c) {
         return c.responde(
             "Cada palo tiene más de medio metro de longitud, y salta a la vista que no corresponden a una misma "
             "clase de árbol.");
     }},
    {18, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("palo", "vara"); },
     [](const Lugar& c) {
         // Which of the sticks is the staff, only the shell tells.
         if (flag(fl::CONCHA) == 0)
             return c.responde("No tienes espacio suficiente para guardar un palitroque de tales dimensiones.");
         // Heard message and staff already in play: there is no second one to take. Before the
         // message the earlier test gives an excuse about lack of space, so the hero is not told
         // that one of the sticks matters.
         if (codigo(ob::VARA) != FUERA_DE_JUEGO)
             return c.responde(
                 "Ya has conseguido la auténtica vara de Flarix. Seguramente las demás no serán más que simples "
                 "palitroques.");
         // From here on the staff's code is no longer FUERA_DE_JUEGO, so repeating the command
         // gets the previous reply and does not award the points again.
         poner_mochila(ob::VARA);
         puntuar(ev::VARA);
         return c.responde(
             "Coges la vara más fea y retorcida de entre el montón, tal como te indicaban las palabras de Flarix de "
             "la concha. ¡Acabas de conseguir la vara mágica del archimago Flarix!");
     }},
    {19,
     [](const Lugar& c) {
         // The name has two words and both change in the plural, so the full plural form is
         // compared separately.
         return c.es(ac::EXAMINA) && (c.plural("objeto extraño") || c.igual("objetos extraños"));
     },
     [](const Lugar& c) {
         puntuar(ev::INSTRUMENTO);
         return c.responde(
             "El objeto que más te llama la atención es un instrumento compuesto de una vara cuadrangular "
             "graduada por una de sus caras, a lo largo de la cual puede recorrer una reglita colocada "
             "transversalmente.");
     }},
    {20, [](const Lugar& c) { return c.es(ac::COGE) && (c.contiene("extraño") || c.igual("radiometro")); },
     [](const Lugar& c) { return c.responde("No le ves ninguna utilidad a ese objeto."); }},
    {21, [](const Lugar& c) { return c.es(ac::COGE, ac::QUITA) && c.contiene("esmeralda"); },
     [](const Lugar& c) { return c.responde("Es imposible arrancar la esmeralda de la estatuilla."); }},
    {22, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) {
         return c.responde("Es una puerta normal exceptuando que no posee ningún tipo de cerradura.");
     }},
    {23, [](const Lugar& c) { return c.es(ac::ABRI) && c.contiene("puerta"); },
     [](const Lugar& c) { return c.responde("Es imposible."); }},
    {24, [](const Lugar& c) { return c.es(ac::SALI); },
     [](const Lugar& c) {
         // The door refuses without saying why. The hero has to leave behind the vase, the flask,
         // the shell and the statue, whichever of them he carries, and then try again; one is
         // enough to keep him in.
         if (lleva_cosas_de_flarix()) return c.responde("La puerta no se abre.");
         c.imprime("La puerta se abre permitiéndote salir...\n");
         return c.ir_a(33);
     }},
};

// The replies invite the hero to go in, with a broken door and open windows, but rule 3 turns that
// into a fatal step. The darkness mentioned for the inside is the only warning.
constexpr ReglaLugar loc_35[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) {
         return c.responde(
             "Aunque se halla desencajada y bastante rota puedes abrirte paso a través de ella, si así lo deseas.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("ventana"); },
     [](const Lugar& c) {
         return c.responde("Todas las ventanas están abiertas. El interior de la vivienda está oscuro.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::ENTRA); }, caer_en_la_fosa},
};

// ---------------------------------------------------------------------------
// The long texts and scenes.

Fin mirar_la_fachada(const Lugar& c) {
    // A plain description with no state behind it; it is the long answer to examining the front in
    // rule 1 of place 33.
    return c.responde(
        "La fachada está hecha de una sola pieza, sin una junta ni una grieta, de un material liso y frío como "
        "el cristal, distinto de cualquier piedra que hayas visto nunca. Según la mires, sus colores cambian y "
        "recorren uno tras otro todos los del arcoíris.");
}

// Flarix's voice in the shell, for whoever the house has let in.
constexpr std::string_view MENSAJE_DE_LA_CONCHA =
    "Acercas la concha al oído y, en lugar del rumor del mar, oyes una voz de anciano, grave y serena, que "
    "parece llegar desde muy lejos:\n"
    "\"Seas quien seas, escúchame bien. Mi nombre es Flarix, y cuando estas palabras lleguen a tus oídos yo "
    "ya no estaré en este mundo. Esta casa no abre su puerta a cualquiera: si te ha dejado entrar es porque "
    "en tu corazón no hay maldad y porque en ti duerme el don de la magia, aunque quizá tú aún no lo sepas. "
    "Por eso quiero que tengas algo mío. Sobre la mesa hay un montón de palos; el más feo y retorcido de "
    "todos es mi vara mágica. No te dejes engañar por su aspecto: los demás no son más que "
    "leña. Tómala, es mi regalo, y con el tiempo aprenderás a despertar su poder.\n"
    "Tengo que pedirte, además, un favor. Mi libro de conjuros, donde guardé todo lo que aprendí en mi larga "
    "vida, no debe perderse. Está escondido en la guarida del ogro alado, al norte de aquí: en la sala del "
    "tesoro hay una caja plateada, y dentro de ella está el libro. La caja sólo se abre con unas llaves que "
    "dejé escondidas en algún lugar de esta casa. Encuéntralas, recupera mi libro y ponlo en buenas manos. "
    "Confío en ti, no me defraudes.\"\n"
    "La voz calla unos instantes y, después, el mensaje vuelve a empezar desde el principio: \"Seas quien "
    "seas, escúchame bien...\"";

// Action of rule 10 in the house. It is the hinge of the visit, because the flag it sets lets the
// staff be told apart from the other sticks and allows the reply about the hidden keys.
Fin escuchar_la_concha(const Lugar& c) {
    // A shell with the code of the house is still on its shelf or lying on the floor, and must be
    // taken first. The rule has already ruled out a shell that has not been found.
    if (codigo(ob::CONCHA) == EN_CASA_DE_FLARIX)
        return c.responde("Si quieres hacer eso, mejor que cojas la concha primero.");
    // Set only when the message is really heard, after the refusal above; otherwise the hero could
    // take the staff without knowing which stick it is. Hearing it again leaves the flag at 1.
    flag(fl::CONCHA) = 1;
    puntuar(ev::CONCHA);
    // The message goes out as one reply, which is why its length is checked at compile time
    // further down. The size is counted in bytes, and in UTF-8 an accented letter takes two, so
    // the text may hold fewer characters than the limit suggests.
    return c.responde(MENSAJE_DE_LA_CONCHA);
}

// Going into the rotten house ends the game whatever the hero carries or has done, since its rule
// asks for nothing but the verb.
Fin caer_en_la_fosa(const Lugar& c) {
    c.imprime(
        "Con una patada haces a un lado la puerta para poder pasar. El interior está en tinieblas y al andar, "
        "los tablones de los que está hecho el suelo crujen brutalmente.");
    // The pause splits the scene, so the player reads about the creaking boards before learning of
    // the fall.
    mas();
    c.imprime(
        "Al dar un paso en falso, los tablones podridos se parten con un gran crujido fatal... el suelo se abre a "
        "tus pies y caes en una fosa, en tan mala postura, que te desnucas y mueres casi instantáneamente.");
    // No value is returned after this call, so the function depends on final_juego not coming
    // back.
    final_juego(true);
}

}  // namespace

// The reply buffer of a turn holds 1500 bytes: the shell's message, the
// longest reply of the game, must fit.
static_assert(MENSAJE_DE_LA_CONCHA.size() < 1500);

// Links each place number of this region to its table. The numbers are not continuous: 31 has no
// table here and takes the default.
Cadena reglas_nritis(int loc) {
    switch (loc) {
    case 29: return loc_29;
    case 30: return loc_30;
    case 32: return loc_32;
    case 33: return loc_33;
    case 34: return loc_34;
    case 35: return loc_35;
    // An empty chain means that this region has no special rules for the place, so a table that is
    // written but not listed above would never be consulted through this function.
    default: return {};
    }
}

}  // namespace tlv
