#pragma once
// Paging back over what was written: the rows the console keeps behind the
// screen and those of the screen itself, under the status bar, a page at a
// time over the prompt.  The bar stays on the top row (a game without one
// shows a line more); the bottom row says
// which lines are in view and which keys do what.  Handed to the line
// editor as the map is: PgUp (or Shift-PgUp) opens it a page above the
// game's screen, PgUp goes further back as far as the first line written,
// PgDn comes forward, and PgDn on the last page, or any other key, gives
// the game's screen back.  Something the world writes meanwhile (a round)
// closes it: the news is at the bottom, on the game's screen.

#include <array>
#include <string>

#include "input/line_editor.hpp"
#include "platform/console.hpp"

namespace tlv {

class Retroceso {
public:
    // Over the game's screen as the console shows it now: false when
    // nothing was written above it.
    bool abrir(const plat::Console& con);
    // A page back, as far as the first line written.
    void atras();
    // A page forward; false once that is the game's screen.
    bool adelante();
    // Takes the game's screen again (the console shows it now) and draws
    // the lines in view over it.
    void tomar(const plat::Console& con);
    void dibujar(plat::Console& con) const;

    // The lines in view, numbered from 1 for the first written, and how
    // many there are, the game's screen with them.
    int primera_a_la_vista() const { return fin_ - filas_de_texto() - principio_ + 1; }
    int ultima_a_la_vista() const { return fin_ - principio_; }
    int total() const { return guardadas_ + plat::FILAS - principio_; }
    // The bottom row's text.
    std::string rotulo() const;

private:
    // The row of all those written: the kept ones from the oldest on, then
    // the game's screen.
    const plat::FilaDeCeldas& fila(int i) const;
    // The rows that show the lines: those under the bar, down to the one
    // above the bottom row; a page back keeps one of them in view.
    int filas_de_texto() const { return plat::FILAS - desde_; }
    int paso() const { return filas_de_texto() - 1; }
    // Where the game's screen shows its first row of text, under the bar.
    int inicio_de_la_pantalla() const { return guardadas_ + desde_ - 1; }

    const plat::Console* con_ = nullptr;
    std::array<plat::FilaDeCeldas, plat::FILAS> pantalla_{};
    int guardadas_ = 0;
    int desde_ = 2;      // the first row of text: 1 where there is no bar
    int principio_ = 0;  // the first row that is not blank
    int fin_ = 0;        // one past the last row in view
};

// The view handed to the line editor: PgUp opens it.
Vista vista_hacia_atras();

}  // namespace tlv
