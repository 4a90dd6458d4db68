// The grottoes under the granary, the lake, the hole and the landings on
// the river.
#include "characters/hero.hpp"
#include "locations/regions.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// ---------------------------------------------------------------------------
// The long texts of these places.

constexpr std::string_view MUERTE_GRUTAS[] = {
    "Dejando atrás el frasco de Laths, prosigues tu camino por estas oscuras grutas...\n",
    "La oscuridad es total. Avanzas a tientas, con las manos pegadas a la roca húmeda de las paredes, "
    "tanteando el suelo a cada paso y sin saber muy bien hacia dónde te diriges.",
    "De pronto, tus dedos rozan algo blando y frío que no es roca. Se mueve bajo tu mano y se aparta con un "
    "chasquido viscoso. Te quedas inmóvil, con el corazón en la garganta.",
    "Algo se cierra de golpe sobre tu tobillo. Oyes el crujido de tus propios huesos y caes de bruces sobre "
    "la roca; un dolor atroz te sube por la pierna y tu grito retumba por toda la gruta: te han arrancado el "
    "pie de un tirón.",
    "Intentas arrastrarte, pero un extraño entumecimiento se apodera de tus miembros y ya no puedes moverte. "
    "En la negrura oyes acercarse muchos cuerpos pequeños, y enseguida sientes sus dientes hundiéndose en tu "
    "carne. Gritas y gritas, pero nadie puede oírte.",
    "Ya no sientes dolor, sólo un frío que lo invade todo. Lo último que notas es cómo una de esas criaturas "
    "tira de tu cabeza y se la lleva a rastras hacia lo más hondo de la gruta.",
    "Instantes después tus gritos dejan de resonar y todo vuelve a quedar en silencio.",
};

// Three pages, read by index in subir_a_la_barca: the first two go through texto_y_pausa and the
// last through llegada, which may add Dina's line. The score is given between the first and second
// pages, so a page added or moved here means changing that function too.
constexpr std::string_view VIAJE_BARCA[] = {
    "Empujas la barca hasta el agua y saltas a bordo. En cuanto se separa de la orilla, la corriente del Mer "
    "se apodera de ella y te arrastra río abajo. Al poco, las paredes de roca se cierran sobre el cauce y el "
    "río se adentra bajo tierra: durante un buen rato navegas en la más completa oscuridad, oyendo tan sólo "
    "el rugido del agua contra la piedra. Por suerte, el tapón aguanta.",
    "Por fin, la barca vuelve a salir a la luz del día. Al rato, pasas bajo un viejo puente, y el suave vaivén "
    "de la corriente y el cansancio acumulado acaban por cerrarte los ojos. Te quedas profundamente dormido "
    "en el fondo de la barca.",
    "Te despierta un fuerte golpe: la barca ha encallado en el barro de un viejo atracadero, en la orilla "
    "este del río. Apenas has saltado a tierra cuando la madera podrida cruje y se parte en dos, y los restos "
    "de la barca se hunden lentamente en las aguas del Mer.",
};

// Same layout as the boat's pages: index 2 must stay the arrival, because viaje_en_tronco hands it
// to llegada together with Dina's line for the trunk.
constexpr std::string_view VIAJE_TRONCO[] = {
    "Echas el tronco al agua y te tumbas encima, abrazándote a él con todas tus fuerzas. La corriente te "
    "arrastra río abajo, y pronto el Mer se adentra bajo tierra: durante un rato interminable flotas en la "
    "oscuridad, empapado y aterido, mientras el agua ruge contra las paredes de roca.",
    "Por fin, vuelves a ver la luz del día. Al rato, pasas bajo un viejo puente; el frío y el cansancio "
    "empiezan a cerrarte los ojos, pero sabes que si te duermes acabarás soltándote del tronco, así que "
    "aprietas los dientes y aguantas despierto. Al cabo de un buen rato, distingues en la orilla los restos de "
    "un viejo atracadero.",
    "Abandonas el tronco y nadas hacia la orilla este.",
};

// Dina, when she follows the hero, makes the trip with him.
constexpr std::string_view DINA_EN_LA_BARCA = "Dina, que ha hecho todo el viaje a tu lado, salta a tierra detrás de ti.";
// Chosen by viaje_en_tronco and printed by llegada straight after the arrival text, so it has to
// read as a continuation of the hero swimming ashore.
constexpr std::string_view DINA_EN_EL_TRONCO =
    "Dina, que no se ha soltado del tronco en todo el viaje, llega nadando a la orilla justo detrás de ti.";

// ---------------------------------------------------------------------------
// The flask is the only light down here: walking away from it is the end.

u8 en(int loc) { return static_cast<u8>(EN_LOCALIDAD + loc); }
// True when the flask's stored place equals the hero's present one. The rules below treat this as
// a different case from carrying it: a carried flask lights the way, while one lying here stays
// behind when the hero moves.
bool frasco_aqui() { return codigo(ob::FRASCO_LATHS) == aqui_mismo(); }

// Shows the death scene page by page and ends the game. Callers rely on it not coming back:
// several rule actions declared to return Fin have this call as their whole body and hold no
// return statement.
[[noreturn]] void muerte_grutas() {
    for (std::string_view t : MUERTE_GRUTAS) {
        escribir_texto(t);
        mas();
    }
    // This must not return. The function is marked noreturn, so reaching its closing brace would
    // be undefined behaviour.
    final_juego(true);
}

// A rule for the places whose ways on are dark: moving north or south with
// the flask left lying here.
bool deja_el_frasco(const Lugar& c) { return c.es(ac::NORTE, ac::SUR) && frasco_aqui(); }

// The order carries the logic. Climbing up is tested first, so it works without light. The second
// rule takes the turns that are lit or harmless, and the third matches whatever is left and kills.
// The table therefore depends on the first matching rule being the one that acts: if a turn
// accepted by rule 2 went on to rule 3, the hero would die with the flask in hand.
constexpr ReglaLugar loc_44[] = {
    {1, [](const Lugar& c) { return c.es(ac::SUBI); }, [](const Lugar& c) { return c.ir_a(43); }},
    {2,
     [](const Lugar& c) {
         // Three ways to survive the turn: the flask is carried, it lies here, or the command is a
         // bare look with no further words. Without the flask, examining a named thing has a
         // non-empty resto, so it falls to the deadly rule below.
         return lleva(ob::FRASCO_LATHS) || frasco_aqui() || (c.es(ac::EXAMINA) && c.resto.empty());
     },
     [](const Lugar& c) -> Fin {
         // Going north with the flask in the pack passes this test, since frasco_aqui is false
         // then, and the move goes on. With the flask on the ground the same command ends the
         // game. Other commands given beside it carry on as usual.
         if (c.es(ac::NORTE) && frasco_aqui()) muerte_grutas();
         return Fin::sigue;
     }},
    {3, [](const Lugar&) { return true; },
     [](const Lugar& c) -> Fin {
         // The stumble in the dark has its own short text, apart from the paged scene of
         // muerte_grutas, which is kept for those who walk away from the flask.
         c.imprime(
             "Tropiezas con algo duro. Sientes que algo te muerde en la pantorrilla. Todo te da vueltas. Acabas "
             "muerto no sabiendo muy bien la causa.");
         // Nothing is returned after this call although the action's type is Fin, so it too counts
         // on final_juego ending the game here.
         final_juego(true);
     }},
};

// Both ways out are dark, so deja_el_frasco covers north and south alike. The dripping heard to
// the north here and to the south in 47 places the lake of 46 between them; keep the two answers
// in step if the map changes.
constexpr ReglaLugar loc_45[] = {
    {1, deja_el_frasco, [](const Lugar&) -> Fin { muerte_grutas(); }},
    {2, [](const Lugar& c) { return c.es(ac::ESCUCHA); },
     [](const Lugar& c) { return c.responde("Se escucha un regular goteo en dirección norte."); }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("tunel"); },
     [](const Lugar& c) {
         return c.responde(
             "El túnel se estrecha en este lugar hasta límites insospechados. Pero avanzar o retroceder, desde "
             "luego, sí que puedes.");
     }},
};

// The golden key moves through three states in this table: out of play until the water is
// examined, then part of the scenery, then in the pack. Rules 5 and 6 match only in the middle
// state, so a hero who names the key before looking into the lake gets no hint of it from here.
constexpr ReglaLugar loc_46[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("estalactita"); },
     [](const Lugar& c) { return c.responde("Son muy alargadas."); }},
    {2, [](const Lugar& c) { return c.es(ac::BEBE); },
     [](const Lugar& c) {
         // TRAGOS_LAGO counts the drinks taken and two is the limit. With the flag at 0 and then
         // at 1 the hero drinks and recovers a point each time; on the third try it stands at 2
         // and the answer is that he is not thirsty.
         if (flag(fl::TRAGOS_LAGO) >= 2) return c.responde("No tienes sed.");
         // The Fin given back by responde is dropped on purpose here, because the recovery, the
         // count and the score still have to follow. The action returns its own result at the end.
         c.responde(
             "Inclinándote con cuidado bebes de las transparentes aguas. Resultan reconfortantes.");
         recupera(1);
         ++flag(fl::TRAGOS_LAGO);
         puntuar(ev::BEBER_LAGO);
         return Fin::sigue;
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("agua") || c.contiene("lago")); },
     [](const Lugar& c) {
         // Only the first look finds the key out of play. It becomes scenery, which is what lets
         // rules 5 and 6 match afterwards. Later looks give the plain text, even while the key
         // still lies on the bottom.
         if (codigo(ob::LLAVE_DORADA) == FUERA_DE_JUEGO) {
             codigo(ob::LLAVE_DORADA) = EN_ESCENARIO;
             return c.responde(
                 "Lo que más te llama la atención es la transparencia de las aguas del lago. Además, brillando en "
                 "el fondo del lago puedes ver una llave.");
         }
         return c.responde("Lo que más te llama la atención es la transparencia de las aguas del lago.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("agua"); },
     [](const Lugar& c) { return c.responde("No tienes ningún recipiente donde recoger agua."); }},
    {5,
     [](const Lugar& c) {
         // Naming the lake is enough to wade in, not just naming the key, but the key must have
         // been seen first. A request that also names the water is caught earlier by rule 4, which
         // answers that there is no vessel for it.
         return c.es(ac::COGE) && (c.igual("llave") || c.contiene("lago")) &&
                codigo(ob::LLAVE_DORADA) == EN_ESCENARIO;
     },
     [](const Lugar& c) {
         poner_mochila(ob::LLAVE_DORADA);
         puntuar(ev::LLAVE_DORADA);
         return c.responde(
             "Te metes dentro del lago. Sus frías aguas te llegan hasta las rodillas. Coges la llave, que es "
             "dorada, mientras te preguntas qué es lo que puede abrir.");
     }},
    {6,
     [](const Lugar& c) {
         // Rule 3 is tried before this one, so an examination that mentions the lake as well as
         // the key gets the answer about the water.
         return c.es(ac::EXAMINA) && c.contiene("llave") && codigo(ob::LLAVE_DORADA) == EN_ESCENARIO;
     },
     [](const Lugar& c) { return c.responde("Una llave brilla desde el fondo del lago."); }},
    {7, deja_el_frasco, [](const Lugar&) -> Fin { muerte_grutas(); }},
};

// Moss and puddles are description alone: eating the moss gives no recovery and changes no state.
// The rule that matters is the fourth, which ends the game when the hero goes north or south and
// leaves the flask behind.
constexpr ReglaLugar loc_47[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("musgo") || c.plural("hierba")); },
     [](const Lugar& c) { return c.responde("Musgos de color pardo, insípidos e inoloros."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("charco"); },
     [](const Lugar& c) { return c.responde("Charcos de agua estancada. No tienen nada de especial."); }},
    {3, [](const Lugar& c) { return c.es(ac::COME) && (c.plural("musgo") || c.plural("hierba")); },
     [](const Lugar& c) {
         return c.responde(
             "El musgo tiene un marcado sabor a clorofila, pero aparte de eso parece estar bueno.");
     }},
    {4, deja_el_frasco, [](const Lugar&) -> Fin { muerte_grutas(); }},
    {5, [](const Lugar& c) { return c.es(ac::ESCUCHA); },
     [](const Lugar& c) { return c.responde("Se escucha un regular goteo en dirección sur."); }},
};

// Here just the way south is dark, so the rule tests that direction itself instead of using
// deja_el_frasco, which would also kill a hero walking north without the flask.
constexpr ReglaLugar loc_48[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("charco"); },
     [](const Lugar& c) {
         return c.responde(
             "Introduces el filo de tu arma en el charco, para ver si hay algo, pero no parece haber nada.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::SUR) && frasco_aqui(); },
     [](const Lugar&) -> Fin { muerte_grutas(); }},
};

// The way east climbs to the daylight; the way west goes back into the
// dark, where only the flask left by the lake would light it.
constexpr ReglaLugar loc_49[] = {
    {1,
     [](const Lugar& c) {
         // West is survivable with the flask in the pack or lying in 46. Any other place fails: a
         // flask left in 48, or dropped here in 49, gives a code different from en(46), and the
         // hero dies. That is why frasco_aqui is not used in this test.
         return c.es(ac::OESTE) && !lleva(ob::FRASCO_LATHS) && codigo(ob::FRASCO_LATHS) != en(46);
     },
     [](const Lugar&) -> Fin { muerte_grutas(); }},
};

// Going down leads to 49 with no check for the flask. A hero who enters this way without it meets
// the danger at the next step, if he then goes west.
constexpr ReglaLugar loc_50[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("grieta") || c.igual("agujero")); },
     [](const Lugar& c) {
         return c.responde(
             "En su interior sólo ves oscuridad. Bajar por ahí no te resultaría difícil, pues el desnivel no es "
             "muy pronunciado.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::BAJA); }, [](const Lugar& c) { return c.ir_a(49); }},
};

// ---------------------------------------------------------------------------
// 51, the upper landing: the boat and the trunk.

void texto_y_pausa(std::string_view t) {
    escribir_texto(t);
    mas();
}

// The last text of a trip, with Dina's arrival when she is with the hero.
void llegada(std::string_view t, std::string_view dina) {
    // The order matters for reading: arrival, then Dina if she is free and with the hero, then a
    // blank line, and the pause last, so that she is on the same page as the landing.
    escribir_texto(t);
    if (flag(fl::DINA) == fl::DINA_LIBRE) escribir_texto(dina);
    escribir_texto("");
    mas();
}

// Plugs the boat. The two states that need no repair or allow none are answered first, so the test
// for the plug is reached just when the boat has its hole.
Fin arreglar_barca(const Lugar& c) {
    if (flag(fl::BARCA) == fl::BARCA_TAPONADA) return c.responde("La barca no necesita de más arreglos.");
    if (flag(fl::BARCA) == fl::BARCA_HUNDIDA)
        return c.responde(
            "Por mucho que lo intentes, no conseguirás arreglar las podridas e inservibles barcas que quedan.");
    // The hero must both name the plug and carry it. Naming something else, or a plug left
    // elsewhere, ends in the refusal at the bottom with no state changed.
    if (c.nombra_llevado(ob::TAPON)) {
        // While fitted, the plug exists only as the boat's BARCA_TAPONADA state. The object and
        // the flag must change together: rule 3 of loc_51 undoes both by reopening the hole and
        // putting the plug back in the pack.
        codigo(ob::TAPON) = DESAPARECIDO;
        flag(fl::BARCA) = fl::BARCA_TAPONADA;
        puntuar(ev::BARCA_TAPONADA);
        return c.responde(
            "*nrryeeeek, nryeeaak* Consigues meter el tapón en el agujero de la barca, seguro que ahora ya no "
            "habrá más vías de agua.");
    }
    return c.responde("Eso que intentas hacer no servirá para arreglar la barca.");
}

// Reached by using the boat or by any climbing command at the landing, which is why the word is
// checked again here: climbing with no boat named gets a question back.
Fin subir_a_la_barca(const Lugar& c) {
    if (!c.contiene("barca")) return c.responde("¿Y a dónde quieres subir?");
    if (flag(fl::BARCA) == fl::BARCA_AGUJEREADA)
        return c.responde(
            "Cuando subes a bordo, te das cuenta de que hace agua por un pequeño orificio de 2 centímetros de "
            "diámetro. Al menos por el momento, no podrás utilizarla.");
    // The holed boat has been answered already, so what fails this test is a boat that has made
    // its trip and sunk.
    if (flag(fl::BARCA) != fl::BARCA_TAPONADA) return c.responde("No hay ninguna barca que puedas utilizar.");
    texto_y_pausa(VIAJE_BARCA[0]);
    puntuar(ev::VIAJE_BARCA);
    texto_y_pausa(VIAJE_BARCA[1]);
    llegada(VIAJE_BARCA[2], DINA_EN_LA_BARCA);
    // The boat makes one trip. Marked as sunk, it can no longer be boarded, repaired, or robbed of
    // its plug, since rule 3 of loc_51 asks for the plugged state.
    flag(fl::BARCA) = fl::BARCA_HUNDIDA;
    return c.ir_a(52);
}

// Makes no checks of its own: rule 5 of loc_51 has already made sure the trunk is within reach.
// Unlike the boat trip, this one awards no score.
Fin viaje_en_tronco(const Lugar& c) {
    texto_y_pausa(VIAJE_TRONCO[0]);
    texto_y_pausa(VIAJE_TRONCO[1]);
    llegada(VIAJE_TRONCO[2], DINA_EN_EL_TRONCO);
    // The trunk is used up like the boat, so coming back to the upper landing does not offer the
    // same ride again.
    codigo(ob::TRONCO) = DESAPARECIDO;
    return c.ir_a(52);
}

// Rule 2 has to stand before rule 4. Using the plug on the boat fits both, being a use that names
// the boat, and in the other order the hero would try to board instead of repairing it.
constexpr ReglaLugar loc_51[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("barca"); },
     [](const Lugar& c) {
         c.imprime("La mayoría de las barcas están podridas, y otras yacen resquebrajadas en la orilla del río.");
         if (flag(fl::BARCA) == fl::BARCA_AGUJEREADA)
             c.imprime("Sin embargo, parece que una aún podría mantenerse a flote.");
         // Both sentences are plain prints, so the turn is closed here explicitly; the second
         // appears only while the boat still has its hole.
         return c.para();
     }},
    {2,
     [](const Lugar& c) {
         // Putting anything on the boat or its hole comes here, and arreglar_barca turns down the
         // wrong objects. Using needs the plug to be named, so that using the boat alone stays
         // free for rule 4.
         return (c.es(ac::PONE) || (c.es(ac::USA) && c.nombra(ob::TAPON))) &&
                c.contiene("barca", "agujero", "orificio");
     },
     arreglar_barca},
    {3,
     [](const Lugar& c) {
         return c.es(ac::COGE, ac::QUITA) && c.nombra(ob::TAPON) && flag(fl::BARCA) == fl::BARCA_TAPONADA;
     },
     [](const Lugar& c) {
         // The exact reverse of the repair: the boat leaks again and the plug returns to the pack,
         // ready to be fitted once more.
         flag(fl::BARCA) = fl::BARCA_AGUJEREADA;
         poner_mochila(ob::TAPON);
         return c.responde("Desenroscas el tapón y lo consigues sacar sin hacer ningún estropicio.");
     }},
    {4, [](const Lugar& c) { return (c.es(ac::USA) && c.contiene("barca")) || c.es(ac::SUBI); }, subir_a_la_barca},
    {5,
     [](const Lugar& c) {
         // Using the trunk is enough to set off, but putting it somewhere needs the water, the
         // river or the Mer to be named too. Putting down the trunk with no such word does not
         // match.
         return accesible(ob::TRONCO) && c.contiene("tronco") &&
                (c.es(ac::USA) || (c.es(ac::PONE) && c.contiene("agua", "rio", "mer")));
     },
     viaje_en_tronco},
};

// ---------------------------------------------------------------------------
// 52, the southern landing.

constexpr ReglaLugar loc_52[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("atracadero") || c.igual("paraje")); },
     [](const Lugar& c) {
         return c.responde(
             "Hace algún tiempo a la altura de Nritis se arrojaban al Mer los troncos recién talados, y la "
             "corriente se encargaba de traerlos aquí, donde eran recogidos. Ahora es un paraje desolado, ya que "
             "sólo quedan restos de pequeñas embarcaciones hundidos en el barro.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("nritis", "jattan"); },
     [](const Lugar& c) {
         return c.responde(
             "Las localidades de Jattan y Nritis quedan bastante al norte, es imposible vislumbrarlas desde esta "
             "posición.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("barca"); },
     [](const Lugar& c) {
         return c.responde("Las embarcaciones, enterradas en el barro y podridas, son ahora inservibles.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("rio", "agua"); },
     [](const Lugar& c) {
         return c.responde(
             "Las aguas del río Mer siguen raudas al sur, hacia su desembocadura, en el desde aquí lejano mar.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("barro"); },
     [](const Lugar& c) { return c.responde("No hay nada especial en el barro, es simplemente eso... barro."); }},
    {6, [](const Lugar& c) { return c.es(ac::ESCUCHA); },
     [](const Lugar& c) { return c.responde("Resulta relajante escuchar el susurro del agua en este lugar."); }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("norte"); },
     [](const Lugar& c) { return c.responde("En esa dirección lo único especial que se ve es este mismo río."); }},
};

}  // namespace

// Gives the rules of one place by its number, 44 to 52 here, and an empty chain for any other. A
// new table has no effect until it has its case in this switch.
Cadena reglas_grutas(int loc) {
    switch (loc) {
    case 44: return loc_44;
    case 45: return loc_45;
    case 46: return loc_46;
    case 47: return loc_47;
    case 48: return loc_48;
    case 49: return loc_49;
    case 50: return loc_50;
    case 51: return loc_51;
    case 52: return loc_52;
    default: return {};
    }
}

}  // namespace tlv
