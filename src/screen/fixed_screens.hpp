#pragma once
// The fixed screens: title sequence, opening, story, help, credits,
// version, time of day, the mouse scene, the farewell and the fatal error.

namespace tlv {

void presentacion();
void mostrar_inicio();
void mostrar_ayuda();
void mostrar_hora();
void mostrar_historia();
void mostrar_creditos();
void mostrar_version();
void mostrar_como();
void mostrar_final();
// The unrecoverable-error screen; ends the program with status 255.
[[noreturn]] void error_fatal();

}  // namespace tlv
