#pragma once
// Each location's own answers, puzzles, doors, shops and special moves.

#include <string>

namespace tlv {

// 1 when it has written the whole answer; otherwise it may leave its
// answer in `respuesta` and may have moved the player.
int trata(int accion, std::string& texto, std::string& respuesta);

}  // namespace tlv
