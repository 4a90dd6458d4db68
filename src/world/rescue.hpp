#pragma once
// Rescues.  When the session is cut off (SIGHUP, SIGTERM: a closed
// terminal, a dropped connection, a machine shutting down), or a saved
// game is refused as a cheat and ends the program, the game in play is
// kept as a rescue: a saved game like any other, with its map beside it,
// in rescate-1.SAV to rescate-5.SAV (and rescate-N.MAP).  No name that
// SALVAR writes can be one of these, so a rescue never takes the place of
// the player's own saved games, nor of another rescue not yet taken up:
// two games cut off in one folder keep one each, and from the sixth on the
// oldest goes.  They are kept in the current directory or, when nothing
// can be written there, in the player's own folder (platform/files.hpp,
// carpeta_de_estado), and looked for in both.
//
// What is kept is the game as it stood the last time it was whole, at the
// prompt: a signal that comes in the middle of a command (during a page
// pause, a question) keeps the game from before that command, never half
// of it; one that comes during a fight keeps it from before the fight, at
// the last prompt before it began.
//
// CARGAR RESCATE (or "talvino rescate") goes on with the newest, CARGAR
// RESCATE-N with that one.  A rescue that has been loaded is no longer
// offered once the game is left as games are left (FIN, the end menu), or
// once a newer rescue keeps the game it went on with.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/map_memory.hpp"
#include "world/state.hpp"

namespace tlv {

// The name CARGAR takes for the newest rescue.
inline constexpr const char* NOMBRE_RESCATE = "rescate";
// How many rescues are kept in a folder.
inline constexpr int RESCATES_GUARDADOS = 5;

// The game is whole: the prompt awaits a command (the turn loop and the
// heartbeat call it).  Nothing changes during a fight, nor before the
// player's first command: a game nobody has played yet (or one just
// loaded, whose file is there) is not worth a rescue.
void marcar_punto_de_rescate();
// The game to keep is this one, not the one in play: at the end menu after
// a death, the game its DESHACER would give back.
void marcar_punto_de_rescate(const Estado& e, const Recorrido& mapa);
// The player has typed a command: the game is his from now on.
void orden_recibida();
// The game is over (the end of the game) or not yet begun: nothing to keep.
void olvidar_punto_de_rescate();
bool hay_punto_de_rescate();

// Keeps the last whole point as a new rescue, in the current directory or
// else in the player's own folder, once: the point is used up.  The file
// written, or nullopt when there was nothing to keep (or a recorded
// session is being replayed: it is not the player's game) or no file could
// be written.
std::optional<std::string> guardar_rescate();
// The same for a game that may yet go on (a page in a browser hidden, which
// may be shown again): the point stays for the next time, and the rescues
// the game was loaded from are left where they are.
std::optional<std::string> guardar_rescate_provisional();
// The rescue this run has kept, if it has.
std::optional<std::string> rescate_guardado();

// The rescues waiting, newest first.
std::vector<std::string> rescates_en_espera();
// The file CARGAR loads for a name: the newest rescue for "rescate",
// rescue N for "rescate-N"; nullopt for any other name, or when there is
// no such rescue.
std::optional<std::string> fichero_de_rescate(const std::string& nombre);
// What start-up says about the rescues waiting; empty when there are none.
std::string aviso_de_rescate();

// A saved game has been loaded from this file, with these bytes: if it is
// a rescue, it is the game's now.
void situacion_cargada(const std::string& fichero, std::span<const std::uint8_t> datos);
// The game has been left as games are left: the rescues it loaded go.
void partida_terminada();

// Start-up: the temporary files of saves cut off by a kill go.
void borrar_temporales_abandonados();

}  // namespace tlv
