#pragma once
// Files as the game needs them: whole binary files for saved games and a
// text file that is appended to for the transcript.  In the browser they
// are kept in the page's storage instead (web_files.cpp).

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace plat {

bool existe_fichero(const std::string& nombre);
// The whole file, or nullopt when it cannot be read or is longer than the
// limit.
std::optional<std::vector<std::uint8_t>> leer_fichero(const std::string& nombre, std::size_t limite = 1u << 20);
// Writes the file so that an earlier file of that name survives any
// failure: a temporary file beside it is written, flushed, synced and then
// renamed over the old one.  False when anything failed.
bool escribir_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos);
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
