// The object handler: what taking, dropping, examining, eating, drinking,
// wearing, wielding, taking off, using, burying and planting do to the 34
// objects, and the default replies when nothing here or in the location
// answered.
#include "story/objects_actions.hpp"

#include <string>
#include <string_view>

#include "characters/hero.hpp"
#include "characters/reactions.hpp"
#include "commands/actions.hpp"
#include "commands/resolve.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/object_texts.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

using ac::BEBE, ac::COGE, ac::COME, ac::DA, ac::DEJA, ac::DESVISTE, ac::ENTIERRA, ac::EXAMINA, ac::PLANTA,
    ac::REGISTRA, ac::USA, ac::VISTE;

// Objects are counted from 0 here, while id_objeto() gives the index plus one and 0 for nothing
// found. Object 0 is therefore valid, and "none" needs a negative value.
constexpr int NINGUNO = -1;
// What id_objeto() returns when the turn is already settled and the caller has to stop without
// another answer. It lies well above 34, the highest index plus one, so it cannot be confused with
// an object.
constexpr int PREGUNTADO = 100;

using ob::ANILLO, ob::BICHO_SECO, ob::COTA_CUERO, ob::COTA_MALLAS, ob::ESCUDO, ob::ESPADA_MUERTE,
    ob::JARRA_CERVEZA, ob::PINONES, ob::ROPA_GUARDIAN, ob::SEMILLA, ob::TRONCO, ob::YELMO;

// The table entries are copied into strings so that c_str() can feed the %s of formato(). The
// index must be a real object, never NINGUNO.
std::string nombre(int obj) { return std::string(nombr_objetos[static_cast<std::size_t>(obj)]); }
std::string art(int obj) { return std::string(articulo[static_cast<std::size_t>(obj)]); }
// The code of an object lying where the hero stands: in location 44 it is EN_LOCALIDAD + 44.
// Dropping a thing means giving it this code.
u8 aqui() { return static_cast<u8>(EN_LOCALIDAD + localidad()); }
// Carried in any of the three ways: in the backpack, worn, or wielded.
bool en_mano(u8 c) { return c == EN_MOCHILA || c == VESTIDO || c == ARMA_ACTIVA; }

void decir(const std::string& s) { escribir_texto(s); }

// Turns a signed change into the pair of functions that take a positive amount: +1 improves by 1,
// -1 worsens by 1. cambia_defensa() does the same for defence.
void cambia_hab_armas(int n) {
    if (n > 0) mejora_hab_armas(n);
    else empeora_hab_armas(-n);
}
void cambia_defensa(int n) {
    if (n > 0) mejora_def_adicional(n);
    else empeora_def_adicional(-n);
}

// What wearing an object adds (and taking it off takes away again).
void efecto_de_vestir(int obj, int signo) {
    // Pass +1 when the object goes on and -1 when it comes off, exactly once per change, or the
    // hero's figures drift. The mail coat, for instance, gives 5 points of defence and later takes
    // the same 5 back. Things not listed, such as the guard's clothes, can be worn without any
    // effect.
    switch (obj) {
    case ANILLO:
    case YELMO: cambia_hab_armas(signo); break;
    case COTA_CUERO: cambia_defensa(2 * signo); break;
    case COTA_MALLAS: cambia_defensa(5 * signo); break;
    case ESCUDO: cambia_defensa(signo); break;
    default: break;
    }
}

// A character who is off the map has loc 0, and pmov then tells where his body lies. Both must be
// tested, since pmov alone does not show that he is dead.
bool cuerpo_aqui(int i) {
    const Movil& m = movil(i);
    return m.loc == 0 && m.pmov == localidad();
}

// "puesto", "puesta", "puestos" or "puestas", agreeing with the pronoun.
std::string puesto(const std::string& pro) {
    if (pro == "la") return "puesta";
    if (pro == "los") return "puestos";
    if (pro == "las") return "puestas";
    return "puesto";
}

// Like the other verb functions below, returns 1 once it has answered and 0 when the object's
// state fits none of its cases, which lets objeto() go on to the bodies and then to the next
// handler.
int coger(int k, const std::string& det, const std::string& pro) {
    u8 c = codigo(k);
    if (c == aqui()) {
        codigo(k) = EN_MOCHILA;
        if (k == TRONCO)
            decir("Uff, esto pesa una barbaridad... tendrás que arrastrarlo por el suelo si quieres llevarlo "
                  "contigo.");
        else
            decir(formato("Coges %s %s.", det.c_str(), nombre(k).c_str()));
        return 1;
    }
    if (en_mano(c)) {
        decir(formato("¡Pero si ya %s tienes!", pro.c_str()));
        return 1;
    }
    // The object is neither here nor in hand by now, so a code above EN_LOCALIDAD can only mean
    // some other place.
    if (c > EN_LOCALIDAD) {
        decir("No está por aquí.");
        return 1;
    }
    return 0;
}

// Only things in the backpack can be put down. Worn and wielded ones are refused, because dropping
// them directly would leave their bonus, or the weapon noted in g.jugador, behind without the
// object.
int dejar(int k, const std::string& det, const std::string& pro) {
    u8 c = codigo(k);
    if (c == EN_MOCHILA) {
        codigo(k) = aqui();
        decir(formato("Dejas %s %s.", det.c_str(), nombre(k).c_str()));
        return 1;
    }
    if (c == ARMA_ACTIVA) {
        decir("Imposible. Primero tendrás que dejar de blandir esa arma.");
        return 1;
    }
    // The pronoun serves three times: "la" gives "Como la llevas puesta, primero tendrás que
    // quitártela."
    if (c == VESTIDO) {
        decir(formato("Imposible. Como %s llevas %s, primero tendrás que quitárte%s.", pro.c_str(),
                      puesto(pro).c_str(), pro.c_str()));
        return 1;
    }
    if (c == aqui()) {
        decir(formato("¡Pero si no %s tienes!", pro.c_str()));
        return 1;
    }
    return 0;
}

// Food must be in the backpack; a thing that is merely lying here gets 0 and no meal.
int comer(int k) {
    if (codigo(k) != EN_MOCHILA) return 0;
    switch (k) {
    case PINONES:
        // In a fight the nuts end up on the ground of this place and have to be picked up again.
        // Otherwise they are not used up: the code stays EN_MOCHILA and each meal recovers 2.
        if (g.combate != 0) {
            decir("Con el ajetreo de la batalla se te caen al suelo.");
            codigo(k) = aqui();
        } else {
            decir("Comes unos cuantos piñones.");
            recupera(2);
        }
        return 1;
    case SEMILLA:
        decir("La semilla parece algo indigesta, mejor que no te la comas.");
        return 1;
    case JARRA_CERVEZA:
        decir("No creo que quieras quedarte sin dentadura...");
        return 1;
    case BICHO_SECO:
        // The beetle opens the cave; once it is open and Dina is free it
        // is no longer needed.
        if (!(flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ABIERTA && flag(fl::DINA) != fl::DINA_CAUTIVA)) {
            decir("De momento mejor que no, ya que quizá lo necesites para más tarde.");
            return 1;
        }
        decir("Ecccs. Te comes el bicho, sabe algo raro, pero no está del todo mal.");
        mas();
        decir("Momentos después sientes un gran ardor en el estómago, parece que no te ha sentado demasiado "
              "bien.");
        // With a single point of life left nothing is taken, so the beetle cannot kill the hero.
        if (g.jugador[J::pvida] > 1) {
            restar_pvida(1);
            decir("(Pierdes un punto de vida)");
        }
        // Gone for good, unlike the nuts; this is why it was refused above while it might still be
        // needed.
        codigo(k) = DESAPARECIDO;
        return 1;
    default:
        return 0;
    }
}

int beber(int k) {
    if (k != JARRA_CERVEZA || codigo(k) != EN_MOCHILA) return 0;
    // Swallows taken so far, from 0 to 3. It is a reference, so the increment below is kept in the
    // conversation state, where examining the jug reads it.
    u8& tragos = conv(c2::TRAGOS_CERVEZA);
    if (tragos == 3) {
        decir("La cerveza está vacía.");
        return 1;
    }
    // The old count decides the reply: 0 and 1 give a plain swallow, 2 is the third and last,
    // which empties the jug and is the only one that recovers life. The fourth try finds 3 and
    // stops above. The empty jug stays in the backpack.
    u8 antes = tragos++;
    if (antes == 2) {
        decir("Acabas la cerveza.");
        recupera(1);
    } else {
        decir("Tomas un buen trago.");
    }
    return 1;
}

// Serves both for wearing and for wielding. Whether the object can be worn is asked first, then
// whether it is a weapon; anything else in the backpack is refused.
int vestir(int k, const std::string& det) {
    u8 c = codigo(k);
    if (c == EN_MOCHILA && es_vestible(k)) {
        // Only one coat at a time: the other one comes off first.
        if (k == COTA_CUERO && codigo(COTA_MALLAS) == VESTIDO) {
            decir("[Quitándote antes la cota de mallas.]");
            codigo(COTA_MALLAS) = EN_MOCHILA;
            efecto_de_vestir(COTA_MALLAS, -1);
        } else if (k == COTA_MALLAS && codigo(COTA_CUERO) == VESTIDO) {
            // The old coat's points go before the new one's come. Changing leather for mail takes
            // 2 and adds 5, a net gain of 3; without the first step the hero would keep 7.
            decir("[Quitándote antes la cota de cuero.]");
            codigo(COTA_CUERO) = EN_MOCHILA;
            efecto_de_vestir(COTA_CUERO, -1);
        }
        efecto_de_vestir(k, +1);
        decir(formato("Te pones %s %s.", det.c_str(), nombre(k).c_str()));
        codigo(k) = VESTIDO;
        return 1;
    }
    if (c == EN_MOCHILA && es_arma(k)) {
        decir(formato("Blandes %s %s.", det.c_str(), nombre(k).c_str()));
        codigo(k) = ARMA_ACTIVA;
        // g.jugador[J::arma] holds the index of the weapon in use, with 0 for none. The previous
        // weapon returns to the backpack, so that only one object at a time has the code
        // ARMA_ACTIVA, and the index must always be changed together with the codes.
        int antes = g.jugador[J::arma];
        if (antes != 0) {
            decir(formato("Dejas de usar %s %s como arma.", art(antes).c_str(), nombre(antes).c_str()));
            codigo(antes) = EN_MOCHILA;
        }
        g.jugador[J::arma] = static_cast<u8>(k);
        return 1;
    }
    if (c == EN_MOCHILA) {
        decir(formato("%s %s no te %s puedes poner.", capitalizar(det).c_str(), nombre(k).c_str(),
                      pronombre_de_objeto(k).c_str()));
        return 1;
    }
    if (c == VESTIDO) {
        decir(k == COTA_CUERO || k == COTA_MALLAS || k == ROPA_GUARDIAN ? "Ya la llevas puesta." : "Ya lo llevas puesto.");
        return 1;
    }
    if (c == ARMA_ACTIVA) {
        decir(formato("Ya %s estás blandiendo.", pronombre_de_objeto(k).c_str()));
        return 1;
    }
    return 0;
}

// The reverse of vestir(): it undoes the same effect through efecto_de_vestir(), or lays the
// weapon aside. The object always ends in the backpack, from where it can be dropped.
int desvestir(int k, const std::string& det) {
    u8 c = codigo(k);
    if (c == VESTIDO) {
        efecto_de_vestir(k, -1);
        decir(formato("Te quitas %s %s.", det.c_str(), nombre(k).c_str()));
        codigo(k) = EN_MOCHILA;
        return 1;
    }
    if (c == ARMA_ACTIVA) {
        decir(formato("Dejas de usar %s %s como arma.", art(k).c_str(), nombre(k).c_str()));
        codigo(k) = EN_MOCHILA;
        // Back to no weapon. Without this the next weapon wielded would find the old index and
        // announce that this one is being put away.
        g.jugador[J::arma] = 0;
        return 1;
    }
    if (c == EN_MOCHILA) {
        const std::string pro = pronombre_de_objeto(k);
        decir(formato("No %s tienes %s.", pro.c_str(), puesto(pro).c_str()));
        return 1;
    }
    return 0;
}

// Using, burying and planting share their answers.  0 when the object is
// nowhere near, which counts as naming nothing.
int usar(int k, const std::string& det, const std::string& pro) {
    // Nothing is changed here, whatever the object: these are only refusals, with a special one
    // for the seed. An object lying here gets the answer that the hero does not have it.
    u8 c = codigo(k);
    if (en_mano(c)) {
        if (k == SEMILLA)
            decir("No parece que la semilla quiera arraigar en este lugar.");
        else
            decir(formato("%s %s no %s puedes usar así.", capitalizar(det).c_str(), nombre(k).c_str(), pro.c_str()));
        return 1;
    }
    if (c == aqui()) {
        decir(formato("No tienes %s %s.", det.c_str(), nombre(k).c_str()));
        return 1;
    }
    return 0;
}

// The goblin guard's clothes, still on his body.
int ropa_del_guardian(int accion, std::string_view texto) {
    // The clothes become an object only when taken. Until then their code is FUERA_DE_JUEGO, which
    // makes objeto() drop the object it recognised and come down to this function.
    if (!contiene(texto, "ropa") || !cuerpo_aqui(pj::GUARDIAN_GOBLIN) || codigo(ROPA_GUARDIAN) != FUERA_DE_JUEGO) return 0;
    if (accion == COGE) {
        decir("Coges las apestosas y sucias ropas del guardián goblin.");
        // This also closes the test above, so from now on the clothes are handled like any other
        // object and the points are not given again here.
        codigo(ROPA_GUARDIAN) = EN_MOCHILA;
        puntuar(ev::ROPA_GUARDIAN);
        return 1;
    }
    if (accion == EXAMINA) {
        decir("La ropa del guardián, aparte de oler a champuzo, está en un estado lamentable, lo cual es típico "
              "de los goblins.");
        return 1;
    }
    return 0;
}

// The body is scenery that answers to four words and three verbs. Its state never changes, so the
// replies can be had as often as the player likes.
int cuerpo_del_cervatillo(int accion, std::string_view texto) {
    if (!(contiene(texto, "cuerpo") || contiene(texto, "cervatillo") || contiene(texto, "ciervo") ||
          contiene(texto, "cervato")) ||
        !cuerpo_aqui(pj::CERVATILLO))
        return 0;
    switch (accion) {
    case REGISTRA:
        decir("Tu concienzudo registro te revela que al parecer el pobre ciervo se cagó al morir... ¡Qué asco!");
        return 1;
    case COGE:
        decir("El cuerpo del cervatillo pesa demasiado como para llevarlo a cuestas durante la aventura.");
        return 1;
    case COME:
        decir("No me seas antropófago, además podría ser que tuviera el mal de los ciervos locos y te "
              "contagiaras...");
        return 1;
    default:
        return 0;
    }
}

// "No ves nada parecido..." for a phrase that is nowhere to be seen.
void no_lo_ves(const std::string& texto) {
    if (numero_aleatorio(2) == 1)
        decir(formato("No ves nada parecido a '%s'.", texto.c_str()));
    else
        decir(formato("No ves '%s' por ninguna parte.", texto.c_str()));
}

// Tells scenery from things that are not there at all. Only the table's description of the place
// is searched, not what an arrival scene may have printed.
bool en_la_descripcion(const std::string& texto) {
    return busca(descripcion[localidad()], texto) != 0;
}

// Settles who receives and what is given, then lets the character react; the refusal at the end is
// for gifts that get no reaction.
void dar(std::string& texto) {
    // Both searches give an index plus one, with 0 for nothing found, hence the subtractions
    // further down.
    int m = busca_movil(texto);
    int o = id_objeto(texto);
    if (o == PREGUNTADO) return;
    // With nobody named in the phrase a default receiver is looked for; if there is none either,
    // the function ends without writing anything itself.
    if (m == 0) m = dest_defecto(DA, texto);
    if (m == 0) return;
    int i = m - 1;
    // Noted as the current character even before it is known whether he is here.
    g.pnj = static_cast<u8>(i);
    const Movil& mv = movil(i);
    if (mv.loc != localidad()) {
        decir("No está aquí.");
        return;
    }
    if (o == 0) {
        decir("No sé qué es lo que quieres darle.");
        return;
    }
    int k = o - 1;
    if (!accesible(k)) {
        decir("No tienes ese objeto.");
        return;
    }
    // A result other than 0 means that the character has dealt with the gift, and the refusal must
    // not follow.
    if (reacciona_dar(i, k)) return;
    std::string a = capitalizar(a_mas_art(mv.articulo));
    // A proper name (no article) keeps its capital in mid-sentence.
    std::string quien = mv.articulo.empty() ? capitalizar(mv.nombre) : std::string(mv.nombre);
    // These three have plural names, so verb and possessive must agree: "no le interesan tus" for
    // the pine nuts, "no le interesa tu" for the rest.
    bool plural = k == PINONES || k == ob::LLAVES_JARRON || k == ob::TESORO;
    decir(formato(plural ? "%s%s no le interesan tus %s." : "%s%s no le interesa tu %s.", a.c_str(), quien.c_str(),
                  nombre(k).c_str()));
}

}  // namespace

// Cases recognised by the words of the phrase come first, since they must win over the object
// lookup; then the verb acts on the object; last come the two bodies. A verb function that returns
// 0 falls through to the bodies, and if they do not answer either the result is 0.
int objeto(int accion, std::string& texto) {
    int r = id_objeto(texto);
    if (r == PREGUNTADO) return 1;
    int k = r != 0 ? r - 1 : NINGUNO;

    // The mouse hiding in the backpack is caught whatever the verb.
    if (flag(fl::RATON) == 1 && (contiene(texto, "raton") || contiene(texto, "mochila"))) {
        mostrar_coge_raton();
        puntuar(ev::RATON);
        // Ends the notice that eventos() repeats and keeps this scene from being played twice.
        flag(fl::RATON) = 0;
        // Srinik puts the ring on his finger: worn like any ring put on,
        // with its point of skill, which taking it off takes away again.
        if (codigo(ANILLO) != VESTIDO) efecto_de_vestir(ANILLO, +1);
        codigo(ANILLO) = VESTIDO;
        // Srinik and the hero are both put in location 5, so that the two are together when the
        // hero wakes.
        movil(pj::SRINIK).loc = 5;
        localidad() = 5;
        // He wakes up inside, wherever he caught the mouse: the house is
        // described as a place he is in, not one he walks into.
        localidad_anterior() = 0;
        return 1;
    }

    if (accion == EXAMINA && (contiene(texto, "dinero") || contiene(texto, "oro") || contiene(texto, "moneda"))) {
        mostrar_dinero();
        return 1;
    }

    // While the smith's offer stands, either word means his coat, before the object lookup has a
    // say. It goes straight into the backpack, and the new state of the conversation keeps it from
    // being handed over a second time.
    if (conv(c2::ARMERO) == c2::ARMERO_OFRECE_MALLAS && accion == COGE && (contiene(texto, "malla") || contiene(texto, "cota"))) {
        decir("Te acercas al mostrador y coges la magnífica cota de mallas que te acaba de ofrecer el pillín del "
              "armero.");
        codigo(COTA_MALLAS) = EN_MOCHILA;
        conv(c2::ARMERO) = c2::ARMERO_MALLAS_COGIDAS;
        return 1;
    }

    // Only the exact word counts, and only when no object was recognised.
    if (accion == EXAMINA && k == NINGUNO && texto == "suelo") {
        decir("No ves nada especial en el suelo.");
        return 1;
    }

    // An object not yet in play is not there to be handled.
    if (k != NINGUNO && codigo(k) == FUERA_DE_JUEGO) k = NINGUNO;

    if (k != NINGUNO) {
        const std::string det = art_det(articulo[static_cast<std::size_t>(k)]);
        const std::string pro = pronombre_de_objeto(k);
        // Remarks on a misspelt name and then carries on: the line break leaves room for the real
        // answer, which the switch still has to give.
        if (k == ESPADA_MUERTE && contiene(texto, "ze") && !contiene(texto, "zelmarion"))
            decir("(Suponiendo que efectivamente te refieres a la Zelmarion, que no Zenmarion, ni Zelmarrion, ni "
                  "similares)\n");

        switch (accion) {
        case COGE:
            if (coger(k, det, pro)) return 1;
            break;
        case DEJA:
            if (dejar(k, det, pro)) return 1;
            break;
        case EXAMINA:
            if (accesible(k)) {
                decir(std::string(descr_objetos[static_cast<std::size_t>(k)]));
                if (k == JARRA_CERVEZA) {
                    // The count kept by beber(): 1 swallow leaves it half full, 2 almost empty, 3
                    // empty. An untouched jug gets no remark.
                    switch (conv(c2::TRAGOS_CERVEZA)) {
                    case 3: decir("(está vacía)"); break;
                    case 2: decir("(está casi vacía)"); break;
                    case 1: decir("(está medio llena)"); break;
                    default: break;
                    }
                }
                return 1;
            }
            k = NINGUNO;
            break;
        case COME:
            if (comer(k)) return 1;
            break;
        case BEBE:
            if (beber(k)) return 1;
            break;
        case VISTE:
            if (vestir(k, det)) return 1;
            break;
        case DESVISTE:
            if (desvestir(k, det)) return 1;
            break;
        case USA:
        case ENTIERRA:
        case PLANTA:
            if (usar(k, det, pro)) return 1;
            k = NINGUNO;
            break;
        default:
            break;
        }
    }

    // Reached with no object as well as with one whose verb gave no answer, because the bodies are
    // found by the words of the phrase and not by k.
    if (ropa_del_guardian(accion, texto)) return 1;
    if (cuerpo_del_cervatillo(accion, texto)) return 1;
    return 0;
}

// The last resort, once the handlers have returned 0. Verbs without a case here get no reply from
// it.
void respuestas_defecto(int accion, std::string& texto) {
    switch (accion) {
    case EXAMINA:
        if (en_la_descripcion(texto)) {
            // The plural is judged by the last letter alone: "ventanas" gets "les", "puerta" gets
            // "le". The test for an empty phrase must come first, as back() needs at least one
            // character.
            if (!texto.empty() && texto.back() == 's') {
                decir("No les ves nada especial.");
            } else {
                switch (numero_aleatorio(3)) {
                case 1: decir("No ves nada que llame tu atención."); break;
                case 2: decir("No le ves nada especial."); break;
                default: decir("No le ves nada de particular."); break;
                }
            }
        } else {
            no_lo_ves(texto);
        }
        break;
    case COGE:
        // Scenery is tried before characters, so a word found in the description gets the scenery
        // reply even if it also names someone.
        if (en_la_descripcion(texto))
            decir(numero_aleatorio(2) == 1 ? "Eso no lo necesitas para nada."
                                           : "No necesitas eso para acabar con éxito la aventura.");
        else if (id_movil(texto) != 0)
            decir("Los móviles no se pueden coger.");
        else
            no_lo_ves(texto);
        break;
    case DEJA:
        if (numero_aleatorio(2) == 1)
            decir(formato("No posees nada parecido a '%s'.", texto.c_str()));
        else
            decir(formato("No tienes nada parecido a '%s'.", texto.c_str()));
        break;
    case USA:
    case PLANTA:
        decir(formato("No ves nada parecido a '%s' por aquí.", texto.c_str()));
        break;
    case DA:
        // Giving is worked out only here, so it is reached after the other handlers have passed on
        // the phrase.
        dar(texto);
        break;
    default:
        break;
    }
}

}  // namespace tlv
