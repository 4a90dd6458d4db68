// What Jattan's people say on their own: the beggar's greeting, the
// innkeeper behind his bar, Brannok and his invitations, the armourer at
// work (and worried about his secret) and the soldier on his rounds, with
// whatever he has picked up.
#include "characters/combat.hpp"
#include "characters/conversation.hpp"
#include "characters/moviles.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/rules.hpp"

namespace tlv {

namespace {

using namespace pj;

// The room upstairs the hero comes down from.
constexpr int HABITACION = 75;
// The second hooded being driven off by the warrior seed.

bool fuera_de_juego(int o) { return codigo(o) == FUERA_DE_JUEGO; }

}  // namespace

// --- The beggar ------------------------------------------------------------

void saludo_del_mendigo(const Turno& t) {
    // The greeting depends on the second hooded being, not on the beggar. Once that being has no
    // life left, or its pmov holds the rescue mark instead of a time, the hero is greeted by name
    // on a roll of 1 out of 2, and the early return keeps the begging lines from following. Until
    // then one of the three begging lines is proposed on every call.
    const Movil& ser = movil(ENCAPUCHADO_2);
    if (ser.pvida == 0 || ser.pmov == marca::RESCATE_POR_EL_ARBOL) {
        if (numero_aleatorio(2) == 1) t.dice("El mendigo te saluda: \"¡Hola, Talvino!\"");
        return;
    }
    switch (numero_aleatorio(3)) {
    case 1: t.dice("El mendigo te dice: \"Una moneda, por favor.\""); break;
    case 2: t.dice("El mendigo dice: \"Una monedita, para comer.\""); break;
    default:
        t.dice("El mendigo dice: \"¡Oh! ¡Noble guerrero! ¿Darías una moneda a un desdichado como yo?\"");
        break;
    }
}

// --- The innkeeper ---------------------------------------------------------

void posadero_habla(const Turno& t) {
    // anterior still names the place described before this one, so this holds on the turn the hero
    // comes down from the room upstairs. The innkeeper's pmov serves here as a state mark, not as
    // a time. The return below skips the small talk for that turn, whether or not anything was
    // said.
    if (t.anterior == HABITACION && movil(POSADERO).pmov != marca::HABITACION_PAGADA) {
        // A roll of 1 gives the innkeeper his line. A roll of 2 passes the word to Brannok, and if
        // he is not here the turn stays silent.
        if (numero_aleatorio(2) == 1)
            t.dice(
                "El posadero dice: \"¡Hombre! Ya te has levantado. Espero que el señor haya dormido bien.\"");
        else if (t.aqui(BRANNOK))
            t.dice(
                "Brannok le dice al posadero: \"¡Mira! Por fin se levantó el que no me dejó dormir con sus "
                "ronquidos. ¡Otra vez no le des la habitación al lado de la mía!");
        return;
    }
    // Five of the sixty results carry a line, so he speaks at most about one turn in twelve.
    // Results 3 to 5 also need Brannok present or the beer out of play; when that fails the roll
    // is spent and nothing replaces it.
    switch (numero_aleatorio(60)) {
    case 1: t.dice("El posadero se enfrasca en limpiar la barra con un trapo algo sucio."); break;
    case 2: t.dice("El posadero se sirve un poco de licor de ajo y te lanza una sonrisa de complicidad."); break;
    case 3:
        if (t.aqui(BRANNOK)) t.dice("El posadero pregunta: \"¿Otro viaje, Brannok?\"");
        break;
    case 4:
        if (t.aqui(BRANNOK)) t.dice("El posadero pregunta: \"¿Un lingotazo de licor de ajo, Brannok?\"");
        break;
    case 5:
        if (fuera_de_juego(ob::JARRA_CERVEZA)) t.dice("El posadero te dice: \"¿Te pongo una cerveza?\"");
        break;
    default: break;
    }
}

// --- Brannok ---------------------------------------------------------------

namespace {

constexpr std::string_view OFRECE_REGALO =
    "Brannok se te acerca y te dice en voz baja: \"Oye, chaval... te propongo un trato. Si me prometes que "
    "nunca le contarás a nadie que me ganaste a los ustortanos, te regalaré algo que te será muy útil. ¿Lo "
    "prometes?\"";

constexpr std::string_view DINA_LE_CONTESTA =
    "Dina se vuelve hacia Brannok y le suelta: \"¿Y tú quién te has creído que eres, so patán? ¡Más te valdría "
    "lavarte de vez en cuando!\"\nBrannok se echa a reír y dice: \"¡Perdona, preciosa! No quería ofenderte, es "
    "que uno ya no está acostumbrado a ver caras tan bonitas por aquí.\"";

// One remark in three parts, told on successive runs of rule 2. The c2::BUHO counter picks the
// part, so the order of the entries matters and their number must match the limit of 3 in that
// rule's condition.
constexpr std::string_view BUHO[] = {
    "Brannok te dice: \"Me he puesto pocas veces ese yelmo, y es que encuentro algo misterioso en él que no "
    "consigo descubrir. ¿Será ese búho?\"",
    "Brannok dice: \"Desde luego el búho es símbolo de inteligencia, pero...\"",
    "Brannok te susurra: \"...no sé, a veces me ha dado la sensación de que ese búho vivía realmente...\"",
};

// Brannok's own lines, the first that holds.
constexpr Regla<Turno> brannok[] = {
    // The loser's bargain: offered the first time, then now and again.
    {1,
     [](const Turno&) {
         // The tests run from left to right, so the die is thrown only when the hero has won, the
         // helmet is still out of play and the offer was made before. A failed roll makes the rule
         // not hold, and the later rules get their chance that turn.
         return conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE && fuera_de_juego(ob::YELMO) &&
                (conv(c2::REGALO_BRANNOK) == 0 || numero_aleatorio(3) == 1);
     },
     [](const Turno& t) {
         // This records that the offer has been made, which turns the certain first offer into a
         // one in three chance of a repeat. Each repeat writes 1 again, whatever the value was.
         conv(c2::REGALO_BRANNOK) = 1;
         t.dice(OFRECE_REGALO);
         return Fin::para;
     }},
    {2, [](const Turno&) { return conv(c2::BUHO) >= 1 && conv(c2::BUHO) <= 3; },
     [](const Turno& t) {
         // The condition keeps the counter between 1 and 3, so the index stays within 0 to 2. With
         // the counter at 2, BUHO[1] is said and the counter becomes 3; after the third part it
         // stands at 4 and the rule no longer holds.
         t.dice(BUHO[conv(c2::BUHO) - 1]);
         ++conv(c2::BUHO);
         return Fin::para;
     }},
    {3, [](const Turno&) { return conv(c2::INVITACION) == 0; },
     [](const Turno& t) {
         // Setting the flag makes this a one-time line. Because the rule ends the run, the
         // follow-up in rule 4 has to wait for a later turn.
         t.dice("Brannok dice: \"¡Hey, tú! ¡El esquifido! ¿Te apetece tomar una cerveza conmigo?\"");
         conv(c2::INVITACION) = 1;
         return Fin::para;
     }},
    {4, [](const Turno&) { return conv(c2::INVITO_YO) == 0 && conv(c2::RESPUESTA_INVITACION) == 0; },
     [](const Turno& t) {
         // Besides being said once, this line is dropped if RESPUESTA_INVITACION has already
         // changed from 0, so he does not press an invitation that has had its answer.
         t.dice("Brannok dice: \"¡Venga! ¡Invito yo!\"");
         conv(c2::INVITO_YO) = 1;
         return Fin::para;
     }},
    {5, [](const Turno&) { return conv(c2::USTORTANOS) == c2::PARTIDA_NINGUNA && numero_aleatorio(6) == 2; },
     [](const Turno& t) {
         // The proposal moves the game from PARTIDA_NINGUNA to PARTIDA_PROPUESTA, which stops this
         // rule from repeating it. If the hero walks away, brannok_habla puts the state back and
         // he may propose again.
         t.dice("Brannok te dice: \"¡Oye! ¿Te apetece echar una partida a los ustortanos?\"");
         conv(c2::USTORTANOS) = c2::PARTIDA_PROPUESTA;
         return Fin::para;
     }},
    // The name he was asked about comes back to him two turns later.
    {6, [](const Turno&) { return conv(c2::RECUERDO_BRANNOK) == 1 || conv(c2::RECUERDO_BRANNOK) == 2; },
     [](const Turno& t) {
         // At 1 nothing is said, the counter goes to 2, and Fin::para still uses up Brannok's
         // turn. At 2 the line is said and the counter goes to 3, where the rule stops holding.
         if (conv(c2::RECUERDO_BRANNOK) == 2)
             t.dice(
                 "Brannok te dice: \"¡Ahora recuerdo! Creo que alguien con un nombre similar al que citas estuvo "
                 "merodeando por aquí el otro día. Parecía un buen chico.\"");
         ++conv(c2::RECUERDO_BRANNOK);
         return Fin::para;
     }},
    {7, [](const Turno& t) { return t.aqui(DINA); },
     [](const Turno& t) {
         // These are stages of one exchange, a turn apart: his remark, then her retort, then a
         // wink on a roll of 1 out of 29. The flags keep the first two from repeating. The rule
         // holds whenever Dina is here, so a rule placed after it would not run in her company.
         if (conv(c2::COMENTARIO_DINA) == 0) {
             t.dice("Brannok exclama: \"¡Vaya cómo está la nena! -dirigiéndose a Dina-\"");
             conv(c2::COMENTARIO_DINA) = 1;
         } else if (conv(c2::DINA_RESPONDE) == 0) {
             t.dice(DINA_LE_CONTESTA);
             conv(c2::DINA_RESPONDE) = 1;
         } else if (numero_aleatorio(29) == 1) {
             t.dice("Brannok le guiña un ojo a Dina.");
         }
         return Fin::para;
     }},
};

// The check is made while compiling. The rules are numbered 1 to 7 in table order, so adding,
// removing or moving one means renumbering the others as well.
static_assert(bien_numerada(std::span<const Regla<Turno>>(brannok)));

}  // namespace

void brannok_habla(const Turno& t) {
    // This section has work to do even when Brannok is elsewhere, so its caller must not skip it
    // then. Just the two states tested below are reset; a result such as PARTIDA_GANA_HEROE stays,
    // and rule 1 depends on it later.
    if (!t.aqui(BRANNOK)) {
        // Once the hero has left, a proposal or a table waiting for its
        // first move is forgotten.
        if (conv(c2::USTORTANOS) == c2::PARTIDA_PROPUESTA || conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA)
            conv(c2::USTORTANOS) = c2::PARTIDA_NINGUNA;
        return;
    }
    ejecutar(std::span<const Regla<Turno>>(brannok), t);
}

// --- The armourer ----------------------------------------------------------

void armero_habla(const Turno& t) {
    // A reference into the stored conversation state, so the assignments below last beyond this
    // turn.
    u8& trato = conv(c2::ARMERO);
    // The accusation is followed by one silent turn: ARMERO_ACUSADO becomes ARMERO_PENSANDO here,
    // and the next call whispers the plea and moves on to ARMERO_PIDE_SILENCIO. The return is what
    // keeps both steps from happening in the same turn.
    if (trato == c2::ARMERO_ACUSADO) {
        trato = c2::ARMERO_PENSANDO;
        return;
    }
    if (trato == c2::ARMERO_PENSANDO) {
        t.dice(
            "El armero se acerca a ti y casi susurrando te dice: \"Me guardarás el secreto, ¿verdad que sí, buen "
            "amigo?\"");
        trato = c2::ARMERO_PIDE_SILENCIO;
        return;
    }
    // While he waits for the hero's answer, or sulks after giving the
    // chain mail away, he has no small talk.
    if (trato == c2::ARMERO_PIDE_SILENCIO || trato == c2::ARMERO_OFRECE_5 || trato == c2::ARMERO_OFRECE_10 ||
        trato == c2::ARMERO_MALLAS_COGIDAS)
        return;
    // Ten of the fifty-five results have a line. Results 6 to 10 praise a particular ware and are
    // said only while that object is still out of play, so he does not advertise something that
    // has already entered the world.
    switch (numero_aleatorio(55)) {
    case 1: t.dice("El armero empieza a darle martillazos a un escudo para quitarle sus múltiples abolladuras."); break;
    case 2: t.dice("El armero empieza a sacar brillo a un yelmo."); break;
    case 3: t.dice("El armero te pregunta: \"¿Puedo ayudarte en algo?\""); break;
    case 4: t.dice("El armero te pregunta: \"¿Ves algo que te interese?\""); break;
    case 5:
        t.dice(
            "El armero trae una espada de la trastienda, da unos cuantos mandobles al aire y murmura: \"Todavía "
            "necesita algún retoque.\"");
        break;
    case 6:
        if (fuera_de_juego(ob::COTA_MALLAS))
            t.dice(
                "El armero señala la cota de mallas y te dice: \"Fíjate qué maravilla. Con ella puesta, no habrá "
                "espada que te atraviese.\"");
        break;
    case 7:
        if (fuera_de_juego(ob::MAZA))
            t.dice(
                "El armero te enseña una maza y te dice: \"En cualquier otro sitio te pedirían más de veinte "
                "monedas por ella; yo te la dejo en siete.\"");
        break;
    case 8:
        if (fuera_de_juego(ob::DAGA))
            t.dice("El armero te muestra una daga y dice: \"¿Has visto qué daga? Nunca está de más llevar una.\"");
        break;
    case 9:
        if (fuera_de_juego(ob::MARTILLO))
            t.dice(
                "El armero acaricia un martillo de guerra y te dice: \"Un trabajo de los enanos, una auténtica "
                "joya. Y sólo cuesta diecisiete monedas de oro.\"");
        break;
    case 10:
        if (fuera_de_juego(ob::COTA_CUERO))
            t.dice("El armero te dice: \"¿Te has fijado en esta práctica cota de cuero?\"");
        break;
    default: break;
    }
}

// --- The soldier -----------------------------------------------------------

namespace {

// What the soldier does with what he holds, when he is here.
void soldado_y_su_objeto(const Turno& t, int o) {
    // Here o is the object's own index, counted from 0, as the object tables need it. The name is
    // passed to a %s format as a bare pointer, so the table's entries must end in a zero byte.
    const std::string art = art_det(articulo[static_cast<std::size_t>(o)]);
    const std::string lo = pronombre_de_objeto(o);
    const char* nombre = nombr_objetos[static_cast<std::size_t>(o)].data();
    // The replies are printed at once and not left as candidates, because three of them also move
    // the object. A candidate could be replaced by a later section, and the object would then
    // change place without a word.
    switch (numero_aleatorio(5)) {
    case 1:
        t.imprime(formato("\nEl soldado deja caer %s %s al suelo.", art.c_str(), nombre));
        // The object's new place and the emptying of the soldier's hand belong together. If
        // OBJETO_SOLDADO kept its value, he would go on handling something that already lies in
        // this place.
        codigo(o) = static_cast<u8>(EN_LOCALIDAD + t.loc);
        conv(c2::OBJETO_SOLDADO) = 0;
        break;
    case 2:
        t.imprime(formato("\nEl soldado tira %s %s al suelo.", art.c_str(), nombre));
        codigo(o) = static_cast<u8>(EN_LOCALIDAD + t.loc);
        conv(c2::OBJETO_SOLDADO) = 0;
        break;
    case 3:
        t.imprime(formato("\nEl soldado dice: \"Toma, no %s quiero para nada\" y te devuelve %s %s.", lo.c_str(),
                          art.c_str(), nombre));
        // Giving it back puts the object straight into the backpack and, as with dropping it,
        // frees his hand.
        codigo(o) = EN_MOCHILA;
        conv(c2::OBJETO_SOLDADO) = 0;
        break;
    case 4: t.imprime(formato("\nEl soldado observa con curiosidad %s %s.", art.c_str(), nombre)); break;
    default:
        if (t.aqui(MENDIGO))
            t.imprime(formato("\nEl soldado saca %s %s y le pregunta al mendigo: \"¡Ey, viejo! ¿Quieres esta "
                              "cosa?\", a lo cual éste responde: \"No, no, gracias.\"",
                              art.c_str(), nombre));
        else
            t.imprime("\nEl soldado observa al mendigo.");
        break;
    }
}

}  // namespace

void soldado_habla(const Turno& t) {
    // The value is the object's index plus one, with 0 for empty hands: 1 means object 0, and
    // NUM_OBJETOS means the last one. Larger values are cleared below before they can be used as
    // an index.
    const int tiene = conv(c2::OBJETO_SOLDADO);
    if (tiene > NUM_OBJETOS) {
        conv(c2::OBJETO_SOLDADO) = 0;  // nothing he could hold
        return;
    }
    if (tiene != 0) {
        // The die is thrown before his presence is checked, so it is used up even while he is
        // elsewhere; swapping the tests would change the sequence of random numbers. Whatever the
        // result, a soldier with something in his hand gets no further than the return below.
        if (numero_aleatorio(5) == 1 && t.aqui(SOLDADO)) soldado_y_su_objeto(t, tiene - 1);
        return;
    }
    if (!t.aqui(SOLDADO) || g.combate != 0) return;
    // With the beggar dead, meeting the soldier leads to a fight instead of small talk. The test
    // on g.combate above keeps a fight already going from being started again.
    if (movil(MENDIGO).pvida == 0) {
        t.dice(
            "El soldado de Jattan te grita: \"¡Maldito asesino! ¡Por fin te encuentro! ¡Mira que matar a un "
            "hombre indefenso! ¡A ver si conmigo te atreves!\"");
        ini_combate(SOLDADO);
        return;
    }
    // Six of the forty-five results have a line, so he is silent on most turns.
    switch (numero_aleatorio(45)) {
    case 1: t.dice("El soldado te mira."); break;
    case 2:
        t.dice(
            "El soldado de la guardia de Jattan dice: \"¡Qué calor!\" y se limpia el sudor en uno de sus brazos.");
        break;
    case 3:
        // This has to be printed at once: the forced move on the next line writes his departure
        // itself, and a candidate would come out after he had gone.
        t.imprime("El soldado te dice: \"Bueno, seguiré dando vueltas por aquí.\"");
        obliga_a_mover_movil(SOLDADO);
        break;
    case 4: t.dice("El soldado saca unas hojillas de entre sus ropas y empieza a mordisquearlas."); break;
    case 5:
        t.dice(
            "El soldado se pone a cantar a voz en grito una canción de taberna, y desafina tanto que dan ganas de "
            "taparse los oídos.");
        break;
    case 6:
        t.dice(
            "El soldado eructa disimuladamente y añade: \"Perdón, cuando como papas cocidas me pongo malo.\"");
        break;
    default: break;
    }
}

}  // namespace tlv
