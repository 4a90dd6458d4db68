#pragma once
// What the hero does with objects: taking, dropping, examining, wearing,
// wielding, eating, drinking, using, burying and planting, and the default
// replies; some of it calls on the characters' reactions.

#include <string>

namespace tlv {

// Object handler for an action: 1 when it has written the whole answer,
// 0 to let the next handler try.
int objeto(int accion, std::string& texto);
// The replies for examining, taking, dropping, using, planting and giving
// when nobody else answered.
void respuestas_defecto(int accion, std::string& texto);

}  // namespace tlv
