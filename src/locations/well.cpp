// The old field with the well, the well's bottom, the timeless hall, the
// ruins, the hut and the granary with its trapdoor.
#include <string>

#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "locations/common.hpp"
#include "locations/regions.hpp"
#include "words/words.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// ---------------------------------------------------------------------------
// The long texts of these places.

constexpr std::string_view CONJURO_CUERDA =
    "Pronuncias con voz firme las palabras del pergamino rojo. Al instante, la vara de Flarix se ilumina con "
    "un resplandor azulado, y ante tus ojos empieza a materializarse una cuerda de aspecto de lo más "
    "corriente. Como si tuviera vida propia, uno de sus extremos se anuda al tronco del árbol más cercano, "
    "mientras el otro se desliza por la boca del pozo hasta perderse en la oscuridad.";

// The staff gave the rope its being and goes down with it, in the hero's
// hands or not.
constexpr std::string_view BAJADA_CON_VARA =
    "Te agarras con fuerza a la cuerda y empiezas a descender por el pozo. A medida que bajas, la cuerda "
    "parece alargarse bajo tus manos, como si no tuviera fin, y de la oscuridad brotan unas lucecillas de "
    "colores que giran a tu alrededor cada vez más deprisa. Sin que puedas evitarlo, la vara de Flarix se te "
    "cae y desaparece allá abajo. Las luces te envuelven, todo empieza a dar vueltas y pierdes el sentido.\n";
// Shown when the staff is neither in the backpack nor wielded. bajar_al_pozo moves the staff to
// the bottom in this case too, so the text has to let the player see it fall.
constexpr std::string_view BAJADA_SIN_VARA =
    "Te agarras con fuerza a la cuerda y empiezas a descender por el pozo. A medida que bajas, la cuerda "
    "parece alargarse bajo tus manos, como si no tuviera fin, y de la oscuridad brotan unas lucecillas de "
    "colores que giran a tu alrededor cada vez más deprisa. Por un instante te parece ver la vara de Flarix "
    "cayendo a tu lado, envuelta en el mismo resplandor que la cuerda. Las luces te envuelven, todo empieza a "
    "dar vueltas y pierdes el sentido.\n";

// The last sentence must agree with the state: the rule that prints this puts the well back to
// POZO_HALLADO, so no rope is there any more.
constexpr std::string_view SUBIDA =
    "Te agarras a la cuerda y, antes de que puedas empezar a trepar, ésta tira de ti hacia arriba. Subes cada "
    "vez más deprisa entre las mismas lucecillas de colores que te acompañaron en la bajada, hasta que sales "
    "por la boca del pozo y caes suavemente sobre la hierba de la explanada. Cuando te vuelves, la cuerda se ha "
    "desvanecido en el aire sin dejar rastro.\n";

// Shared by the rules of 37 and 38, because both places look at the same door from opposite sides.
constexpr std::string_view PUERTA_ELIPTICA =
    "Es una puerta estrecha que tiene forma de una elipse exagerada, con los dos focos alineados "
    "verticalmente. La puerta brilla con un brillo totalmente innatural. Aunque es de madera, posee un "
    "picaporte metálico.";
constexpr std::string_view PICAPORTE =
    "Curioso picaporte el de la puerta... Su brillo metálico es del todo innatural, y es como si combatiera "
    "con el propio brillo de la puerta.";

// Taking the sword: the door slams only when it was open.
constexpr std::string_view ESPADA_COGIDA_1 =
    "Agarras la enorme espada negra con ambas manos y la levantas del altar con gran esfuerzo: es "
    "gigantesca y pesa como una losa. En ese momento un *click* suena a tu espalda.";
// Starts with a space because coger_espada appends it straight after the *click* sentence.
// ESPADA_COGIDA_2 does the same, so the text reads well with or without this piece.
constexpr std::string_view PORTAZO = " ¡La puerta de la sala se cierra de golpe!";
constexpr std::string_view ESPADA_COGIDA_2 =
    " En la empuñadura descubres grabados unos símbolos extraños que no logras descifrar. Cuando la envainas, "
    "la espada parece encoger, y ya no pesa más que cualquier otra.";

// The pages of the death by scimitar, in the order muerte_cimitarra prints them. It addresses them
// by index, so adding or moving a page means changing that function as well.
constexpr std::string_view CIMITARRA[] = {
    "Tus dedos se cierran sobre la empuñadura de la cimitarra. Al instante, un frío intenso te sube por el "
    "brazo, y notas cómo el arma se aferra a tu mano como si tuviera voluntad propia. Intentas soltarla, pero "
    "tu cuerpo ya no te obedece.",
    "Poco a poco, pierdes todo tu peso y te deshaces en jirones de bruma. Te has convertido en parte de la "
    "niebla, y desde ella escuchas los lamentos de los muertos: miles de voces que gimen sin descanso.",
    "De pronto, vuelves a estar en la sala, de nuevo con tu propio cuerpo. Pero ya no estás solo: a tu "
    "alrededor se agolpan decenas de seres corpulentos de piel verde-anaranjada, iguales al que acabas de "
    "matar, que te observan en silencio.",
    "Uno de ellos se adelanta y recoge del suelo la cimitarra. Sin mediar palabra, te la hunde en el corazón.",
};

// Ends with the yes or no question that si_no() answers, so nothing may be printed between this
// text and that call.
constexpr std::string_view PINONES_DADOS =
    "Le das la bolsa de piñones gigantes al hombre y no los devora inmediatamente (como esperabas), sino que "
    "se los come con mucha parsimonia.\n"
    "[¿?] Gracias -con una señal te pide que te acerques a él- ¿Te vas a acercar (S/N)?";
constexpr std::string_view COLLAR_REGALADO =
    "Te acercas. El hombre rebusca en uno de sus bolsillos y saca un collar algo rústico: un cordel del que "
    "cuelgan dos pequeños huesos y una figurilla de metal con alas. Con mucho cuidado, casi con ternura, te "
    "lo pasa por la cabeza y te lo deja colgado del cuello.\n"
    "[¿?] Tómalo. Era para alguien que ya no está.";

// ---------------------------------------------------------------------------
// 36, the old field with the well.

bool pozo_hallado() { return flag(fl::POZO) != fl::POZO_OCULTO; }
// Having the staff means in the backpack or wielded, which are two different codes. A staff lying
// on the ground does not count, neither for the spell nor for the choice of the descent text.
bool vara_en_mano() { return codigo(ob::VARA) == EN_MOCHILA || codigo(ob::VARA) == ARMA_ACTIVA; }

// Moves the well from POZO_HALLADO to POZO_CON_CUERDA. The order of the tests decides the answer:
// an existing rope is reported even without the scroll, then the scroll is required, and only a
// hero with the scroll but without the staff sees the spell fizzle.
Fin conjuro_cuerda(const Lugar& c) {
    if (flag(fl::POZO) == fl::POZO_CON_CUERDA)
        return c.responde("Ya has invocado el hechizo. No es necesario que lo hagas de nuevo.");
    // With the well still hidden, or no scroll carried, the rule leaves the reply untouched, so
    // nothing here gives away that a well exists.
    if (flag(fl::POZO) != fl::POZO_HALLADO || !lleva(ob::PERGAMINO)) return Fin::sigue;
    if (!vara_en_mano())
        return c.responde(
            "Pronuncias las palabras de invocación del hechizo. Algo intenta materializarse ante tus ojos, pero "
            "con un *puff* desaparece a los pocos instantes. Parece que te falta poder.");
    // Set only after every test has passed. A failed casting leaves the well at POZO_HALLADO and
    // can be tried again once the staff is in hand.
    flag(fl::POZO) = fl::POZO_CON_CUERDA;
    puntuar(ev::CONJURO_CUERDA);
    return c.responde(CONJURO_CUERDA);
}

// The descent needs the rope. With the well found but no rope the hero is refused; with the well
// hidden the rule says nothing, so the command does not reveal it.
Fin bajar_al_pozo(const Lugar& c) {
    if (flag(fl::POZO) == fl::POZO_HALLADO)
        return c.responde("De momento no puedes bajar al pozo. Bueno, sí que puedes... si te tiras sí.");
    if (flag(fl::POZO) != fl::POZO_CON_CUERDA) return Fin::sigue;
    // Both this test and the next one on ARMA_ACTIVA read where the staff is now, so they must
    // come before its code is overwritten. The text is printed at once because a command that
    // moves the player gets no reply afterwards.
    c.imprime(vara_en_mano() ? BAJADA_CON_VARA : BAJADA_SIN_VARA);
    mas();
    // A wielded object is recorded twice, in its own code and in the hero's weapon slot. The slot
    // has to be emptied too, or the hero would go on holding a staff that now lies in 37.
    if (codigo(ob::VARA) == ARMA_ACTIVA) g.jugador[J::arma] = 0;
    codigo(ob::VARA) = EN_LOCALIDAD + 37;
    // Each descent starts with the hall door closed, whatever state an earlier visit left it in.
    flag(fl::PUERTA_SALA) = fl::CERRADA;
    return c.ir_a(37);
}

// Each entry holds a number, a condition and an action. The number of the rule that acts reaches
// the tests through ultima_regla, so renumbering the entries changes what they see. The rules
// about the well itself check pozo_hallado() or the flag, so that a player who guesses the word
// learns nothing before finding it.
constexpr ReglaLugar loc_36[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("hierba"); },
     [](const Lugar& c) { return c.responde("Las hierbas no tienen nada de particular."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("arbol"); },
     [](const Lugar& c) {
         // The rope is tied to the tree only while the flag is POZO_CON_CUERDA. After a climb back
         // out the flag returns to POZO_HALLADO and the trees are plain again.
         if (flag(fl::POZO) == fl::POZO_CON_CUERDA)
             return c.responde(
                 "En este antiguo campo de cultivo apenas quedan árboles. En el más próximo al pozo hay atada una "
                 "cuerda que desciende por éste.");
         return c.responde("En este antiguo campo de cultivo apenas quedan árboles.");
     }},
    {3,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA, ac::REGISTRA) &&
                c.contiene("arbusto", "campo", "terreno", "lugar", "extension", "vegetacion");
     },
     [](const Lugar& c) {
         // True with and without the rope, so searching again can neither score a second time here
         // nor knock POZO_CON_CUERDA back to POZO_HALLADO.
         if (pozo_hallado())
             return c.responde("Lo único interesante de este lugar es ese extraño pozo que has encontrado.");
         // The only way out of POZO_OCULTO in these rules, and none of them goes back to it. The
         // spell, the descent and the other well rules all depend on this step.
         flag(fl::POZO) = fl::POZO_HALLADO;
         puntuar(ev::POZO_HALLADO);
         return c.responde("Oculto por unos arbustos encuentras un pozo.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("pozo") && pozo_hallado(); },
     [](const Lugar& c) {
         return c.responde(
             "Es de un color pardo y se levanta un metro por encima del suelo. No hay a la vista ningún sistema "
             "de poleas o de cubos.");
     }},
    {5,
     [](const Lugar& c) {
         // Asks for the well together with a word for its inside, where the rule before it takes
         // the well alone. Both stay silent until the well is found.
         return c.es(ac::EXAMINA) && c.contiene("pozo") && c.contiene("dentro", "interior", "profundidad") &&
                pozo_hallado();
     },
     [](const Lugar& c) {
         return c.responde(
             "Te asomas al pozo y sólo ves oscuridad. Dejas caer una piedra a su interior y aunque esperas "
             "atentamente cinco minutos no percibes su llegada al fondo.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::USA) && c.nombra_llevado(ob::PEDRUSCO) && pozo_hallado(); },
     [](const Lugar& c) {
         // A location's code is EN_LOCALIDAD plus its number, the same sum aqui_mismo makes for
         // the current place. The rock is therefore not lost: it lies at the bottom, in 37, for a
         // hero who goes down.
         codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 37;
         return c.responde(
             "Dejas caer el pedrusco al interior del pozo... Esperas un minuto largo, pero no percibes ningún "
             "chapoteo, ni nada que te indique que haya tocado fondo.");
     }},
    {7, [](const Lugar& c) { return c.es(ac::GRITA) && pozo_hallado(); },
     [](const Lugar& c) {
         return c.responde("Gritas. Resulta muy curioso que tu grito no produzca eco en las paredes del pozo.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::USA) && c.nombra_a_mano(ob::CUERDA) && pozo_hallado(); },
     [](const Lugar& c) { return c.responde("La cuerda que pretendes utilizar tiene muy poca longitud."); }},
    {9, [](const Lugar& c) { return c.es(ac::CONJURO_CUERDA); }, conjuro_cuerda},
    {10, [](const Lugar& c) { return c.es(ac::BAJA); }, bajar_al_pozo},
};

// ---------------------------------------------------------------------------
// 37, the bottom of the well.

constexpr ReglaLugar loc_37[] = {
    {1,
     [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("niebla") || c.plural("gas") || c.plural("aire")); },
     [](const Lugar& c) { return c.responde("La extraña niebla de gases flota a media altura."); }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("pared"); },
     [](const Lugar& c) {
         return c.responde(
             "Las paredes se encuentran desnudas, totalmente desprovistas de adornos. Justo enfrente de ti "
             "puedes ver una puerta.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde(PUERTA_ELIPTICA); }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("cuerda", "extremo"); },
     [](const Lugar& c) { return c.responde("El extremo de la cuerda es como si flotara por encima de tu cabeza."); }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("mango", "picaporte"); },
     [](const Lugar& c) { return c.responde(PICAPORTE); }},
    {6, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("mango", "picaporte"); },
     [](const Lugar& c) { return c.responde("Está firmemente adosado a la puerta."); }},
    {7, [](const Lugar& c) { return c.es(ac::LLAMA) && c.contiene("puerta"); },
     [](const Lugar& c) { return c.responde("Nadie contesta."); }},
    {8, [](const Lugar& c) { return c.es(ac::ENTRA); },
     [](const Lugar& c) {
         // The door has one flag for both sides, so what is opened or closed here is what the
         // rules of 38 find, and the other way round.
         if (flag(fl::PUERTA_SALA) == fl::CERRADA) return c.responde("La puerta está cerrada.");
         return c.ir_a(38);
     }},
    {9, [](const Lugar& c) { return c.es(ac::ABRI); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_SALA) == fl::ABIERTA) return c.responde("Ya está abierta.");
         flag(fl::PUERTA_SALA) = fl::ABIERTA;
         return c.responde("Abres la puerta.");
     }},
    {10, [](const Lugar& c) { return c.es(ac::CERRA); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_SALA) == fl::CERRADA) return c.responde("Ya está cerrada.");
         flag(fl::PUERTA_SALA) = fl::CERRADA;
         return c.responde("Cierras la puerta.");
     }},
    {11, [](const Lugar& c) { return c.es(ac::SUBI) || (c.es(ac::COGE) && c.contiene("cuerda", "extremo")); },
     [](const Lugar& c) {
         // Printed directly, not left as a reply, because the turn prints nothing more than the
         // new place once ir_a has moved the player.
         c.imprime(SUBIDA);
         mas();
         // Out of the well the rope is gone: the spell must be cast again.
         flag(fl::POZO) = fl::POZO_HALLADO;
         // Coming back down takes a new casting, and that needs the staff in hand. The descent
         // dropped it in 37, so a hero who climbs out without picking it up has no way to call the
         // rope again from above.
         return c.ir_a(36);
     }},
};

// ---------------------------------------------------------------------------
// 38, the timeless hall.

bool ser_vivo() { return movil(pj::SER_DEL_POZO).pvida != 0; }
// The words for the dead being, shared by the rules that examine, search and lift it. Those rules
// add !ser_vivo() themselves, since this test looks only at the words.
bool nombra_cuerpo(const Lugar& c) { return c.igual("cuerpo") || c.igual("cadaver") || c.igual("ser"); }

// Prints the pages and ends the game. Being noreturn, it lets the rule that calls it declare a Fin
// result without returning one; should final_juego ever return, the behaviour would be undefined.
[[noreturn]] void muerte_cimitarra() {
    escribir_texto(CIMITARRA[0]);
    mas();
    escribir_texto(CIMITARRA[1]);
    mas();
    // The last two pages are printed together, without a mas() between them as after the earlier
    // ones.
    escribir_texto(CIMITARRA[2]);
    escribir_texto(CIMITARRA[3]);
    final_juego(true);
}

// Takes the Zelmarion from the altar and seals the door. From then on the hero gets out by laying
// the espadón in its place, or by putting the Zelmarion back and opening the door by hand.
Fin coger_espada(const Lugar& c) {
    std::string t(ESPADA_COGIDA_1);
    // Has to be tested before the flag is overwritten below, or the slam would never be told.
    if (flag(fl::PUERTA_SALA) == fl::ABIERTA) t += PORTAZO;
    t += ESPADA_COGIDA_2;
    poner_mochila(ob::ESPADA_MUERTE);
    // Sealed is stronger than closed: opening refuses PUERTA_SELLADA but accepts CERRADA. Only a
    // sword laid on the altar lifts the seal in these rules.
    flag(fl::PUERTA_SALA) = fl::PUERTA_SELLADA;
    // t is a local string, which is enough because responde copies the text into the turn's own
    // reply buffer before this function ends.
    return c.responde(t);
}

// Only one sword fits on the altar, and the door opens only while one lies
// there that the hall did not give.
Fin poner_en_altar(const Lugar& c) {
    // The espadón needs the word "altar" in the command, unlike the Zelmarion further down, which
    // goes back to the altar with any command to put it.
    if (c.nombra_a_mano(ob::ESPADON) && c.contiene("altar")) {
        // A wielded sword is refused, so the code below never has to empty the hero's weapon slot
        // as bajar_al_pozo does for the staff.
        if (codigo(ob::ESPADON) == ARMA_ACTIVA) return c.responde("Primero deja de blandirlo.");
        // FUERA_DE_JUEGO on the Zelmarion means in this hall that it still rests on the altar,
        // whether never taken or put back.
        if (codigo(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO)
            return c.responde("No hay sitio para el espadón en el altar (la Zelmarion está ahí).");
        if (lleva(ob::ESPADON) || codigo(ob::ESPADON) == aqui_mismo()) {
            // The seal goes directly to open, not to closed, so the hero can walk out at once. For
            // example: taking the Zelmarion gives PUERTA_SELLADA, laying the espadón gives
            // ABIERTA, and SALI then leads to 37.
            flag(fl::PUERTA_SALA) = fl::ABIERTA;
            // DESAPARECIDO on the espadón is how the hall records that it lies on the altar. The
            // rules that describe the altar, take the sword back or refuse the Zelmarion all read
            // this code, so changing it here means changing them too.
            codigo(ob::ESPADON) = DESAPARECIDO;
            puntuar(ev::ESPADON_ALTAR);
            return c.responde(
                "Pones el espadón en el altar. Un *click* suena a tu espalda. ¡La puerta se ha abierto! "
                "¡Enhorabuena! ¡Has conseguido la Zelmarion!");
        }
        return Fin::sigue;
    }
    if (c.nombra_a_mano(ob::ESPADA_MUERTE)) {
        if (codigo(ob::ESPADA_MUERTE) == ARMA_ACTIVA) return c.responde("Primero deja de blandirla.");
        // Keeps the altar to one sword. Without this test both codes would say "on the altar" at
        // the same time, and the altar's description would mention only the Zelmarion.
        if (codigo(ob::ESPADON) == DESAPARECIDO) return c.responde("No puedes, el espadón todavía está allí.");
        // Returning the Zelmarion lifts the seal but leaves the door closed, so the hero still has
        // to open it. This undoes coger_espada, and the sword can be taken again.
        flag(fl::PUERTA_SALA) = fl::CERRADA;
        codigo(ob::ESPADA_MUERTE) = FUERA_DE_JUEGO;
        return c.responde(
            "Vuelves a dejar la Zelmarion en el mismo lugar donde la encontraste. Escuchas un nuevo *click* "
            "proveniente del mecanismo de la puerta.");
    }
    if (c.contiene("altar")) {
        // False both when the command names no object and when the named one is out of reach, so
        // both cases end in the question below.
        if (c.a_mano) {
            // The pronoun is used twice, capitalised at the start and plain later on. With "lo"
            // the reply reads "Lo pones en el altar, pero al ver que nada sucede te lo vuelves a
            // guardar." Nothing changes place.
            const std::string lo = pronombre_de_objeto(c.objeto);
            return c.responde(formato("%s pones en el altar, pero al ver que nada sucede te %s vuelves a guardar.",
                                      capitalizar(lo).c_str(), lo.c_str()));
        }
        return c.responde("¿Qué quieres poner en el altar?");
    }
    return Fin::sigue;
}

// Three facts tie these rules together: the door flag (ABIERTA, CERRADA or PUERTA_SELLADA), the
// Zelmarion on the altar while its code is FUERA_DE_JUEGO, and the espadón on it while its code is
// DESAPARECIDO. Taking either sword seals the door; laying one down releases it. A rule that
// changes a sword's code must set the door as well.
constexpr ReglaLugar loc_38[] = {
    // The being does not let anyone into its hall unchallenged.
    {1, [](const Lugar&) { return g.combate == 0 && ser_vivo(); },
     [](const Lugar& c) {
         // This happens on any command while the being lives and no fight is on, and ends the
         // command there: para makes trata return 1, so the player's own order is not carried out.
         // Once g.combate is not 0 the rule steps aside and commands get through.
         c.imprime("El ser te ataca. Deberás combatir contra él.");
         ini_combate(pj::SER_DEL_POZO);
         return c.para();
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::REGISTRA) && nombra_cuerpo(c) && !ser_vivo(); },
     [](const Lugar& c) {
         puntuar(ev::CUERPO_SER);
         // The worn ring changes only the warning in the text. Taking the scimitar kills the hero
         // with or without it.
         if (codigo(ob::ANILLO) == VESTIDO)
             return c.responde(
                 "Es el cuerpo de un ser corpulento de piel verde-anaranjada. En su mano descansa una cimitarra "
                 "que en cuanto tocas, tu anillo te advierte del peligro, sin duda es una espada maléfica. No "
                 "posee nada más que llame tu atención.");
         return c.responde(
             "Es el cuerpo de un ser corpulento, de piel verde-anaranjada. En su mano inerte yace una cimitarra "
             "que en cuanto tocas una dolorosa sensación recorre tu cuerpo. No posee nada más que llame tu "
             "atención.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::COGE) && nombra_cuerpo(c) && !ser_vivo(); },
     [](const Lugar& c) { return c.responde("Pesa demasiado como para ir cargando con él."); }},
    {4, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("cimitarra") && !ser_vivo(); },
     [](const Lugar&) -> Fin { muerte_cimitarra(); }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("puerta"); },
     [](const Lugar& c) { return c.responde(PUERTA_ELIPTICA); }},
    {6, [](const Lugar& c) { return c.es(ac::LLAMA) && c.contiene("puerta"); },
     [](const Lugar& c) { return c.responde("Nadie contesta."); }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("mango", "picaporte"); },
     [](const Lugar& c) { return c.responde(PICAPORTE); }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("altar"); },
     [](const Lugar& c) {
         // Printed in pieces because the reply buffer holds a single text and a second responde
         // would replace the first. Ending with para tells the turn that the whole answer is
         // already written.
         c.imprime(
             "Es un bloque de dos metros de largo y medio metro de ancho por un metro de alto, constituido por "
             "una roca de color negro muerte llena de runas grabadas.");
         puntuar(ev::ALTAR);
         // At most one of the two sentences follows. With both swords off the altar neither test
         // holds and only the block itself is described.
         if (codigo(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO)
             c.imprime("Sobre el altar descansa una gran espada del mismo color...");
         else if (codigo(ob::ESPADON) == DESAPARECIDO)
             c.imprime(
                 "Sobre el altar descansa aquella magnífica espada que te entregó, como su último deseo, un "
                 "saqueador.");
         return c.para();
     }},
    {9, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("runa"); },
     [](const Lugar& c) {
         return c.responde(
             "Son runas, no las entiendes. Únicamente hay una que te recuerda la forma de una balanza, pero nada "
             "más. Quizá si tuvieras conocimientos mágicos las entenderías...");
     }},
    {10, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("ventana"); },
     [](const Lugar& c) {
         return c.responde(
             "A través de las ventanas se observan muy diferentes parajes. En una puedes ver una gran torre "
             "semienterrada en la arena, en otra sólo ves un cielo estrellado, y la última más que una ventana es "
             "un espejo, ya que puedes ver tu imagen reflejada en él.");
     }},
    {11, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("espejo"); },
     [](const Lugar& c) { return c.responde("Ves tu cara reflejada en él. Tienes un buen aspecto."); }},
    {12, [](const Lugar& c) { return c.es(ac::ROMPE) && (c.plural("ventana") || c.igual("espejo")); },
     [](const Lugar& c) {
         return c.responde("Es imposible, aunque le asestas unos buenos toques no consigues romper nada.");
     }},
    {13, [](const Lugar& c) { return c.es(ac::COGE) && c.igual("espejo"); },
     [](const Lugar& c) { return c.responde("Está firmemente enganchado a la cámara."); }},
    {14,
     [](const Lugar& c) {
         // Uses nombra, which looks only at the object named. The sword on the altar counts as out
         // of play, so a test for an object at hand would not find it. The rules for taking either
         // sword from the altar do the same.
         return c.es(ac::EXAMINA) && c.nombra(ob::ESPADA_MUERTE) && codigo(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO;
     },
     [](const Lugar& c) { return c.responde("La negra espada que descansa sobre el altar es realmente grande."); }},
    {15,
     [](const Lugar& c) {
         return c.es(ac::COGE, ac::QUITA) && c.nombra(ob::ESPADA_MUERTE) &&
                codigo(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO;
     },
     coger_espada},
    {16,
     [](const Lugar& c) {
         return c.es(ac::COGE, ac::QUITA) && c.nombra(ob::ESPADON) && codigo(ob::ESPADON) == DESAPARECIDO;
     },
     [](const Lugar& c) {
         // Taking the espadón back undoes poner_en_altar and shuts the hero in again, even if the
         // door had been opened. The altar is then empty, and either sword can be laid on it.
         flag(fl::PUERTA_SALA) = fl::PUERTA_SELLADA;
         poner_mochila(ob::ESPADON);
         return c.responde(
             "Recoges el espadón del altar. Un *click* suena a tu espalda. Algún mecanismo parece haber vuelto a "
             "cerrar la puerta.");
     }},
    {17, [](const Lugar& c) { return c.es(ac::PONE); }, poner_en_altar},
    {18, [](const Lugar& c) { return c.es(ac::ABRI); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_SALA) == fl::ABIERTA) return c.responde("Ya está abierta.");
         // Must be tested before the door is opened below. What is left after these two tests is
         // CERRADA, the one state that a hand can open.
         if (flag(fl::PUERTA_SALA) == fl::PUERTA_SELLADA)
             return c.responde(
                 "Intentas abrir la puerta, pero es imposible. Es como si algo o alguien la estuviera empujando "
                 "desde el otro lado. Y el problema no es una cerradura, porque no tiene.");
         flag(fl::PUERTA_SALA) = fl::ABIERTA;
         return c.responde("Abres la puerta.");
     }},
    {19, [](const Lugar& c) { return c.es(ac::CERRA); },
     [](const Lugar& c) {
         // Covers PUERTA_SELLADA as well as CERRADA. If a sealed door could be closed it would
         // become CERRADA, and then opening it would get the hero out without leaving a sword.
         if (flag(fl::PUERTA_SALA) != fl::ABIERTA) return c.responde("Ya está cerrada.");
         flag(fl::PUERTA_SALA) = fl::CERRADA;
         return c.responde("Cierras la puerta.");
     }},
    {20, [](const Lugar& c) { return c.es(ac::SALI); },
     [](const Lugar& c) {
         if (flag(fl::PUERTA_SALA) == fl::ABIERTA) return c.ir_a(37);
         return c.responde("La puerta está cerrada.");
     }},
};

// ---------------------------------------------------------------------------
// 39, the ruins; 40 and 41, the hut; 42, before the granary.

constexpr ReglaLugar loc_39[] = {
    {1, [](const Lugar& c) { return c.plural("edificio") || c.plural("ruina"); },
     [](const Lugar& c) {
         // The condition looks only at the noun, and the action sorts out the verbs. Any verb not
         // handled here leaves the reply untouched.
         if (c.es(ac::EXAMINA))
             return c.responde(
                 "Los edificios que aún se mantienen en pie están en muy mal estado, el resto son sólo ruinas.");
         if (c.es(ac::LLAMA)) return c.responde("No obtienes respuesta.");
         return Fin::sigue;
     }},
};

constexpr ReglaLugar loc_40[] = {
    {1, [](const Lugar& c) { return c.plural("tela") || c.plural("cortina"); },
     [](const Lugar& c) {
         if (c.es(ac::EXAMINA)) return c.responde("La cortina no tiene nada de especial.");
         if (c.es(ac::COGE, ac::QUITA)) return c.responde("No necesitas la cortina para el éxito de tu misión.");
         return Fin::sigue;
     }},
    {2, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(41); }},
};

// The same man is handled alive and dead in 41, and his remaining life decides which rules apply:
// gifts while he lives, the search of his body afterwards.
bool ermitano_vivo() { return movil(pj::ERMITANO).pvida != 0; }

// Only the carried nuts get anything from him. They are used up before the question is asked, so
// refusing to come closer loses them and the hero leaves without the necklace.
Fin dar_al_ermitano(const Lugar& c) {
    if (c.nombra_llevado(ob::PINONES)) {
        c.imprime(PINONES_DADOS);
        movil(pj::ERMITANO).pmov = marca::ERMITANO_ALIMENTADO;
        codigo(ob::PINONES) = DESAPARECIDO;
        if (si_no()) {
            c.imprime(COLLAR_REGALADO);
            // Goes straight to worn, since the man hangs it round the hero's neck. Found on his
            // body instead, it goes into the backpack.
            codigo(ob::COLLAR) = VESTIDO;
            puntuar(ev::COLLAR);
            return c.para();
        }
        // Printed rather than given as a reply, because the hero is moved out to 40 right after
        // it.
        c.imprime("Le dices que no, y como aquí ya no pintas nada sales de su barraca.\n");
        return c.ir_a(40);
    }
    if (c.contiene("comida"))
        return c.responde("Tienes que especificar algún objeto que tengas y que sea comestible.");
    // FUERA_DE_JUEGO means the necklace has not come into play yet. Once it has, he wants nothing
    // more; until then he keeps asking for food, even after the nuts were eaten and the invitation
    // refused.
    if (codigo(ob::COLLAR) != FUERA_DE_JUEGO) return c.responde("El hombre murmura: \"No, no, gracias.\"");
    return c.responde("El hombre murmulla: \"No tendrás algo comestible, ¿verdad?\"");
}

constexpr ReglaLugar loc_41[] = {
    // A dead man takes nothing and says nothing: the turn answers a gift
    // to him as to anyone who is not there.
    {1, [](const Lugar& c) { return c.es(ac::DA) && ermitano_vivo(); }, dar_al_ermitano},
    {2, [](const Lugar& c) { return !ermitano_vivo() && (c.igual("muerto") || c.igual("cuerpo")); },
     [](const Lugar& c) {
         if (c.es(ac::EXAMINA)) return c.responde("El pobre desdichado tuvo una muerte horrible.");
         if (!c.es(ac::REGISTRA)) return Fin::sigue;
         // A reference, so that the mark set below lands in the game's own record and the next
         // search finds it.
         Movil& hombre = movil(pj::ERMITANO);
         if (hombre.pmov == marca::ERMITANO_REGISTRADO)
             return c.responde("Aunque ya lo habías registrado lo vuelves a hacer, pero no hallas nada.");
         // Marks the body before handing anything over, so the coins are paid once. The field
         // holds a single mark, and this one replaces ERMITANO_ALIMENTADO if he had been fed.
         hombre.pmov = marca::ERMITANO_REGISTRADO;
         inc_monedas(3);
         // The necklace exists once: it is on the body only if he never gave it away. The three
         // coins are found either way.
         if (codigo(ob::COLLAR) == FUERA_DE_JUEGO) {
             poner_mochila(ob::COLLAR);
             return c.responde("En los bolsillos del muerto encuentras tres monedas de oro y un collar algo rústico.");
         }
         return c.responde("En los bolsillos del muerto sólo encuentras tres monedas de oro.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(40); }},
};

// The barred door answers only when the command says both "puerta" and "cerrada"; naming just a
// door does not match. Going in needs no door flag and leads straight to 43.
constexpr ReglaLugar loc_42[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTRA); }, [](const Lugar& c) { return c.ir_a(43); }},
    {2, [](const Lugar& c) { return c.es(ac::ABRI, ac::EXAMINA) && c.contiene("puerta") && c.contiene("cerrada"); },
     [](const Lugar& c) {
         return c.responde(
             "Esa puerta parece estar atrancada desde el otro lado, así que te resultará del todo imposible "
             "conseguir abrirla.");
     }},
};

// ---------------------------------------------------------------------------
// 43, inside the granary.

constexpr ReglaLugar loc_43[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("caja"); },
     [](const Lugar& c) {
         // Only the first look at the boxes uncovers the trapdoor. That discovery is printed at
         // once and the usual description follows as the reply, so the player reads both in that
         // order. Later looks give the description alone.
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::NO_HALLADA) {
             c.imprime("Al mover una pila de cajas dejas al descubierto una trampilla.");
             // Found means closed, not open: the hero must still open it before going down. The
             // rules for examining and descending rely on NO_HALLADA being left behind here.
             flag(fl::TRAMPILLA_ALMACEN) = fl::CERRADA;
             puntuar(ev::TRAMPILLA_ALMACEN);
         }
         return c.responde("Hay muchas cajas tiradas por el suelo. Son de madera.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("almacen"); },
     [](const Lugar& c) {
         return c.responde(
             "Este lugar debió ser un lugar de almacenamiento de grano durante los tiempos de prosperidad. "
             "Aquellos tiempos pasaron y ahora todo esto parece muy abandonado. Sólo hay cajas de madera tiradas "
             "por el suelo.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("suelo"); },
     [](const Lugar& c) { return c.responde("En el suelo no hay nada excepto cajas y más cajas."); }},
    {4,
     [](const Lugar& c) {
         return (c.es(ac::REGISTRA) || (c.es(ac::EXAMINA) && c.contiene("interior", "dentro"))) &&
                c.contiene("caja");
     },
     [](const Lugar& c) { return c.responde("Miras bien dentro de las cajas, pero todas están vacías."); }},
    {5, [](const Lugar& c) { return c.es(ac::ABRI) && c.plural("caja"); },
     [](const Lugar& c) { return c.responde("Las cajas ya estaban abiertas."); }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("trampilla"); },
     [](const Lugar& c) {
         // While the trapdoor is NO_HALLADA neither test holds and the reply stays untouched, so
         // naming it early does not confirm that it is there.
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::CERRADA) return c.responde("Está cerrada.");
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::ABIERTA)
             return c.responde(
                 "Ves unos peldaños que se pierden en la oscuridad. Puedes bajar si así lo deseas.");
         return Fin::sigue;
     }},
    {7, [](const Lugar& c) { return c.es(ac::ABRI) && c.igual("trampilla"); },
     [](const Lugar& c) { return abrir_puerta(c, fl::TRAMPILLA_ALMACEN, "Abres la trampilla."); }},
    {8, [](const Lugar& c) { return c.es(ac::CERRA) && c.igual("trampilla"); },
     [](const Lugar& c) { return cerrar_puerta(c, fl::TRAMPILLA_ALMACEN, "Cierras la trampilla."); }},
    {9, [](const Lugar& c) { return c.es(ac::BAJA) && flag(fl::TRAMPILLA_ALMACEN) != fl::NO_HALLADA; },
     [](const Lugar& c) {
         // The condition has already ruled out NO_HALLADA, so anything but ABIERTA here is a
         // trapdoor that was found and is shut.
         if (flag(fl::TRAMPILLA_ALMACEN) == fl::ABIERTA) return c.ir_a(44);
         return c.responde("No puedes bajar. La trampilla está cerrada.");
     }},
    {10, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(42); }},
};

}  // namespace

// Hands out the chain for a location number. The arrays live for the whole program, so the spans
// returned stay valid after the call.
Cadena reglas_pozo(int loc) {
    switch (loc) {
    case 36: return loc_36;
    case 37: return loc_37;
    case 38: return loc_38;
    case 39: return loc_39;
    case 40: return loc_40;
    case 41: return loc_41;
    case 42: return loc_42;
    case 43: return loc_43;
    // An empty chain tells cadena_de to go on asking the other regions, so a location added to
    // this one needs its own case here or its rules are never found.
    default: return {};
    }
}

}  // namespace tlv
