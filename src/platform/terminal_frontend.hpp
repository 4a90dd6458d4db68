#pragma once
// The real terminal, through ncurses: the 80 x 25 console drawn in the
// terminal's colours, keys read as the PC keyboard gives them.

#include <memory>
#include <string>

#include "platform/frontend.hpp"

namespace plat {

// Takes over the terminal; nullptr (and a reason) when it cannot.
std::unique_ptr<Frontend> crear_terminal(bool monocromo, Clock& reloj, std::string& error);

}  // namespace plat
