#pragma once
// The keys of the web page as the PC keyboard gives them.  The page hands
// over two kinds of input: a named key pressed (the browser's name for it:
// "ArrowUp", "F5", "Enter", or a letter with Ctrl held; Alt-M as "Alt+m")
// and text typed or pasted, already put together by the browser (a dead
// key and its vowel arrive as one accented letter).  Any other key is the
// page's to drop, as the terminal drops the keys the game does not know.

#include <string_view>
#include <vector>

namespace plat {

struct TeclasDeLaPagina {
    std::vector<int> teclas;  // as getch() hands them out: 0 before a scan code
    bool repintar = false;    // Ctrl-L: draw the whole screen again
};

// A named key, with Ctrl held or not.
TeclasDeLaPagina teclas_de_tecla(std::string_view nombre, bool ctrl);

// The named keys that mean something here, as "Ctrl+" and the browser's
// name for the key when Ctrl is held, separated by blanks: the page keeps
// these from the browser (F5 must not reload it, F1 not open a help page)
// and hands them over.
const char* nombres_de_teclas();

// Text typed or pasted: one key a letter; a line break is Return.  What
// the console cannot show in one cell (a combining mark, a control
// character, a letter two cells wide) is dropped.
std::vector<int> teclas_de_texto(std::string_view utf8);

}  // namespace plat
