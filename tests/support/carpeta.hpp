#pragma once
// A directory of its own for a test that writes files (saved games,
// transcripts): made and entered when it is built, left and removed with
// all it holds when it goes, whatever the test did to its permissions.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tlv::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = ::testing::TempDir() + "tlv_prueba_XXXXXX";
        if (::mkdtemp(plantilla.data()) == nullptr) throw std::runtime_error("no temporary directory");
        ruta_ = plantilla;
        antes_ = std::filesystem::current_path();
        std::filesystem::current_path(ruta_);
    }
    ~CarpetaTemporal() {
        namespace fs = std::filesystem;
        std::error_code e;
        fs::current_path(antes_, e);
        fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(ruta_, e);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_, antes_;
};

// The whole of a file, byte for byte; "" when there is none.
inline std::string leer_fichero(const std::string& nombre) {
    std::ifstream f(nombre, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The bytes of a file, and a file written with these bytes.
inline std::vector<std::uint8_t> leer_bytes(const std::string& nombre) {
    std::ifstream f(nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
inline void escribir_bytes(const std::string& nombre, const std::vector<std::uint8_t>& d) {
    std::ofstream f(nombre, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
}

// The first line of a file, without its line break.
inline std::string primera_linea(const std::string& nombre) {
    std::ifstream f(nombre);
    std::string linea;
    std::getline(f, linea);
    return linea;
}

}  // namespace tlv::prueba
