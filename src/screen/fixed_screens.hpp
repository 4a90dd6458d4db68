#pragma once
// The fixed screens: title sequence, opening, story, help, credits,
// version, time of day, the mouse scene, the farewell and the fatal error.

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The game's version and its date, as the title, the credits, the VERSION
// command and the farewell show them; --version prints the same.
inline constexpr std::string_view NUMERO_DE_VERSION = "1.9";
inline constexpr std::string_view FECHA_DE_VERSION = "Dec 31 1998";
// "1.9 (Dec 31 1998)".
std::string version_con_fecha();

void presentacion();
void mostrar_inicio();
void mostrar_ayuda();
void mostrar_hora();
void mostrar_historia();
void mostrar_creditos();
void mostrar_version();
// XYZZY: how the game was made.
void mostrar_como();
// The scene in which the hero catches the mouse and meets Srinik.
void mostrar_coge_raton();
void mostrar_final();
// The unrecoverable-error screen; ends the program with status 255.
[[noreturn]] void error_fatal();

// The pieces of the title sequence, for whoever needs to drive them one
// step at a time.
//
// One step of the dark-red letter running along the group name.
void efecto_Sol_Vandera();
// One step of the idle text scrolling on row 20.
void carrousel();
// One help line on the row below the cursor.
void ayuda_aux(std::string_view comando, std::string_view explicacion);
// Where the letter and the idle text stand; both live for the whole run.
int posicion_efecto();
std::uint16_t desplazamiento_carrousel();

}  // namespace tlv
