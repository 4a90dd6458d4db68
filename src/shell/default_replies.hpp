#pragma once
// The answer of an action that nobody else took up: "No seas bruto.",
// "Te comes un codo." and the rest.

#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view NO_TE_ENTIENDO = "No te entiendo...";

// Puts the action's default reply in `respuesta`, or writes the whole
// answer itself and returns true (handled).  An action with no default
// leaves "No te entiendo...".
bool respuesta_por_defecto(int accion, std::string& texto, bool vacio, std::string& respuesta);

}  // namespace tlv
