#pragma once
// A console written to as the game writes to it turn after turn, without
// the game: a command's answer from the bottom row, the status bar drawn on
// row 2 over the oldest row of text, the prompt's line break that scrolls
// it onto the top row, the command typed and its Return.  Every line that
// goes up from the bottom row is noted, so that a test knows what the rows
// written were, in their order.

#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/utf8.hpp"

namespace tlv::prueba {

inline std::string texto_de(const plat::FilaDeCeldas& f) {
    std::u32string s;
    for (const plat::Celda& c : f) s.push_back(c.ch);
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return plat::codificar(s);
}

class TurnosEnConsola {
public:
    explicit TurnosEnConsola(plat::Console& c, bool barra = true) : c_(c), barra_(barra) {
        c_.gotoxy(1, plat::FILAS);
        escritas_.assign(plat::FILAS - 1, "");
    }

    void linea(const std::string& s) {
        c_.textcolor(2);
        c_.cputs(s);
        c_.putch(U'\n');
        escritas_.push_back(s);
    }

    // A command's answer of n lines, then the bar and the prompt with the
    // command typed; its Return comes with the next answer.
    void turno(const std::string& orden, int n) {
        if (hay_prompt_) {
            c_.putch(U'\n');
            escritas_.push_back(prompt_);
        }
        for (int i = 1; i <= n; ++i) linea(orden + " " + std::to_string(i));
        if (barra_) {
            c_.cubrir_fila(2);
            c_.gotoxy(1, 2);
            c_.textcolor(14);
            c_.textbackground(3);
            c_.clreol();
            c_.cputs("BARRA " + orden);
            c_.textbackground(0);
            c_.gotoxy(1, plat::FILAS);
        }
        c_.putch(U'\n');
        escritas_.push_back("");
        c_.textcolor(12);
        prompt_ = "TLV:>" + orden;
        c_.cputs(prompt_);
        hay_prompt_ = true;
    }

    // Every row written, the oldest first, down to the bottom row's (the
    // prompt, once there is one).
    std::vector<std::string> escritas() const {
        std::vector<std::string> v = escritas_;
        v.push_back(hay_prompt_ ? prompt_ : "");
        return v;
    }

private:
    plat::Console& c_;
    bool barra_;
    bool hay_prompt_ = false;
    std::string prompt_;
    std::vector<std::string> escritas_;
};

// The rows the console has of what was written: those kept, the oldest
// first, then the screen's own as the text had them.
inline std::vector<std::string> filas_de_lo_escrito(const plat::Console& c) {
    std::vector<std::string> v;
    for (int n = c.lineas_guardadas(); n >= 1; --n) v.push_back(texto_de(c.guardada(n)));
    for (int r = 1; r <= plat::FILAS; ++r) v.push_back(texto_de(c.escrita(r)));
    return v;
}

}  // namespace tlv::prueba
