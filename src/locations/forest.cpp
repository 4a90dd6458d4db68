// The crossing of the Red Plain, the road to the forest, Höltz's house, the
// forest with its clearing and the warrior tree's corner, the statue, the
// dense forest and the skulls, the tribe's village, the rock figure and the
// forest's north edge.
#include "characters/hero.hpp"
#include "locations/regions.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// The long texts and Höltz's invitation are written below the chains.
Fin tierra_roja(const Lugar& c);
Fin llamar_a_holtz(const Lugar& c);
Fin mirar_el_claro(const Lugar& c);
Fin tatuajes_del_jefe(const Lugar& c);

// Both rules about the thieves in loc_18 use this test, so searching and examining accept the same
// words for the bodies.
bool cuerpos_de_ladrones(const Lugar& c) { return c.plural("cuerpo") || c.plural("ladron"); }

// A row holds a number, a condition and the handler that answers when the condition holds. The
// lambdas capture nothing: they work from c and from the global state reached through flag, codigo
// and movil.
constexpr ReglaLugar loc_6[] = {
    {1, [](const Lugar& c) { return c.es(ac::HUELE) || (c.es(ac::EXAMINA) && c.contiene("olor", "ambiente", "aire")); },
     [](const Lugar& c) { return c.responde("Olfateas el húmedo aire, pero no aprecias ningún olor extraño."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("tierra", "terreno", "suelo"); },
     tierra_roja},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("huella"); },
     [](const Lugar& c) { return c.responde("Aquí no hay ninguna huella."); }},
};

constexpr ReglaLugar loc_7[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("casa"); },
     [](const Lugar& c) { return c.responde("La casita queda al este."); }},
};

// As far as these rules go the door stays shut: opening, forcing and entering are refused, and
// ENTRA is tested without a noun, so "entra" alone is enough. Knocking is the one action here that
// can change any state, through llamar_a_holtz.
constexpr ReglaLugar loc_8[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("casa"); },
     [](const Lugar& c) {
         return c.responde(
             "Es una pequeña casa de madera muy bonita. Tiene chimenea, que ahora mismo está echando humo.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("chimenea"); },
     [](const Lugar& c) {
         return c.responde(
             "La chimenea está echando humo. En esta región lo más normal es que las casas tengan chimenea "
             "para soportar los fríos inviernos.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde("Es de madera."); }},
    {4, [](const Lugar& c) { return c.es(ac::ABRI) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde("Está cerrada. No tienes llave para abrirla."); }},
    {5, [](const Lugar& c) { return c.es(ac::ROMPE) && c.igual("puerta"); },
     [](const Lugar& c) {
         return c.responde("Deberías ser más delicado. Podrías intentar llamar a la puerta a ver si hay alguien.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.responde("La puerta está cerrada."); }},
    {7, [](const Lugar& c) { return c.es(ac::LLAMA) && (c.igual("puerta") || c.igual("casa")); }, llamar_a_holtz},
};

// The clearing lies to the west, so "o" and "oeste" lead to mirar_el_claro just as "claro" does.
// Listening is answered while the seed is FUERA_DE_JUEGO; once it has come into play the second
// condition fails and this chain has no reply to ESCUCHA.
constexpr ReglaLugar loc_9[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("arbol"); },
     [](const Lugar& c) { return c.responde("Sus grandes y pobladas ramas apenas dejan traspasar la luz del Sol."); }},
    {2, [](const Lugar& c) { return c.es(ac::ESCUCHA) && codigo(ob::SEMILLA) == FUERA_DE_JUEGO; },
     [](const Lugar& c) {
         // The handler keeps no mark of its own, so the event is handed to puntuar at each
         // listening that gets this reply.
         puntuar(ev::PASOS_AL_ESTE);
         return c.responde(
             "Captas ligeros sonidos provenientes del este, como el ruido de pesados pasos amortiguados por la "
             "tupida hierba.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("claro") || c.igual("oeste") || c.igual("o")); },
     mirar_el_claro},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("e") || c.igual("este")); },
     [](const Lugar& c) {
         return c.responde("La vegetación es demasiado espesa en dirección este como para ver algo desde aquí.");
     }},
};

// The axe's codigo drives this chain. Rules 2 and 3 ask for EN_ESCENARIO, so the axe can be
// neither examined nor taken here until the trunks have been looked at; taking it then moves it to
// the pack. Rule 3 stands ahead of the refusal to carry trunks, so a sentence naming both takes
// the axe.
constexpr ReglaLugar loc_10[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("tronco"); },
     [](const Lugar& c) {
         // Two states get past this test: the axe not found yet, and the axe seen but left in the
         // wood. In any other, such as carried or DESAPARECIDO, the trunks are plain trunks, which
         // keeps a later look from putting the axe back in them.
         if (codigo(ob::HACHA) != FUERA_DE_JUEGO && codigo(ob::HACHA) != EN_ESCENARIO)
             return c.responde("Son troncos de árboles recién talados.");
         codigo(ob::HACHA) = EN_ESCENARIO;
         puntuar(ev::HACHA_HALLADA);
         return c.responde("Los troncos están a medio partir. En uno de ellos hay clavada un hacha.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.nombra(ob::HACHA) && codigo(ob::HACHA) == EN_ESCENARIO; },
     [](const Lugar& c) { return c.responde("Es una gran hacha de leñador."); }},
    {3, [](const Lugar& c) { return c.es(ac::COGE) && c.nombra(ob::HACHA) && codigo(ob::HACHA) == EN_ESCENARIO; },
     [](const Lugar& c) {
         poner_mochila(ob::HACHA);
         return c.responde("Pensando que podría serte útil en tu aventura, la coges.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("hoguera"); },
     [](const Lugar& c) { return c.responde("Restos de hogueras que no son nada recientes."); }},
    {5, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("tronco"); },
     [](const Lugar& c) {
         return c.responde("Los troncos que hay aquí son muy pesados, ni tan siquiera conseguirías arrastrarlos.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("suelo"); },
     [](const Lugar& c) {
         return c.responde(
             "En el suelo hay varios troncos bastante gordotes y a medio partir, y algún que otro resto de "
             "grandes hogueras ahora apagadas.");
     }},
};

// Rule 1 tests the noun alone, so a sentence about the branches does not reach rule 2, whatever
// its action. The stains and the blood are answered when the branches are not named.
constexpr ReglaLugar loc_11[] = {
    // The branches answer only these two actions; any other ends the chain
    // with nothing said.
    {1, [](const Lugar& c) { return c.plural("rama"); },
     [](const Lugar& c) {
         if (c.es(ac::EXAMINA)) return c.responde("Están totalmente destrozadas y algunas presentan manchas negras.");
         if (c.es(ac::COGE)) return c.responde("No son necesarias para el éxito de tu misión.");
         return Fin::sigue;
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("mancha") || c.contiene("sangre")); },
     [](const Lugar& c) { return c.responde("Es sangre de árbol guerrero."); }},
};

constexpr ReglaLugar loc_12[] = {
    // The first step north past the statue draws an arrow from the
    // undergrowth; the next one passes.
    {1, [](const Lugar& c) { return c.es(ac::NORTE) && codigo(ob::FLECHA) == FUERA_DE_JUEGO; },
     [](const Lugar& c) {
         c.imprime(
             "Al dirigir tus pasos más allá de la estatua, una flecha surge de entre la espesura y se clava "
             "justo donde ibas a colocar el pie.");
         // Placing the arrow here also records that the shot has been fired: the rule asks for
         // FUERA_DE_JUEGO, so it fails on the next NORTE. No separate flag holds this, and sending
         // the arrow back to FUERA_DE_JUEGO would make the shot happen again.
         codigo(ob::FLECHA) = aqui_mismo();
         // This result stops the step north; with Fin::sigue the hero would walk past the statue
         // on the very turn of the shot.
         return c.para();
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("estatua"); },
     [](const Lugar& c) {
         return c.responde(
             "Tiene una altura de unos tres metros y su forma te recuerda a la del ogro alado que te arrebató a "
             "Dina hace ya algunos meses.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("ojo"); },
     [](const Lugar& c) {
         return c.responde(
             "Tienen el mismo color que el resto de la estatua, son de un negro tan intenso y puro como el de la "
             "hulla.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::ROMPE) && c.igual("estatua"); },
     [](const Lugar& c) {
         return c.responde(
             "Recoges una piedra que ves a tus pies y se la lanzas, dando de lleno en la cabeza, que queda igual "
             "a pesar del fuerte impacto.");
     }},
};

// These are fixed answers: the rules read no flag, object or character, and climbing a tree leaves
// the hero where he was.
constexpr ReglaLugar loc_13[] = {
    {1, [](const Lugar& c) {
         return c.es(ac::EXAMINA) && (c.igual("vegetacion") || c.igual("sotabosque") || c.plural("matorral"));
     },
     [](const Lugar& c) {
         return c.responde(
             "Matorrales y sotabosque, que a lo largo de los siglos han ido recuperando el terreno que en su día "
             "les fuera arrebatado. Además aquí crecen árboles apelotonados unos con otros, y apenas llega la luz "
             "del sol.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("arbol"); },
     [](const Lugar& c) {
         return c.responde(
             "En esta parte del bosque los árboles crecen muy juntos, apelotonándose unos sobre otros buscando "
             "desesperadamente la luz solar.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::SUBI) && c.plural("arbol"); },
     [](const Lugar& c) {
         return c.responde("Te subes a un árbol y contemplas el panorama... sólo ves árboles en todas direcciones.");
     }},
};

// The skulls hang from the branches by ropes; looking at them shows the
// rope that can be taken.
constexpr ReglaLugar loc_14[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("esqueleto"); },
     [](const Lugar& c) { return c.responde("No tienen nada de particular. Simplemente esqueletos humanos."); }},
    {2, [](const Lugar& c) { return c.es(ac::REGISTRA) && c.plural("esqueleto"); },
     [](const Lugar& c) { return c.responde("No consigues hallar nada interesante."); }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("craneo"); },
     [](const Lugar& c) {
         // The rope enters the scenery from FUERA_DE_JUEGO and from no other state. Without the
         // test, looking at the skulls again would pull a rope already taken out of the pack and
         // back onto the branches, to be taken and scored once more.
         if (codigo(ob::CUERDA) == FUERA_DE_JUEGO) codigo(ob::CUERDA) = EN_ESCENARIO;
         return c.responde(
             "Todos los cráneos que ves cuelgan de las ramas mediante cuerdas que enlazan las cuencas de los "
             "ojos con un orificio situado en la parte superior del cráneo.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("humo", "columna"); },
     [](const Lugar& c) { return c.responde("Las columnas de humo se originan un poco al norte de donde estás."); }},
    {5, [](const Lugar& c) { return c.es(ac::COGE) && (c.plural("esqueleto") || c.plural("craneo")); },
     [](const Lugar& c) { return c.responde("Llevar eso te resultaría muy incómodo y pesado."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.nombra(ob::CUERDA) && codigo(ob::CUERDA) == EN_ESCENARIO; },
     [](const Lugar& c) { return c.responde("A simple vista, las cuerdas parecen resistentes."); }},
    {7, [](const Lugar& c) { return c.es(ac::COGE) && c.nombra(ob::CUERDA) && codigo(ob::CUERDA) == EN_ESCENARIO; },
     [](const Lugar& c) {
         // The condition of rule 7 needs EN_ESCENARIO, so this chain does not give the rope before
         // the skulls have been examined. Once the rope is in the pack the rule stops matching,
         // and the score below is not reached a second time.
         poner_mochila(ob::CUERDA);
         puntuar(ev::CUERDA);
         return c.responde(
             "Adivinando que una cuerda puede resultarte útil, subes a un árbol y coges la más larga que "
             "encuentras.");
     }},
};

// The tattoos can be examined while the chief himself stands in place 15, the number under which
// reglas_bosque hands out this chain. If he is elsewhere the condition fails and no rule here
// answers.
constexpr ReglaLugar loc_15[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("poblado") || c.plural("habitante")); },
     [](const Lugar& c) {
         return c.responde(
             "A los pobladores les disgusta tu presencia. Será mejor que te largues de aquí cuanto antes.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("tatuaje") && movil(pj::JEFE_TRIBU).loc == 15; },
     tatuajes_del_jefe},
};

// The axe in these rules is part of the rock figure. They compare the word and do not consult
// ob::HACHA, so a hero who carries the woodcutter's axe gets the answer about the stone one here.
constexpr ReglaLugar loc_17[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("roca"); },
     [](const Lugar& c) {
         return c.responde("Aunque las observas atentamente, no aciertas a reconocer el tipo al que pertenecen.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("hacha"); },
     [](const Lugar& c) { return c.responde("Es de roca y tendrá aproximadamente una longitud de dos metros."); }},
    {3, [](const Lugar& c) { return c.es(ac::COGE, ac::QUITA) && c.contiene("hacha"); },
     [](const Lugar& c) {
         return c.responde(
             "Aparte de que el hacha es de pura roca, está firmemente adosada al bloque con forma de ogro.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("ser") || c.igual("ser alado")); },
     [](const Lugar& c) { return c.responde("Sin duda es un gran ogro alado."); }},
    {5, [](const Lugar& c) {
         return c.es(ac::COGE) && (c.plural("roca") || c.igual("ser") || c.igual("ser alado") || c.igual("ogro"));
     },
     [](const Lugar& c) {
         return c.responde("Es imposible, no tienes tanta fuerza como para levantar centenares de kilos.");
     }},
};

// The two thieves' bodies, once they lie here: searched once for their
// coins.
constexpr ReglaLugar loc_18[] = {
    {1, [](const Lugar& c) { return c.es(ac::REGISTRA) && cuerpos_de_ladrones(c); },
     [](const Lugar& c) {
         // The flag moves one way in this handler, from LADRONES_MUERTOS to LADRONES_REGISTRADOS.
         // The first state pays the coins and the second has a reply without them.
         if (flag(fl::LADRONES) == fl::LADRONES_MUERTOS) {
             // The sum has to agree with the 7 written in the reply.
             inc_monedas(7);
             // Changing the flag in the same turn as the payment is what stops a second search
             // from paying: two searches give 7 coins, not 14.
             flag(fl::LADRONES) = fl::LADRONES_REGISTRADOS;
             return c.responde("Registras los dos cuerpos y encuentras 7 monedas de oro.");
         }
         if (flag(fl::LADRONES) == fl::LADRONES_REGISTRADOS)
             return c.responde("Rebuscas entre sus bolsillos y enseres personales sin encontrar nada de valor.");
         // The rule matched on the words alone. With any other flag value there is nothing to
         // search, so it returns without a reply of its own.
         return Fin::sigue;
     }},
    // Searched or not, the bodies are still there.
    {2, [](const Lugar& c) {
         return c.es(ac::EXAMINA) && cuerpos_de_ladrones(c) &&
                (flag(fl::LADRONES) == fl::LADRONES_MUERTOS || flag(fl::LADRONES) == fl::LADRONES_REGISTRADOS);
     },
     [](const Lugar& c) {
         return c.responde("Uno de los ladrones muertos es muy alto y calvo; el otro tiene barba y es más bajito.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("cielo"); },
     [](const Lugar& c) { return c.responde("Ninguna nube surca el cielo azul."); }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("bosque"); },
     [](const Lugar& c) { return c.responde("El bosque queda al sur."); }},
};

constexpr std::string_view TIERRA_ROJA =
    "Es una tierra seca y rojiza, tan dura que apenas cede bajo la punta de tu bota. Al removerla casi te "
    "parece que huele a hierro, y prefieres no pensar en lo que pueda seguir enterrado bajo tus pies.";

// Höltz's door: the invitation to a meal, while the pine nuts are not yet
// in play.
constexpr std::string_view INVITACION_HOLTZ =
    "Llamas a la puerta y al poco rato te abre una mujer de mejillas sonrosadas y sonrisa amable. Detrás "
    "de ella asoma un hombretón de anchas espaldas: Höltz, el leñador.\n"
    "La mujer te dice: \"Buenas tardes, forastero. Me llamo Linua, y éste es mi marido. Justo íbamos a "
    "sentarnos a la mesa, y donde comen dos comen tres. ¿Por qué no te quedas a comer con nosotros?\"\n"
    "¿Aceptas? (S/N)";
// The text promises a bag of pine nuts in the pack, which llamar_a_holtz then delivers with
// poner_mochila. The two must be kept in step.
constexpr std::string_view COMIDA_HOLTZ =
    "Entras en la casa y te sientas con ellos a la mesa, junto al fuego. Linua sirve un estofado que "
    "huele a gloria, un queso curado y, de postre, un pastel hecho con unos piñones gigantes que sólo se "
    "encuentran en lo más hondo del bosque. Comes hasta hartarte mientras Höltz te cuenta historias de "
    "leñadores, de inviernos terribles y de las extrañas gentes que viven entre la espesura. Cuando por "
    "fin te despides, Linua te mete en la mochila una bolsita llena de piñones \"para el camino\". Al "
    "salir, el sol ya se está poniendo tras la Roja Llanura.";
constexpr std::string_view RECHAZO_HOLTZ =
    "Decides no arriesgarte a comer alimentos extraños y no aceptas su invitación. Se quedan muy tristes y "
    "se despiden de ti. Sales al exterior y cierras la puerta.";

constexpr std::string_view TATUAJES_JEFE =
    "Los tatuajes cubren casi todo el cuerpo del jefe. Sobre el pecho lleva dibujado un gran sol dorado, "
    "cuyos rayos se extienden hasta los hombros, y a lo largo de sus brazos y sus piernas serpentean finas "
    "líneas azules que imitan el curso de los ríos, como si fueran las venas de la misma tierra.";

Fin tierra_roja(const Lugar& c) { return c.responde(TIERRA_ROJA); }
Fin tatuajes_del_jefe(const Lugar& c) { return c.responde(TATUAJES_JEFE); }

// The pine nuts serve as the record that the meal has been eaten. While they are FUERA_DE_JUEGO
// and Höltz has life left, the hero is invited; afterwards a knock finds nobody at home. A refusal
// changes no state, so the next knock brings the same invitation.
Fin llamar_a_holtz(const Lugar& c) {
    // Only Höltz himself asks the hero in.
    if (codigo(ob::PINONES) != FUERA_DE_JUEGO || movil(pj::HOLTZ).pvida == 0)
        return c.responde("Parece que no hay nadie en casa...");
    c.imprime(INVITACION_HOLTZ);
    if (si_no()) {
        c.imprime(COMIDA_HOLTZ);
        recupera(2);
        puntuar(ev::COMIDA_HOLTZ);
        // This closes the invitation for as long as the nuts stay in play. Without it each knock
        // would offer another meal, with its recovery and its score.
        poner_mochila(ob::PINONES);
    } else {
        c.imprime(RECHAZO_HOLTZ);
    }
    return c.para();
}

// What can be seen of the clearing from the forest to its east.
Fin mirar_el_claro(const Lugar& c) {
    // The event is passed before any place is compared, so it reaches puntuar whichever of the
    // replies follows.
    puntuar(ev::CERVATILLO_EN_CLARO);
    // Höltz is tested before the fawn, so with both at place 10 the man is the one reported. He is
    // named when the axe is DESAPARECIDO; in any other state of the axe he is just a man too far
    // off to make out.
    if (movil(pj::HOLTZ).loc == 10)
        return c.responde(codigo(ob::HACHA) == DESAPARECIDO
                              ? "En el claro se encuentra Höltz, el leñador."
                              : "En el claro hay un hombre, pero no puedes distinguir muy bien lo que está "
                                "haciendo.");
    if (movil(pj::CERVATILLO).loc == 10)
        return c.responde("Puedes ver un cervatillo paciendo tranquilamente en el claro.");
    return c.responde("El claro parece estar totalmente despejado.");
}

}  // namespace

// Finds the chain of a place by its number. The tables carry the same number as their case, so a
// new place needs both a table and a case. They have static storage and outlive the call.
Cadena reglas_bosque(int loc) {
    switch (loc) {
    case 6: return loc_6;
    case 7: return loc_7;
    case 8: return loc_8;
    case 9: return loc_9;
    case 10: return loc_10;
    case 11: return loc_11;
    case 12: return loc_12;
    case 13: return loc_13;
    case 14: return loc_14;
    case 15: return loc_15;
    case 17: return loc_17;
    case 18: return loc_18;
    // A number without a case, such as 16, gets an empty chain, so no rule of this region answers
    // there.
    default: return {};
    }
}

}  // namespace tlv
