/*
 * Keeps the hero's statistics, each a byte of g.jugador, and reports some of the changes on
 * screen. Every change goes through sumar, which checks no range, so callers must pass amounts
 * that fit. Gaining experience leads straight to the level check, which takes its threshold and
 * rewards from the niveles table.
 */
#include "characters/hero.hpp"


#include "screen/text_output.hpp"
#include "world/hero_table.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

u8& jug(int i) { return g.jugador[static_cast<std::size_t>(i)]; }

// The sum is cut to a byte and wraps: 250 plus 10 gives 4, and 3 minus 5 gives 254.
void sumar(int i, int n) { jug(i) = static_cast<u8>(jug(i) + n); }

}  // namespace

void recupera(int n) {
    int falta = jug(J::pvida_max) - jug(J::pvida);
    // With 12 of 20 points and n at 10, only the missing 8 are added. At full life the amount is 0
    // and nothing is printed.
    int cantidad = n < falta ? n : falta;
    if (cantidad == 0) return;
    sumar(J::pvida, cantidad);
    escribir_texto("[Te sientes mejor]");
}

void restar_pvida(int n) { sumar(J::pvida, -n); }
void inc_monedas(int n) { sumar(J::monedas, n); }

int dec_monedas(int n) {
    if (jug(J::monedas) < n) return 0;
    sumar(J::monedas, -n);
    return 1;
}

void mejora_hab_armas(int n) { sumar(J::hab_armas, n); }
void empeora_hab_armas(int n) { sumar(J::hab_armas, -n); }
void mejora_def_adicional(int n) { sumar(J::def_adicional, n); }
void empeora_def_adicional(int n) { sumar(J::def_adicional, -n); }

void gana_experiencia(int puntos) {
    sumar(J::experiencia, puntos);
    escribir_texto(formato("Ganas %d puntos de experiencia.", static_cast<u8>(puntos)));
    comprobar_subida_de_nivel();
}

void comprobar_subida_de_nivel() {
    int nivel = jug(J::nivel);
    // This keeps nivel - 1 inside the table and stops at the top level. Experience is not spent,
    // so any surplus counts at the next check.
    if (nivel < 1 || nivel >= NIVEL_MAXIMO) return;
    const Nivel& n = niveles[static_cast<std::size_t>(nivel - 1)];
    if (jug(J::experiencia) < n.experiencia) return;
    sumar(J::nivel, 1);
    sumar(J::hab_armas, n.ha);
    sumar(J::pvida_max, n.pv);
    escribir_texto(formato("Acabas de subir un nivel. Tus ganancias son: HA -> %d/%d y HP -> %d/%d", n.ha,
                           jug(J::hab_armas), n.pv, jug(J::pvida_max)));
}

void mostrar_info(int nivel, int experiencia, int pvida, int pvida_max, int hab_armas, int tactica) {
    auto b = [](int v) { return static_cast<int>(static_cast<u8>(v)); };
    escribir_texto(formato("Eres Talvino de nivel %d (%03d ptos de experiencia)", b(nivel), b(experiencia)));
    mostrar_puntos_aventura();
    escribir_texto(formato("Puntos de vida (HIT POINTS): %02d/%02d", b(pvida), b(pvida_max)));
    escribir_texto(formato("Tu habilidad con las armas es %02d", b(hab_armas)));
    if (b(tactica) == 80)
        escribir_texto("En combate utilizas una táctica AGRESIVA");
    else if (b(tactica) == 50)
        escribir_texto("En combate utilizas una táctica NORMAL");
    else
        escribir_texto("En combate utilizas una táctica DEFENSIVA");
}

}  // namespace tlv
