// The list of saved games CARGAR shows: the names CARGAR takes (and no
// file it cannot reach by a name), the place, the points and the date, the
// newest first; files that cannot be loaded named as such; the rescues of
// both folders; a screen of them at most.

#include "world/saved_games.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/utf8.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/rescue.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace fs = std::filesystem;

// 2025-03-14 10:00 UTC, in nanoseconds; the minutes after it.
constexpr std::int64_t LAS_DIEZ = 1741946400LL * 1000000000LL;
constexpr std::int64_t MINUTO = 60LL * 1000000000LL;

class Lista : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        // Dates in UTC; the rescues' other folder private to the test.
        antes_tz_ = valor("TZ");
        antes_xdg_ = valor("XDG_STATE_HOME");
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ::setenv("XDG_STATE_HOME", (carpeta.ruta() / "estado").c_str(), 1);
        olvidar_punto_de_rescate();
    }
    void TearDown() override {
        reponer("TZ", antes_tz_);
        ::tzset();
        reponer("XDG_STATE_HOME", antes_xdg_);
        Partida::TearDown();
    }
    static std::optional<std::string> valor(const char* v) {
        const char* s = std::getenv(v);
        return s ? std::optional<std::string>(s) : std::nullopt;
    }
    static void reponer(const char* v, const std::optional<std::string>& s) {
        if (s)
            ::setenv(v, s->c_str(), 1);
        else
            ::unsetenv(v);
    }
    // The game saved as `fichero` with the hero in `loc`, written at the
    // minute given after ten.
    void guardada(const std::string& fichero, int loc, int minuto) {
        localidad() = static_cast<u8>(loc);
        salva("tlvtemporal");
        fs::rename("tlvtemporal.SAV", fichero);
        fs::remove("tlvtemporal.MAP");
        a_la_hora(fichero, minuto);
    }
    static void a_la_hora(const std::string& fichero, int minuto) {
        ASSERT_TRUE(plat::fijar_momento_de_escritura(fichero, LAS_DIEZ + minuto * MINUTO)) << fichero;
    }
    static std::string fila(const std::string& nombre, const std::string& lugar, std::optional<int> puntos,
                            const std::string& fecha) {
        const auto pad = [](const std::string& s, std::size_t n) {
            const std::size_t l = plat::longitud(s);
            return s + std::string(l < n ? n - l : 0, ' ');
        };
        std::string p(10, ' ');
        if (puntos) p = (*puntos < 10 ? "  " : *puntos < 100 ? " " : "") + std::to_string(*puntos) + " puntos";
        return "  " + pad(nombre, 12) + " " + pad(lugar, 32) + " " + p + "  " + fecha;
    }

    prueba::CarpetaTemporal carpeta;
    std::optional<std::string> antes_tz_, antes_xdg_;
};

TEST_F(Lista, NoneThereIsOneLine) {
    prueba::escribir_bytes("notas.txt", {1, 2, 3});
    EXPECT_EQ(lista_de_situaciones(), std::vector<std::string>{"No hay ninguna situación guardada."});
}

TEST_F(Lista, TheNamesCargarTakesTheNewestFirst) {
    guardada("uno.SAV", 1, 1);
    g.puntos[ev::PAJARO] = static_cast<u8>(g.puntos[ev::PAJARO] + 100);
    guardada("dos.SAV", 26, 5);
    guardada("FINALTLV.SAV", 75, 3);
    guardada("viejo.sav", 12, 0);
    // Two files of one name: CARGAR loads the one written with capitals.
    guardada("doble.SAV", 2, 4);
    guardada("doble.sav", 3, 6);
    // Names CARGAR cannot reach: a capital among small letters, a blank,
    // letters the cleaning drops, more than it looks at.
    guardada("Mezcla.SAV", 1, 7);
    guardada("mi partida.SAV", 1, 7);
    guardada("año.SAV", 1, 7);
    guardada(std::string(49, 'a') + ".SAV", 1, 7);
    // Neither files of a saved game, nor files at all.
    fs::create_directory("carpeta.SAV");
    prueba::escribir_bytes("notas.txt", {1});
    prueba::escribir_bytes("uno.SAV.Ab12Cd", {1});
    // Files that cannot be loaded.
    prueba::escribir_bytes("rota.SAV", {1, 2, 3});
    a_la_hora("rota.SAV", 2);
    guardada("tramposa.SAV", 1, 8);
    {
        auto d = prueba::leer_bytes("tramposa.SAV");
        d[354 + J::monedas] = 99;  // coins edited by hand
        prueba::escribir_bytes("tramposa.SAV", d);
        a_la_hora("tramposa.SAV", 8);
    }
    prueba::escribir_bytes("enorme.SAV", std::vector<std::uint8_t>(2u << 20, 0));
    a_la_hora("enorme.SAV", 9);

    const std::vector<std::string> esperadas = {
        "Situaciones guardadas, la más reciente primero:",
        fila("enorme", "(ilegible)", std::nullopt, "14/03/2025 10:09"),
        fila("tramposa", "(no válida)", std::nullopt, "14/03/2025 10:08"),
        fila("dos", "Frente a la posada", 4, "14/03/2025 10:05"),
        fila("doble", "Bifurcación", 4, "14/03/2025 10:04"),
        fila("FINALTLV", "En una habitación", 4, "14/03/2025 10:03"),
        fila("rota", "(dañada)", std::nullopt, "14/03/2025 10:02"),
        fila("uno", "Salida norte de Wina", 0, "14/03/2025 10:01"),
        fila("viejo", "Centro del bosque", 4, "14/03/2025 10:00"),
    };
    EXPECT_EQ(lista_de_situaciones(), esperadas);
    // The name listed is the name CARGAR loads it by.
    for (const char* n : {"dos", "doble", "finaltlv", "uno", "viejo"}) {
        nueva_partida();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        const std::string s = salida_de([&] { carga(n); });
        EXPECT_TRUE(prueba::contiene(s, "Ok.")) << n << ": " << s;
    }
}

// The rescues waiting in both folders, by the names CARGAR takes: the
// player's own game saved as "rescate" is not CARGAR RESCATE's while a
// rescue waits.
TEST_F(Lista, TheRescuesOfBothFoldersByTheirNames) {
    guardada("rescate.SAV", 3, 1);
    tras("mira");
    localidad() = 4;
    tras("mira");
    ASSERT_EQ(guardar_rescate(), "rescate-1.SAV");
    a_la_hora("rescate-1.SAV", 2);
    const std::string otra = (carpeta.ruta() / "estado" / "talvino").string();
    ASSERT_TRUE(plat::crear_carpeta(otra));
    fs::copy_file("rescate-1.SAV", otra + "/rescate-2.SAV");
    a_la_hora(otra + "/rescate-2.SAV", 3);
    // The same name in the other folder, older: CARGAR RESCATE-1 loads the
    // one here.
    fs::copy_file("rescate-1.SAV", otra + "/rescate-1.SAV");
    a_la_hora(otra + "/rescate-1.SAV", 0);
    const std::vector<std::string> esperadas = {
        "Situaciones guardadas, la más reciente primero:",
        fila("rescate-2", "Casa de Srinik", 0, "14/03/2025 10:03"),
        fila("rescate-1", "Casa de Srinik", 0, "14/03/2025 10:02"),
    };
    EXPECT_EQ(lista_de_situaciones(), esperadas);
}

TEST_F(Lista, AScreenOfThemAtMost) {
    for (int i = 0; i < 40; ++i) guardada("p" + std::to_string(i) + ".SAV", 1, i);
    const std::vector<std::string> l = lista_de_situaciones();
    ASSERT_EQ(l.size(), 1 + SITUACIONES_EN_LA_LISTA + 1);
    EXPECT_EQ(l[1], fila("p39", "Salida norte de Wina", 0, "14/03/2025 10:39"));
    EXPECT_EQ(l[SITUACIONES_EN_LA_LISTA], fila("p24", "Salida norte de Wina", 0, "14/03/2025 10:24"));
    EXPECT_EQ(l.back(), "Y otras 24, más antiguas.");
    fs::remove("p0.SAV");
    for (int i = 1; i < 23; ++i) fs::remove("p" + std::to_string(i) + ".SAV");
    EXPECT_EQ(lista_de_situaciones().back(), "Y otra, más antigua.");
}

// SALVAR over a saved game names it by what the list shows of it.
TEST_F(Lista, WhatAFileIsInAFewWords) {
    guardada("uno.SAV", 26, 0);
    prueba::escribir_bytes("rota.SAV", {1});
    const Contenido uno = contenido_de_situacion("uno.SAV");
    EXPECT_EQ(uno.lugar, "Frente a la posada");
    EXPECT_EQ(uno.puntos, 0);
    EXPECT_EQ(contenido_de_situacion("rota.SAV").lugar, "dañada");
    EXPECT_FALSE(contenido_de_situacion("rota.SAV").puntos);
    EXPECT_EQ(contenido_de_situacion("no-hay.SAV").lugar, "ilegible");
    EXPECT_EQ(fecha_de_situacion(LAS_DIEZ + 61 * MINUTO), "14/03/2025 11:01");
}

}  // namespace
}  // namespace tlv
