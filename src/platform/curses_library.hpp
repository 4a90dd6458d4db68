#pragma once
// ncurses, opened when the terminal front end starts and not before: plain
// mode (scripts, screen readers, the tests) never loads it, so that a start
// binds nothing but the C library, and the program carries no copy of it.
// The terminal front end and its control strings call it through here.

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
// The real functions, not the macros over them: they are called through
// the table below.
#define NCURSES_NOMACROS 1
#include <ncurses.h>
#include <term.h>
// term.h defines the capabilities' names as macros.
#undef lines
#undef columns

#include <string>

namespace plat {

#define TLV_FUNCIONES_DE_CURSES(X)                                                                                  \
    X(newterm)                                                                                                      \
    X(set_term) X(endwin) X(delscreen) X(raw) X(noecho) X(nonl) X(intrflush) X(keypad) X(has_colors) X(start_color) \
        X(init_pair) X(use_default_colors) X(attrset) X(refresh) X(curs_set) X(resizeterm) X(reset_prog_mode) X(def_prog_mode) X(tigetstr)           \
            X(tigetflag) X(tiparm) X(key_defined)
#define TLV_VARIABLES_DE_CURSES(X) X(stdscr) X(LINES) X(COLS) X(COLORS) X(COLOR_PAIRS)

struct Curses {
#define TLV_CAMPO(nombre) decltype(&::nombre) nombre = nullptr;
    TLV_FUNCIONES_DE_CURSES(TLV_CAMPO)
    TLV_VARIABLES_DE_CURSES(TLV_CAMPO)
#undef TLV_CAMPO
};

// Opens the library (once); false, with the reason for the player, when it
// is not on this machine.
bool abrir_curses(std::string& error);
// The library once opened; only the terminal front end calls it, after
// abrir_curses has succeeded.
const Curses& curses();
// Its variables, as they stand now.
inline WINDOW* ventana_de_curses() { return *curses().stdscr; }
inline int filas_de_curses() { return *curses().LINES; }
inline int columnas_de_curses() { return *curses().COLS; }
inline int colores_de_curses() { return *curses().COLORS; }
inline int pares_de_curses() { return *curses().COLOR_PAIRS; }

}  // namespace plat
