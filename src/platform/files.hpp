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
    bool abrir_para_anadir(const std::string& nombre);
    bool abierto() const;
    void escribir(const std::string& texto);
    void cerrar();

private:
#ifdef __EMSCRIPTEN__
    std::string nombre_;  // the file's name in the page's storage
#else
    std::FILE* f_ = nullptr;
#endif
};

}  // namespace plat
