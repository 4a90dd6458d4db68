#pragma once
// Files as the game needs them: whole binary files for saved games and a
// text file that is appended to for the transcript.  In the browser they
// are kept in the page's storage instead (web_files.cpp).
//
// A whole file is written beside its name as NAME.XXXXXX and only then put
// in its place; while it is being written, the writer holds a lock on it.
// A temporary file that nobody holds was left by a write that was cut off
// (the program killed in the middle) and may be removed.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace plat {

bool existe_fichero(const std::string& nombre);
// Whether anything at all (a file, a folder...) has this name.
bool existe_nombre(const std::string& nombre);
// The whole file, or nullopt when it cannot be read or is longer than the
// limit.
std::optional<std::vector<std::uint8_t>> leer_fichero(const std::string& nombre, std::size_t limite = 1u << 20);
// Writes the file so that an earlier file of that name survives any
// failure: a temporary file beside it is written, flushed, synced and then
// renamed over the old one.  False when anything failed.
bool escribir_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos);
// Writes a file that must not replace another: complete under its name, or
// not there at all.  `ocupado` when something of that name is there
// already (or appears meanwhile: two programs never both get it).
enum class Creacion { creado, ocupado, fallo };
Creacion crear_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos);
// Removes a file; true when it is gone.
bool borrar_fichero(const std::string& nombre);
// When the file was last written, in nanoseconds of the calendar clock.
std::optional<std::int64_t> momento_de_escritura(const std::string& nombre);
bool fijar_momento_de_escritura(const std::string& nombre, std::int64_t nanosegundos);
// The temporary files of a cut-off write of NAME (NAME.XXXXXX), and those
// of every saved game and map (*.SAV.XXXXXX, *.MAP.XXXXXX) in a folder:
// removed unless a write holds them.
void borrar_temporales_de(const std::string& nombre);
void borrar_temporales_en(const std::string& carpeta);

// The player's own folder for what the game keeps outside the current
// one: $XDG_STATE_HOME/talvino, else ~/.local/state/talvino; nullopt when
// neither variable gives an absolute path.  It may not exist yet.
std::optional<std::string> carpeta_de_estado();
// Makes the folder and those above it that are missing (for the player
// only); true when it is there afterwards.
bool crear_carpeta(const std::string& ruta);
// Two names of the same folder.
bool misma_carpeta(const std::string& a, const std::string& b);
// The names of the regular files in a folder ("." the current one), in no
// order; nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> ficheros_en(const std::string& carpeta);
// The name of an existing file in the current directory that matches
// base + extension without regard to the case of the extension
// ("partida" + ".SAV" finds partida.SAV or partida.sav); nullopt if none.
std::optional<std::string> buscar_con_extension(const std::string& base, const std::string& extension);

// A text file opened for appending (the transcript).
class FicheroTexto {
public:
    FicheroTexto() = default;
    FicheroTexto(const FicheroTexto&) = delete;
    FicheroTexto& operator=(const FicheroTexto&) = delete;
    ~FicheroTexto() { cerrar(); }
    // Only a regular file is opened, or created: never through a symbolic
    // link, and never a FIFO or a device, which could block the game or
    // take the text somewhere else.  False, with errno, when it cannot be.
    bool abrir_para_anadir(const std::string& nombre);
    bool abierto() const;
    // Writes and flushes the text; false, with errno, when any of it could
    // not be written (a full disk).
    bool escribir(const std::string& texto);
    void cerrar();

private:
#ifdef __EMSCRIPTEN__
    std::string nombre_;  // the file's name in the page's storage
#else
    std::FILE* f_ = nullptr;
#endif
};

// A file the game was writing as it went (the transcript, the recording)
// lost what could not be written: the player is told at once by its
// writer, and the end of the program says so again and leaves with
// SALIDA_ESCRITURA.  Each entry is a sentence for the end's message.
void notar_escritura_fallida(const std::string& que);
// Why a file could not be written, for the player: the usual reasons in
// Spanish, the system's own words for the rest.
std::string motivo_del_error(int numero_de_error);
const std::vector<std::string>& escrituras_fallidas();

}  // namespace plat
