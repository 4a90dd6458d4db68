#include "characters/stones_turn.hpp"

#include <string_view>

#include "characters/moviles.hpp"
#include "characters/stones.hpp"
#include "platform/frontend.hpp"
#include "screen/text_output.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr int MULTIPLO = 5;  // leaving a multiple of five wins the game

constexpr std::string_view APERTURA =
    "Brannok retira una piedra y te dice: \"Venga, ahora te toca a ti.\" - y con un movimiento te invita a "
    "que realices tu primer movimiento. Recuerda que debes utilizar 'quitar o retirar x piedras', donde x "
    "esté de 1 a 4.-";

void anunciar(int n, int k) {
    if (n == PIEDRAS_AL_EMPEZAR)
        escribir_texto(APERTURA);
    else if (n > 4)
        escribir_texto(k == 1 ? std::string("Brannok retira una única piedra de la mesa.")
                              : formato("Brannok retira %d piedras de la mesa.", k));
    else
        escribir_texto(k == 1 ? std::string("Brannok retira la última piedra que queda sobre la mesa.")
                              : formato("Brannok retira las %d últimas piedras que quedaban sobre la mesa.", k));
}

// What he says of the stones he leaves.
void comentar(int m) {
    if (m == 0) {
        escribir_texto("Brannok dice: \"¡Ja! ¡Ja! ¡Te he ganado!\n");
        conv(c2::USTORTANOS) = c2::PARTIDA_GANA_BRANNOK;
    } else if (m <= 4) {
        escribir_texto("Brannok se remueve en la silla. Parece algo inquieto por el resultado de la partida.\n");
    } else if (m == MULTIPLO) {
        escribir_texto("Brannok esboza una risilla en su rostro...\n");
    } else if (m != PIEDRAS_AL_EMPEZAR - 1) {
        static constexpr std::string_view turno[] = {
            "Brannok te dice: \"Es tu turno.\"\n",
            "Brannok te dice: \"Vas tú.\"\n",
            "Brannok te dice: \"Te toca.\"\n",
        };
        escribir_texto(turno[numero_aleatorio(3) - 1]);
    }
}

// He leaves a multiple of five whenever he can; facing one, he can only
// hope and takes one to four at random.
void jugada() {
    int n = conv(c2::PIEDRAS);
    // A count no game can leave (a damaged record) is read as the nearest
    // one it can.
    if (n < 1) n = 1;
    if (n > PIEDRAS_AL_EMPEZAR) n = PIEDRAS_AL_EMPEZAR;
    int k = n % MULTIPLO;
    if (k == 0) k = numero_aleatorio(4);
    if (k > n) k = n;
    anunciar(n, k);
    const int m = n - k;
    conv(c2::PIEDRAS) = static_cast<u8>(m);
    comentar(m);
    if (conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO) {
        mostrar_tablero(m);
        conv(c2::TURNO) = c2::TURNO_HEROE;
    }
}

}  // namespace

void brannok_juega_ustartanos() {
    // A game whose player has fallen (or that the hero has left behind) is
    // over: nobody is there to move.
    if (movil(pj::BRANNOK).pvida == 0 || movil(pj::BRANNOK).loc != localidad()) {
        conv(c2::USTORTANOS) = c2::PARTIDA_NINGUNA;
        return;
    }
    sobre_la_linea(jugada);
}

void empezar_ustortanos(bool empieza_brannok) {
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;
    conv(c2::PIEDRAS) = PIEDRAS_AL_EMPEZAR;
    if (empieza_brannok) {
        conv(c2::TURNO) = c2::TURNO_BRANNOK;
        movil(pj::BRANNOK).pmov = plat::reloj().segundos() + ESPERA_APERTURA;
    } else {
        conv(c2::TURNO) = c2::TURNO_HEROE;
    }
}

void pasar_turno_a_brannok() {
    movil(pj::BRANNOK).pmov = plat::reloj().segundos() + ESPERA_BRANNOK;
    conv(c2::TURNO) = c2::TURNO_BRANNOK;
}

int segundos_hasta_brannok(std::int32_t t) {
    if (conv(c2::USTORTANOS) != c2::PARTIDA_EN_JUEGO || conv(c2::TURNO) != c2::TURNO_BRANNOK) return -1;
    const std::int64_t d = static_cast<std::int64_t>(movil(pj::BRANNOK).pmov) - t;
    // His move is never set further ahead than his few seconds: a longer
    // wait means the clock has been set back, or the game was saved under
    // another clock, and the move is due now rather than years from now.
    if (d <= 0 || d > ESPERA_BRANNOK) return 0;
    return static_cast<int>(d);
}

}  // namespace tlv
