#pragma once
// The web page, for the game built to WebAssembly: the console drawn on
// the page's terminal, the keys typed there read as the PC keyboard gives
// them, and the log of the text beside it for a screen reader.
//
// The game's code waits for keys as it always has; each wait hands the
// browser back its thread until a key comes or the time asked for is up
// (the build suspends and resumes the game's stack around it, with
// Emscripten's Asyncify), so the page uses no processor while the game
// waits.  The page's side of it is web/pagina.js.
//
// In the browser this is the terminal main starts the game on: it stands
// behind crear_terminal() there.

#include <memory>

#include "platform/frontend.hpp"

namespace plat {

std::unique_ptr<Frontend> crear_pagina(bool monocromo, Clock& reloj);

}  // namespace plat
