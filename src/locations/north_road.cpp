// The north road, the cavern door, the circular hall and the maze.
#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "locations/regions.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// What the second hooded being's move slot holds once the warrior seed has
// flown away from the fight in Jattan: that seed has grown its last tree.

// ---------------------------------------------------------------- 54

// The looters' bodies, by either name the place gives them.
bool nombra_los_cuerpos(const Lugar& c) { return c.plural("cuerpo") || c.plural("asaltador"); }

// A single flag holds the whole story of the ambush, one state at a time: not seen, fighting,
// dead, searched, buried. The rules of place 54 test for an exact state, so the same command gets
// a different answer at each stage.
bool saqueadores(u8 estado) { return flag(fl::SAQUEADORES) == estado; }
// True from the end of the fight until the burial, whether or not the bodies have been searched.
// Buried looters give false, so the rules have to ask for that state separately.
bool saqueadores_muertos() {
    return saqueadores(fl::SAQUEADORES_MUERTOS) || saqueadores(fl::SAQUEADORES_REGISTRADOS);
}

// The warrior tree fought here: the second looter was never fought, so he
// kept his life.  Until the ambush is over that life only means he has not
// been reached yet, and the remains are not there to be seen.
bool arbol_lucho_aqui() {
    // The comparison relies on the numeric order of the states: those that follow the fight must
    // have values above SAQUEADORES_LUCHA. If the second looter was beaten in the ordinary way his
    // life is 0 and this is false.
    return flag(fl::SAQUEADORES) > fl::SAQUEADORES_LUCHA && movil(pj::SAQUEADOR_2).pvida > 0;
}
// Either word is enough, and a piece of a word counts, so "resto" also finds "restos". Until the
// tree has fought here, neither rule 6 nor rule 7 can match through this test.
bool nombra_los_restos(const Lugar& c) { return c.contiene("arbol", "resto") && arbol_lucho_aqui(); }

// The three men are SAQUEADOR_1, SAQUEADOR_2 and JEFE_SAQUEADOR. The tree's scene depends on that
// number, since it kills two and leaves the chief.
constexpr std::string_view emboscada =
    "Ocultos detrás del carro aparecen tres hombres con caras de pocos amigos... son saqueadores y ladrones "
    "que se dedican a asaltar en los caminos a gentes aparentemente indefensas. Sacan sus armas y se disponen "
    "a matarte.";

// Kept apart from the text of the tree's fight so that a pause can fall between the two.
constexpr std::string_view plantas_la_semilla =
    "Aprovechas un instante de respiro para apartarte de la pelea de un salto. Te arrodillas junto al camino, "
    "escarbas un hoyo con las manos y entierras en él la semilla. Apenas la has cubierto de tierra cuando el "
    "suelo empieza a temblar bajo tus rodillas: un tallo oscuro brota con fuerza, engorda, se retuerce y en "
    "pocos instantes se alza entre tus enemigos y tú un árbol guerrero, algo más pequeño que el del bosque, "
    "que agita sus ramas como si fueran brazos.";

// The text says that two men die and that the chief survives and turns on the hero.
// el_arbol_guerrero sets the characters to agree with it, so a change to one calls for a change to
// the other.
constexpr std::string_view lucha_del_arbol =
    "Los saqueadores se quedan paralizados por la sorpresa, y el árbol no les da tiempo a reaccionar: con dos "
    "golpes de sus ramas derriba a los dos primeros, que ya no vuelven a levantarse. Su jefe, en cambio, es "
    "un luchador de los buenos. Esquiva las ramas una tras otra, se las va cercenando a tajos con su espadón "
    "y, de un golpe terrible, parte el tronco en dos. Lo que queda del árbol empieza a arder en unas llamas "
    "rojo-violetas que se apagan tan deprisa como han prendido.\n"
    "El jefe de los saqueadores se vuelve hacia ti, jadeando: \"¡Maldito brujo, ahora voy a por ti!\"";

// Action of rule 10, run in the middle of the fight with the first looter. It tells the two halves
// of the scene, then swaps the opponent. The ambush flag is left at SAQUEADORES_LUCHA, so the
// remains stay unseen until the chief's part is over.
Fin el_arbol_guerrero(const Lugar& c) {
    c.imprime(plantas_la_semilla);
    puntuar(ev::ARBOL_SAQUEADORES);
    mas();
    c.imprime(lucha_del_arbol);
    mas();
    // The first two lie dead under the tree; the second looter keeps his
    // life, which is how the road remembers the tree.  The chief comes out
    // of it wounded, his guard dented, and the fight goes on with him
    // where he stands, as with any opponent.
    movil(pj::SAQUEADOR_1).loc = 0;
    // It has to be a reference: the assignments below must change the chief's own entry, which the
    // fight goes on using.
    Movil& jefe = movil(pj::JEFE_SAQUEADOR);
    // These are fixed values, not deductions: whatever life and defence the chief had before, he
    // goes on with 6 and 2.
    jefe.pvida = 6;
    jefe.defensa = 2;
    jefe.loc = localidad();
    // Changing the opponent also makes the condition of rule 10 false, because that rule asks for
    // SAQUEADOR_1. The tree can therefore not be called a second time against the chief.
    g.combate = static_cast<u8>(pj::JEFE_SAQUEADOR);
    // This takes the seed from the hero, and it is also the code that rule 6 looks for before it
    // lets him find a seed among the remains.
    codigo(ob::SEMILLA) = DESAPARECIDO;
    return c.para();
}

// Each entry holds a number, a condition and an action. The lambdas capture nothing and read the
// flags when they are called, so the table can be constant while the story moves on. An action
// returns Fin::sigue when the words fit but the state has no answer to give, which leaves the
// command unanswered here.
constexpr ReglaLugar loc_54[] = {
    {1, [](const Lugar& c) { return c.es(ac::ENTIERRA) && nombra_los_cuerpos(c); },
     [](const Lugar& c) {
         // Searching first is not required. If the hero buries the looters while they are still
         // unsearched, the flag goes straight to buried, rule 4 then refuses the search, and the 8
         // coins are lost to him.
         if (saqueadores_muertos()) {
             flag(fl::SAQUEADORES) = fl::SAQUEADORES_ENTERRADOS;
             puntuar(ev::ENTIERRO);
             return c.responde(
                 "Haces un pequeño hoyo y entierras primero el cuerpo del asaltador jefe, cubriéndolo con "
                 "piedras, y después a los otros dos.");
         }
         if (saqueadores(fl::SAQUEADORES_ENTERRADOS)) return c.responde("Ya has enterrado a los asaltadores.");
         // Reached before the ambush or during the fight, when there is nobody to bury; no reply
         // is given, so nothing is revealed early.
         return Fin::sigue;
     }},
    {2, [](const Lugar&) { return saqueadores(fl::SAQUEADORES_NO_VISTOS); },
     [](const Lugar& c) {
         c.imprime(emboscada);
         // The condition of this rule looks only at the flag and not at the command, so any
         // command can set off the ambush. Without this change of state the same scene would start
         // again on the next one.
         flag(fl::SAQUEADORES) = fl::SAQUEADORES_LUCHA;
         // The fight has to open with the first looter, because planting the seed is tied to him
         // being the opponent.
         ini_combate(pj::SAQUEADOR_1);
         return c.para();
     }},
    {3, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("cuerpo") && saqueadores_muertos(); },
     [](const Lugar& c) { return c.responde("Son los cuerpos de los tres que te asaltaron para asesinarte."); }},
    {4, [](const Lugar& c) { return c.es(ac::REGISTRA) && nombra_los_cuerpos(c); },
     [](const Lugar& c) {
         // Only this state pays. Moving on to SAQUEADORES_REGISTRADOS in the same step is what
         // keeps a second search from giving another 8 coins.
         if (saqueadores(fl::SAQUEADORES_MUERTOS)) {
             inc_monedas(8);
             flag(fl::SAQUEADORES) = fl::SAQUEADORES_REGISTRADOS;
             return c.responde(
                 "Los registras. Encuentras 8 monedas de oro. Las armas que poseían no parecen ser gran cosa, "
                 "exceptuando la del jefe.");
         }
         if (saqueadores(fl::SAQUEADORES_REGISTRADOS)) return c.responde("Ya los has registrado.");
         if (saqueadores(fl::SAQUEADORES_ENTERRADOS))
             return c.responde("Ahora no los puedes registrar, ya que los has enterrado.");
         return Fin::sigue;
     }},
    {5,
     [](const Lugar& c) {
         // The grave exists only after rule 1 has set the buried state; before that, naming it
         // finds no answer here.
         return c.es(ac::EXAMINA) && c.plural("tumba") && saqueadores(fl::SAQUEADORES_ENTERRADOS);
     },
     [](const Lugar& c) {
         return c.responde(
             "Tú mismo cavaste los hoyos, y cubriste a los asaltadores con piedras. Que descansen en paz.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && nombra_los_restos(c); },
     [](const Lugar& c) {
         // The seed must be gone, and not gone for good. The mark on the second hooded being says
         // that it was spent in Jattan; without that test a seed used up there would turn up again
         // among these remains.
         if (codigo(ob::SEMILLA) == DESAPARECIDO && movil(pj::ENCAPUCHADO_2).pmov != marca::RESCATE_POR_EL_ARBOL) {
             // With the code of this place the seed is no longer DESAPARECIDO, so a second look
             // falls through to the shorter reply and no other seed appears.
             codigo(ob::SEMILLA) = aqui_mismo();
             return c.responde(
                 "Son los restos de un árbol guerrero. Murió separado en dos por un saqueador.\nRebuscando por "
                 "aquí encuentras una pequeña semilla.");
         }
         return c.responde("Son los restos de un árbol guerrero. Su tronco fue dividido en dos por un saqueador.");
     }},
    {7, [](const Lugar& c) { return c.es(ac::COGE) && nombra_los_restos(c); },
     [](const Lugar& c) {
         return c.responde(
             "Es imposible coger los restos del árbol guerrero, ya que las llamas lo derritieron parcialmente y "
             "está firmemente pegado al suelo.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("carro"); },
     [](const Lugar& c) { return c.responde("Está parcialmente quemado. En su interior no descubres nada."); }},
    {9, [](const Lugar& c) { return c.es(ac::ENTRA) && c.contiene("carro"); },
     [](const Lugar& c) { return c.responde("No encuentras absolutamente nada en el interior del carro."); }},
    {10,
     [](const Lugar& c) {
         // The seed may be carried or lie on the ground. The opponent must still be the first
         // looter: once the second has been fought, his life would no longer show that it was the
         // tree that ended the ambush.
         return c.es(ac::USA, ac::ENTIERRA, ac::PLANTA) && c.nombra_a_mano(ob::SEMILLA) &&
                g.combate == pj::SAQUEADOR_1;
     },
     el_arbol_guerrero},
};

// ---------------------------------------------------------------- 58

constexpr std::string_view hacia_lan_sran =
    "\nTe encaminas hacia el reino de Lan Sran, donde quizá logres olvidar tu pasado y comenzar una nueva vida. "
    "Puede que te esperen nuevas aventuras en tierras desconocidas, pero eso nadie te lo puede asegurar...";

// The road east never takes the hero anywhere but out of the story.
Fin camino_de_lan_sran(const Lugar& c) {
    // What the hero hears depends first on how far Dina's rescue has gone. Each case that comes
    // back ends in c.para(), so going east from place 58 is not treated as an ordinary move.
    switch (flag(fl::DINA)) {
    case fl::DINA_CAUTIVA:
        c.imprime("No necesitas ir al reino de Lan Sran para finalizar con éxito tu misión.");
        break;
    case fl::DINA_LIBRE:
        c.imprime("Aún no has finalizado tu misión, recuerda que todavía te queda volver a Wina con Dina.");
        break;
    // Both outcomes for Dina are treated alike here: her part is finished, and only the PAJARO
    // flag still matters.
    case fl::DINA_NO_A_CASA:
    case fl::DINA_EN_CASA:
        if (flag(fl::PAJARO) != 1) {
            c.imprime("Debes buscar a Srinik, es lo único que te queda...");
            break;
        }
        c.imprime("¿Quieres continuar al reino de Lan Sran sin aún haberte puesto en contacto con Srinik (S/N)?");
        // Answering no leads to the break below, and the hero remains on the road with nothing
        // changed.
        if (si_no()) {
            c.imprime(hacia_lan_sran);
            // The argument is false here and true in the scenes where the hero dies, as this
            // ending lets him leave alive.
            final_juego(false);
        }
        break;
    default: break;
    }
    return c.para();
}

constexpr ReglaLugar loc_58[] = {
    {1, [](const Lugar& c) { return c.es(ac::ESTE); }, camino_de_lan_sran},
};

// ---------------------------------------------------------------- 59

bool roca(u8 estado) { return flag(fl::ENTRADA_CAVERNA) == estado; }
// Covers two of the three states, block noticed and door open, so the hole and the block can still
// be examined after the door has been opened.
bool roca_vista() { return !roca(fl::CAVERNA_CERRADA); }
// Any one of these words will do, and the state of the door is not consulted; the rules that use
// this check it themselves where it matters.
bool nombra_la_roca(const Lugar& c) { return c.contiene("entrada", "caverna", "bloque", "pared"); }

// Everything the hero may try to push into the hole of the rock door.
Fin usar_el_orificio(const Lugar& c) {
    // This test comes first so that nothing below can run once the door is open. The effects of
    // the right object, its points included, therefore happen a single time.
    if (roca(fl::CAVERNA_ABIERTA)) return c.responde("La entrada ya está abierta.");
    if (c.nombra_llevado(ob::LLAVES_JARRON))
        return c.responde(
            "Introduces una llave y después la otra en un orificio que has visto en el bloque de piedra, que "
            "parece ser la puerta, pero nada se abre.");
    if (c.nombra_llevado(ob::LLAVE_DORADA))
        return c.responde(
            "Introduces la llave dorada en el orificio del bloque de piedra, produciéndose un chasquido, pero con "
            "desesperación, compruebas que nada se abre.");
    if (c.nombra_a_mano(ob::VARA))
        return c.responde(
            "Aguantas la vara mágica de Flarix en frente de la pared de roca y te concentras... la vara se "
            "ilumina, pero... ¡nada ocurre!");
    if (c.nombra_a_mano(ob::DAGA)) {
        // If the dagger was in the hero's hands it falls, and its code becomes that of place 59.
        // If it was already on the ground the attempt fails without moving it.
        if (c.llevado) {
            codigo(ob::DAGA) = EN_LOCALIDAD + 59;
            return c.responde(
                "Introduces la punta de la daga en el orificio, intuyendo que debe tratarse de algún tipo de "
                "cerradura, pero es imposible y así no conseguirás entrar. Además con la tontería se te cae la "
                "daga al suelo.");
        }
        return c.responde(
            "Introduces la punta de la daga en el orificio, pero a pesar de que lo intentas y le das vueltas y "
            "más vueltas no consigues nada. Mejor que lo dejes porque si no acabarás por mellar la daga.");
    }
    // The two stems are needed because Spanish changes the vowel: "piedr" catches "piedra", and
    // "pedr" catches "pedrusco" and "pedrada". The word alone is not enough, the hero must also be
    // carrying the rock.
    if (c.contiene("piedr", "pedr") && lleva(ob::PEDRUSCO))
        return c.responde(
            "Intentas abrir la pared a pedrada limpia... Señor de las cavernas, ¿recuerda usted aquello de que "
            "más vale maña que fuerza?");
    // The one object that opens the door, and it must be carried: lying on the ground it does not
    // count, unlike the staff and the dagger.
    if (c.nombra_llevado(ob::BICHO_SECO)) {
        flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
        flag(fl::PUERTA_DORMITORIO) = fl::CERRADA;
        // It falls on the inner side of the door, so it is left in place 60 and the hero can only
        // come upon it after going in.
        codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 60;
        puntuar(ev::CAVERNA_ABIERTA);
        // From now on Srinik is no longer to be found at home.
        movil(pj::SRINIK).loc = 0;
        return c.responde(
            "Introduces el bicho muerto en el orificio y con gran sorpresa y satisfacción compruebas que el "
            "bloque de piedra se mueve lentamente... Escuchas el caer del bicho seco al otro lado de la puerta. "
            "Ahora puedes entrar.");
    }
    return c.responde("Imposible, así seguro que no lograremos nada.");
}

constexpr ReglaLugar loc_59[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::REGISTRA) && c.contiene("pared"); },
     [](const Lugar& c) {
         // Only the closed state moves on. Writing the flag without this test would shut a door
         // already opened as soon as the hero examined the wall again.
         if (roca(fl::CAVERNA_CERRADA)) flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ROCA_VISTA;
         return c.responde(
             "Al examinarla con detenimiento distingues un bloque de roca de diferente color que, sin duda, "
             "podría ser una entrada.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA, ac::REGISTRA) && c.contiene("orificio") && roca_vista(); },
     [](const Lugar& c) {
         return c.responde("Un pequeño orificio que sólo revela oscuridad al otro lado de la pared.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::COGE, ac::QUITA) && c.contiene("pared", "bloque"); },
     [](const Lugar& c) {
         return c.responde(
             "Realizas un esfuerzo sobrehumano, pero no eres capaz de mover ni un ápice el pesado bloque de "
             "piedra.");
     }},
    {4,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA) && (c.igual("entrada") || c.contiene("bloque", "puerta")) && roca_vista();
     },
     [](const Lugar& c) {
         return c.responde(
             "La entrada no es más que un bloque de color grisáceo de corte rectangular, exceptuando la parte "
             "superior que es semicircular. A media altura adviertes un pequeño orificio.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::ROMPE) && nombra_la_roca(c); },
     [](const Lugar& c) { return c.responde("Eso es imposible, no puedes romper la roca."); }},
    {6, [](const Lugar& c) { return c.es(ac::ABRI) && nombra_la_roca(c); },
     [](const Lugar& c) {
         if (roca(fl::CAVERNA_ROCA_VISTA))
             return c.responde(
                 "Intentas empujar con todas tus fuerzas la roca que parece impedir la entrada, pero te resulta "
                 "imposible. Deberás usar otro método.");
         if (roca(fl::CAVERNA_ABIERTA)) return c.responde("Ya está abierta.");
         // The block has not been noticed yet, so the rule keeps quiet instead of giving away that
         // there is something to open.
         return Fin::sigue;
     }},
    {7, [](const Lugar& c) { return c.es(ac::USA) && roca_vista() && c.contiene("orificio", "agujero"); },
     usar_el_orificio},
    {8, [](const Lugar& c) { return c.es(ac::ENTRA) && roca(fl::CAVERNA_ABIERTA); },
     [](const Lugar& c) {
         // The flask of Laths is the light that makes the way in possible, and it must be carried.
         // With it the warning flag is neither read nor changed.
         if (lleva(ob::FRASCO_LATHS)) return c.ir_a(60);
         // The first attempt without light only sets AVISO_CAVERNA and warns; the second finds it
         // at 1 and kills the hero. Nothing in these rules clears it, so picking up the flask and
         // losing it again does not earn a new warning.
         if (flag(fl::AVISO_CAVERNA) == 1) {
             c.imprime(
                 "Al entrar sin ningún tipo de luz, no adviertes un gran pedrusco en la entrada que te hace caer "
                 "con gran estruendo. Alarmados por el alboroto, acuden varios guardias y tú incapaz de "
                 "defenderte desde el suelo, eres apaleado hasta más allá de la muerte.");
             final_juego(true);
         }
         flag(fl::AVISO_CAVERNA) = 1;
         return c.responde(
             "Dentro parece estar oscuro, y no tienes nada que pueda iluminar tus pasos. Quizá sea mejor que no "
             "entres.");
     }},
};

// ---------------------------------------------------------------- 60

constexpr ReglaLugar loc_60[] = {
    {1, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("estancia") || c.igual("sala")); },
     [](const Lugar& c) { return c.responde("No alberga nada interesante en su interior. Sólo tú, por supuesto."); }},
    {2, [](const Lugar& c) { return c.es(ac::SALI); }, [](const Lugar& c) { return c.ir_a(59); }},
};

// ---------------------------------------------------------------- 61 to 65

// Walking the maze in the dark: Dina, when she follows, picks up the flask
// left behind and the walk goes on; otherwise the hero never gets far.
void muerte_laberinto_caverna() {
    // Both halves are required: Dina free, and the flask lying in the very place the hero is
    // leaving. A flask left anywhere else does not save him, even with her.
    if (flag(fl::DINA) == fl::DINA_LIBRE && codigo(ob::FRASCO_LATHS) == aqui_mismo()) {
        escribir_texto("Dina recoge el frasco de Laths y te lo devuelve: \"Toma, será mejor que cojas esto.\"\n");
        mas();
        // This must come before the return, because the caller lets the move go ahead and the next
        // step would otherwise count as one in the dark.
        poner_mochila(ob::FRASCO_LATHS);
        return;
    }
    escribir_texto(
        "Dejando atrás el frasco de Laths, te arriesgas a proseguir tu camino por este oscuro laberinto de "
        "corredores...\n");
    mas();
    escribir_texto(
        "Al poco rato, cuando tus ojos ya se empezaban a acostumbrar a la oscuridad reinante aquí, tropiezas con "
        "algo y caes, con tan mala fortuna que te golpeas brutalmente en la sien, muriendo casi "
        "instantáneamente.");
    mas();
    final_juego(true);
}

// Only compass moves are dangerous. Without the flask the hero can still look around or pick it up
// again where he stands.
bool a_oscuras_por_el_laberinto(const Lugar& c) { return ac::es_brujula(c.accion) && !lleva(ob::FRASCO_LATHS); }

// When the scene comes back, the flask is in hand again and the move is
// left to the turn.
Fin por_el_laberinto(const Lugar&) {
    // It comes back only if Dina handed over the flask; otherwise the game has ended inside the
    // call.
    muerte_laberinto_caverna();
    return Fin::sigue;
}

constexpr ReglaLugar loc_61_a_64[] = {
    {1, a_oscuras_por_el_laberinto, por_el_laberinto},
};

// The blocked way north stands ahead of the rule for the dark. With the ogre dead, a hero without
// the flask who tries north is just told that he cannot pass; in the other order the same step
// could kill him.
constexpr ReglaLugar loc_65[] = {
    {1, [](const Lugar& c) { return c.es(ac::NORTE) && movil(pj::OGRO).pvida == 0; },
     [](const Lugar& c) {
         c.imprime("La entrada a la gran estancia está bloqueada. Es imposible continuar en dirección norte.");
         return c.para();
     }},
    {2, a_oscuras_por_el_laberinto, por_el_laberinto},
};

}  // namespace

// Gives the rules that belong to one place of this region. The tables live as long as the program,
// so the result stays usable after the call.
Cadena reglas_norte(int loc) {
    switch (loc) {
    case 54: return loc_54;
    case 58: return loc_58;
    case 59: return loc_59;
    case 60: return loc_60;
    // Four stretches of the maze share one table, as walking without light is their only special
    // case. Place 65 needs its own because of the blocked passage.
    case 61:
    case 62:
    case 63:
    case 64: return loc_61_a_64;
    case 65: return loc_65;
    // A number with no table here is not an error: the caller receives an empty chain.
    default: return {};
    }
}

}  // namespace tlv
