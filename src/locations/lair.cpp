// The ogre's lair: the great hall, the dining room, the dormitory, the
// treasure room and the cells.
#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "locations/common.hpp"
#include "locations/regions.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

// Holds the place rules of the ogre's lair, one table for each of places 67 to 71, and
// reglas_guarida hands out the table for a place number. A rule pairs a condition on the command
// and the game state with the action that answers it, and several rules count on standing ahead of
// a broader one. The places are tied together by flags and objects: the rusty key found on the
// guards in 68 opens the cells in 71, the lever in 69 gives the way to 70, 68 and 69 share one
// door flag, and freeing Dina in 71 brings on the ogre in 67.
bool dina_libre() { return flag(fl::DINA) != fl::DINA_CAUTIVA; }


// ---------------------------------------------------------------- 67

constexpr std::string_view aparece_el_ogro =
    "Suspendido a medio metro del suelo por el lento batir de sus alas plateadas, el ogro alado te cierra el "
    "paso. Mide más de dos metros, y sus brazos, gruesos como troncos de roble, empuñan una gigantesca maza "
    "de guerra erizada de pinchos de hierro.\n";

constexpr std::string_view amenaza_del_ogro =
    "[OGRO] ¡Necio! ¿Ves esta maza? Está roja de la sangre de todos los que se atrevieron a desafiarme, y "
    "pronto lo estará también de la tuya. Cuando acabe contigo, con tus restos daré de comer a esos "
    "miserables que tanto te has esforzado en liberar.\n";

// The ogre does not let his prisoners go: he waits for the hero in the
// great hall, and there is no saying no to him.
Fin reto_del_ogro(const Lugar& c) {
    // The literals are wrapped in std::string_view because a braced list in a range-for needs
    // elements of one single type. Bare literals of different lengths next to the two named
    // constants would not compile. The views point at string literals, which last for the whole
    // program, so nothing dangles when the list goes.
    for (std::string_view t : {std::string_view("Una estridente risa suena a tu alrededor. Te vuelves.\n"),
                               aparece_el_ogro,
                               std::string_view("Observas el contraste entre sus dos cuernos de color plata y "
                                                "las escamas negruzcas que cubren su horrible cuerpo.\n"),
                               std::string_view("[OGRO] ¡Creías que ibas a escapar de mi caverna sin probar el "
                                                "amargo sabor de mi maza!\n"),
                               std::string_view("[TÚ]   ¿Me hablas a mí o te referías a tus guardianes? Por si "
                                                "no lo sabes, los que no sucumbieron ante mi espada... "
                                                "¡huyeron despavoridos!\n"),
                               amenaza_del_ogro}) {
        c.imprime(t);
        mas();
    }
    // The loop has no exit but a true answer from si_no(), so a refusal only brings the question
    // back and ini_combate is not reached before the player accepts.
    do c.imprime("¿Estás preparado para morir (S/N)?");
    while (!si_no());
    ini_combate(pj::OGRO);
    return c.para();
}

// The challenge needs three things at once: Dina no longer captive, no fight going on and an ogre
// with life left. It ignores the command, so whatever the player types sets it off. Without the
// g.combate test the whole scene could play again in the middle of a fight, and without the pvida
// test a dead ogre would come back to challenge the hero. Note that dina_libre() is true for any
// value of the flag other than DINA_CAUTIVA, not just for DINA_LIBRE.
constexpr ReglaLugar loc_67[] = {
    {1, [](const Lugar&) { return dina_libre() && g.combate == 0 && movil(pj::OGRO).pvida != 0; }, reto_del_ogro},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("antorcha"); },
     [](const Lugar& c) {
         return c.responde("Son las típicas antorchas de madera de sinde con tela rociada de aceite.");
     }},
    {3, [](const Lugar& c) { return c.es(ac::COGE) && c.plural("antorcha"); },
     [](const Lugar& c) {
         return c.responde(
             "Las antorchas están firmemente sujetas a un mecanismo que hace imposible extraer una antorcha sin "
             "la respectiva llave.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::USA) && c.contiene("antorcha"); },
     [](const Lugar& c) { return c.responde("Eso no funciona."); }},
};

// ---------------------------------------------------------------- 68

// The guard's clothes worn: at the table he passes for one of theirs.
bool disfrazado() { return codigo(ob::ROPA_GUARDIAN) == VESTIDO; }
// The second guard's life answers for the pair. The silent killing in loc_68 sets only this pvida
// to 0, and that is enough to end the hostile rules and begin those about the corpses. Code that
// kills these guards some other way has to bring this same value to 0.
bool guardias_de_la_mesa_vivos() { return movil(pj::GUARDIA_MESA_2).pvida > 0; }

// The door between the dining room and the dormitory, the same from both
// sides.
bool nombra_la_puerta(const Lugar& c, int accion) { return c.es(accion) && c.igual("puerta"); }

Fin examina_la_puerta(const Lugar& c) {
    return c.responde(
        "Es una puerta de madera que tan sólo tiene adosada una barra de hierro vertical que sirve para abrir y "
        "cerrarla.");
}
// The flag written here is the one read by rule 10 of loc_68 and rule 17 of loc_69, so a door
// opened from the dining room also lets the hero through from the dormitory. Only a door at
// CERRADA is opened; otherwise the flag is left alone and the player is told so.
Fin abre_la_puerta(const Lugar& c) {
    if (flag(fl::PUERTA_DORMITORIO) != fl::CERRADA) return c.responde("La puerta ya está abierta.");
    flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
    return c.responde("Abres la puerta.");
}
Fin cierra_la_puerta(const Lugar& c) {
    if (flag(fl::PUERTA_DORMITORIO) != fl::ABIERTA) return c.responde("La puerta ya está cerrada.");
    flag(fl::PUERTA_DORMITORIO) = fl::CERRADA;
    return c.responde("Cierras la puerta.");
}
// The same three, as the dormitory's one rule for its door.
bool trata_la_puerta(const Lugar& c) { return c.es(ac::EXAMINA, ac::ABRI, ac::CERRA) && c.igual("puerta"); }
// The closing line has no test of its own because trata_la_puerta admits just three verbs, and the
// first two have been dealt with by then. A fourth verb added there without a branch here would
// close the door.
Fin la_puerta(const Lugar& c) {
    if (c.es(ac::EXAMINA)) return examina_la_puerta(c);
    if (c.es(ac::ABRI)) return abre_la_puerta(c);
    return cierra_la_puerta(c);
}

// Shared by both sides: loc_68 uses it for going west and loc_69 for going east, in each case only
// while the door flag is CERRADA. With the door open neither condition holds and these tables
// leave the move alone.
Fin puerta_cerrada_impide_el_paso(const Lugar& c) {
    c.imprime("Una puerta cerrada te impide el paso.");
    return c.para();
}

bool nombra_a_los_guardias_de_la_mesa(const Lugar& c) {
    return c.plural("cadaver") || c.plural("cuerpo") || c.plural("guardia") || c.plural("hombre");
}

// Rule 5 of loc_68 calls this only when the guards are dead, so the answers can take that for
// granted. Verbs without a case give Fin::sigue, leaving the command unanswered here.
Fin los_guardias_de_la_mesa(const Lugar& c) {
    switch (c.accion) {
    case ac::EXAMINA: return c.responde("Están bien muertos.");
    case ac::REGISTRA:
        // The key's own whereabouts serve as the memory of the search, with no separate flag.
        // While it is FUERA_DE_JUEGO the search yields the key and its points; once it has gone
        // into the backpack, further searches find nothing, even if the hero has since left the
        // key somewhere else.
        if (codigo(ob::LLAVE_OXIDADA) != FUERA_DE_JUEGO) return c.responde("No llevan nada de valor o de interés.");
        poner_mochila(ob::LLAVE_OXIDADA);
        puntuar(ev::LLAVE_OXIDADA);
        return c.responde(
            "Registras los dos cadáveres y en el bolsillo de uno de ellos encuentras una llave oxidada. Coges la "
            "llave.");
    case ac::COGE: return c.responde("No puedes cargar con tanto peso.");
    case ac::COME: return c.responde("¿Crudos? ¿Sin cocinártelos antes?");
    case ac::MATA: return c.responde("No seas sanguinario, ya están muertos.");
    default: return Fin::sigue;
    }
}

// Rules 1 and 2 divide the living guards by the hero's clothes: undisguised, any command starts
// the fight; disguised, nothing happens until he uses MATA, and no noun is asked for. Rule 5 has
// to come before rule 6, which looks at the verb alone: otherwise trying to eat a corpse would be
// taken as eating the meal on the table.
constexpr ReglaLugar loc_68[] = {
    {1, [](const Lugar&) { return !disfrazado() && g.combate == 0 && guardias_de_la_mesa_vivos(); },
     [](const Lugar& c) {
         c.imprime(
             "Acabas de interrumpir la tranquila comida de dos hombres (de hecho dos auténticos mastodontes). Al "
             "irrumpir tú en la habitación y no reconocerte como de los suyos, prorrumpen en gritos y en una "
             "zancada se plantan delante de ti...");
         ini_combate(pj::GUARDIA_MESA_1);
         return c.para();
     }},
    {2,
     [](const Lugar& c) {
         return disfrazado() && c.es(ac::MATA) && g.combate == 0 && guardias_de_la_mesa_vivos();
     },
     [](const Lugar& c) {
         // Place 0 takes both guards out of this room, while the zero in pvida is what the other
         // rules look at. It turns off rules 1 and 2 and turns on rule 5, so the bodies can be
         // searched. If it were left out, the hero would be attacked by the men he has just killed
         // as soon as he took off the disguise.
         movil(pj::GUARDIA_MESA_1).loc = 0;
         movil(pj::GUARDIA_MESA_2).loc = 0;
         movil(pj::GUARDIA_MESA_2).pvida = 0;
         puntuar(ev::GUARDIAS_COMEDOR);
         return c.responde(
             "Antes de que se den cuenta de que no eres el guardián goblin auténtico rebanas las dos cabezas de "
             "los guardianes.");
     }},
    {3,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA) && (c.plural("vianda") || c.plural("alimento") || c.igual("comida"));
     },
     [](const Lugar& c) {
         return c.responde("Tienen muy buena pinta. Hay pollo asado, patatas cocidas sin pelar y vino para beber.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.plural("vino"); },
     [](const Lugar& c) { return c.responde("Es vino tinto del Este, probablemente de Lan Sran."); }},
    {5, [](const Lugar& c) { return nombra_a_los_guardias_de_la_mesa(c) && !guardias_de_la_mesa_vivos(); },
     los_guardias_de_la_mesa},
    {6, [](const Lugar& c) { return c.es(ac::COME); },
     [](const Lugar& c) {
         // The flag makes the meal a single one: the first COME sets it to 1 and recovers 2, and
         // later ones get only this refusal. The eating branch gives back Fin::sigue instead of
         // the result of responde, and no later rule of this table tests for COME, so no second
         // answer comes from here.
         if (flag(fl::COMIDA) == 1) return c.responde("No tienes tiempo para comer más.");
         // A reply, as every meal and drink of the places: the turn keeps
         // the words for the pronoun that comes next.
         c.responde("Comes varios de los alimentos que están dispuestos en la mesa. Te sientan muy bien.");
         flag(fl::COMIDA) = 1;
         recupera(2);
         return Fin::sigue;
     }},
    {7, [](const Lugar& c) { return nombra_la_puerta(c, ac::EXAMINA); }, examina_la_puerta},
    {8, [](const Lugar& c) { return nombra_la_puerta(c, ac::ABRI); }, abre_la_puerta},
    {9, [](const Lugar& c) { return nombra_la_puerta(c, ac::CERRA); }, cierra_la_puerta},
    {10, [](const Lugar& c) { return c.es(ac::OESTE) && flag(fl::PUERTA_DORMITORIO) == fl::CERRADA; },
     puerta_cerrada_impide_el_paso},
};

// ---------------------------------------------------------------- 69

bool guardias(u8 estado) { return flag(fl::GUARDIAS) == estado; }
// The trapdoor's flag goes through three values: NO_HALLADA until the bodies are examined or
// searched, then CERRADA, and ABIERTA, which the lever's rules ask for.
bool trampilla(u8 estado) { return flag(fl::TRAMPILLA_DORMITORIO) == estado; }

bool nombra_a_los_dormidos(const Lugar& c) { return c.plural("guardian") || c.plural("guardia"); }
// The wider list adds words that fit only the dead. The killing rule uses the narrower one, so
// with the guards asleep, asking to kill a "cuerpo" does not count as naming them and falls to
// rule 2, which ends the game.
bool nombra_los_cuerpos_del_dormitorio(const Lugar& c) {
    return nombra_a_los_dormidos(c) || c.plural("cuerpo") || c.plural("muerto") || c.plural("cadaver");
}
bool nombra_las_mantas(const Lugar& c) { return c.plural("manta"); }

// There is no check here that the guards are dead, because rule 2 of loc_69 catches every command
// except ESTE while they sleep, and ESTE matches neither branch. The trapdoor can be found by
// either verb, but the coins only by searching. Searching three times in a row gives 7 coins, then
// the trapdoor, then "Ya los has registrado"; if the bodies were examined first, the trapdoor is
// already known and the second search gets that last reply.
Fin los_cuerpos_del_dormitorio(const Lugar& c) {
    if (c.es(ac::EXAMINA)) {
        if (!trampilla(fl::NO_HALLADA)) return c.responde("Su último sueño fue una auténtica pesadilla...");
        // Found by looking as by searching: the find scores either way.
        flag(fl::TRAMPILLA_DORMITORIO) = fl::CERRADA;
        puntuar(ev::TRAMPILLA_DORMITORIO);
        return c.responde(
            "Jamás despertaron de su sueño. Descubres una trampilla en el suelo, junto a la pared oeste y al lado "
            "de uno de los cuerpos.");
    }
    if (c.es(ac::REGISTRA)) {
        // The coins come before the trapdoor, and moving the flag on to GUARDIAS_REGISTRADOS is
        // what keeps the 7 coins from being collected again. The state still counts as dead for
        // the other rules, which test only for GUARDIAS_DORMIDOS.
        if (guardias(fl::GUARDIAS_MUERTOS)) {
            inc_monedas(7);
            flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
            puntuar(ev::MONEDAS_GUARDIAS);
            return c.responde("En sus ropas sólo encuentras dinero, en total recoges 7 monedas de oro.");
        }
        if (!trampilla(fl::NO_HALLADA)) return c.responde("Ya los has registrado.");
        flag(fl::TRAMPILLA_DORMITORIO) = fl::CERRADA;
        puntuar(ev::TRAMPILLA_DORMITORIO);
        return c.responde(
            "Al volverlos a registrar, encuentras una trampilla en el suelo, junto a la pared oeste y al lado de "
            "uno de los cuerpos.");
    }
    return Fin::sigue;
}

// The lever lies under the trapdoor, within reach only while it is open.
bool la_palanca(const Lugar& c, int accion) {
    return c.es(accion) && c.igual("palanca") && trampilla(fl::ABIERTA);
}

// Rule 1 must stand ahead of rule 2. With the guards asleep, an order to kill them satisfies both
// conditions, and rule 2 would end the game before the hero could strike. Apart from that order,
// going east is the only command that does not wake them. The later rules can therefore describe
// blood and lifeless bodies without checking the flag.
constexpr ReglaLugar loc_69[] = {
    {1, [](const Lugar& c) { return c.es(ac::MATA) && nombra_a_los_dormidos(c); },
     [](const Lugar& c) {
         if (!guardias(fl::GUARDIAS_DORMIDOS)) return c.responde("Ehhhmmm... Ya están muertos, no seas sádico.");
         // Leaving GUARDIAS_DORMIDOS disarms rule 2, since nothing in these tables sets the flag
         // back, and GUARDIAS_MUERTOS is the one state in which a search pays out coins.
         flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS;
         puntuar(ev::GUARDIAS_DORMITORIO);
         return c.responde(
             "Con gran horror te dispones a matarlos a todos. Uno detrás de otro los vas matando, no sin antes "
             "tomarte la precaución de taparles la boca con tu mano para que no profieran gritos, les clavas tu "
             "arma en el mismísimo corazón.");
     }},
    {2, [](const Lugar& c) { return guardias(fl::GUARDIAS_DORMIDOS) && !c.es(ac::ESTE); },
     [](const Lugar& c) -> Fin {
         // The lambda states its return type because its body has no return statement and would
         // otherwise be deduced as void. It relies on final_juego not coming back: running off the
         // end of a function that must return a Fin is undefined behaviour.
         c.imprime(
             "Has despertado a uno de los guardias, se levanta y después de hacerse con su espada, lanza un grito "
             "con el que despierta a todo el personal. Pronto te rodean, y aunque te defiendes bien, pronto te "
             "ves reducido a causa de su gran número.");
         final_juego(true);
     }},
    {3, [](const Lugar& c) { return c.es(ac::OESTE) && flag(fl::PALANCA) == fl::PALANCA_MOVIDA; },
     [](const Lugar& c) { return c.ir_a(70); }},
    {4,
     [](const Lugar& c) {
         return c.es(ac::EXAMINA) &&
                (c.igual("dormitorio") || c.igual("sala") || c.igual("estancia") || c.igual("habitacion"));
     },
     [](const Lugar& c) {
         return c.responde(
             "Una gran sala utilizada por los esbirros del ogro para descansar. Puedes ver los cuerpos inertes de "
             "los guardianes.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.igual("suelo") || c.plural("tablon")); },
     [](const Lugar& c) {
         return c.responde(
             "El suelo se compone de tablones. El ruido al pisarlos hace suponer que están puestos directamente "
             "sobre la piedra.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("techo"); },
     [](const Lugar& c) {
         return c.responde(
             "Dejaron el techo que originariamente encontraron, y no es más que el techo de roca típico de las "
             "cuevas.");
     }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && (c.plural("hilillo") || c.igual("sangre")); },
     [](const Lugar& c) {
         return c.responde(
             "El líquido vital de los guardianes se desliza por las comisuras de sus labios. Uno de los guardias, "
             "un humano, tiene la boca toda llena de sangre, aún salen burbujitas y da un asco tremendo.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::EXAMINA) && nombra_las_mantas(c); },
     [](const Lugar& c) {
         return c.responde("Las mantas están tiradas por el suelo, y son gruesas, ásperas y de muy mala calidad.");
     }},
    {9, [](const Lugar& c) { return c.es(ac::COGE) && nombra_las_mantas(c); },
     [](const Lugar& c) { return c.responde("No tienes tiempo para cogerlas y además están manchadas de sangre."); }},
    {10, nombra_los_cuerpos_del_dormitorio, los_cuerpos_del_dormitorio},
    {11, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.igual("trampilla") && !trampilla(fl::NO_HALLADA); },
     [](const Lugar& c) {
         return c.responde(
             "Es una trampilla de madera que se distingue claramente de los tablones que constituyen el suelo que "
             "pisas. No presenta ningún tipo de cerradura.");
     }},
    {12, [](const Lugar& c) { return c.es(ac::ABRI) && c.igual("trampilla"); },
     [](const Lugar& c) {
         return abrir_puerta(c, fl::TRAMPILLA_DORMITORIO, "Abres la trampilla. Dentro descubres una palanca.");
     }},
    {13, [](const Lugar& c) { return c.es(ac::CERRA) && c.igual("trampilla"); },
     [](const Lugar& c) { return cerrar_puerta(c, fl::TRAMPILLA_DORMITORIO, "Cierras la trampilla."); }},
    {14, [](const Lugar& c) { return la_palanca(c, ac::EXAMINA); },
     [](const Lugar& c) {
         return c.responde(
             "La palanca es de hierro y tiene dos posibles posiciones. Ahora mismo está en una que lleva una "
             "especie de & marcada.");
     }},
    {15, [](const Lugar& c) { return la_palanca(c, ac::USA); },
     [](const Lugar& c) {
         // The lever moves one way only. Rule 3 looks at this flag alone to let the hero go west
         // to 70, so closing the trapdoor afterwards hides the lever but does not shut the
         // passage.
         if (flag(fl::PALANCA) == fl::PALANCA_MOVIDA)
             return c.responde(
                 "A pesar de que intentas mover la palanca para dejarla en su posición original te resulta del "
                 "todo imposible.");
         flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
         puntuar(ev::PALANCA);
         return c.responde(
             "Con dificultad cambias la posición de la palanca. Al hacerlo, se desplaza una parte de la pared "
             "oeste, dejando libre el paso hacia otra habitación.");
     }},
    {16, trata_la_puerta, la_puerta},
    {17, [](const Lugar& c) { return c.es(ac::ESTE) && flag(fl::PUERTA_DORMITORIO) == fl::CERRADA; },
     puerta_cerrada_impide_el_paso},
};

// ---------------------------------------------------------------- 70

// What the room is full of: words that are about the treasure, not about
// the way out.
bool nombra_el_tesoro(const Lugar& c) {
    // A word from this list makes rule 9 of loc_70 fail, so a command that names treasure gets to
    // el_tesoro and cannot take the hero out to 69, even with a verb of leaving. A new object
    // mentioned in the room's texts belongs here if it should get the treasure answers.
    return c.contiene("alfombra", "cofre", "moneda", "jarron", "plato", "disco", "oro", "joya", "gema", "collar",
                      "pulsera", "espada", "daga", "escudo", "tesoro");
}

Fin busca_la_caja_plateada(const Lugar& c) {
    // The book is checked before the keys so that a hero who already has it, but no longer carries
    // the keys, is told he is finished here and not that he cannot open the box. As with the rusty
    // key, the object's own place records the find.
    if (codigo(ob::LIBRO) != FUERA_DE_JUEGO)
        return c.responde("La caja ya la has encontrado y lo que te interesaba lo has conseguido.");
    // Coming without the keys changes nothing, so the player can fetch them and search again. Rule
    // 1 only leads here once the CONCHA flag is 1.
    if (!lleva(ob::LLAVES_JARRON))
        return c.responde("Encuentras la caja plateada, pero no tienes las llaves para abrirla.");
    poner_mochila(ob::LIBRO);
    puntuar(ev::CAJA_PLATEADA);
    return c.responde(
        "Encuentras la caja plateada y la abres con las llaves del jarrón, tal como te dijo Flarix a través de la "
        "concha. En su interior hallas, entre otras cosas, el libro de Flarix, lo coges y te lo guardas en la "
        "mochila.");
}

// Only the verb is looked at, so every treasure gets the same words. Particular answers, such as
// lifting the carpet or opening the chests, have to be given by earlier rules; placed after this
// one's rule, examining the carpet would bring the general description instead.
Fin el_tesoro(const Lugar& c) {
    switch (c.accion) {
    case ac::EXAMINA:
        return c.responde(
            "Grandes tesoros se acumulan en esta estancia: dentro de cofres, rodando por el suelo, colgando de "
            "las paredes... Es toda una sensación.");
    case ac::COGE:
        return c.responde(
            "Todo es muy valioso, pero no tienes tiempo de entretenerte rebuscando por aquí y por allá. Además, ya "
            "no puedes cargar con más cosas.");
    case ac::ROMPE: return c.responde("A pesar de que lo intentas no logras romper ninguno de estos tesoros.");
    default: return Fin::sigue;
    }
}

// Rule 10 accepts everything and so has to stay last. Rule 6 takes "alfombra" only with EXAMINA,
// but "bajo" with any verb at all. Rule 9 is the way out: SALI or ESTE without a treasure word
// leads to 69, and other verbs give Fin::sigue.
constexpr ReglaLugar loc_70[] = {
    {1, [](const Lugar& c) { return c.es(ac::BUSCA) && c.contiene("caja") && flag(fl::CONCHA) == 1; },
     busca_la_caja_plateada},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("lampara"); },
     [](const Lugar& c) { return c.responde("Las lámparas dan una parpadeante luz a la estancia."); }},
    {3, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("lampara"); },
     [](const Lugar& c) { return c.responde("Imposible, las lámparas están firmemente emplazadas en la pared."); }},
    {4, [](const Lugar& c) { return c.es(ac::COGE) && c.contiene("aceite"); },
     [](const Lugar& c) { return c.responde("Está muy caliente y no tienes ningún recipiente donde meterlo."); }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("aceite"); },
     [](const Lugar& c) { return c.responde("El aceite que alimenta las lámparas está muy caliente."); }},
    {6, [](const Lugar& c) { return (c.es(ac::EXAMINA) && c.contiene("alfombra")) || c.contiene("bajo"); },
     [](const Lugar& c) { return c.responde("Levantas la alfombra... sólo hay polvo."); }},
    {7, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("polvo"); },
     [](const Lugar& c) { return c.responde("Polvo del que ensucia."); }},
    {8, [](const Lugar& c) { return c.es(ac::ABRI) && c.contiene("cofre"); },
     [](const Lugar& c) { return c.responde("No te molestes, todos los cofres están ya abiertos."); }},
    {9, [](const Lugar& c) { return !nombra_el_tesoro(c); },
     [](const Lugar& c) { return c.es(ac::SALI, ac::ESTE) ? c.ir_a(69) : Fin::sigue; }},
    {10, [](const Lugar&) { return true; }, el_tesoro},
};

// ---------------------------------------------------------------- 71

constexpr std::string_view burla_del_bicho =
    "Introduces el bicho seco en la cerradura y lo giras con mucho cuidado, pero no ocurre absolutamente "
    "nada.\n"
    "Un hombre barbudo suelta una carcajada: \"¡Mirad a nuestro salvador! ¡Quiere abrir la celda con un "
    "escarabajo muerto!\"\n"
    "Los demás prisioneros se echan a reír, hasta que Dina los hace callar: \"¡Dejadle en paz! Ha llegado "
    "hasta aquí, cosa que ninguno de vosotros se ha atrevido siquiera a intentar.\"";

constexpr std::string_view liberas_a_los_prisioneros =
    "Introduces la llave oxidada en la cerradura y, tras un par de vueltas que chirrían como un lamento, la "
    "reja se abre. Con la misma llave abres las demás celdas, y los prisioneros salen en tropel, abrazándose "
    "y llorando de alegría. Tomas a Dina de la mano y la ayudas a salir.\n"
    "Dina te dice: \"Sabía que vendrías, Talvino. Nunca dejé de creerlo.\"\n"
    "Le respondes: \"Ya habrá tiempo para hablar cuando estemos lejos de aquí.\"\n"
    "Un anciano de barba blanca os apremia: \"¡Vamos, vamos! Si el ogro nos descubre, ninguno saldrá vivo de "
    "esta cueva.\"\n"
    "Ahora tienes a tu cargo a doce personas, contando a Dina, y de ti depende que todas salgan con vida de "
    "la caverna.";

// The cells' lock, tried with whatever the hero has brought.
Fin la_cerradura(const Lugar& c) {
    // The objects are tried one by one and the first that matches gives the answer. Only the rusty
    // key changes the game; the wand, the dried bug and the other keys just get a reply, so the
    // player can go on trying. If none matches, the result is Fin::sigue and not a refusal.
    if (c.nombra_a_mano(ob::VARA))
        return c.responde(
            "Te concentras, pero es inútil. Recuerda que no dominas el arte de la magia; un buen mago realizaría "
            "un hechizo de apertura, pero tú...\nUn hombre de aspecto jovial dice: \"¿Quién decía que éste nos "
            "iba a sacar? ¿No veis que es un payasete...?\"");
    if (c.nombra_llevado(ob::BICHO_SECO)) return c.responde(burla_del_bicho);
    if (c.nombra_llevado(ob::LLAVE_OXIDADA)) {
        // This one assignment changes several rules at once: dina_libre() becomes true, the
        // replies about the cells and Dina switch to their second wording, and the ogre's
        // challenge is armed for the next time the hero is in 67. The place number is narrowed to
        // u8 when Dina is moved, which 71 fits without loss.
        flag(fl::DINA) = fl::DINA_LIBRE;
        // Out of her cell she stands beside the hero at once, to be spoken to.
        movil(pj::DINA).loc = static_cast<u8>(localidad());
        puntuar(ev::CALABOZO);
        return c.responde(liberas_a_los_prisioneros);
    }
    if (c.nombra_llevado(ob::LLAVE_DORADA)) return c.responde("La llave dorada no entra en la cerradura.");
    if (c.nombra_llevado(ob::LLAVES_JARRON))
        return c.responde("Estas llaves no abrirán el cerrojo, son demasiado pequeñas.");
    return Fin::sigue;
}

// ABRI never opens the cells, it only points the player to using a key; the release happens
// through USA alone. Rule 7 comes before rule 8 so that, once Dina is free, using a key is
// answered by her and does not run the release and its scoring a second time.
constexpr ReglaLugar loc_71[] = {
    {1, [](const Lugar& c) { return c.es(ac::ABRI); },
     [](const Lugar& c) {
         return c.responde(dina_libre() ? "Las celdas ya están abiertas. Ahora lo que tienes que hacer es sacar a "
                                          "los recién liberados de aquí."
                                        : "Si quieres liberar a los prisioneros, deberás usar alguna llave.");
     }},
    {2, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("barrotes"); },
     [](const Lugar& c) { return c.responde("Son barrotes de metal, hierro con toda probabilidad."); }},
    {3, [](const Lugar& c) { return c.es(ac::ROMPE, ac::QUITA) && c.contiene("celda", "barrote"); },
     [](const Lugar& c) {
         return c.responde(
             "Pones los músculos en tensión, prorrumpes en un grito salvaje, pero nada... no hay manera de doblar "
             "los barrotes.");
     }},
    {4, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("celda"); },
     [](const Lugar& c) {
         return c.responde(dina_libre()
                               ? "No hay nada interesante en las celdas."
                               : "Tras los barrotes, la gente aguarda expectante ante la posibilidad de ser "
                                 "liberados.");
     }},
    {5, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("gente"); },
     [](const Lugar& c) {
         return c.responde("La gente se halla en un estado algo lamentable a causa de su largo cautiverio.");
     }},
    {6, [](const Lugar& c) { return c.es(ac::EXAMINA) && c.contiene("dina"); },
     [](const Lugar& c) {
         return c.responde(dina_libre() ? "Dina parece contenta y contempla con admiración a su salvador..."
                                        : "Dina te contempla y anima tras los barrotes.");
     }},
    {7, [](const Lugar& c) { return c.es(ac::USA) && dina_libre(); },
     [](const Lugar& c) {
         // "llav" is the stem shared by "llave" and "llaves", so one test covers a single key and
         // the bunch from the jar. Using anything else gets no answer from this rule.
         if (!c.contiene("llav")) return Fin::sigue;
         return c.responde(
             "Dina dice: \"No debemos entretenernos. Debes sacarnos de aquí.\"\nLe haces caso y dejas de "
             "juguetear con la dichosa llave.");
     }},
    {8, [](const Lugar& c) { return c.es(ac::USA); }, la_cerradura},
};

}  // namespace

// The only function here with a name outside the anonymous namespace. The tables differ in length,
// from 4 rules to 17, and each converts to the common Cadena type. They are constexpr at namespace
// scope and live as long as the program, so they outlast the call. A place outside 67 to 71 gets
// an empty-braced Cadena, and a new room needs both its table and a case here.
Cadena reglas_guarida(int loc) {
    switch (loc) {
    case 67: return loc_67;
    case 68: return loc_68;
    case 69: return loc_69;
    case 70: return loc_70;
    case 71: return loc_71;
    default: return {};
    }
}

}  // namespace tlv
