#pragma once
// The real terminal: set up and given back by ncurses, the 80 x 25 console
// drawn in the terminal's colours by the terminal painter (only what
// changed), keys read through ncurses as the PC keyboard gives them.
//
// The terminal is read in raw mode, so Ctrl-C arrives as a key (TECLA_CTRL_C)
// instead of killing the game; an outside SIGINT is turned into the same
// key.  SIGTERM and SIGHUP end the game at the next read with 128 + the
// signal, the terminal given back in its normal state.  A window of 24
// rows shows the 80 x 25 screen without its least useful row; a smaller one
// shows a request for a larger one and the game waits until it grows.
// Ctrl-L paints the screen again.

#include <memory>
#include <string>

#include "platform/frontend.hpp"

namespace plat {

// The smallest window the game is shown in.
inline constexpr int FILAS_MINIMAS = 24;

// The message shown while the window is too small, broken to its width.
inline constexpr const char* AVISO_VENTANA_PEQUENA =
    "Talvino necesita una ventana de al menos 80 x 24 caracteres.";
inline constexpr const char* AVISO_VENTANA_PEQUENA_2 = "Agranda la ventana, o pulsa Ctrl-C para salir.";

// Takes over the terminal; nullptr (and a reason) when it cannot.
std::unique_ptr<Frontend> crear_terminal(bool monocromo, Clock& reloj, std::string& error);

}  // namespace plat
