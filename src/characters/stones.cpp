#include "characters/stones.hpp"

#include "platform/frontend.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

constexpr int SANGRIA = 29;        // blanks before each row: the board stands near the middle
constexpr int POR_FILA = 4;
constexpr char32_t PIEDRA = U'O';
constexpr char32_t HUECO = U'░';  // the light shade

}  // namespace

void mostrar_tablero(int n) {
    auto& con = plat::pantalla();
    con.putch(U'\n');
    for (int k = 1; k <= PIEDRAS_AL_EMPEZAR; ++k) {
        if (k % POR_FILA == 1) {
            con.textcolor(color::AMARILLO);
            con.clreol();
            for (int b = 0; b < SANGRIA; ++b) con.putch(U' ');
        }
        con.putch(k <= n ? PIEDRA : HUECO);
        if (k % POR_FILA == 0) con.putch(U'\n');
    }
    con.putch(U'\n');
    con.normvideo();
}

void mostrar_piedras(int n) {
    auto& con = plat::pantalla();
    con.textcolor(color::VERDE);
    // The reply follows on the same line, after the blank.
    con.cputs(n == 1 ? std::string("Sólo queda una piedra sobre la mesa. ")
                     : formato("Sobre la mesa hay %d piedras. ", n));
    con.normvideo();
    con.clreol();
}

}  // namespace tlv
