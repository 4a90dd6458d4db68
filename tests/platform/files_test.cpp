// Whole files written beside their name and put in place when complete:
// the temporary files a write cut off by a kill leaves behind go at the
// next write of that name and at start-up, never one that a write still
// holds; a file that must not replace another is there whole or not at all.

#include "platform/files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/carpeta.hpp"

namespace {

namespace fs = std::filesystem;

std::set<std::string> ficheros() {
    std::set<std::string> r;
    for (const auto& f : fs::directory_iterator(".")) r.insert(f.path().filename().string());
    return r;
}

void tocar(const std::string& nombre) { tlv::prueba::escribir_bytes(nombre, {1, 2, 3}); }

// A write under way in another program: its temporary file, locked.
class EscrituraEnCurso {
public:
    explicit EscrituraEnCurso(const std::string& nombre) : fd_(::open(nombre.c_str(), O_CREAT | O_RDWR, 0644)) {
        ::flock(fd_, LOCK_EX);
    }
    ~EscrituraEnCurso() { ::close(fd_); }

private:
    int fd_;
};

TEST(Ficheros, ATemporaryLeftByACutOffWriteGoesAtTheNextWriteOfItsName) {
    tlv::prueba::CarpetaTemporal carpeta;
    tocar("keep.SAV.Ab12Cd");
    tocar("keep.SAV.zz99ZZ");
    tocar("otra.SAV.Ab12Cd");
    tocar("keep.SAV.Ab12C");
    EscrituraEnCurso otra("keep.SAV.Hold01");
    ASSERT_TRUE(plat::escribir_fichero("keep.SAV", {7, 7, 7}));
    EXPECT_EQ(ficheros(), (std::set<std::string>{"keep.SAV", "keep.SAV.Hold01", "otra.SAV.Ab12Cd", "keep.SAV.Ab12C"}));
    EXPECT_EQ(tlv::prueba::leer_bytes("keep.SAV"), (std::vector<std::uint8_t>{7, 7, 7}));
}

TEST(Ficheros, StartUpClearsTheTemporariesOfSavedGamesAndMaps) {
    tlv::prueba::CarpetaTemporal carpeta;
    for (const char* n : {"a.SAV.Ab12Cd", "b.sav.000000", "c.MAP.xYz789", "rescate-1.SAV.q1w2e3"}) tocar(n);
    const std::set<std::string> ajenos = {"notas.txt.Ab12Cd", "a.SAV.Ab12", "a.SAV.Ab12C!", "a.SAV", "SAV.Ab12Cd",
                                          "d.SAV.Hold01"};
    for (const std::string& n : ajenos)
        if (n != "d.SAV.Hold01") tocar(n);
    fs::create_directory("e.SAV.Ab12Cd");
    EscrituraEnCurso otra("d.SAV.Hold01");
    plat::borrar_temporales_en(".");
    std::set<std::string> quedan = ajenos;
    quedan.insert("e.SAV.Ab12Cd");
    EXPECT_EQ(ficheros(), quedan);
}

TEST(Ficheros, ANewFileNeverReplacesAnother) {
    tlv::prueba::CarpetaTemporal carpeta;
    EXPECT_EQ(plat::crear_fichero("uno.SAV", {1, 2}), plat::Creacion::creado);
    EXPECT_EQ(plat::crear_fichero("uno.SAV", {3, 4}), plat::Creacion::ocupado);
    EXPECT_EQ(tlv::prueba::leer_bytes("uno.SAV"), (std::vector<std::uint8_t>{1, 2}));
    fs::create_directory("dos.SAV");
    EXPECT_EQ(plat::crear_fichero("dos.SAV", {5}), plat::Creacion::ocupado);
    EXPECT_EQ(ficheros(), (std::set<std::string>{"uno.SAV", "dos.SAV"})) << "no temporary left";
    EXPECT_EQ(plat::crear_fichero("no/hay/tal.SAV", {5}), plat::Creacion::fallo);
}

}  // namespace
