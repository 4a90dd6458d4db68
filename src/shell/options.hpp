#pragma once
// The command line: the game's own switches (/F /M /P /S in either case)
// and a saved game's name, plus the options of this port in GNU form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

struct Opciones {
    bool fuentes = true;       // /F turns it off
    bool monocromo = false;    // /M
    bool filigranas = true;    // /P turns it off
    bool barra = true;         // /S turns it off
    bool deshacer = true;      // /U (or --sin-deshacer) turns DESHACER off
    std::string partida;       // the last argument that is not a switch
    std::vector<std::string> interruptores;  // as typed, for a restart
    bool plano = false;
    std::optional<std::uint32_t> semilla;
    bool reloj_virtual = false;
    bool mapa = false;         // --map: the map as text when the program ends
    std::string grabar;      // --record=FILE
    std::string reproducir;  // --replay=FILE
    bool ayuda = false;
    bool version = false;
    std::string error;  // not empty: the command line cannot be used
};

Opciones leer_opciones(const std::vector<std::string>& args);
// The options of this port a new game from the end menu repeats, however
// they were typed: --plain, --seed=N, --virtual-clock, --map and, for /U,
// --sin-deshacer.  (The display switches go from the game's own state, a
// recording is not repeated.)
std::vector<std::string> opciones_para_otra_partida(const Opciones& o);
// The options of a replay: the recording's own switches, and its saved
// game as a name only (whatever it looks like), in plain mode.
Opciones opciones_de_la_grabacion(const std::vector<std::string>& interruptores, const std::string& partida);
std::string texto_de_uso();
// What --version prints: the version the game's own VERSION screen shows.
std::string texto_de_version();

}  // namespace tlv
