// The title sequence: the title screen with its animation and its idle
// text, then the epigraph.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "platform/frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/display.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/screen_texts.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

constexpr std::u32string_view GRUPO = U"Sol-Vandera";
// The group name starts at column 34 of row 9; the letter of position p
// (1..11) stands at column 33 + p.
constexpr int FILA_GRUPO = 9;
constexpr int COLUMNA_GRUPO = 33;

// A step of the animation every 3 ticks of the 18.2 Hz counter.
constexpr std::uint32_t TICKS_POR_PASO = 3;
constexpr int PASO_PARPADEO = 61;
constexpr int PASO_BORRADO = 1698;
constexpr int PASO_CARRUSEL = 1818;
constexpr int PASO_CHISPAS_ROJAS = 1400;
// The sparkles go on between the steps, one every 20 ms; the screen is
// drawn at each step with the sparkles that fell due since the last.
constexpr int MS_ENTRE_CHISPAS = 20;
// After a long hold (the window too small) no more than these at once.
constexpr int CHISPAS_POR_PASO_MAXIMAS = 64;

int g_posicion = 1;
std::uint16_t g_desplazamiento = 0;

// The title throws its own dice: how long the player looks at it must not
// change the game's, so that a seed gives the same game on the terminal as
// in plain mode, whatever the wait for the space bar.
std::minstd_rand g_dados_del_titulo;
int dado(unsigned caras) { return static_cast<int>(g_dados_del_titulo() % caras) + 1; }

const std::u32string& texto_carrusel() {
    static const std::u32string t = plat::decodificar(texto_ocioso);
    return t;
}

// Milliseconds until the tick counter has moved on by n ticks at least;
// for a count since midnight, the millisecond of the day it is reached.
std::int64_t ms_de_ticks(std::uint32_t n) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(n) * 65536000 + 1193179) / 1193180);
}

void titulo() {
    escribir(3, 11, "Las Aventuras de Talvino. Primera Parte");
    escribir(5, 11, "EL PODER DE LA ZELMARION");
    escribir(6, 3, "Versión " + std::string(NUMERO_DE_VERSION));
    escribir(8, 12, linea_credito_titulo);
    escribir(9, 12, linea_grupo_titulo);
    escribir(20, 14, "Pulsa ESPACIO para empezar");
    escribir2(14, 15, "/ADVERTENCIA/: ÉSTA ES UNA OBRA DE FICCIÓN. TODOS LOS PERSONAJES,");
    escribir(15, 15, "ACONTECIMIENTOS Y LUGARES SON FICTICIOS, Y CUALQUIER PARECIDO CON PERSONAS");
    escribir(16, 15, "REALES, SUCESOS O PARAJES DE ESTA DIMENSIÓN ES MERA COINCIDENCIA.");
}

void chispa(int pasos) {
    auto& con = plat::pantalla();
    int columna = dado(80);
    int fila = dado(2) == 1 ? 21 : 19;
    int color = pasos < PASO_CHISPAS_ROJAS ? dado(14) + 1 : dado(2) + 11;
    con.gotoxy(columna, fila);
    con.textcolor(color);
    con.putch(U'■');
}

void tras_un_paso(int pasos) {
    auto& con = plat::pantalla();
    if (pasos == PASO_PARPADEO) {
        escribir(14, 15, "ADVERTENCIA: ÉSTA ES UNA OBRA DE FICCIÓN. TODOS LOS PERSONAJES,");
        escribir(20, 14 + color::PARPADEO, "Pulsa ESPACIO para empezar");
    } else if (pasos == PASO_BORRADO) {
        // Blanks in many colours: the idle text that comes later takes
        // the colour of the cell it lands on.
        for (int c = 1; c <= 79; ++c) {
            con.gotoxy(c, 20);
            con.textcolor(dado(14) + 1);
            con.putch(U' ');
        }
    }
    if (pasos > PASO_CARRUSEL) carrousel();
}

// Milliseconds since midnight on the game's clock.
std::int64_t ms_del_dia(const plat::Hora& h) {
    return ((h.horas * 60LL + h.minutos) * 60 + h.segundos) * 1000 + h.centesimas * 10;
}

// Runs the title screen until the space bar.  It sleeps from one step to
// the next: between them nothing changes but the sparkles, and those are
// drawn with the step.
void animar() {
    auto& kb = plat::teclado();
    auto& reloj = plat::reloj();
    int pasos = 0;
    std::uint32_t limite = reloj.ticks() + TICKS_POR_PASO;
    std::int64_t ultima_chispa = ms_del_dia(reloj.hora());
    bool tecla = kb.kbhit();
    for (;;) {
        std::uint32_t ahora = reloj.ticks();
        // The counter starts again from 0 at midnight; a deadline too far
        // ahead means that it has, and counts as reached.
        if (ahora >= limite || limite - ahora > TICKS_POR_PASO) {
            efecto_Sol_Vandera();
            ++pasos;
            limite = ahora + TICKS_POR_PASO;
            tras_un_paso(pasos);
        }
        // One sparkle for every 20 ms of the clock gone by, counted on the
        // clock's own twentieths so that two games started apart draw the
        // same dice between the same keys (past midnight, one).
        const std::int64_t ms = ms_del_dia(reloj.hora());
        const std::int64_t debidas =
            ms < ultima_chispa ? 1 : ms / MS_ENTRE_CHISPAS - ultima_chispa / MS_ENTRE_CHISPAS;
        ultima_chispa = ms;
        for (std::int64_t i = 0; i < debidas && i < CHISPAS_POR_PASO_MAXIMAS; ++i) chispa(pasos);
        if (tecla) {
            int k = kb.getch();
            if (k == ' ') return;
            if (k == 0) kb.getch();
            tecla = kb.kbhit();
            continue;
        }
        plat::frontend().presentar();
        // Until the counter reaches the step, to the millisecond: a wait
        // counted in whole ticks would wake late, and the steps drift.
        const std::int64_t hasta = ms_de_ticks(limite) - ms_del_dia(reloj.hora());
        tecla = kb.esperar(static_cast<int>(std::clamp<std::int64_t>(hasta, 1, ms_de_ticks(TICKS_POR_PASO))));
    }
}

void epigrafe() {
    for (std::size_t i = 0; i < epigrafe_versos.size(); ++i) {
        int fila = i < 4 ? 6 + static_cast<int>(i) : 7 + static_cast<int>(i);
        escribir(fila, 12, epigrafe_versos[i]);
    }
    escribir(18, 13, "Sator, Crónicas de Ella.");
}

}  // namespace

void efecto_Sol_Vandera() {
    auto& con = plat::pantalla();
    con.gotoxy(COLUMNA_GRUPO + g_posicion, FILA_GRUPO);
    con.textcolor(12);
    con.putch(GRUPO[static_cast<std::size_t>(g_posicion - 1)]);
    g_posicion = g_posicion >= 11 ? 1 : g_posicion + 1;
    con.gotoxy(COLUMNA_GRUPO + g_posicion, FILA_GRUPO);
    con.textcolor(4);
    con.putch(GRUPO[static_cast<std::size_t>(g_posicion - 1)]);
}

void carrousel() {
    auto& con = plat::pantalla();
    const std::u32string& t = texto_carrusel();
    std::u32string ventana;
    for (std::size_t k = 0; k < 79; ++k) {
        if (t[g_desplazamiento + k] == U'$') g_desplazamiento = 0;
        ventana.push_back(t[g_desplazamiento + k]);
    }
    ++g_desplazamiento;
    ventana.push_back(U' ');
    // Written like plain output: every character keeps the colour its
    // cell already has.
    std::uint8_t atributo = con.attr();
    con.gotoxy(1, 20);
    for (std::size_t k = 0; k < ventana.size(); ++k) {
        con.textattr(con.celda(static_cast<int>(k) + 1, 20).attr);
        con.putch(ventana[k]);
    }
    con.textattr(atributo);
}

int posicion_efecto() { return g_posicion; }
std::uint16_t desplazamiento_carrousel() { return g_desplazamiento; }

void presentacion() {
    auto& con = plat::pantalla();
    inicio_de_pantalla();
    // Plain output is read by scripts and screen readers: no decorations.
    if (interruptores.filigranas && !plat::frontend().plano()) {
        g_dados_del_titulo.seed(plat::reloj().ticks() + 1);
        titulo();
        con.set_cursor(plat::Cursor::oculto);
        con.gotoxy(1, 24);
        con.textcolor(14);
        con.clreol();
        animar();

        borra_pantalla();
        cargar_fuente(1);
        con.set_cursor(plat::Cursor::oculto);
        epigrafe();
        esperar_tecla();
        con.set_cursor(plat::Cursor::normal);
    }
    borra_pantalla();
    cargar_fuente(3);
}

}  // namespace tlv
