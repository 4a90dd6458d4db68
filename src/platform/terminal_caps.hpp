#pragma once
// The control strings of the terminal curses has set up, as the painter
// wants them.

#include "platform/terminal_painter.hpp"

namespace plat {

// For the terminal of the current curses screen (after newterm).
Capacidades capacidades_del_terminal();

}  // namespace plat
