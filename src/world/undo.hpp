#pragma once
// DESHACER: the game as it stood before each of the last commands, kept in
// memory only (a saved game and its files know nothing of it), so that the
// player can go back one command at a time, again and again.
//
// What goes back is the whole game and its map: the place, the objects,
// the score, the hero's numbers and coins, the characters (where they are,
// their life, their timers), the flags and the conversations (the stones
// game among them), and all the map remembers.  The times the game keeps
// on the clock come back as far ahead as they were: a wanderer that was to
// move ten seconds after the command moves ten seconds after DESHACER, so
// that nothing falls due at once.  What does not go back: the random
// numbers, which go on from where they are (a fight tried again can go
// otherwise), and the player's settings (the modes, the status bar), which
// are his and not the game's.
//
// A fight is one with the command that began it: no level is kept while
// one is on, so that DESHACER after it, or the end menu's after a death in
// it, goes back to before that command.  A command that changes nothing of
// the game (a word not understood, INVENTARIO, SALVAR) keeps no level.  A
// game loaded, or a new one, starts with none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "world/map_memory.hpp"
#include "world/state.hpp"

namespace tlv {

// How many commands can be undone, one after another.
inline constexpr std::size_t NIVELES_DE_DESHACER = 50;

// The game at one moment, and the command that came after it.
struct Instantanea {
    Estado estado;
    Recorrido mapa;
    std::int32_t momento = 0;  // the clock's seconds when it was taken
    std::string orden;         // as the player typed it
};

// The game in play and its map, at the clock's time now.
Instantanea instantanea(std::string orden);
// Puts the game of `f` in play at the clock's time `ahora`, its timers as
// far ahead of `ahora` as they were of the moment it was taken, and the
// player's settings as they are now; the next turn describes the place.
void reponer(const Instantanea& f, std::int32_t ahora);
// The same game for the player: what a command may change without doing
// anything to the game (the pronouns' memory, the place described last,
// the settings, the seal a save leaves in the game) set apart.
bool mismo_juego(const Estado& a, const Estado& b);

// On for every game unless the command line says otherwise (/U).
void permitir_deshacer(bool permitir);
bool deshacer_permitido();

// The turn loop, around each command: the game as it stands before it (not
// during a fight), and after it, when the level is dropped again if the
// command did nothing to the game.
void antes_de_la_orden(std::string orden);
void despues_de_la_orden();

std::size_t niveles_para_deshacer();
// The game DESHACER would give back; nullptr when there is none.
const Instantanea* ultimo_nivel();
// Puts back the game of the last level and forgets it: the command it
// undid, as typed; nothing when there was no level.
std::optional<std::string> deshacer();
// True once after a game has been put back: the next turn describes the
// place and goes to its prompt, without the world's turn that game has
// had already (what the characters say and the events of a turn would
// otherwise come twice).
bool juego_recien_repuesto();
// A new game, or a game loaded: nothing before it can be undone.
void olvidar_niveles_de_deshacer();
// Tells the player which command has been undone.
void decir_orden_deshecha(const std::string& orden);

// Thrown by the end menu once it has put the game back: the turn loop
// takes it up at its next prompt, leaving whatever it was in the middle of.
struct OrdenDeshecha {};

}  // namespace tlv
