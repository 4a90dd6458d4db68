#pragma once
// The characters: wandering on their schedule (run by the shell's
// heartbeat while the player types), the presence listing, and examining
// or searching them.

#include <functional>
#include <string>
#include <string_view>

#include "world/schedule.hpp"

namespace tlv {

// The scheduler, called on every pass of the prompt's wait.
void movimientos();
// One move attempt through a random exit; says so when the hero sees it.
void mover_movil(int i);
// Tries until the character has left the hero's location (it must have a
// permitted exit there).
void obliga_a_mover_movil(int i);
// Who is here, after the description of a location.
void mostrar_moviles();
// EXAMINA and REGISTRA of a character: nonzero when answered.
int ex_movil(std::string_view palabras);
int registra_movil(std::string_view palabras);
// Seconds until the next character is due to move, Brannok's move in the
// stones game included (for the prompt's sleep); a large number when
// nobody is.
int segundos_hasta_proximo_movimiento();

// The name as it opens a sentence when a character comes or goes: the
// stored article and the name, first letter in capitals ("Un cervatillo",
// "Höltz").
std::string nombre_movil(int i);
// Prints a line above the prompt without disturbing the half-typed
// command or the status bar.  The text is printed as one paragraph (no
// final line break needed).
// With `pausa` it waits for a key before the command is shown again.
void escribir_sobre_la_linea(std::string_view texto, bool pausa = false);
// The same for whatever the writer prints (several texts, a drawing).
void sobre_la_linea(const std::function<void()>& escribe);

}  // namespace tlv
