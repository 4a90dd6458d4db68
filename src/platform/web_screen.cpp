#include "platform/web_screen.hpp"

#include "platform/palette.hpp"
#include "platform/utf8.hpp"

namespace plat {

namespace {

void numero(int n, std::string& out) { out += std::to_string(n); }

void ir_a(int col, int fila, std::string& out) {
    out += "\033[";
    numero(fila, out);
    out += ';';
    numero(col, out);
    out += 'H';
}

void color(const char* prefijo, const Rgb& c, std::string& out) {
    out += prefijo;
    numero(c.r, out);
    out += ';';
    numero(c.g, out);
    out += ';';
    numero(c.b, out);
}

// The cursor's shapes as the PC showed them: an underline, a block in
// insert mode (DECSCUSR 4 and 2), or none.  They do not blink: a page
// animating its cursor works all the time, and the game's page is to be
// idle while it waits.
int forma_de(Cursor c) { return c == Cursor::oculto ? 0 : c == Cursor::solido ? 2 : 4; }

}  // namespace

const char* PintorDeTerminal::preparacion() { return "\033[?7l\033[0m\033[2J"; }

void PintorDeTerminal::atributo(std::uint8_t attr, std::string& out) {
    const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    out += "\033[0";
    if (monocromo_) {
        if (fg >= 8) out += ";1";
        if (bg != 0) out += ";7";
    } else {
        color(";38;2;", COLORES_PC[static_cast<std::size_t>(fg)], out);
        color(";48;2;", COLORES_PC[static_cast<std::size_t>(bg)], out);
    }
    if (attr & BLINK) out += ";5";
    out += 'm';
}

std::string PintorDeTerminal::cambios(const Console& c) {
    std::string out;
    // Where the terminal's own cursor stands while cells are written, and
    // the attribute it writes with (unknown at first: 0 and -1).
    int col = 0, fila = 0;
    int attr = -1;
    for (int r = 1; r <= FILAS; ++r) {
        for (int k = 1; k <= COLUMNAS; ++k) {
            const std::size_t i = static_cast<std::size_t>((r - 1) * COLUMNAS + (k - 1));
            const Celda& cel = c.celda(k, r);
            if (!todo_ && pintado_[i] == cel) continue;
            pintado_[i] = cel;
            if (col != k || fila != r) ir_a(k, r, out);
            if (attr != cel.attr) {
                atributo(cel.attr, out);
                attr = cel.attr;
            }
            codificar(cel.ch, out);
            // Without the wrap the cursor stays on the last column.
            col = k < COLUMNAS ? k + 1 : 0;
            fila = r;
        }
    }
    const bool repintado = todo_;
    todo_ = false;
    const int forma = forma_de(c.cursor());
    if (forma != forma_ || repintado) {
        if (forma == 0) {
            out += "\033[?25l";
        } else {
            out += "\033[";
            numero(forma, out);
            out += " q\033[?25h";
        }
        forma_ = forma;
    }
    if (!out.empty() || c.wherex() != cursor_col_ || c.wherey() != cursor_fila_) {
        ir_a(c.wherex(), c.wherey(), out);
        cursor_col_ = c.wherex();
        cursor_fila_ = c.wherey();
    }
    return out;
}

}  // namespace plat
