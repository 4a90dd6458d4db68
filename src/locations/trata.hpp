#pragma once
// Each location's own answers, puzzles, doors, shops and special moves.

#include <string>

#include "locations/place.hpp"

namespace tlv {

// 1 when it has written the whole answer; otherwise it may leave its
// answer in `respuesta` and may have moved the player.
int trata(int accion, std::string& texto, std::string& respuesta);

// The chain of a location's rules (empty for a place without any).
Cadena cadena_de(int loc);

// The number of the rule that acted in the last call of `trata`, 0 when
// none did; for the tests.
int ultima_regla();

}  // namespace tlv
