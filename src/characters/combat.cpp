/*
 * Runs a fight between the hero and one character at a time, whose index is kept in g.combate,
 * with 0 meaning no fight. An attack order resolves its target in matar_movil, and ini_combate
 * brings him beside the hero and sets the time of the next round. Each asalto first looks for a
 * scripted scene, then rolls and words both blows, and only afterwards takes the life points from
 * both sides. A death goes through mensaje_muerte before the next of a group is started or the
 * fight is closed, because that function still reads g.combate.
 */
#include "characters/combat.hpp"

#include <cmath>

#include "characters/combat_scenes.hpp"
#include "characters/hero.hpp"
#include "commands/actions.hpp"
#include "commands/resolve.hpp"
#include "platform/frontend.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

using namespace pj;
using namespace ob;

int jug(int i) { return g.jugador[static_cast<std::size_t>(i)]; }

// a / b < c, with the quotient taken exactly: life points are bytes and c
// has 53 bits, so the product is exact in extended precision, as the
// ratio was on the machine the game was balanced on.
bool cociente_menor(int a, int b, double c) {
    // Multiplying instead of dividing also copes with b = 0. The stored constants decide the exact
    // ties: in extended precision 20 of 100 counts as below 0.2, since the double 0.2 lies
    // slightly above a fifth, but 30 of 100 is not below 0.3.
    return static_cast<long double>(a) < static_cast<long double>(c) * static_cast<long double>(b);
}

// Damage over full life, rounded to single precision: a blow of exactly
// 0.4, 0.15 or 0.1 of the life counts as more than that, exactly 0.7 not.
double proporcion(int dano, int vida_max) {
    // Single precision moves the ties: 40/100 becomes about 0.40000001, above the double 0.4,
    // while 70/100 becomes about 0.69999999, below 0.7. Dividing in double would change the
    // wording of those blows.
    return static_cast<double>(static_cast<float>(dano) / static_cast<float>(vida_max));
}

// The null result is a signal that the caller must test before formatting. The limits are tried
// from the top down, so a blow of half the full life fails 0.7 and is worded by 0.4.
const char* golpe_del_heroe(double q) {
    if (q > 1) return nullptr;  // the head rolls; worded apart
    if (q > 0.7) return "DEMUELES %s.";
    if (q > 0.4) return "Destrozas %s.";
    if (q > 0.15) return "Golpeas %s.";
    if (q > 0.1) return "Arañas %s.";
    return "Rozas %s.";
}

// Unlike the hero's version this never returns null, so asalto can format it directly. The first
// sentence has no %s and leaves the name unused.
const char* golpe_del_rival(double q) {
    if (q > 1) return "Su supertajo hace rodar tu cabeza por los suelos.";
    if (q > 0.7) return "%s te DEMUELE.";
    if (q > 0.4) return "%s te destroza.";
    if (q > 0.15) return "%s te golpea.";
    if (q > 0.1) return "%s te araña.";
    return "%s te roza.";
}

// A head rolls only when the blow kills: the native warrior, beaten, is
// spared, and the ogre's horns heal what the big sword does to him.
bool pierde_la_cabeza(int c, int arma) { return c != INDIGENA && !(c == OGRO && arma == ESPADON); }

// "de el" does not read in Spanish: the head is "del posadero", "de Höltz".
std::string de_movil(int i) {
    const Movil& m = movil(i);
    if (m.articulo.empty()) return "de " + capitalizar(m.nombre);
    std::string art = art_det(m.articulo);
    if (art == "el") return "del " + std::string(m.nombre);
    return "de " + art + " " + std::string(m.nombre);
}

// The first argument is used as a format, so it must not be null and may hold at most one %s.
void escribir_con(const char* f, const std::string& nombre) { escribir_texto(formato(f, nombre.c_str())); }

// The limits rise, and the first that fits speaks: 45 of 100 fails 0.2 and 0.3 and is reported as
// bleeding under 0.5. From 0.8 upwards nothing is printed.
void estado_del_rival(int c) {
    const Movil& m = movil(c);
    const std::string s = sujeto_movil(c);
    if (cociente_menor(m.pvida, m.pvida_max, 0.2)) {
        escribir_con(numero_aleatorio(2) == 1 ? "%s está casi muerto." : "%s está mortalmente herido.", s);
    } else if (cociente_menor(m.pvida, m.pvida_max, 0.3)) {
        escribir_con("%s está realmente muy malherido.", s);
    } else if (cociente_menor(m.pvida, m.pvida_max, 0.5)) {
        escribir_con("%s está sangrando bastante.", s);
    } else if (cociente_menor(m.pvida, m.pvida_max, 0.7)) {
        escribir_con("%s está herido.", s);
    } else if (cociente_menor(m.pvida, m.pvida_max, 0.8)) {
        escribir_con("%s tiene algún rasguño.", s);
    }
}

// The fight goes on with the next one of a group.
int siguiente_rival(int c) {
    // The 0 that ends a chain is the same value that means no fight. The looters form a chain of
    // three, and the death texts in mensaje_muerte announce the next opponent, so both must change
    // together.
    switch (c) {
    case pj::LADRON_1: return pj::LADRON_2;
    case pj::ENCAPUCHADO_1: return pj::ENCAPUCHADO_2;
    case pj::SAQUEADOR_1: return pj::SAQUEADOR_2;
    case pj::SAQUEADOR_2: return pj::JEFE_SAQUEADOR;
    case pj::GUARDIA_MESA_1: return pj::GUARDIA_MESA_2;
    default: return 0;
    }
}

}  // namespace

// The factor scales what is left of the roll after armour: 15 points become 19 with ESPADON, 9
// with DAGA and 7 with HACHA once danio truncates.
float factor_arma(int arma) {
    switch (arma) {
    case ob::HACHA: return 0.5f;
    case ob::DAGA: return 0.6f;
    case ob::MAZA: return 0.8f;
    case ob::MARTILLO: return 0.9f;
    case ob::ESPADA_MUERTE: return 1.0f;
    case ob::ESPADON: return 1.3f;
    default: return 0.2f;
    }
}

// The products below are taken in double precision from the float
// operands: in float arithmetic 10 x 0.7f rounds up to 7, while the game
// has always given the soldier an attack of 6.
int ataque_movil(int i) {
    return static_cast<int>(static_cast<double>(movil(i).hab_armas) * static_cast<double>(movil(i).tactica));
}

// Taken as the remainder, so attack and defence add up to the skill despite the truncation: a
// skill of 10 with an attack of 6 leaves 4.
int defensa_movil(int i) { return movil(i).hab_armas - ataque_movil(i); }

// Integer division drops the fraction: a skill of 45 at 50 per cent gives 22, and asalto leaves
// the other 23 for defence.
int ataque_jugador(int hab_armas, int tactica) { return hab_armas * tactica / 100; }

int danio(int tirada, int armadura, float factor) {
    // Armour above the roll gives a negative product: a roll of 3 against 8 at 0.5 is -2.5,
    // truncated to -2, and the floor below turns it into 1.
    int x = static_cast<int>(std::trunc(static_cast<double>(tirada - armadura) * static_cast<double>(factor)));
    return x < 1 ? 1 : x;
}

// Each division truncates on its own: level 3, skill 20 and defence 5 give 9 + 6 + 2 = 17.
int experiencia_por(int i) { return 3 * movil(i).nivel + movil(i).hab_armas / 3 + movil(i).defensa / 2; }

std::string sujeto_movil(int i) {
    const Movil& m = movil(i);
    if (m.articulo.empty()) return capitalizar(m.nombre);
    return capitalizar(art_det(m.articulo) + " " + std::string(m.nombre));
}

std::string objeto_movil(int i) {
    const Movil& m = movil(i);
    if (m.articulo.empty()) return "a " + capitalizar(m.nombre);
    // No space is inserted here, unlike in sujeto_movil, so a_mas_art has to supply the one after
    // the article.
    return a_mas_art(m.articulo) + std::string(m.nombre);
}

void ini_combate(int i) {
    movil(i).loc = localidad();
    g.pasalto = plat::reloj().segundos() + 4;
    g.combate = static_cast<u8>(i);
}

void asalto() {
    escribir_texto("");
    // Copied because g.combate may pass to another opponent before the round ends; c and m stay
    // with the one who fought it.
    const int c = g.combate;
    Movil& m = movil(c);
    const int arma = jug(J::arma);

    // The 100 is written near the end of a round against the tree, so the first exchange of blows
    // is fought before help can come.
    if (c == ARBOL && g.inventario[HACHA] == DESAPARECIDO && m.pmov == 100) {
        rescate_del_arbol();
        return;
    }
    // The helmet must be worn, and the first thief must be the opponent; once the fight has passed
    // to the second, it has no effect.
    if (c == LADRON_1 && g.inventario[YELMO] == VESTIDO) {
        huida_de_los_ladrones();
        return;
    }
    if (movil(OGRO).pmov != 0 && arma == ESPADA_MUERTE) {
        despertar_de_la_espada();
        return;
    }

    const int nivel = jug(J::nivel);
    const int hab = jug(J::hab_armas);
    const int A = ataque_jugador(hab, jug(J::tactica));
    const int Dp = hab - A;
    const int B = ataque_movil(c);
    const int Dm = defensa_movil(c);
    // The advantage is signed and applied to both rolls in opposite directions, so one level of
    // difference moves the two totals 5 points apart.
    const double L = 2.5 * (nivel - m.nivel);

    const double Rp = numero_aleatorio(20) + L + (A - Dm);
    const double Rm = numero_aleatorio(20) - L + (B - Dp);

    int Xp = 0;
    // A level 2 hero hits above 9, misses at 6 or less, and is dodged in between. Against level 1,
    // a roll of 5 with A = 6 and Dm = 4 totals 5 + 2.5 + 2 = 9.5, a hit.
    if (Rp > 11 - nivel) {
        Xp = danio(numero_aleatorio(static_cast<unsigned>(hab)), m.defensa, factor_arma(arma));
        if (c == OGRO && arma != ESPADA_MUERTE && arma != ESPADON) {
            escribir_texto(numero_aleatorio(2) == 1 ? "Tu arma rebota bruscamente en la piel escamosa del ogro."
                                                    : "No consigues traspasar con tu arma la escamosa piel del ogro.");
            // Clears the minimum of 1 that danio guarantees, so the damage step below is skipped.
            Xp = 0;
        } else if (const char* f = golpe_del_heroe(proporcion(Xp, m.pvida_max))) {
            escribir_con(f, objeto_movil(c));
        } else if (!pierde_la_cabeza(c, arma)) {
            // The blow exceeded the full life, but this opponent keeps his head, so the strongest
            // ordinary wording is used.
            escribir_con("DEMUELES %s.", objeto_movil(c));
        } else {
            escribir_texto(formato("Tu supertajo hace rodar la cabeza %s por los suelos.", de_movil(c).c_str()));
        }
    } else if (Rp <= 8 - nivel) {
        escribir_con("Fallas %s.", objeto_movil(c));
    } else {
        escribir_con("%s esquiva tu ataque.", sujeto_movil(c));
    }

    // The opponent strikes back even when the hero's blow is a fatal one, because no life has been
    // taken yet.
    int Xm = 0;
    if (Rm > 11 - m.nivel) {
        Xm = danio(numero_aleatorio(m.hab_armas), jug(J::def_adicional), m.mult_golpe);
        escribir_con(golpe_del_rival(proporcion(Xm, jug(J::pvida_max))), sujeto_movil(c));
    } else if (Rm <= 8 - m.nivel) {
        escribir_con("%s te falla.", sujeto_movil(c));
    } else {
        escribir_texto("Esquivas su ataque.");
    }

    if (Xp > 0) {
        // The cap keeps the byte from wrapping below zero and makes equality with the remaining
        // life mean a fatal blow, which the next test relies on.
        if (Xp > m.pvida) Xp = m.pvida;
        if (Xp == m.pvida && c == OGRO && arma == ESPADON) {
            // The ogre's horns: the big sword wounds him but never kills him.
            m.pvida = static_cast<u8>(m.pvida + numero_aleatorio(16));
            escribir_texto(
                "(Los cuernos plateados del ogro emiten un destello muy breve, que parece envolverle por unos "
                "instantes. Ahora el ogro parece menos cansado.)");
        }
        m.pvida = static_cast<u8>(m.pvida - Xp);
    }
    if (Xm > 0) {
        if (Xm > jug(J::pvida)) Xm = jug(J::pvida);
        restar_pvida(Xm);
    }

    if (jug(J::pvida) == 0)
        escribir_texto("Has muerto.");
    else if (cociente_menor(jug(J::pvida), jug(J::pvida_max), 0.3))
        escribir_texto("Estás sangrando a BORBOTONES.");

    if (c == ARBOL && m.pmov != 100) m.pmov = 100;

    // Checked before the opponent's death, so a round fatal to both ends the game first.
    if (jug(J::pvida) == 0) final_juego(true);

    if (m.pvida == 0) {
        mensaje_muerte(c);
        if (int n = siguiente_rival(c))
            ini_combate(n);
        else
            g.combate = 0;
    } else {
        estado_del_rival(c);
    }

    // Tests g.combate instead of c, so an ogre who has just died does not trigger it. The blow
    // must have landed, and the mark set here opens the sword's scene at the start of the next
    // round.
    if (g.combate == OGRO && arma == ESPADA_MUERTE && Xm > 0) {
        escribir_texto(
            "\n¡AHHHHHGH! Gritas al sentir el helado metal de la maza del ogro penetrando en tu costado. Una "
            "extraña sensación te invade, sientes como si la espada desprendiera un extraño poder...");
        movil(OGRO).pmov = 1;
    }
}

int matar_movil(std::string_view texto) {
    int r = id_movil(texto);
    if (r == 0) {
        std::string t(texto);
        r = dest_defecto(ac::MATA, t);
    }
    if (r == 0) return 0;
    // Comes after the target is resolved, so an order that names nobody returns 0 even during a
    // fight.
    if (g.combate != 0) {
        escribir_texto("Pero... ¡si ya estás peleando!");
        return 1;
    }
    // id_movil's result is offset by one to keep 0 for "not found"; the tables use the plain
    // index.
    const int i = r - 1;
    switch (i) {
    case SRINIK:
        escribir_texto(
            "Intentas golpear a la bruja, pero tu brazo queda paralizado nada más alzarlo.\nSrinik te dice: "
            "\"Ni lo intentes. Jamás podrías hacerme daño.\"");
        return 1;
    case DINA:
        escribir_texto(
            "No sería justo que mataras a Dina aquí y ahora, pues al igual que tú tiene derecho a vivir.");
        return 1;
    case MENDIGO:
        escribir_texto("Atacas al mendigo, y éste sorprendido por tu acción se levanta dispuesto a pelear contigo.");
        break;
    case CERVATILLO: escribir_texto("Atacas al lindo cervatillo."); break;
    case ERMITANO: escribir_texto("Al verte desenfundar tu arma comienza a emitir agudos grititos."); break;
    default: escribir_texto("Atacas " + objeto_movil(i) + "."); break;
    }
    ini_combate(i);
    return 1;
}

}  // namespace tlv
