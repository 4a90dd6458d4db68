// The Old Road south of Jattan and the town: its south end, Fuego del Sur,
// the old market, the inn and the armoury inside and out, the north end and
// the room at the inn.
#include <string_view>

#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "characters/stones.hpp"
#include "characters/stones_turn.hpp"
#include "locations/common.hpp"
#include "locations/regions.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// The long scenes, further down.
Fin segunda_moneda(const Lugar& c);
Fin escena_del_alcalde(const Lugar& c);
Fin consejo_del_mendigo(const Lugar& c);
Fin registrar_al_mendigo(const Lugar& c);
Fin arbol_guerrero(const Lugar& c);
Fin jugada_del_heroe(const Lugar& c);
Fin mirar_las_piedras(const Lugar& c);
Fin dormir(const Lugar& c);
Fin mirar_por_la_ventana(const Lugar& c);
bool en_la_mesa();
void dejar_la_partida();

// fl::MONEDAS_HUELLAS counts the coins found here: 0, 1 or 2. Examining the tracks twice takes it
// from 0 to 2 and gives two coins. Asking to take coins works as the second step, but not as the
// first.
constexpr ReglaLugar loc_21[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("huella") || c.plural("pisada") || c.plural("suelo")); },
     [](const Lugar& c) {
         c.imprime(
             "Todas las huellas son recientes, pues el viento, habitual en esta zona descubierta, las borra "
             "rápidamente.");
         switch (flag(fl::MONEDAS_HUELLAS)) {
         case 0:
             flag(fl::MONEDAS_HUELLAS) = 1;
             inc_monedas(1);
             puntuar(ev::MONEDA_HUELLAS_1);
             return c.responde(
                 "Al examinarlas atentamente descubres, cubierta de polvo, una moneda de oro de curso legal.");
         // Looking again and taking the coin share segunda_moneda, so whichever comes first uses
         // up the second coin for both.
         case 1: return segunda_moneda(c);
         default:
             return c.responde(
                 "A pesar de que buscas entre el polvo alguna moneda u otro objeto perdido, no descubres nada.");
         }
     }},
    {2, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("moneda"); },
     [](const Lugar& c) {
         // Nobody has seen a coin here yet: the turn answers.
         if (flag(fl::MONEDAS_HUELLAS) == 0) return Fin::sigue;
         if (flag(fl::MONEDAS_HUELLAS) == 1) return segunda_moneda(c);
         return c.responde("Aquí ya no hay más monedas.");
     }},
};

constexpr ReglaLugar loc_23[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("letrero"); },
     [](const Lugar& c) { return c.responde("En el letrero puedes leer 'Jattan'."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("edificio") || c.plural("casa")); },
     [](const Lugar& c) {
         return c.responde(
             "La mayoría de los edificios son casas medio derruidas y manchadas por el azote del viento.");
     }},
};

// Rules 8 and 9 work as a pair through fl::ALCALDE: a knock turns ALCALDE_NADA into
// ALCALDE_LLAMADO, and a later move north or east then runs escena_del_alcalde. Another direction
// does not match rule 9 and leaves the flag raised.
constexpr ReglaLugar loc_24[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("casa"); },
     [](const Lugar& c) {
         return c.responde(
             "Son casas de planta baja (un único piso). Todas las puertas y ventanas están cerradas e incluso hay "
             "algunas que tienen tablones clavados en los marcos de éstas.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::ENTRA) && c.plural("casa"); },
     [](const Lugar& c) {
         return c.responde(
             "Imposible. Todas las puertas y ventanas están cerradas e incluso hay algunas que tienen tablones "
             "clavados en los marcos de éstas.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::ROMPE) && (c.plural("casa") || c.plural("puerta") || c.plural("tablon")); },
     [](const Lugar& c) {
         return c.responde("Intenta no ser tan bruto o la gente creerá que eres un simple y vulgar ladrón.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("ventana"); },
     [](const Lugar& c) {
         return c.responde("Las ventanas están cerradas y no puedes ver nada del interior mirando desde fuera.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("puerta"); },
     [](const Lugar& c) { return c.responde("Todas las puertas están cerradas."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("tablon"); },
     [](const Lugar& c) { return c.responde("Simples tablones de madera, firmemente clavados a puertas y ventanas."); }},
    {7, [](const Lugar& c) { return c.es(ac::ABRI) && c.contiene("puerta", "ventana"); },
     [](const Lugar& c) { return c.responde("Lo intentas pero no tienes la llave apropiada."); }},
    {8, [](const Lugar& c) { return c.es(ac::LLAMA) && (c.plural("puerta") || c.plural("casa")); },
     [](const Lugar& c) {
         puntuar(ev::LLAMAR_PUERTAS);
         // Someone has heard; once the mayor has had his answer he does
         // not come out again.
         if (flag(fl::ALCALDE) == fl::ALCALDE_NADA) flag(fl::ALCALDE) = fl::ALCALDE_LLAMADO;
         return c.responde("Llamas a varias puertas intentando que te abran, pero nadie parece abrirte.");
     }},
    {9, [](const Lugar& c) { return c.es(ac::NORTE, ac::ESTE) && flag(fl::ALCALDE) == fl::ALCALDE_LLAMADO; },
     escena_del_alcalde},
};

// Giving a coin needs a living beggar, so with him dead rule 2 fails. The search rule has no such
// test because registrar_al_mendigo answers for both the living and the dead man.
constexpr ReglaLugar loc_25[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("comerc"); },
     [](const Lugar& c) {
         return c.responde(
             "Aquí era donde antes se instalaba el mercadillo de Jattan, donde se podía encontrar casi de todo y "
             "siempre a un buen precio. La gente solía inundar estas calles, pero ahora sólo queda eso... el "
             "recuerdo.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::DA) && c.contiene("moneda") && movil(pj::MENDIGO).pvida != 0; },
     consejo_del_mendigo},
    {3, [](const Lugar& c) { return c.es(ac::REGISTRA) && (c.contiene("cuerpo") || c.igual("cadaver") || c.igual("mendigo")); },
     registrar_al_mendigo},
};

// ENTRA is tested without a noun, so "entra" alone leads into the inn at 74. The exit in loc_74
// returns to 26, and the two numbers have to stay a pair. The armoury works the same way with 27
// and 73.
constexpr ReglaLugar loc_26[] = {
    {1,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA) && (c.igual("posada") || c.igual("edificio") || c.igual("letrero") || c.igual("cartel"));
     },
     [](const Lugar& c) {
         // The spelling is the innkeeper's own.
         return c.responde(
             "Sobre la entrada ves un letrero que dice (textualmente):\n"
             "  'EL MULO COJO'. Ay cerveza casera. Tanvien se alquilan avitaciones.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("falta"); },
     [](const Lugar& c) { return c.responde("Desde luego son faltas de ortografía graves..."); }},
    {3, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(74); }},
};

constexpr ReglaLugar loc_27[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("fachada"); },
     [](const Lugar& c) { return c.responde("Parece recién encalada."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("armeria") || c.igual("edificio")); },
     [](const Lugar& c) { return c.responde("El edificio está conservado impecablemente. Está recién encalado."); }},
    {3, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(73); }},
};

constexpr ReglaLugar loc_28[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("casa") || c.plural("barraca")); },
     [](const Lugar& c) {
         return c.responde(
             "Todas están muy mal construidas y da la sensación de que un viento medianamente fuerte se las "
             "podría llevar.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::ENTRA) && (c.plural("casa") || c.plural("barraca")); },
     [](const Lugar& c) {
         return c.responde(
             "Entras en las que tienen las puertas abiertas (la minoría), pero su interior lo encuentras vacío.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::LLAMA) && (c.plural("casa") || c.plural("barraca") || c.plural("puerta")); },
     [](const Lugar& c) {
         return c.responde("Llamas a varias de ellas, pero cansado de no recibir respuesta lo dejas.");
     }},
    {4,
     [](const Lugar& c) {
         // The seed works here during one fight alone: g.combate must be the first hooded being,
         // the opponent escena_del_alcalde sets against the hero at this place. In peace, or
         // against someone else, the condition fails and the seed is not spent.
         return c.es(ac::USA, ac::ENTIERRA, ac::PLANTA) && c.nombra_a_mano(ob::SEMILLA) &&
                g.combate == pj::ENCAPUCHADO_1;
     },
     arbol_guerrero},
};

// COMPRA is taken with no check on the noun because compra_armeria has its own reply for words
// that match no article. The sign stands ahead of the weapons, so a sentence naming both gets the
// sign.
constexpr ReglaLugar loc_73[] = {
    {1, [](const Lugar& c) { return c.es(ac::LISTA); }, lista_armeria},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("cartel", "letrero", "advertencia", "aviso"); },
     [](const Lugar& c) {
         return c.responde(
             "El cartel está colgado en la pared y dice \"No compramos, sólo vendemos (en efectivo)\".");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("arma", "escudo", "casco", "armadura"); },
     [](const Lugar& c) {
         return c.responde(
             "Todo esto te hace recordar tu pasado: la herrería de tu padre, la fragua, sus certeros y hábiles "
             "golpes con el martillo... ¿Tan lejos queda aquello ya que lo empiezas a recordar con nostalgia?");
     }},
    {4, [](const Lugar& c) { return c.es(ac::COMPRA); }, compra_armeria},
    {5, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(27); }},
};

// The order matters. Rule 4 catches SALI and SUBI while a game with a living Brannok is agreed or
// running, so rules 8 and 9 are reached when there is no such game. Rule 1 asks for more than
// being at the table: the game must be in play, not merely agreed.
constexpr ReglaLugar loc_74[] = {
    {1, [](const Lugar& c) { return c.es(ac::QUITA) && conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO && en_la_mesa(); },
     jugada_del_heroe},
    {2, [](const Lugar& c) { return c.es(ac::LISTA); }, lista_posada},
    {3, [](const Lugar& c) { return c.es(ac::COMPRA); }, compra_posada},
    {4, [](const Lugar& c) { return c.es(ac::SALI, ac::SUBI) && en_la_mesa(); },
     [](const Lugar& c) { return c.responde("Brannok te dice: \"Antes de marcharte acabemos la partida.\""); }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("silla"); },
     [](const Lugar& c) { return c.responde("Sillas viejas de madera, tres o cuatro por mesa."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("mesa"); },
     [](const Lugar& c) {
         // With no game at the table, the reply depends on whether Brannok is alive and in this
         // same place; if not, all the tables are called empty.
         if (!en_la_mesa()) {
             const Movil& brannok = movil(pj::BRANNOK);
             if (brannok.pvida != 0 && brannok.loc == localidad())
                 return c.responde(
                     "Todas las mesas están vacías salvo la de Brannok, lo cual dice bastante de la actual "
                     "decadencia no ya sólo de Jattan sino de todo el reino.");
             return c.responde(
                 "Todas las mesas están vacías, lo cual dice bastante de la actual decadencia no ya sólo de "
                 "Jattan sino de todo el reino.");
         }
         // A game agreed but not begun is drawn with the starting number of stones; the stored
         // count is the one to show once play is running.
         mostrar_piedras(conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA ? PIEDRAS_AL_EMPEZAR : conv(c2::PIEDRAS));
         return c.responde("La superficie de juego está algo desgastada...");
     }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("piedras") && en_la_mesa(); },
     mirar_las_piedras},
    {8, [](const Lugar& c) { return c.es(ac::SALI); },
     [](const Lugar& c) {
         // The jug is tested before the game is dropped and the hero moved, so a refused exit
         // changes nothing.
         if (lleva(ob::JARRA_CERVEZA))
             return c.responde("El posadero te dice: \"¡Ey, tú! Devuélveme la jarra antes de marcharte.\"");
         // Because of rule 4, an open game can reach this point when Brannok is dead. Without this
         // call it would stay marked as agreed or running after the hero has left.
         dejar_la_partida();
         return c.ir_a(26);
     }},
    {9, [](const Lugar& c) { return c.es(ac::SUBI); },
     [](const Lugar& c) {
         // This is the mark that compra_posada writes and dormir clears. After one night the
         // stairs are refused until two more coins are paid, while a hero who comes down without
         // sleeping keeps the room.
         if (movil(pj::POSADERO).pmov != marca::HABITACION_PAGADA)
             return c.responde("Arriba quedan las habitaciones, ¿has pagado la tuya?");
         dejar_la_partida();
         return c.ir_a(75);
     }},
};

// DESCANSA needs no noun, while USA must name the bed. The four words for the bed appear both here
// and in the rule that describes it, so a new word belongs in both.
constexpr ReglaLugar loc_75[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("ventana"); }, mirar_por_la_ventana},
    {2,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA) && (c.igual("camastro") || c.igual("cama") || c.igual("catre") || c.igual("lecho"));
     },
     [](const Lugar& c) {
         return c.responde(
             "Un lecho pobre y que parece haberse hecho servir en multitud de ocasiones, sin embargo parece haber "
             "sido lavado recientemente. Úsalo si quieres dormir.");
     }},
    {3,
     [](const Lugar& c) {
         return c.es(ac::DESCANSA) ||
                (c.es(ac::USA) && (c.igual("camastro") || c.igual("cama") || c.igual("catre") || c.igual("lecho")));
     },
     dormir},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("cuadro"); },
     [](const Lugar& c) {
         return c.responde(
             "Los cuadros representan diferentes momentos de una cacería. Aparecen hombres montados en bellos "
             "caballos, portando lanzas y ballestas.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::COGE) && (c.plural("cuadro") || c.igual("camastro")); },
     [](const Lugar& c) { return c.responde("No seas ladronzuelo..."); }},
    {6, [](const Lugar& c) { return c.es(ac::BAJA); }, [](const Lugar& c) { return c.ir_a(74); }},
};

// ---------------------------------------------------------------------------
// The texts of the scenes.

constexpr std::string_view INVITACION_DEL_ALCALDE =
    "Antes de abandonar este lugar un hombre de cabello gris sale de una de las puertas a las que antes "
    "llamaste y te pide educadamente que entres.\n¿Entrarás (S/N)?";

// The numbers offered at the end are the cases of the switch in escena_del_alcalde: 1 accepts, 2
// puts the matter off, 3 refuses. DISCURSO_DE_VUELTA ends with the same choices, so a change of
// order has to be made in both texts and in the switch.
constexpr std::string_view DISCURSO_DEL_ALCALDE =
    "Entras tras él en una casa humilde pero muy limpia, donde arde un buen fuego en el hogar. El hombre "
    "cierra la puerta, echa el cerrojo y te invita a sentarte a la mesa.\n"
    "[DERAVOR] Perdona que no te abriéramos antes, muchacho, pero en Jattan ya nadie abre a quien llama. "
    "Me llamo Deravor y soy el alcalde de esta ciudad... o de lo poco que queda de ella.\n"
    "[TÚ]      ¿Qué es lo que pasa aquí? Parece que todo el mundo se esconde.\n"
    "[DERAVOR] Y no nos falta razón. Cada noche llegan por el Camino Viejo dos seres encapuchados, siervos "
    "del ogro alado, y entran en la ciudad por la salida norte. Siempre se llevan a alguien, y a quien se les "
    "resiste lo matan allí mismo. Los pocos soldados que nos quedan no se atreven a hacerles frente. Tú, en "
    "cambio, pareces fuerte y valiente: te lo ruego, acaba con esos dos seres. Jattan sabrá recompensarte.\n"
    "¿Qué dirás ahora (1/2/3)?\n"
    "(1) Aceptarás la misión.\n"
    "(2) Dirás que aún no estás preparado para matar a enemigos tan poderosos.\n"
    "(3) Dirás que no quieres arriesgar tu vida.";

// When he has already told his story and asked for help: no apology and no
// introduction this time, the same choice.
constexpr std::string_view DISCURSO_DE_VUELTA =
    "Vuelves a entrar en la casa de Deravor. El alcalde echa el cerrojo y te ofrece asiento junto al "
    "fuego.\n"
    "[DERAVOR] Me alegro de verte otra vez, muchacho. Esos dos seres siguen viniendo cada noche, y en "
    "Jattan nadie más se atreve a plantarles cara. ¿Te sientes ya con fuerzas?\n"
    "¿Qué dirás ahora (1/2/3)?\n"
    "(1) Aceptarás la misión.\n"
    "(2) Dirás que aún no estás preparado para matar a enemigos tan poderosos.\n"
    "(3) Dirás que no quieres arriesgar tu vida.";

constexpr std::string_view ACEPTAS =
    "[TÚ]      De acuerdo, acepto.\n"
    "[DERAVOR] Muy bien, muchacho, seguro que lo conseguirás.";

// The text leaves the hero in ambush at the north exit, so the scene has to follow it with the
// move to 28 and the start of the fight. It closes on the approaching beings because a line about
// the ring may be printed next.
constexpr std::string_view CENA_Y_EMBOSCADA =
    "Deravor, muy animado, te sirve un plato de guiso caliente y una jarra de vino, y mientras comes te "
    "cuenta todo lo que sabe de esos seres: que llegan poco antes de la medianoche, que jamás dicen una "
    "palabra y que bajo sus capuchas brillan unos ojos que no parecen humanos. Al caer la noche, te acompaña "
    "hasta la salida norte de Jattan y regresa a toda prisa a su casa.\n"
    "Te escondes entre las barracas y esperas. Las horas pasan muy despacio... Al fin, a lo lejos, dos "
    "figuras envueltas en capas negras avanzan por el Camino Viejo hacia la ciudad sin hacer el menor ruido.";

constexpr std::string_view NO_ESTAS_PREPARADO =
    "[TÚ]      Lo siento, pero aún no estoy preparado para enfrentarme a enemigos tan poderosos.\n"
    "[DERAVOR] Lo comprendo, muchacho; no es una tarea para tomarla a la ligera. Cuando te sientas con "
    "fuerzas, vuelve a llamar a mi puerta. Aquí estaré... si esos seres no vienen antes a por mí.\n"
    "Deravor te acompaña hasta la puerta y vuelve a echar el cerrojo en cuanto sales a la calle.";

constexpr std::string_view NO_ARRIESGAS_TU_VIDA =
    "[TÚ]      ¿Y por qué iba a arriesgar mi vida por una ciudad de cobardes que no se atreven ni a abrir "
    "sus puertas? Arreglad vosotros solos vuestros problemas.\n"
    "[DERAVOR] ¡Fuera de mi casa! Y no se te ocurra volver a llamar a mi puerta, o haré que los soldados te "
    "echen de Jattan a patadas.\n"
    "El alcalde te empuja hasta la calle y cierra de un portazo.";

// The blade stuck in the trunk and the beings' fall are taken up again by the closing text of
// arbol_guerrero, where the fire melts the steel.
constexpr std::string_view ARBOL_CONTRA_LOS_SERES =
    "Esquivas como puedes una estocada del ser encapuchado, te arrodillas y hundes la semilla en la tierra "
    "blanda del camino. Al instante el suelo empieza a temblar: de la semilla brota un tallo que crece a una "
    "velocidad increíble, se retuerce, se cubre de corteza y echa unas ramas tan gruesas como brazos. En "
    "cuestión de segundos, un árbol guerrero se alza entre tú y tu enemigo.\n"
    "Su compinche sale de entre las sombras y los dos se lanzan contra el árbol. Éste atrapa a uno de ellos "
    "con sus ramas, lo alza por los aires y lo arroja con tal fuerza que cae a tus pies y ya no se mueve. El otro "
    "le lanza un tremendo tajo, pero su espada se queda clavada en el tronco y, antes de que pueda soltarla, "
    "las ramas del árbol caen sobre él una y otra vez.";

// This one is written for Dina still captive. dormir chooses it by fl::DINA, since its last
// question would make no sense once she is free.
constexpr std::string_view PESADILLA =
    "Te cuesta mucho conciliar el sueño y, cuando por fin lo consigues, te asaltan las pesadillas. Ves a Dina "
    "en un lugar oscuro y frío, llamándote a gritos, y por mucho que corres hacia ella nunca logras "
    "alcanzarla. Unas alas enormes tapan el cielo y una risa espantosa lo llena todo. Te despiertas de golpe, "
    "empapado en sudor, cuando ya entra la luz del día por la ventana. ¿Seguirá Dina con vida?";

constexpr std::string_view SUENOS_EXTRANOS =
    "Esta noche tienes unos sueños muy extraños. Un ratón te habla con la voz de Srinik, aunque no consigues "
    "entender lo que dice; después caminas por un sendero que se retuerce sobre sí mismo y no lleva a ninguna "
    "parte, mientras desde la oscuridad unos ojos fríos te vigilan sin que llegues a ver a quién pertenecen. "
    "Te despiertas con la primera luz de la mañana y con la extraña sensación de que alguien te ha estado "
    "observando toda la noche.";

// ---------------------------------------------------------------------------
// The scenes.

Fin segunda_moneda(const Lugar& c) {
    // The function is called with the flag at 1. The value 2 makes both rules of loc_21 answer
    // that nothing is left, so a third coin cannot be found.
    flag(fl::MONEDAS_HUELLAS) = 2;
    inc_monedas(1);
    puntuar(ev::MONEDA_HUELLAS_2);
    return c.responde("Descubres otra moneda de oro recubierta de arena.");
}

// The hero leaves Fuego del Sur after knocking: the mayor comes out.
// Walking on lets the move go on; going in, the hero stays in the street
// whatever he answers, or is taken to the north end to fight.
Fin escena_del_alcalde(const Lugar& c) {
    c.imprime(INVITACION_DEL_ALCALDE);
    if (!si_no()) {
        c.imprime("Le ignoras y sigues tu camino...");
        // The knock is used up: with the flag back at ALCALDE_NADA the next step north or east is
        // an ordinary one, and the mayor comes out again after another knock.
        flag(fl::ALCALDE) = fl::ALCALDE_NADA;
        return Fin::sigue;
    }
    // The first being's pmov doubles as a note that the mayor has told his story. This scene
    // writes it under choice 2, so a hero who merely ignored the invitation still hears the full
    // speech the next time.
    c.imprime(movil(pj::ENCAPUCHADO_1).pmov == marca::ALCALDE_ESCUCHADO ? DISCURSO_DE_VUELTA : DISCURSO_DEL_ALCALDE);
    switch (num(3)) {
    case 1:
        c.imprime(ACEPTAS);
        flag(fl::ALCALDE) = fl::ALCALDE_ACEPTADO;
        c.imprime(CENA_Y_EMBOSCADA);
        if (codigo(ob::ANILLO) == VESTIDO) c.imprime("...Y a medida que se acercan tu anillo va calentándose más.");
        mas();
        // Moving first puts the fight at the north end, where loc_28 holds the seed rule that can
        // end it. The result of ir_a is dropped because the function returns c.para() for all the
        // answers.
        c.ir_a(28);
        ini_combate(pj::ENCAPUCHADO_1);
        break;
    case 2:
        c.imprime(NO_ESTAS_PREPARADO);
        // The matter is put off, not refused: from ALCALDE_NADA another knock can raise the flag
        // again, as the mayor has just promised.
        flag(fl::ALCALDE) = fl::ALCALDE_NADA;
        movil(pj::ENCAPUCHADO_1).pmov = marca::ALCALDE_ESCUCHADO;
        break;
    // The refusal takes 3 and anything else num might return, so there is no way through the
    // switch without an outcome.
    default:
        c.imprime(NO_ARRIESGAS_TU_VIDA);
        // Rule 8 of loc_24 raises the flag from ALCALDE_NADA and from no other value, so after a
        // refusal, as after an acceptance, knocking does not bring the mayor out again.
        flag(fl::ALCALDE) = fl::ALCALDE_RECHAZADO;
        break;
    }
    return c.para();
}

// The advice depends on the moment, so paying again later can bring a different one. The flask is
// tested first: until it is in play the warning about the forest is given, even if the mayor has
// already been called. After that, any flag value but ALCALDE_NADA, a mere knock included, gets
// the line about the hero's own skills.
Fin consejo_del_mendigo(const Lugar& c) {
    // An empty purse is turned away before any dialogue. The coin is taken further down without
    // another test, so this line guarantees there is one to take.
    if (g.jugador[J::monedas] == 0) return c.responde("No tienes ninguna moneda.");
    c.imprime(
        "Le das una moneda al pobre hombre.\n"
        "[TÚ]      Cójala, buen hombre.\n"
        "[MENDIGO] Gracias. Te daré un consejo a cambio de la moneda que me has dado.\n"
        "[TÚ]      ¿Qué consejo es aquel del que me hablas?");
    dec_monedas(1);
    // What he advises follows the hero's road: the forest first, then
    // the mayor.
    if (codigo(ob::FRASCO_LATHS) == FUERA_DE_JUEGO)
        c.imprime("[MENDIGO] No provoques a las gentes del bosque, pues adoran al Ogro alado que vive al norte.");
    else if (flag(fl::ALCALDE) != fl::ALCALDE_NADA)
        c.imprime("[MENDIGO] Confía en tus habilidades.");
    else
        c.imprime("[MENDIGO] Ponte en contacto con el alcalde de este lugar, es una buena persona.");
    puntuar(ev::CONSEJO_MENDIGO);
    return c.para();
}

Fin registrar_al_mendigo(const Lugar& c) {
    Movil& mendigo = movil(pj::MENDIGO);
    if (mendigo.pvida != 0) return c.responde("El mendigo te dice: \"¡Hey, qué haces!\" - y te suelta una patada.");
    // A pmov of 0 stands for a body not yet searched. The mark is written along with the payment,
    // so a first search gives one coin and a second gives none.
    if (mendigo.pmov == 0) {
        inc_monedas(1);
        mendigo.pmov = marca::MENDIGO_REGISTRADO;
        return c.responde("Entre sus ropas encuentras una moneda de oro.");
    }
    return c.responde("Registras el cadáver del mendigo, pero no encuentras nada.");
}

// The warrior seed planted in the middle of the fight at the north end.
Fin arbol_guerrero(const Lugar& c) {
    // The tree settles the fight in a single turn, without blows: the scene is told, the seed gets
    // its new state, the beings are dealt with and the fight is closed. Both fates of the seed
    // share the ending printed after the branch.
    c.imprime(ARBOL_CONTRA_LOS_SERES);
    puntuar(ev::ARBOL_JATTAN);
    const bool vive_el_jefe = movil(pj::JEFE_SAQUEADOR).pvida != 0;
    if (vive_el_jefe) {
        // The seed is wanted again on the north road.
        c.imprime(
            "Adviertes cómo algo pequeño sale despedido con gran fuerza del interior del cuerpo del árbol. Sigues "
            "con la mirada cómo se dirige al noreste, hasta que poco después, en las alturas, lo pierdes de "
            "vista.");
        // An object lying in a place is coded as EN_LOCALIDAD plus the place number, so this
        // leaves the seed at place 58.
        codigo(ob::SEMILLA) = EN_LOCALIDAD + 58;
        mas();
    } else {
        // DESAPARECIDO is not the same as FUERA_DE_JUEGO here: the listening rule of loc_9 reads
        // the latter as a seed that has not appeared yet and would start answering again.
        codigo(ob::SEMILLA) = DESAPARECIDO;
    }
    c.imprime(
        "Poco después el árbol se desploma y empieza a arder en intensas llamas rojo-violetas que incluso funden "
        "el acero clavado en su cuerpo. Al extinguirse el fuego, nada queda ya ni del árbol, ni de la espada. Los "
        "seres yacen muertos en el suelo.");
    movil(pj::ENCAPUCHADO_1).loc = 0;
    // Whichever way the seed went, the town is rid of both beings.
    movil(pj::ENCAPUCHADO_2).pmov = marca::RESCATE_POR_EL_ARBOL;
    // The mayor and the townsfolk come, as after the second being's death.
    mensaje_muerte(pj::ENCAPUCHADO_2);
    // Closes the fight. If g.combate kept the first being, the hero would still count as fighting
    // an enemy who has just been removed.
    g.combate = 0;
    return Fin::sigue;
}

// ---------------------------------------------------------------------------
// The stones game at the table.

// A game agreed or running, with Brannok alive to play it.
bool en_la_mesa() {
    // The game state alone is not enough. A game can stay marked after Brannok has fallen, and
    // without the life test rule 4 of loc_74 would hold the hero at a dead man's table.
    const u8 p = conv(c2::USTORTANOS);
    return (p == c2::PARTIDA_EN_MESA || p == c2::PARTIDA_EN_JUEGO) && movil(pj::BRANNOK).pvida != 0;
}

// The hero can only walk away from a game whose other player has fallen.
void dejar_la_partida() {
    const u8 p = conv(c2::USTORTANOS);
    // Other states are left alone, so a game the hero has won keeps its PARTIDA_GANA_HEROE.
    if (p == c2::PARTIDA_EN_MESA || p == c2::PARTIDA_EN_JUEGO) conv(c2::USTORTANOS) = c2::PARTIDA_NINGUNA;
}

// How many stones the hero asks for: the first number the words hold.
int piedras_pedidas(const Lugar& c) {
    // The tests run from 1 to 4, so the lowest number wins whatever the word order: "tres o dos"
    // gives 2.
    if (c.contiene("1", "una")) return 1;
    if (c.contiene("2", "dos")) return 2;
    if (c.contiene("3", "tres")) return 3;
    if (c.contiene("4", "cuatro")) return 4;
    // "retira una piedra" arrives as "piedra": the number went with the
    // article.
    if (c.igual("piedra")) return 1;
    // 0 means that no number was recognised. jugada_del_heroe turns it away, which leaves 1 to 4
    // for the rest of that function.
    return 0;
}

// The tests come in this order: a usable number, the hero's turn, enough stones. Nothing is
// written until all of them pass, so a refused move does not cost the hero his turn.
Fin jugada_del_heroe(const Lugar& c) {
    const int k = piedras_pedidas(c);
    if (k == 0) return c.responde("Sólo puedes retirar de una a cuatro piedras.");
    if (conv(c2::TURNO) == c2::TURNO_BRANNOK)
        return c.responde("No es tu turno. Espera a que Brannok haga su movimiento.");
    // This keeps the unsigned count from wrapping: with 3 on the table, asking for 4 is refused
    // here instead of storing 255.
    if (conv(c2::PIEDRAS) < k) return c.responde("No hay tantas piedras.");
    conv(c2::PIEDRAS) = static_cast<u8>(conv(c2::PIEDRAS) - k);
    const int quedan = conv(c2::PIEDRAS);
    // With 7 on the table and 3 asked for, 4 remain: the new board is shown and the turn goes to
    // Brannok. With 3 on the table and 3 asked for, none remain and the hero goes on to the win
    // below.
    if (quedan > 0) {
        c.imprime(k == 1 ? std::string("Retiras una piedra.") : formato("Retiras %d piedras.", k));
        mostrar_tablero(quedan);
        pasar_turno_a_brannok();
        return c.para();
    }
    // Indexed by the number of stones just taken. The empty first entry is a filler that lines the
    // texts up with k, which is between 1 and 4 here.
    static constexpr std::string_view ultimas[] = {
        "",
        "Retiras la última piedra.",
        "Retiras las últimas dos piedras.",
        "Retiras las tres últimas piedras.",
        "Retiras las últimas cuatro piedras.",
    };
    c.imprime(ultimas[k]);
    // This state is not one en_la_mesa accepts, so Brannok stops holding the hero back when he
    // asks to leave or go upstairs.
    conv(c2::USTORTANOS) = c2::PARTIDA_GANA_HEROE;
    puntuar(ev::USTORTANOS);
    return c.responde(
        "Brannok te dice: \"Vaya, parece que me has ganado. Te felicito, hacía tiempo que nadie me ganaba.\"");
}

Fin mirar_las_piedras(const Lugar& c) {
    mostrar_piedras(conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA ? PIEDRAS_AL_EMPEZAR : conv(c2::PIEDRAS));
    // Half of the time the reply gives no hint of the turn. Otherwise it tells whose move it is:
    // Brannok waits on the hero's turn and smiles in any other case.
    if (numero_aleatorio(2) == 1) return c.responde("Brannok te mira.");
    return c.responde(conv(c2::TURNO) == c2::TURNO_HEROE ? "Brannok espera tu movimiento." : "Brannok te sonríe.");
}

// ---------------------------------------------------------------------------
// The room.

Fin mirar_por_la_ventana(const Lugar& c) {
    puntuar(ev::VENTANA_HABITACION);
    return c.responde(
        "Te asomas a la ventana. Desde aquí se ve buena parte de la calle Fuego del Sur, con sus casas bajas "
        "cerradas a cal y canto. No pasa nadie. De pronto, en una de las casas, alguien aparta una cortina y "
        "asoma la cabeza, mira a ambos lados, y la cortina vuelve a cerrarse.");
}

Fin dormir(const Lugar& c) {
    Movil& posadero = movil(pj::POSADERO);
    // The hero can still be upstairs after the paid night is spent, so the payment is tested here
    // as well as on the stairs.
    if (posadero.pmov != marca::HABITACION_PAGADA)
        return c.responde(
            "Ya has agotado el día de alquiler. Si quieres dormir más será mejor que bajes y hables con el "
            "posadero.");
    // One night in two is dreamless. The rest depend on fl::DINA: the nightmare while she is
    // captive, the strange dreams with any other value.
    if (numero_aleatorio(2) == 1)
        c.responde(
            "Duermes durante toda la noche sin que nada perturbe tu sueño. Por la mañana te despiertas con los "
            "rayos de Sol dándote en plena cara.");
    else
        c.responde(flag(fl::DINA) == fl::DINA_CAUTIVA ? PESADILLA : SUENOS_EXTRANOS);
    // This is twice the amount Höltz's meal passes to recupera, and it applies to good and bad
    // nights alike.
    recupera(4);
    posadero.pmov = 0;  // the night paid for is spent
    return Fin::sigue;
}

}  // namespace

// Does for the town what reglas_bosque does for the forest. The indoor places 73, 74 and 75 sit
// with the streets because they are entered from 27, 26 and 74. A number with no case, such as 22,
// gets an empty chain.
Cadena reglas_jattan(int loc) {
    switch (loc) {
    case 21: return loc_21;
    case 23: return loc_23;
    case 24: return loc_24;
    case 25: return loc_25;
    case 26: return loc_26;
    case 27: return loc_27;
    case 28: return loc_28;
    case 73: return loc_73;
    case 74: return loc_74;
    case 75: return loc_75;
    default: return {};
    }
}

}  // namespace tlv
