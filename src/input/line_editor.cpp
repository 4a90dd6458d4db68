#include "input/line_editor.hpp"

#include <algorithm>

#include "characters/combat.hpp"
#include "characters/moviles.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/utf8.hpp"
#include "screen/status_bar.hpp"
#include "screen/text_output.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr int COLUMNA_LINEA = 6;

void mostrar_prompt(bool salto) {
    auto& con = plat::pantalla();
    if (salto) con.putch(U'\n');
    con.textcolor(color::ROJO_CLARO);
    con.textbackground(color::NEGRO);
    con.clreol();
    con.cputs("TLV:>");
}

// One pass of the world while the prompt waits.
void actividad(const std::u32string& linea) {
    movimientos();
    if (g.combate == 0) return;
    std::int32_t ahora = plat::reloj().segundos();
    if (ahora < g.pasalto) return;
    if (g.modo_tranquilo && !g.preparadoSiguienteAsalto) return;
    auto& con = plat::pantalla();
    con.cputs(" (...) ");
    asalto();
    g.pasalto = ahora + 3;
    if (!g.no_status_line) dibujar_barra_de_estado();
    mostrar_prompt(true);
    con.cputs(plat::codificar(linea));
    g.preparadoSiguienteAsalto = 0;
}

std::string terminar(std::u32string linea) {
    if (!linea.empty() && linea.back() == U' ') linea.pop_back();
    auto& con = plat::pantalla();
    con.set_cursor(plat::Cursor::normal);
    con.putch(U'\n');
    con.normvideo();
    con.clreol();
    return plat::codificar(linea);
}

std::string editar_por_lineas() {
    auto& kb = plat::teclado();
    auto& con = plat::pantalla();
    mostrar_prompt(true);
    for (;;) {
        std::string leida = kb.leer_linea();
        std::u32string tecleada = plat::decodificar(leida);
        if (tecleada.size() > LARGO_LINEA) tecleada.resize(LARGO_LINEA);
        std::u32string linea;
        for (char32_t c : tecleada) linea.push_back(caracter_guardado(c));
        if (kb.eco_de_lineas()) {
            for (char32_t c : tecleada) con.putch(c == U'\t' ? U' ' : c);
        } else {
            plat::frontend().linea_tecleada_en_terminal();
        }
        if (!linea.empty()) return terminar(linea);
        // An empty line stands for a second of waiting at the prompt.
        con.putch(U'\n');
        plat::reloj().avanzar(1000);
        actividad(linea);
        if (con.wherex() == 1) {
            con.textcolor(color::ROJO_CLARO);
            con.cputs("TLV:>");
        }
    }
}

std::string editar_por_teclas() {
    auto& kb = plat::teclado();
    auto& con = plat::pantalla();
    mostrar_prompt(true);
    std::u32string linea;
    for (;;) {
        plat::frontend().presentar();
        if (kb.esperar(1000)) {
            int k = kb.getch();
            if (k == 0) {
                kb.getch();
            } else if (k == 13) {
                if (!linea.empty()) return terminar(linea);
            } else if (k == 8 || k == 127) {
                if (!linea.empty()) {
                    linea.pop_back();
                    con.gotoxy(COLUMNA_LINEA + static_cast<int>(linea.size()), con.wherey());
                    con.putch(U' ');
                    con.gotoxy(COLUMNA_LINEA + static_cast<int>(linea.size()), con.wherey());
                }
            } else if (k >= 32 && linea.size() < LARGO_LINEA) {
                linea.push_back(caracter_guardado(static_cast<char32_t>(k)));
                con.putch(static_cast<char32_t>(k));
            }
        }
        actividad(linea);
    }
}

}  // namespace

char32_t caracter_guardado(char32_t c) {
    switch (c) {
    case U'á': return U'a';
    case U'é': return U'e';
    case U'í': return U'i';
    case U'ó': case U'ö': return U'o';
    case U'ú': return U'u';
    case U'\t': return U' ';
    default: return c;
    }
}

std::string editar_linea() {
    return plat::teclado().por_lineas() ? editar_por_lineas() : editar_por_teclas();
}

}  // namespace tlv
