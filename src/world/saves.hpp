#pragma once
// Saved games ("situaciones") and the end of the game.  The file format
// itself is in world/save_format.hpp.  The end menu starts a new game by a
// new run of the program or, failing that, by unwinding to the shell's loop
// of games (plat::NuevaPartida): nothing here calls the shell.

#include <array>
#include <string>
#include <vector>

#include "world/state.hpp"

namespace tlv {

// SALVAR: writes the game to <name>.SAV.  An earlier file of that name
// survives any failure.
void salva(std::string texto);
// SALVAR as the player gives it: a saved game of that name already there
// is named, with its place and date, and replaced only when the player
// says so.
void salva_preguntando(std::string texto);
// CARGAR, and the name given on the command line: replaces the game by the
// file's, or says why not and plays on unchanged (a name with no saved
// game lists those there are).  A file whose check record does not match
// ends the program.
void carga(std::string texto);
// The end of the game: death (muerto) or the successful ending.  After a
// death its menu can also undo the last command, when there is one to
// undo: the game is put back and OrdenDeshecha (world/undo.hpp) thrown up
// to the turn loop.
[[noreturn]] void final_juego(bool muerto);

// A new game: a new run of the program with the display switches, or,
// where the program cannot be started again, plat::NuevaPartida thrown up
// to main.
[[noreturn]] void reiniciar();
// The end menu's "Cargar situación": lists the saved games, asks for a
// name and starts a new run
// (or game, as above) that loads it; returns when the name is no use or
// nothing could start.
void cargar_partida();

// The check record and the filler of ctrl2, as a save writes them:
// sellar() on any ctrl2 and player record, encripta() on the game's.
void sellar(std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador);
void encripta();
// ctrl2[desde..299] get random values from 1 to 50.
void garbage(int desde);
u8 sumatorio();
// True when the check record in the game does not match the player.
bool comprueba_trampas();

// The arguments of a new run: this port's options, the switches that
// reproduce the display settings, then the saved game's name if any.
std::vector<std::string> argumentos_de_reinicio(const std::string& partida);

}  // namespace tlv
