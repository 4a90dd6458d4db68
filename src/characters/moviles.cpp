/*
 * Moves the wandering characters by the clock, tells which of them or their bodies are in the
 * hero's place, and answers attempts to examine or search them. movimientos gives those who are
 * due a random exit through mover_movil, which announces comings and goings above the half-typed
 * command and renews the time of the next move. For a living wanderer pmov is that time, while for
 * some of the dead it is the place where the body lies, so life must be checked before pmov is
 * read. Clock moves stop during a fight, and the goblin guard's arrival can start one.
 */
#include "characters/moviles.hpp"

#include <algorithm>
#include <climits>

#include "characters/combat.hpp"
#include "characters/stones_turn.hpp"
#include "commands/resolve.hpp"
#include "platform/frontend.hpp"
#include "screen/display.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/flags.hpp"
#include "world/movement.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

using namespace pj;

// A wanderer whose random exit is refused tries again at once; this only
// bounds the passes of one wake in case a character ever stands where no
// exit is allowed to it.
constexpr int INTENTOS_POR_PASADA = 64;

constexpr const char* RETO_DEL_GUARDIA =
    "El guardia goblin grita: \"Me cag'hontó, ¿kazes 'quí tú?\"\n"
    "El guardia goblin saca un látigo de su cinturón y se abalanza sobre ti...";

std::int32_t ahora() { return plat::reloj().segundos(); }

// Rooms closed to wanderers, some to all of them and some to one character. mover_movil treats a
// forbidden room just like a missing exit.
bool destino_prohibido(int i, int destino) {
    if (destino == 60 || destino == 66 || destino == 68) return true;
    if (i == SOLDADO && (destino == 22 || destino == 29)) return true;
    if (i == HOLTZ && destino == 14) return true;
    return false;
}

// A period of 0 marks a character who does not wander. The life test matters because a dead one's
// pmov may hold a place number, which read as a time would look long overdue.
bool debe_moverse(int i, std::int32_t t) {
    const Movil& m = movil(i);
    return m.periodo > 0 && m.pvida > 0 && m.pmov <= t;
}

// In line mode there is no half-typed command on the screen: the line is
// simply printed where the output stands.
bool por_lineas() { return plat::teclado().por_lineas() || plat::frontend().plano(); }

}  // namespace

std::string nombre_movil(int i) {
    const Movil& m = movil(i);
    std::string s;
    if (!m.articulo.empty()) {
        s.assign(m.articulo);
        s += ' ';
    }
    s += m.nombre;
    return capitalizar(s);
}

// The pause is made inside the callback, so it happens while the message is showing and before the
// command is put back.
void escribir_sobre_la_linea(std::string_view texto, bool pausa) {
    sobre_la_linea([&] {
        escribir_texto(texto);
        if (pausa) mas();
    });
}

void sobre_la_linea(const std::function<void()>& escribe) {
    if (por_lineas()) {
        // On its own lines, also when it comes while the prompt waits.
        if (plat::pantalla().wherex() != 1) plat::pantalla().putch(U'\n');
        escribe();
        return;
    }
    auto& con = plat::pantalla();
    const int x = con.wherex(), y = con.wherey();
    // The command's row and the top row are copied before anything is printed, since the message
    // starts at column 1 of the command's own row and may scroll the screen.
    const auto linea = con.gettext(1, y, plat::COLUMNAS, y);
    const auto barra = con.gettext(1, 1, plat::COLUMNAS, 1);
    con.gotoxy(1, y);
    escribe();
    // The printed lines have pushed the command down to where the cursor
    // now stands (the same row once the screen has scrolled).
    const int fila = con.wherey();
    con.puttext(1, fila, plat::COLUMNAS, fila, linea);
    con.gotoxy(x, fila);
    // The message may have used other colours; these are set again so that typing goes on in light
    // red on black.
    con.textcolor(color::ROJO_CLARO);
    con.textbackground(color::NEGRO);
    // Ending on the starting row is taken as the sign that the screen has scrolled, carrying the
    // status line off row 1. The saved copy is then put back, unless the status line is switched
    // off.
    if (!interruptores.no_status_line && fila == y) {
        con.cubrir_fila(1);
        con.puttext(1, 1, plat::COLUMNAS, 1, barra);
    }
}

void mover_movil(int i) {
    Movil& m = movil(i);
    // The names are indexed by the roll, 1 to 4, in the same order as the switch below; the empty
    // entry fills index 0.
    static constexpr const char* direcciones[] = {"", "norte", "sur", "este", "oeste"};
    const int d = numero_aleatorio(4);
    int destino = 0;
    switch (d) {
    case 1: destino = norte(m.loc); break;
    case 2: destino = sur(m.loc); break;
    case 3: destino = este(m.loc); break;
    default: destino = oeste(m.loc); break;
    }
    if (destino_prohibido(i, destino)) destino = 0;
    // A refused exit returns without touching pmov, so the wanderer is still due. movimientos and
    // obliga_a_mover_movil both rely on this to try again.
    if (destino == 0) return;
    // An exit that leads back to the same place is not announced, but it counts as a move and
    // renews the time.
    if (destino != m.loc) {
        const std::string nombre = nombre_movil(i);
        // m.loc still holds the old place here, which is how a departure is told from an arrival.
        // It must not be updated before the messages.
        if (m.loc == localidad()) {
            escribir_sobre_la_linea(formato("%s se va en dirección %s.", nombre.c_str(), direcciones[d]));
        } else if (destino == localidad()) {
            if (i == GUARDIAN_GOBLIN && g.combate == 0) {
                escribir_sobre_la_linea(formato("%s acaba de llegar.\n%s", nombre.c_str(), RETO_DEL_GUARDIA), true);
                // The guard's place and next time are stored before the fight starts, because the
                // return skips the common ending below. Outside this case, as when a fight is
                // already on, he arrives like anybody else.
                m.loc = static_cast<u8>(destino);
                actualizar_pmov(i);
                ini_combate(GUARDIAN_GOBLIN);
                return;
            }
            escribir_sobre_la_linea(formato("%s acaba de llegar.", nombre.c_str()));
        }
    }
    m.loc = static_cast<u8>(destino);
    actualizar_pmov(i);
}

void obliga_a_mover_movil(int i) {
    // Any of the four exits may be refused, so the move is repeated until the character is out of
    // the hero's place. The limit of 10000 ends the loop if no exit can be taken.
    for (int n = 0; movil(i).loc == localidad() && n < 10000; ++n) mover_movil(i);
    if (por_lineas()) return;
    auto& con = plat::pantalla();
    if (con.wherey() > 1) con.gotoxy(1, con.wherey() - 1);
}

void movimientos() {
    if (g.combate != 0) return;
    // The time is read once, so all the passes of this wake judge who is due by the same moment.
    const std::int32_t t = ahora();
    // The prompt wakes about once a second, while the game was made to poll
    // without a pause: a wanderer whose exit was refused tried again on the
    // next pass, a fraction of a second later.  Those passes are run here one
    // after another, each giving every wanderer still due one attempt in
    // index order, so that the dice fall to the wanderers in the same order
    // as they always did when two of them are due together (after a fight,
    // after loading a game).
    for (int pasada = 0; pasada < INTENTOS_POR_PASADA; ++pasada) {
        bool pendiente = false;
        for (int i = 0; i < NUM_MOVILES; ++i) {
            if (!debe_moverse(i, t)) continue;
            mover_movil(i);
            // After a successful move the character is normally no longer due, so this picks out
            // those whose exit was refused. One such character is enough to ask for another pass.
            if (debe_moverse(i, t)) pendiente = true;
        }
        // The stones game at the inn: Brannok's turn on his own clock.
        if (segundos_hasta_brannok(t) == 0) brannok_juega_ustartanos();
        // A guard's challenge has started a fight: the next pass would find
        // the fight on and leave everybody where they are.
        if (!pendiente || g.combate != 0) return;
    }
}

int segundos_hasta_proximo_movimiento() {
    // Half of INT_MAX stands for no move in sight. It is also the starting value below, and so the
    // answer when nobody wanders and Brannok has no turn coming.
    if (g.combate != 0) return INT_MAX / 2;
    const std::int32_t t = ahora();
    std::int32_t menor = INT_MAX / 2;
    for (int i = 0; i < NUM_MOVILES; ++i) {
        const Movil& m = movil(i);
        // The same exclusions as in debe_moverse: without them the pmov of a dead character could
        // be taken for a time and give a wait of 0.
        if (m.periodo == 0 || m.pvida == 0) continue;
        // An overdue move counts as 0 and not as a negative wait. With moves due at 95 and 107 and
        // the clock at 100, the result is 0.
        menor = std::min(menor, std::max<std::int32_t>(0, m.pmov - t));
    }
    // A negative answer means that Brannok has no turn pending and must not enter the minimum; 0
    // means that he plays now.
    if (const int b = segundos_hasta_brannok(t); b >= 0) menor = std::min(menor, b);
    return menor;
}

void mostrar_moviles() {
    const int aqui = localidad();
    // Once freed, Dina is placed wherever the hero is each time the characters are shown. This
    // comes before the loop below so that her own line appears with the others. The text about the
    // eleven followers is limited to places 60 to 71.
    if (flag(fl::DINA) == fl::DINA_LIBRE) {
        if (aqui >= 60 && aqui <= 71)
            escribir_texto(
                "Aquí hay once personas que siguen tus pasos, confiando en que las saques de la caverna con "
                "vida.");
        movil(DINA).loc = static_cast<u8>(aqui);
    }
    if (aqui == 4 && flag(fl::DINA) > fl::DINA_NO_A_CASA && flag(fl::PAJARO) == 0)
        escribir_texto("Un pajarraco te observa muy atentamente desde lo alto de la chimenea de la casa.");
    for (int i = 0; i < NUM_MOVILES; ++i)
        if (movil(i).loc == aqui) escribir_texto(movil(i).presencia);
    if (conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO && movil(BRANNOK).pvida != 0 && movil(BRANNOK).loc == aqui)
        escribir_texto(
            "\nEstás compartiendo mesa con Brannok en la mesa más cercana a la barra, jugando con él una "
            "partida a los ustortanos.");

    // Bodies are told separately from the loop above, which goes by loc alone. The evidence
    // varies: a story flag for groups, life points at a fixed place for some characters, and pmov
    // for those who can die anywhere.
    if (aqui == 18 && (flag(fl::LADRONES) == fl::LADRONES_MUERTOS || flag(fl::LADRONES) == fl::LADRONES_REGISTRADOS))
        escribir_texto("A tus pies, se encuentran los cuerpos sin vida de dos ladrones.");
    if (aqui == 25 && movil(MENDIGO).pvida == 0) escribir_texto("Aquí está tirado el cadáver de un mendigo.");
    if (aqui == 38 && movil(SER_DEL_POZO).pvida == 0)
        escribir_texto("Tirado por el suelo, y con la boca en una horrible mueca de terror, hay un cadáver.");
    if (aqui == 41 && movil(ERMITANO).pvida == 0) escribir_texto("Aquí hay un muerto.");
    if (aqui == 54) {
        if (flag(fl::SAQUEADORES) == fl::SAQUEADORES_MUERTOS || flag(fl::SAQUEADORES) == fl::SAQUEADORES_REGISTRADOS)
            escribir_texto("Aquí hay tres cuerpos.");
        else if (flag(fl::SAQUEADORES) == fl::SAQUEADORES_ENTERRADOS)
            escribir_texto("Un poco apartadas del camino puedes ver tres humildes tumbas.");
        if (flag(fl::SAQUEADORES) > fl::SAQUEADORES_LUCHA && movil(SAQUEADOR_2).pvida > 0 && g.combate == 0)
            escribir_texto("En medio del camino también puedes ver lo que queda de un árbol guerrero.");
    }
    if (aqui == 68 && movil(GUARDIA_MESA_2).pvida == 0) escribir_texto("Dos hombres yacen muertos en el suelo.");
    // For the dead guard pmov is the place where he fell. The clothes decide the wording: while
    // they are out of play he is still wearing them.
    if (movil(GUARDIAN_GOBLIN).pvida == 0 && movil(GUARDIAN_GOBLIN).pmov == aqui)
        escribir_texto(codigo(ob::ROPA_GUARDIAN) == FUERA_DE_JUEGO ? "Aquí está tirado el cuerpo del guardián goblin."
                                             : "Aquí está tirado el cuerpo en paños menores del guardián goblin.");
    if (movil(CERVATILLO).pvida == 0 && movil(CERVATILLO).pmov == aqui)
        escribir_texto("El cuerpo sin vida de un lindo cervatillo está tirado por aquí.");

    // The challenge comes last, so that the place and everyone in it have been described before
    // the fight begins.
    if (movil(GUARDIAN_GOBLIN).loc == aqui) {
        escribir_texto(RETO_DEL_GUARDIA);
        ini_combate(GUARDIAN_GOBLIN);
    }
}

int ex_movil(std::string_view palabras) {
    // id_movil gives the character's index plus one and 0 for no match, hence the r - 1 below. The
    // same convention lets this function answer 0 when it has described nothing.
    const int r = id_movil(palabras);
    if (r != 0) {
        escribir_texto(movil(r - 1).descr);
        g.pnj = static_cast<u8>(r - 1);
        return r;
    }
    // No character matched, so only words for a corpse go further. The word goblin is accepted
    // too, since the dead guard can be named that way.
    if (!contiene(palabras, "cuerpo") && !contiene(palabras, "cadaver") && !contiene(palabras, "fiambre") &&
        !contiene(palabras, "goblin"))
        return 0;
    const int aqui = localidad();
    // The beggar is handled apart because his body is tied to place 25, while the loop below finds
    // bodies by comparing pmov with the hero's place.
    if (aqui == 25 && movil(MENDIGO).loc == 0) {
        escribir_texto(
            "El pobre mendigo no te agradecerá que hayas acabado con su desdichada existencia, sólo deseaba "
            "unas monedas. Únicamente lleva sus harapos.");
        return 1;
    }
    for (int i = 0; i < NUM_MOVILES; ++i) {
        // A body is recognised by loc at 0 together with pmov equal to this place. Just the fawn
        // and the guard have a text here; any other match lets the loop go on, and the function
        // may still end with 0.
        if (movil(i).loc != 0 || movil(i).pmov != aqui) continue;
        if (i == CERVATILLO) {
            escribir_texto(
                "Es el cuerpo ensangrentado de un cervatillo de tamaño mediano. Tiene los ojos abiertos y "
                "vidriosos; esta noche servirá de alimento a los animales del bosque.");
            return 1;
        }
        if (i == GUARDIAN_GOBLIN) {
            escribir_texto(codigo(ob::ROPA_GUARDIAN) == FUERA_DE_JUEGO
                               ? "El capitán de la guardia personal del ogro ahora ya es historia. Sus ropas "
                                 "apestan que es un gusto. Su látigo ahora es inservible."
                               : "Al pobre capitán de la guardia personal del Ogro le han quitado hasta la ropa.");
            return 1;
        }
    }
    return 0;
}

int registra_movil(std::string_view palabras) {
    const int r = id_movil(palabras);
    if (r == 0) return 0;
    // The result is turned back into an index counted from 0 to match the character constants. Any
    // character without a reply of his own gets the general refusal, and the function still
    // returns 1 because the command has been answered.
    switch (r - 1) {
    case HOLTZ:
        escribir_texto(
            "El leñador te mira de una manera un poco extraña y te dice: \"Oye, lo siento, pero no me gustan "
            "los tipos raros.\"");
        // Holtz speaks first and is then made to leave, so his departure is announced after his
        // refusal.
        obliga_a_mover_movil(HOLTZ);
        break;
    case POSADERO: escribir_texto("El posadero grita: \"¡Quietorrr!\""); break;
    case BRANNOK: escribir_texto("Brannok se aparta de ti y exclama: \"¡Ey, tío! ¡A mí no me toques, vale!\""); break;
    case DINA:
        switch (numero_aleatorio(4)) {
        case 1: escribir_texto("Dina te grita: \"¡Guarro!\""); break;
        case 2:
            escribir_texto(
                "Dina te dice: \"Más tarde dejaré que me registres todo lo que quieras, pero ahora lo que "
                "tenemos que hacer es llegar cuanto antes a Wina.\"");
            break;
        case 3: escribir_texto("Dina te dice: \"¿Por qué no te metes la mano donde yo me sé?\""); break;
        default: escribir_texto("Dina sonriendo te dice: \"¡Oye! ¿Quieres dejar la mano quieta?\""); break;
        }
        break;
    default: escribir_texto("No metas la mano donde no te mandan..."); break;
    }
    return 1;
}

}  // namespace tlv
