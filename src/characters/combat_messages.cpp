// What a fight leaves behind: the deaths of each opponent and the three
// fights that end in a scene.
#include <array>

#include "characters/combat.hpp"
#include "characters/combat_scenes.hpp"
#include "characters/hero.hpp"
#include "screen/text_output.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

using namespace pj;

// With notices turned off the points are left in g.puntos_conseguidos and not discarded. Clearing
// them after printing keeps the same points from being announced twice.
void anunciar_puntos() {
    if (g.modo_notificativo && g.puntos_conseguidos != 0) {
        mostrar_incremento_de_puntos(g.puntos_conseguidos);
        g.puntos_conseguidos = 0;
    }
}

void texto_y_pausa(std::string_view t) {
    escribir_texto(t);
    mas();
}

// The octopus's place to carry the hero back to is a number slot a saved
// game brings back as it was written: one that names no place leaves the
// hero where he is rather than reading past the table.  The place is
// described by whoever ran the fight's round.
void llevar_a(int loc) {
    // The range is checked on the int, before it is narrowed to a byte that could turn a bad
    // number into a valid place. Place 0 is refused too, since it is used for characters taken off
    // the map.
    if (loc >= 1 && loc < static_cast<int>(descripcion.size())) localidad() = static_cast<u8>(loc);
}

}  // namespace

// Replaces a whole round, as asalto returns right after it, so it must close the fight itself. It
// does not go through mensaje_muerte: the experience is a fixed 2 instead of the sum from
// experiencia_por.
void rescate_del_arbol() {
    movil(HOLTZ).loc = 11;
    texto_y_pausa(
        "De repente oyes un grito a tus espaldas: \"¡Aguanta, muchacho, que ya voy!\". Es Höltz, el leñador, "
        "que llega corriendo con el hacha en alto. Sin pensárselo dos veces, se lanza contra "
        "el árbol guerrero y, a fuerza de hachazos, lo deja hecho astillas en un abrir y cerrar de ojos.");
    escribir_texto(
        "Höltz se limpia el sudor de la frente y te dice: \"Ya es el cuarto bicho de éstos que me cargo esta "
        "semana. Cada día hay más por el bosque, así que ándate con ojo, muchacho.\"");
    // The tree leaves the map but its life is not set to 0, so code that looks at pvida does not
    // see it as killed.
    movil(ARBOL).loc = 0;
    gana_experiencia(2);
    g.combate = 0;
    // The seed lands in the same place as when the hero fells the tree himself, so both endings
    // leave it to be found there.
    codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;
}

void huida_de_los_ladrones() {
    escribir_texto(
        "El ladrón se detiene de golpe y se queda mirando tu cabeza con los ojos como platos.\n\"¿Ése... ése "
        "no es el yelmo de Brannok?\", balbucea. \"¡Perdona, amigo, no sabíamos que eras de los suyos! "
        "Nosotros no te hemos visto, ¿eh? ¡Ni tú a nosotros!\"\nY antes de que puedas decir nada, los dos "
        "ladrones desaparecen entre los árboles.");
    // Only the first thief is moved. The second is brought in by ini_combate when the first dies,
    // and here that does not happen.
    movil(LADRON_1).loc = 0;
    g.combate = 0;
    // A separate value from LADRONES_MUERTOS, which the second thief's death sets, so later code
    // can tell the flight from the killing.
    flag(fl::LADRONES) = fl::LADRONES_HUIDOS;
    puntuar(ev::LADRONES_HUYEN);
    anunciar_puntos();
}

// Does by hand what asalto does after a fatal blow, but in its own order. The life and the mark
// are cleared first, the death is handled while g.combate is still set, and the points come last,
// once the hero has been moved out of the cavern.
void despertar_de_la_espada() {
    // The size is written out: a passage too many does not compile, but one too few leaves an
    // empty string that would still be printed with its pause.
    static constexpr std::array<std::string_view, 7> pasajes = {
        "De pronto la espada de la Muerte comienza a brillar en tus manos con una luz blanca y fría, cada vez "
        "más intensa, que llena la caverna de sombras alargadas.",
        "El ogro, ciego de furia, descarga otra vez su maza contra ti. No logras apartarte a tiempo: el golpe "
        "te alcanza en el hombro y un dolor agudo te recorre el brazo entero.",
        "Sientes miedo, un miedo como nunca antes habías sentido. Pero poco a poco el miedo deja paso al odio: "
        "odio hacia la bestia que se llevó a Dina y que ha llenado de terror tu tierra.",
        "Alzas la espada con las dos manos y la descargas sobre la maza del ogro, que salta hecha pedazos "
        "entre una lluvia de chispas.",
        "El ogro retrocede desarmado, y por primera vez ves temor en sus ojos. Sin darle tiempo a reaccionar, "
        "te lanzas sobre él.",
        "La hoja de la espada atraviesa la escamosa piel del ogro y se hunde hasta la empuñadura en su "
        "corazón. El monstruo lanza un bramido espantoso y se desploma a tus pies.",
        "La luz de la espada se apaga. Caes de rodillas, exhausto: su poder parece haberse "
        "llevado consigo hasta la última de tus fuerzas.",
    };
    for (auto p : pasajes) texto_y_pausa(p);
    movil(OGRO).pvida = 0;
    // Takes back the mark that asalto tests, so the scene cannot start a second time.
    movil(OGRO).pmov = 0;
    // Must precede the clearing of g.combate, from which it takes both the record to remove and
    // the experience to give.
    mensaje_muerte(OGRO);
    g.combate = 0;
    puntuar(ev::OGRO);
    anunciar_puntos();
}

// The argument chooses the story while g.combate chooses the record, so callers pass the current
// opponent and leave the fight open until this returns. Some cases also move the hero, heal him or
// place objects; the experience is added at the end for the cases that leave the switch.
void mensaje_muerte(int t) {
    Movil& m = movil(g.combate);
    m.loc = 0;
    escribir_texto("");
    // These two keep the place of their death in pmov. It is read here, ahead of the switch, where
    // some cases change the hero's location.
    if (g.combate == GUARDIAN_GOBLIN || g.combate == CERVATILLO) m.pmov = localidad();

    switch (t) {
    case CERVATILLO: escribir_texto("¡Acabas de cometer un cervaticidio!"); break;
    case ARBOL:
        escribir_texto(
            "Tu último golpe parte en pedazos al árbol guerrero, cuyos restos quedan desparramados por el "
            "suelo. De entre ellos salta una pequeña cápsula que rueda hasta tus pies.");
        codigo(ob::SEMILLA) = EN_LOCALIDAD + 11;
        break;
    case INDIGENA:
        escribir_texto(
            "El indígena cae al suelo, vencido. Cuando alzas el arma para rematarlo, ves sus ojos suplicantes y "
            "decides perdonarle la vida. La gente de la tribu, admirada, te lleva a una choza donde unas "
            "mujeres curan tus heridas con ungüentos y te regalan un frasco de Laths. Después te dejan "
            "marchar hacia el norte.");
        // Passing the full life as the amount covers any wound he can have.
        recupera(g.jugador[J::pvida_max]);
        codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
        // The chief is put in place 15 and the hero in 16, so winning this fight also sets up the
        // next encounter of the tribe.
        movil(JEFE_TRIBU).loc = 15;
        localidad() = 16;
        break;
    case JEFE_TRIBU:
        texto_y_pausa("Descargas el golpe final sobre el jefe de la tribu, que se desploma sin vida.");
        escribir_texto(
            "Un silencio de muerte se adueña del poblado. Antes de que puedas darte la vuelta, una flecha silba "
            "en el aire y se te clava en el corazón.");
        // There is no break after this call: the case relies on the game ending here.
        final_juego(true);
    case LADRON_1:
        // The pause comes before asalto calls ini_combate for the second thief, so the four
        // seconds to the next round are not spent while the player is reading.
        texto_y_pausa(
            "El primero de los ladrones ha muerto. Su compañero desenvaina la espada y se lanza sobre ti con un "
            "grito de rabia.");
        break;
    case LADRON_2:
        escribir_texto(
            "Has vencido a tus dos oponentes, pero te encuentras un poco exhausto por la dura pelea.");
        // Set on the second death alone; after the first, the flag keeps its earlier value because
        // the fight is still going on.
        flag(fl::LADRONES) = fl::LADRONES_MUERTOS;
        break;
    case ENCAPUCHADO_1:
        texto_y_pausa(
            "El ser encapuchado cae muerto. Entonces oyes una risa siniestra: su compinche, que lo observaba todo "
            "desde las sombras, sale de su escondite y se abalanza sobre ti.");
        break;
    case ENCAPUCHADO_2:
        texto_y_pausa("Oyes pasos detrás de ti...");
        texto_y_pausa(
            "Son los vecinos de Jattan, con el alcalde a la cabeza. Te dan las gracias por haber librado a la "
            "ciudad de esos seres, curan tus heridas y el alcalde te entrega una bolsa de monedas como "
            "recompensa. Después te acompañan hasta la calle Fuego del Sur.");
        // A fixed 3 points, not the full recovery the tribe gives, followed by 14 coins and the
        // move to place 24. The being's life is already 0 by now, which is what switches the
        // beggar's answers in Jattan.
        recupera(3);
        inc_monedas(14);
        localidad() = 24;
        break;
    case MENDIGO:
        escribir_texto("Finalmente consigues atravesar el corazón del desdichado mendigo con tu arma.");
        break;
    case PULPO:
        texto_y_pausa(
            "El agua se tiñe de rojo a tu alrededor y los tentáculos del pulpo te sueltan por fin. Nadas como "
            "puedes hasta la orilla, vuelves al puente y esta vez consigues cruzarlo.");
        // For the octopus, pmov holds a destination and not a state mark. It passes through
        // llevar_a because the number may come from a saved game.
        llevar_a(movil(PULPO).pmov);
        break;
    case SER_DEL_POZO:
        escribir_texto(
            "La criatura se desploma sin vida. En ese instante la niebla que asoma por la puerta cambia de "
            "color y se vuelve más espesa, y una extraña inquietud se apodera de ti.");
        break;
    case ERMITANO:
        escribir_texto("El muy cobarde yace muerto en el suelo. Un indeseable menos en este mundo.");
        break;
    case SAQUEADOR_1:
        escribir_texto(
            "Matas al primer saqueador, pero no puedes ni tan siquiera recuperar el aliento cuando ya tienes "
            "encima a su compañero.");
        break;
    case SAQUEADOR_2:
        escribir_texto(
            "El segundo de los saqueadores ha muerto, ahora sólo queda el que parece ser su jefe.");
        break;
    case JEFE_SAQUEADOR:
        escribir_texto(
            "El jefe de los saqueadores cae de rodillas y, con su último aliento, murmura: \"Nunca debí... "
            "dejar la guardia de Jattan... Quédate mi espada... y dale mejor uso...\". Después se derrumba sin "
            "vida, con el espadón a tus pies.");
        // Written at the end of the chain of three, so the looters count as dead only when their
        // chief has fallen.
        flag(fl::SAQUEADORES) = fl::SAQUEADORES_MUERTOS;
        // The sword is left on the ground of place 54 and not put in the backpack, so the hero has
        // to pick it up.
        codigo(ob::ESPADON) = EN_LOCALIDAD + 54;
        break;
    case BRANNOK:
        // A game of stones dies with its player: nobody is left at the table.
        if (conv(c2::USTORTANOS) == c2::PARTIDA_EN_MESA || conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO)
            conv(c2::USTORTANOS) = c2::PARTIDA_NINGUNA;
        break;
    case GUARDIAN_GOBLIN: escribir_texto("El goblin cae inerte a tus pies."); break;
    case GUARDIA_MESA_1:
        escribir_texto(
            "Has matado al goblin; el otro intenta huir hacia el oeste para dar la voz de alarma, pero "
            "consigues atraparlo a tiempo obligándole a pelear.");
        break;
    case GUARDIA_MESA_2:
        escribir_texto("¡Bien! El otro goblin está muerto... ¡vía libre en esta habitación!");
        break;
    case OGRO:
        texto_y_pausa(
            "La caverna entera empieza a temblar y grandes columnas de piedra se desploman a tu alrededor. "
            "\"¡Corred, corred todos!\", gritas, y huís a toda prisa por el pasillo del sur.");
        // Reached both from the sword's scene and from an ordinary fatal blow; either way the hero
        // ends up in place 65, out of the cavern.
        llevar_a(65);
        break;
    default: break;
    }

    // Runs after the switch, so the native who is spared gives experience like a dead opponent. It
    // needs g.combate unchanged, which is why the callers reset it only afterwards.
    gana_experiencia(experiencia_por(g.combate));
}

}  // namespace tlv
