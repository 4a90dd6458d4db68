#pragma once
// The prompt "TLV:>" and the editing of one command line.  The world goes
// on while the player thinks (characters moving, combat rounds), but the
// editor knows nothing of it: the turn loop hands it a heartbeat to call
// while a key (or, in plain mode on a real clock, a line) is awaited.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "words/words.hpp"

namespace tlv {

inline constexpr std::size_t LINEAS_HISTORIA = 10;

// The line being edited, as the heartbeat sees it.  Work that writes a
// block of its own while the line waits (a combat round) calls apartar()
// first, which puts the mark " (...) " after the typed text, and retomar()
// after, which shows the prompt and the typed text again below the block
// with the cursor where it was.
class LineaEnEspera {
public:
    virtual void apartar() = 0;
    virtual void retomar() = 0;

protected:
    ~LineaEnEspera() = default;
};

// The world's part in the wait.  `atender` does whatever has fallen due;
// it is called after every key and whenever the wait wakes.
// `ms_hasta_lo_proximo` says when the next thing falls due: the wait
// sleeps until then unless a key comes first.
struct Latido {
    std::function<void(LineaEnEspera&)> atender;
    std::function<int()> ms_hasta_lo_proximo;
    explicit operator bool() const { return atender && ms_hasta_lo_proximo; }
};

// A screen the player can open over the prompt and close again (the map),
// handed to the editor as the heartbeat is.  `abre` says whether an
// extended key (its scan code) opens it; `dibujar` draws it over the whole
// console; `tecla` takes each key while it is open (an extended one as its
// scan code, with `extendida`) and says whether it stays open.  The editor
// keeps the game's screen meanwhile and puts it back as it was, the
// half-typed line and the cursor with it, when the view closes.  The
// heartbeat goes on all the while: what falls due is written on the
// game's screen behind the view, and the view is drawn again after it;
// or, for a view whose `cierra_con_lo_nuevo` says so (the pages written
// before, whose news is at the bottom), the view closes on it, and the game's
// screen is left in sight as the world left it.
struct Vista {
    std::function<bool(int scan)> abre;
    std::function<void()> dibujar;
    std::function<bool(int tecla, bool extendida)> tecla;
    std::function<bool()> cierra_con_lo_nuevo = {};
    explicit operator bool() const { return abre && dibujar && tecla; }
};

// Several views handed as one: the first that a key opens is the one open.
Vista una_de(std::vector<Vista> vistas);

// The words the player may be typing, handed to the editor as the
// heartbeat is.  `palabras` is given what the line holds before the word
// (as the line keeps it: plain vowels) and the word's beginning (in small
// letters too), and gives the words it may become, each whole.  Tab
// completes the word before the cursor with them, as far as they agree; a
// second Tab shows them all on the line above the prompt.
struct Completador {
    std::function<std::vector<std::string>(std::string_view antes, std::string_view principio)> palabras;
    explicit operator bool() const { return static_cast<bool>(palabras); }
};

// Keys that stand for a whole command (Alt-U for DESHACER), handed to the
// editor as the view is: the command an extended key (its scan code)
// stands for, empty for none.  It takes the place of the line and runs at
// once, as F5 runs Info.
using OrdenDeTecla = std::function<std::string(int scan)>;

// Shows the prompt, edits a line until Return and returns it finished,
// with the heartbeat going on meanwhile (none: nothing happens while the
// player types), the view to open on its key (none: no such key) and the
// words Tab completes (none: a Tab is a blank) and the keys that stand for
// commands (none: only the function keys do).
std::string editar_linea(const Latido& latido = {}, const Vista& vista = {}, const Completador& completador = {},
                         const OrdenDeTecla& orden_de_tecla = {});

// The texts of F1..F10; one that ends in a line break runs at once.
inline constexpr std::array<std::string_view, 10> textos_teclas_funcion = {
    "Examina ", "Coge ", "Deja ", "Decir ", "Info\n", "Hora\n", "Diligente\n", "Notificativo\n", "Status ", "Color ",
};

// The last line finished at the prompt as it was typed: the accents and
// tabs the line itself keeps as plain vowels and blanks (SISTEMA hands the
// shell exactly what was typed).
const std::string& linea_tal_cual();

// The last ten lines, the most recent first ("Talvino" in every slot at
// the start of the run).
const std::array<std::string, LINEAS_HISTORIA>& historia();
// Puts every slot back to "Talvino" (for tests).
void reiniciar_historia();

}  // namespace tlv
