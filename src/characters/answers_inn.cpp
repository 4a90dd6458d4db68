// The inn at Jattan: Durhy the innkeeper, and Brannok, the adventurer out
// of work who drinks there, invites the hero, plays the stones and tells
// his stories.
#include "characters/answers.hpp"
#include "characters/stones_turn.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The helmet he fetches is left on the inn's table.
constexpr u8 EN_LA_POSADA = EN_LOCALIDAD + 74;

// As in every chain, a rule's number is its place counted from 1, and the first rule that holds
// ends the search. The innkeeper reads only one intention, `nombre`; a yes, a no or thanks with
// none of his words in it is left to the general answers or a puzzled phrase.
constexpr ReglaCharla posadero[] = {
    {1, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) { return c.responde("Mi nombre es Durhiersni, pero aquí todos me llaman Durhy."); }},
    {2, [](const Charla& c) { return c.contiene("deravor"); },
     [](const Charla& c) {
         return c.responde(
             "Deravor es nuestro alcalde, y buena gente como pocos. Aunque últimamente anda muy decaído, con los "
             "malos tiempos que corren.");
     }},
    {3, [](const Charla& c) { return c.contiene("falta", "ortograf", "escrito", "letrero"); },
     [](const Charla& c) {
         return c.responde(
             "¿Y a ti qué más te da cómo esté escrito el letrero? ¡Mientras se entienda, como si lo escribo con "
             "los pies!");
     }},
    {4, [](const Charla& c) { return c.contiene("habitacion"); },
     [](const Charla& c) {
         // The payment is read from the `pmov` field of the innkeeper's own record. Any value
         // other than this mark gets the praise of the rooms instead of the directions.
         if (movil(pj::POSADERO).pmov == marca::HABITACION_PAGADA)
             return c.responde("Sube por la escalera. Tu habitación es la segunda del pasillo derecho.");
         return c.responde(
             "Nuestras habitaciones son de lo más cómodo que encontrarás en todo el reino. En una de ellas "
             "durmió una vez un viajero muy famoso, aunque me hizo prometer que nunca diría su nombre.");
     }},
    {5, [](const Charla& c) { return c.contiene("cerveza"); },
     [](const Charla& c) {
         // Carrying the jug only changes the words. Neither answer serves beer or alters any
         // state, in spite of the offer.
         if (lleva(ob::JARRA_CERVEZA)) return c.responde("¿A que está rica? ¿Quieres que te sirva más?");
         return c.responde(
             "Nuestra cerveza es excelente. La traemos de la ciudad de Sran, donde la hacen como en ningún otro "
             "sitio.");
     }},
    {6, [](const Charla& c) { return c.contiene("desapar"); },
     [](const Charla& c) {
         // Must stay above the rule for "nritis", which would otherwise take the same question.
         // "como desaparecieron los de nritis" is answered here, while "que sabes de nritis" goes
         // on to the next rule.
         return c.responde("La gente de Nritis desapareció de la noche a la mañana, sin dejar ni rastro.");
     }},
    {7, [](const Charla& c) { return c.contiene("nritis"); },
     [](const Charla& c) {
         return c.responde(
             "¿Cómo? ¿No te has enterado de lo que pasó en Nritis? ¡Si no se habla de otra cosa! Todos sus "
             "habitantes desaparecieron, y nadie sabe cómo ni por qué.");
     }},
    {8, [](const Charla& c) { return c.contiene("vino", "whisky", "ron", "cacaolat", "tostada"); },
     [](const Charla& c) { return c.responde("Lo siento, aquí sólo servimos cerveza y licor de ajo."); }},
    {9, [](const Charla& c) { return c.contiene("rumor", "chisme", "chismorreo", "habladuria"); },
     [](const Charla& c) {
         // Called whenever the rule answers and before the rumour is drawn, so the event does not
         // depend on which of the three comes up. Nothing here remembers an earlier call; repeats
         // are left to `puntuar`.
         puntuar(ev::CHISMES_POSADERO);
         // The draw runs from 1 to 3. The `default` stands for 3 and also makes every path return
         // an answer.
         switch (numero_aleatorio(3)) {
         case 1:
             return c.responde(
                 "Dicen que en Nritis se ven seres muy extraños, sobre todo cuando cae la noche. Yo, por si "
                 "acaso, no me acerco por allí.");
         case 2:
             return c.responde(
                 "¿Sabías que los del circo ambulante de Degarth piensan pasarse por aquí muy pronto?");
         default:
             return c.responde(
                 "Se comenta por ahí que Juyrpes, el armero, anda liado con la panadera. ¡Pero que conste que yo "
                 "no te he dicho nada!");
         }
     }},
    {10, [](const Charla& c) { return c.contiene("licor", "ajo"); },
     [](const Charla& c) {
         // The recipe is looked for only after "licor" or "ajo" has matched, so "dame la receta"
         // alone is not recognised by this chain.
         if (c.contiene("receta"))
             return c.responde(
                 "¿La receta? Ni lo sueñes: es un secreto de familia que ha pasado de padres a hijos desde hace "
                 "generaciones.");
         return c.responde(
             "El licor de ajo es una bebida que preparo yo mismo. Es algo fuerte, pero llena mucho.");
     }},
};

// Whatever Brannok agrees to: his scar story, the helmet he owes the
// winner, the first drink, the game he proposed.
Fin brannok_de_acuerdo(const Charla& c) {
    // A yes does not say what it agrees to, so the order of these tests decides: scar, helmet,
    // drink, then game. With the scar story offered and the drink unanswered, the first yes brings
    // the story and the second the drink.
    if (conv(c2::CICATRIZ) == c2::CICATRIZ_OFRECIDA) {
        // The offer is used up here; otherwise every later yes would tell the story again and
        // never reach the tests below. Rule 10 can offer it anew.
        conv(c2::CICATRIZ) = c2::CICATRIZ_CONTADA;
        return c.responde(
            "Pues verás: hace años, explorando unas ruinas, me topé con un gólem de piedra que me dio un "
            "puñetazo en plena frente. Caí redondo, y cuando desperté el gólem había desaparecido y un elfo me "
            "estaba vendando la cabeza. Así conocí a Sorehksen, y así me quedó esta cicatriz.");
    }
    // Both paths of this block return, so once the hero has won, a yes never gets as far as the
    // drink or the game. Only a pending scar story comes before it.
    if (conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE) {
        // The helmet's own place tells whether it was already handed over: anything but
        // FUERA_DE_JUEGO means it was, and he merely gives thanks.
        if (codigo(ob::YELMO) != FUERA_DE_JUEGO)
            return c.responde("Gracias por prometer que no le dirás a nadie que me ganaste a los ustortanos.");
        // Bringing the helmet into play is what makes the test above turn away the next yes, so
        // neither the gift nor its score is repeated from here.
        codigo(ob::YELMO) = EN_LA_POSADA;
        puntuar(ev::YELMO);
        return c.responde(
            "Sabía que podía confiar en ti. Espera un momento - Brannok sube a su habitación y, al poco, vuelve "
            "con un yelmo de plata que deja sobre la mesa -. Es tuyo, te lo has ganado.");
    }
    // Zero means that the invitation is still unanswered. This comes before the proposed game, so
    // if both are open the first yes accepts the drink and the next one lays out the stones.
    if (conv(c2::RESPUESTA_INVITACION) == 0) {
        conv(c2::RESPUESTA_INVITACION) = c2::INVITACION_BEBIDA;
        puntuar(ev::BEBER_CON_BRANNOK);
        // Only a request: `responder` calls `recupera` with it after the sentence has been
        // printed, so the healing follows the drink in the text.
        c.salida->cura = 1;
        return c.responde(
            "¡Así me gusta! - A continuación, pide dos copas, una para cada uno, e imitando su comportamiento te "
            "la bebes de un trago.-");
    }
    // Only a proposed game is put on the table. The change to PARTIDA_EN_MESA is what lets rules
    // 22 and 23 understand "tu" and "yo" as the choice of who begins, and `responder` draws the
    // stones after the line.
    if (conv(c2::USTORTANOS) == c2::PARTIDA_PROPUESTA) {
        conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
        return c.responde_con_tablero(
            "¡Estupendo! - Brannok te lleva a la mesa más cercana a la barra, saca de su bolsa dieciséis piedras "
            "talladas y las coloca formando un cuadrado de cuatro por cuatro -. Bueno, ¿quién empieza, tú o yo?");
    }
    // A bare yes does not say who starts, so he asks again. The state stays as it is and the board
    // is not drawn a second time.
    if (conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA)
        return c.responde("Venga, ¿quién hace la primera jugada, tú o yo?");
    // From here on no offer is pending and the invitation has been answered, so the yes refers to
    // nothing. While this mark is zero he skips the block and claims his round instead.
    if (conv(c2::CERVEZA_BRANNOK) != 0) {
        // One draw in twenty makes him absent-minded; the other nineteen give the plain question.
        if (numero_aleatorio(20) == 1)
            return c.responde("Perdona, estaba pensando en las musarañas... ¿qué me decías?");
        return c.responde("¿Qué quieres decir?");
    }
    // Reached with the first drink settled, no open offer and CERVEZA_BRANNOK still at zero.
    return c.responde("Ya te invité a una. ¡Ahora deberías invitar tú!");
}

// The position of rule 19, the yes, matters most. `c.si` is set by fragments such as "si" or
// "quie" anywhere in the text, so rules on a definite subject stand above it, and a rule added
// below it only sees texts without those fragments. The broad "how are you" comes last, so "como
// esta kaleide" is answered by rule 3. Numbers follow the places, as the chain requires.
constexpr ReglaCharla brannok[] = {
    {1, [](const Charla& c) { return c.nombre; },
     [](const Charla& c) {
         // He introduces himself once and the mark remembers it. Rule 5 also gives his name but
         // leaves this mark alone, so he can still introduce himself here afterwards.
         if (conv(c2::NOMBRE_BRANNOK) == 0) {
             conv(c2::NOMBRE_BRANNOK) = 1;
             return c.responde("Me llamo Brannok.");
         }
         return c.responde("Creo que ya te he dicho mi nombre.");
     }},
    {2, [](const Charla& c) { return c.haciendo; },
     [](const Charla& c) {
         return c.responde(
             "Estoy esperando a un amigo, Kaleide. Quedamos aquí hace días, pero todavía no ha dado señales de "
             "vida.");
     }},
    {3, [](const Charla& c) { return c.contiene("kaleide"); },
     [](const Charla& c) {
         return c.responde(
             "¡Maldito Kaleide! Ya debería estar aquí, y empiezo a preocuparme. Si lo ves por ahí, avísame, "
             "¿vale?");
     }},
    {4, [](const Charla& c) { return c.todas("salv", "te"); },
     [](const Charla& c) {
         // Stands above the rule for "sorehksen" so that "como te salvo sorehksen" gets the story
         // of the rescue. Only the general question about the elf, in rule 6, calls `puntuar`.
         return c.responde(
             "No tengo ni idea de cómo se libró Sorehksen de aquel gólem: yo estaba inconsciente en el suelo. "
             "Sólo sé que lo devolvió al lugar del que había salido.");
     }},
    {5, [](const Charla& c) { return c.contiene("brannok"); },
     [](const Charla& c) { return c.responde("El mismo que viste y calza: Brannok Kerstall, para servirte."); }},
    {6, [](const Charla& c) { return c.contiene("sorehksen"); },
     [](const Charla& c) {
         puntuar(ev::SOREHKSEN);
         return c.responde(
             "Sorehksen es un elfo que me ha sacado de muchos apuros... y que también me ha metido en otros "
             "tantos.");
     }},
    // The name and surname of someone the hero may know from far away.
    {7, [](const Charla& c) { return c.contiene("ardiel", "vandera"); },
     [](const Charla& c) {
         // No rule of this chain reads the mark back; his answer stays the same however often the
         // name is mentioned.
         conv(c2::RECUERDO_BRANNOK) = 1;
         return c.responde("Me suena ese nombre, pero no sé de qué.");
     }},
    {8, [](const Charla& c) { return c.todas("tramposo", "eres") || c.todas("hecho", "trampas"); },
     [](const Charla& c) { return c.responde("¿Qué insinúas?"); }},
    {9, [](const Charla& c) { return c.contiene("banda", "grupo"); },
     [](const Charla& c) {
         // Wanting to join is separated from asking about the old band here, within the rule,
         // since both mention "banda" or "grupo".
         if (c.contiene("unir", "formar parte"))
             return c.responde(
                 "Si quieres formar parte de mi nueva banda, vuelve de aquí a unos días. Quizá te contrate.");
         return c.responde(
             "Hace unas semanas mi banda se disolvió. Tuvimos nuestros buenos tiempos, pero cada uno acabó "
             "tirando por su lado, y sólo Kaleide se quedó conmigo.");
     }},
    {10, [](const Charla& c) { return c.contiene("cicatri"); },
     [](const Charla& c) {
         // Set at every mention of the scar, even after the story was told. From then on the next
         // yes or no belongs to this offer, ahead of the helmet, the drink and the game.
         conv(c2::CICATRIZ) = c2::CICATRIZ_OFRECIDA;
         puntuar(ev::CICATRICES);
         return c.responde(
             "¿Te has fijado en la cicatriz de mi frente? Tiene su historia... ¿quieres que te la cuente?");
     }},
    {11, [](const Charla& c) { return c.contiene("cerveza"); },
     [](const Charla& c) {
         // This only talks about the invitation and does not accept it. "quiero una cerveza"
         // counts as a yes, but "cerveza" stops it here, above rule 19, and he repeats the offer;
         // a plain "si" is what gets the drink.
         if (conv(c2::RESPUESTA_INVITACION) != 0)
             return c.responde("La cerveza de aquí es de lo mejor que he probado, y mira que he recorrido mundo.");
         return c.responde("Si quieres te invito a una cerveza. Solo tienes que decirme que sí la quieres.");
     }},
    {12,
     [](const Charla& c) {
         return c.contiene("novia") || (c.contiene(" casado", " comprometido") && c.contiene("estas"));
     },
     [](const Charla& c) { return c.responde("No, nada de eso, mi vida privada me la guardo para mí..."); }},
    {13, [](const Charla& c) { return c.contiene("licor", "ajo"); },
     [](const Charla& c) { return c.responde("Una bebida muy fuerte, a mí no me gusta."); }},
    {14,
     [](const Charla& c) { return c.contiene("acompaña") || (c.contiene("ven", "vienes") && c.contiene("conmigo")); },
     [](const Charla& c) {
         return c.responde(
             "No puedo acompañarte. Estoy esperando a Kaleide y a los demás, y en cuanto lleguen partiremos "
             "hacia Ustort.");
     }},
    {15, [](const Charla& c) { return c.contiene("ogro"); },
     [](const Charla& c) {
         return c.responde(
             "¿Un ogro? Bah, son feos y a primera vista dan miedo, pero no son tan peligrosos como la gente "
             "cree.");
     }},
    {16, [](const Charla& c) { return c.contiene("saqueador", "ladron", "asaltador"); },
     [](const Charla& c) {
         if (c.contiene("norte"))
             return c.responde(
                 "Si pudiera te ayudaría, te lo aseguro, pero ahora no puedo entretenerme. Lo siento.");
         return c.responde(
             "Es un simple síntoma. Cuando el mundo se empieza a pudrir, la gente de esa calaña empieza a surgir "
             "como setas.");
     }},
    {17, [](const Charla& c) { return c.dinero; },
     [](const Charla& c) {
         // Has to precede the yes rule: "necesito dinero" contains "si" and would otherwise be
         // taken as accepting whatever he last offered. The beer he mentions is only words and
         // changes no mark.
         return c.responde(
             "¿Dinero? Estoy sin trabajo, chaval, y además yo nunca le doy dinero a nadie. Eso sí, te invito a "
             "una cerveza cuando quieras, o te guardo un sitio en mi próxima banda.");
     }},
    {18, [](const Charla& c) { return c.contiene("teng", "mision"); },
     [](const Charla& c) {
         // Another subject that hides a yes: "mision" contains "si". Below rule 19, "tengo una
         // mision" could accept the drink or set up the game.
         return c.responde("Te deseo mucha suerte en tu misión. Espero volver a verte por aquí... y con vida.");
     }},
    {19,
     [](const Charla& c) {
         // Promises of silence are handled exactly like a yes, which is how the winner earns the
         // helmet. "no se lo dire a nadie" is therefore an agreement through "nadie", despite its
         // "no".
         return c.si || c.contiene("promet", "nadie", "cuenta con mi palabra", "tienes mi palabra", "juro");
     },
     brannok_de_acuerdo},
    {20, [](const Charla& c) { return c.no; },
     [](const Charla& c) {
         // As with a yes, the scar comes first. Refusing sets the same mark as hearing the story,
         // which simply closes the offer. "no gracias" arrives here too, because this rule stands
         // above the one for thanks.
         if (conv(c2::CICATRIZ) == c2::CICATRIZ_OFRECIDA) {
             conv(c2::CICATRIZ) = c2::CICATRIZ_CONTADA;
             return c.responde("Como quieras.");
         }
         // The reply is the same as the one below; only the mark differs. It changes just when the
         // invitation had already been answered, and a proposed game is left open by a no.
         if (conv(c2::RESPUESTA_INVITACION) != 0) {
             conv(c2::RESPUESTA_INVITACION) = c2::INVITACION_NO_TRAS_BEBER;
             return c.responde("Pues tú te lo pierdes.");
         }
         // A "no" to his first offer leaves it open: he may insist, and a
         // later yes still gets the drink.
         return c.responde("Pues tú te lo pierdes.");
     }},
    {21,
     [](const Charla& c) {
         // Above the two rules that start the game, so "como juegas tu" with the stones on the
         // table explains the rules instead of making Brannok begin.
         return c.contiene("ustorta", "ustart", "reglas") || (c.contiene("jueg", "jug") && c.contiene("como"));
     },
     [](const Charla& c) {
         // The limits are written into the sentence. Changing PIEDRAS_AL_EMPEZAR would change the
         // board but not the 16 he speaks of.
         return c.responde(
             "Jugar a los ustortanos es muy sencillo. Se empieza con 16 piedras y en cada jugada se pueden "
             "quitar 1, 2, 3 ó 4. Gana quien retira la última piedra.");
     }},
    {22, [](const Charla& c) { return c.contiene("tu") && conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA; },
     [](const Charla& c) {
         // The hero's "tu" means Brannok, hence `true`: he makes the first move. Being tested
         // before "yo", it wins when both are said, as in "tu empiezas, yo no".
         empezar_ustortanos(true);
         return c.responde("De acuerdo, empezaré yo.");
     }},
    {23, [](const Charla& c) { return c.contiene("yo") && conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA; },
     [](const Charla& c) {
         // With `false` the hero moves first, and the answer has to teach the wording of a move,
         // since his is the next turn.
         empezar_ustortanos(false);
         return c.responde(
             "Muy bien, empieza tú. Recuerda que tienes que decir QUITAR o RETIRAR x PIEDRAS, con x de 1 a 4.");
     }},
    {24, [](const Charla& c) { return c.contiene("otra", "revancha"); },
     [](const Charla& c) {
         // A rematch goes straight back to PARTIDA_EN_MESA without a new proposal, so the very
         // next "tu" or "yo" can start it.
         if (conv(c2::USTORTANOS) == c2::PARTIDA_GANA_BRANNOK) {
             conv(c2::USTORTANOS) = c2::PARTIDA_EN_MESA;
             return c.responde_con_tablero(
                 "¿La revancha? ¡Claro que sí, cuando quieras! - Brannok vuelve a colocar las dieciséis piedras "
                 "sobre la mesa -. ¿Quién empieza esta vez, tú o yo?");
         }
         // The hero's victory is final: he refuses and the state stays, which the helmet answers
         // in rules 19 and 25 depend on.
         if (conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE)
             return c.responde(
                 "Me encantaría echar otra partida a los ustortanos contigo, pero no quiero volver a hacer el "
                 "ridículo de nuevo.");
         // With no finished game there is nothing to repeat. The chain stops here with the answer
         // still empty, so the general answers or a puzzled phrase follow and rules 25 to 30 are
         // not tried.
         return c.calla();
     }},
    {25, [](const Charla& c) { return c.contiene("yelmo") && conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE; },
     [](const Charla& c) {
         // Asking about the helmet counts only after beating him; before that the rule does not
         // hold, and neither the mark nor the score is touched.
         conv(c2::BUHO) = 1;
         puntuar(ev::PREGUNTA_YELMO);
         return c.responde("La verdad es que sé poco de él...");
     }},
    {26, [](const Charla& c) { return c.gracias; },
     [](const Charla& c) { return c.responde("¡No tienes por qué dármelas!"); }},
    {27,
     [](const Charla& c) {
         return c.contiene("imbecil", "estupido", "gilipollas", "hijo", "puta", "cabron", "capullo", "cabrito",
                           "gilipuerta", "idiota");
     },
     [](const Charla& c) { return c.responde("A palabras necias, oídos sordos."); }},
    {28, [](const Charla& c) { return c.contiene("no", "jamas") && c.contiene("ronc"); },
     [](const Charla& c) {
         // "no ronco" gets past rule 20 because `c.no` does not accept a "no" with other words
         // unless "gracias" or "te molestes" is among them.
         return c.responde(
             "¿Que tú no roncas? - Brannok y el posadero se echan a reír a carcajadas -. ¡Pues el último que lo "
             "dijo hizo temblar las vigas de la posada!");
     }},
    // The word of the making-of screen, said to him.
    {29, [](const Charla& c) { return c.igual("xyzzy"); },
     [](const Charla& c) { return c.responde("¿Y eso qué es, un conjuro de feria? A mí no me vengas con palabrejas."); }},
    {30, [](const Charla& c) { return c.como; },
     [](const Charla& c) { return c.responde("Psaaa, podría la cosa estar peor."); }},
};

}  // namespace

// Both functions hand out spans over the constant arrays above, which live for the whole run, so
// callers may keep them without copying.
Respuestas respuestas_posadero() { return posadero; }
Respuestas respuestas_brannok() { return brannok; }

}  // namespace tlv
