#pragma once
// Speaking to characters, asking them, showing them things, and what they
// say on their own.

#include <string>

namespace tlv {

// DECIR "mensaje" [a alguien]: 0 when the words hold no quoted message.
int dice(std::string& texto);
// PREGUNTAR {por | sobre} palabra [a alguien]: 0 without "por" or "sobre".
int pregunta(std::string& texto);
// MOSTRAR objeto [a alguien]: always answers.
int muestra(std::string& texto);
// Speech addressed to the dead cat in the witch's house.
void habla_con_gato();
// Once a turn, before the command is read: a character present may say or
// do something of its own accord.  `loc_anterior` is the place described
// last, not yet brought up to date for this turn.
void conversacion(int loc, int loc_anterior);

}  // namespace tlv
