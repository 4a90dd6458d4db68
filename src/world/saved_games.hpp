#pragma once
// The saved games a player can load, as CARGAR lists them: those of the
// current folder, each by the name CARGAR takes, and the rescues waiting
// there and in the player's own folder; each with the place the hero
// stands in (as the status bar names it), the points and when it was
// saved, the newest first.  A file that cannot be loaded (damaged, not a
// saved game, refused by its check record, unreadable) is listed as such;
// a name CARGAR cannot reach is not listed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

// The most a list shows: what a screen holds above the prompt.
inline constexpr std::size_t SITUACIONES_EN_LA_LISTA = 16;

// The file a saved game of this name (as the player typed it, cleaned)
// lives in, if there is one: partida.SAV, or the same name with the
// extension in another case, or in capitals (FINALTLV.SAV).  Saving and
// loading must agree on it: with both partida.SAV and partida.sav there,
// a load finds the file the last save wrote, and a save writes the one
// with the extension in capitals first.
std::optional<std::string> fichero_de_situacion(const std::string& nombre);

struct SituacionGuardada {
    std::string nombre;   // what follows CARGAR
    std::string fichero;  // where it is
    std::int64_t momento = 0;  // its time of writing, in nanoseconds
};

// Every saved game CARGAR can reach, the newest first; nullopt when the
// folder cannot be read.
std::optional<std::vector<SituacionGuardada>> situaciones_guardadas();

// What a saved game's file is, in a few words: the place the hero stands
// in, or why it cannot be loaded ("dañada", "no válida", "ilegible").
// With `puntos`, the points it has when it can be loaded.
struct Contenido {
    std::string lugar;
    std::optional<int> puntos;
};
Contenido contenido_de_situacion(const std::string& fichero);
// Its time of writing as the list shows it: 14/03/2025 10:22.
std::string fecha_de_situacion(std::int64_t momento);

// The list, one line each: a heading, the saved games (a screen of them
// at most, and then how many more there are), or a line that says there
// are none, or that the folder cannot be read.
std::vector<std::string> lista_de_situaciones();
void mostrar_situaciones_guardadas();

}  // namespace tlv
