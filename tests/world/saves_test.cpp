// Saved games: the file byte for byte, the round trip, the check record,
// the files that must be refused without harm, a save that fails, and the
// end of the game with its menu and the new runs it starts.

#include "world/saves.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "commands/analysis.hpp"
#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/plain_frontend.hpp"
#include "screen/display.hpp"
#include "screen/text_output.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/restart_args.hpp"
#include "world/save_format.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace fs = std::filesystem;
using situacion::Situacion;

// Thrown by the test's launcher: the process would have been replaced.
struct Relanzado {
    std::vector<std::string> args;
};

using prueba::leer_bytes;
using prueba::escribir_bytes;

// Also across the line break of a message longer than a screen row.
bool contiene(const std::string& s, const std::string& p) { return prueba::contiene_aun_cortado(s, p); }

// What the game loop does when a game started from the end menu is to be
// played in this process: the old one has unwound, the new one is played.
void en_este_proceso(const std::function<void()>& f) {
    try {
        f();
    } catch (const plat::NuevaPartida& n) {
        jugar(preparar_nueva_partida(n));
    }
}

using prueba::estado_de_salida;

class Saves : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        g.ctrl2[C2_ESTILO_BARRA] = 9;
        g.ctrl2[C2_COLOR_BARRA] = 4;
        fijar_lanzador([this](const std::vector<std::string>& a) -> bool {
            lanzados.push_back(a);
            if (lanzar_falla) return false;
            throw Relanzado{a};
        });
        permitir_reinicio_en_proceso(true);
    }
    void TearDown() override {
        fijar_lanzador({});
        permitir_reinicio_en_proceso(true);
        Partida::TearDown();
    }

    // A game in the middle of play: something in every block.
    void partida_jugada() {
        g.ctrl[3] = 6;
        g.ctrl[11] = 9;
        g.ctrl[19] = 9;
        g.ctrl2[8] = 4;
        g.ctrl2[14] = 2;
        g.ctrl2[17] = 10;
        g.inventario[4] = ARMA_ACTIVA;
        g.inventario[10] = VESTIDO;
        g.inventario[1] = EN_MOCHILA;
        g.inventario[33] = 136;
        g.inventario[27] = DESAPARECIDO;
        g.jugador = {3, 47, 9, 2, 11, 14, 4, 80, 23, 36, 36};
        g.puntos[2] += 100;
        g.puntos[39] += 100;
        g.puntos[72] += 100;
        g.moviles[4].pmov = 0x12345678;
        g.moviles[24].loc = 67;
        g.moviles[24].pvida = 5;
        g.moviles[24].pmov = -7;
        g.moviles[9].loc = 0;
        g.moviles[9].pvida = 0;
        g.modo_diligente = 0;
        g.modo_notificativo = 1;
        g.modo_tranquilo = 1;
        g.ctrl2[C2_ESTILO_BARRA] = 3;
        g.ctrl2[C2_COLOR_BARRA] = 8;
    }

    // The bytes of a freshly saved, valid file of the played game.
    std::vector<u8> fichero_valido() {
        partida_jugada();
        salva("base");
        return leer_bytes("base.SAV");
    }

    // What f wrote while no file could grow past 100 bytes: the disk fills
    // up while a file is being written.
    std::string salida_con_el_disco_lleno(const std::function<void()>& f) {
        struct rlimit viejo {};
        ::getrlimit(RLIMIT_FSIZE, &viejo);
        auto senal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit corto = viejo;
        corto.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &corto);
        std::string s = salida_de(f);
        ::setrlimit(RLIMIT_FSIZE, &viejo);
        std::signal(SIGXFSZ, senal);
        return s;
    }

    prueba::CarpetaTemporal carpeta;
    std::vector<std::vector<std::string>> lanzados;
    bool lanzar_falla = false;
};

TEST_F(Saves, TheFileHasTheLayoutByteForByte) {
    partida_jugada();
    std::string s = salida_de([] { salva("partida"); });
    EXPECT_TRUE(contiene(s, "De acuerdo. Situación partida.SAV salvada.")) << s;
    const auto d = leer_bytes("partida.SAV");
    ASSERT_EQ(d.size(), 596u);
    EXPECT_TRUE(std::equal(g.ctrl.begin(), g.ctrl.end(), d.begin() + 0));
    EXPECT_TRUE(std::equal(g.ctrl2.begin(), g.ctrl2.end(), d.begin() + 20));
    EXPECT_TRUE(std::equal(g.inventario.begin(), g.inventario.end(), d.begin() + 320));
    EXPECT_TRUE(std::equal(g.jugador.begin(), g.jugador.end(), d.begin() + 354));
    EXPECT_TRUE(std::equal(g.puntos.begin(), g.puntos.end(), d.begin() + 365));
    for (int i = 0; i < NUM_MOVILES; ++i) {
        const std::size_t p = 440 + 6 * static_cast<std::size_t>(i);
        const auto& m = g.moviles[static_cast<std::size_t>(i)];
        EXPECT_EQ(d[p], m.loc) << i;
        EXPECT_EQ(d[p + 1], m.pvida) << i;
        const auto pm = static_cast<std::uint32_t>(m.pmov);
        EXPECT_EQ(d[p + 2], pm & 0xFF) << i;
        EXPECT_EQ(d[p + 5], pm >> 24) << i;
    }
    EXPECT_EQ(d[440 + 6 * 4 + 2], 0x78);  // low byte first
    // Modes as value plus 1; the filler drawn from 1..50.
    EXPECT_EQ(d[20 + 251], 1);
    EXPECT_EQ(d[20 + 252], 2);
    EXPECT_EQ(d[20 + 255], 2);
    EXPECT_EQ(d[20 + 250], 18);
    for (int i = 272; i < 300; ++i) {
        EXPECT_GE(d[20 + static_cast<std::size_t>(i)], 1);
        EXPECT_LE(d[20 + static_cast<std::size_t>(i)], 50);
    }
    EXPECT_FALSE(comprueba_trampas());
}

TEST_F(Saves, ALoadBringsThePlayedGameBackExactly) {
    partida_jugada();
    salva("partida");
    const Situacion guardada = situacion::desde_estado(g);
    const auto modos = std::array<u8, 3>{g.modo_diligente, g.modo_notificativo, g.modo_tranquilo};

    // Something else happens, in a fight, before the load.
    nueva_partida();
    g.salidas[36] = "NSEJ";
    g.combate = 24;
    g.pnj = 3;
    g.ult_obj = 7;
    g.puntos_conseguidos = 5;
    std::string s = salida_de([] { carga("partida"); });
    EXPECT_TRUE(contiene(s, "Ok.")) << s;

    Situacion cargada = situacion::desde_estado(g);
    // The loaded location is described on the next turn, and the
    // wanderers' timers start again from now.
    EXPECT_EQ(localidad_anterior(), 0);
    cargada.jugador[J::localidad_anterior] = guardada.jugador[J::localidad_anterior];
    for (int i = 0; i < NUM_MOVILES; ++i)
        if (g.moviles[static_cast<std::size_t>(i)].periodo > 0)
            cargada.moviles[static_cast<std::size_t>(i)].pmov = guardada.moviles[static_cast<std::size_t>(i)].pmov;
    EXPECT_TRUE(cargada == guardada);
    EXPECT_EQ(g.moviles[4].pmov, 0x12345678);
    EXPECT_EQ(g.moviles[24].pmov, -7);
    EXPECT_EQ((std::array<u8, 3>{g.modo_diligente, g.modo_notificativo, g.modo_tranquilo}), modos);
    EXPECT_EQ(g.ctrl2[C2_ESTILO_BARRA], 3);
    EXPECT_EQ(g.ctrl2[C2_COLOR_BARRA], 8);
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(g.pnj, 100);
    EXPECT_EQ(g.ult_obj, 100);
    EXPECT_EQ(g.puntos_conseguidos, 0);
    EXPECT_EQ(g.salidas[36], "NSE ");

    // Saved again, the same game gives the same file apart from the
    // random parts of the check record and the filler.
    salva("otra");
    auto a = leer_bytes("partida.SAV"), b = leer_bytes("otra.SAV");
    ASSERT_EQ(b.size(), 596u);
    for (std::size_t i = 280; i < 320; ++i) a[i] = b[i] = 0;
    a[354 + J::localidad_anterior] = b[354 + J::localidad_anterior] = 0;
    for (int i = 0; i < NUM_MOVILES; ++i)
        if (g.moviles[static_cast<std::size_t>(i)].periodo > 0)
            for (std::size_t k = 2; k < 6; ++k) a[440 + 6 * static_cast<std::size_t>(i) + k] = b[440 + 6 * static_cast<std::size_t>(i) + k] = 0;
    EXPECT_EQ(a, b);
}

TEST_F(Saves, TheNameOnTheCommandLineIsLoadedAtStartUp) {
    partida_jugada();
    salva("partida");
    nueva_partida();
    Opciones o = leer_opciones({"/P", "partida"});
    fe.limpiar_salida();
    EXPECT_THROW(jugar(o), plat::FinDeEntrada);  // at the first prompt
    const std::string s = fe.salida();
    EXPECT_EQ(localidad(), 36);
    EXPECT_EQ(g.jugador[J::monedas], 23);
    EXPECT_EQ(g.ctrl2[C2_COLOR_BARRA], 8) << "the saved colour, not the one drawn at start-up";
    EXPECT_EQ(g.modo_diligente, 0);
    EXPECT_TRUE(contiene(s, "Ok.")) << s;
    EXPECT_TRUE(contiene(s, std::string(descripcion[36]).substr(0, 40))) << s;
    EXPECT_FALSE(contiene(s, "Teclea HISTORIA")) << "no opening banner after a load";
}

TEST_F(Saves, TheNameOnTheCommandLineIsCleanedAsSalvarCleansIt) {
    partida_jugada();
    std::string texto;
    analizar("salvar MiPartida", texto);
    salva(texto);
    ASSERT_TRUE(plat::existe_fichero("mipartida.SAV"));
    for (const char* nombre : {"MiPartida", "MIPARTIDA", "mipartida.sav", "la MiPartida"}) {
        reiniciar_estado();
        fe.limpiar_salida();
        EXPECT_THROW(jugar(leer_opciones({"/P", nombre})), plat::FinDeEntrada) << nombre;
        EXPECT_EQ(localidad(), 36) << nombre << "\n" << fe.salida();
        EXPECT_FALSE(contiene(fe.salida(), "Ocurrió algún error")) << nombre;
    }
    // The end menu cleans it the same way, and so hands the new run a name
    // that reaches the same file.
    fe.teclas().linea("C");
    fe.teclas().linea("MiPartida");
    EXPECT_THROW(final_juego(true), Relanzado);
    ASSERT_EQ(lanzados.size(), 1u);
    EXPECT_EQ(lanzados[0].back(), "mipartida");
}

TEST_F(Saves, NamesAreCleanedAndTheExtensionIsFoundInAnyCase) {
    salva("mi partida.1");
    EXPECT_TRUE(plat::existe_fichero("mipartida.SAV"));

    std::string s = salida_de([] { salva(".sav"); });
    EXPECT_TRUE(contiene(s, "El nombre de fichero contiene caracteres incorrectos.")) << s;
    s = salida_de([] { carga("áé ."); });
    EXPECT_TRUE(contiene(s, "El nombre de fichero contiene caracteres incorrectos.")) << s;

    // A file from elsewhere with a lower-case extension loads, and a save
    // of that name goes over it instead of beside it.
    fs::rename("mipartida.SAV", "vieja.sav");
    localidad() = 40;
    s = salida_de([] { carga("vieja"); });
    EXPECT_TRUE(contiene(s, "Ok.")) << s;
    EXPECT_EQ(localidad(), 1);
    localidad() = 30;
    s = salida_de([] { salva("vieja"); });
    EXPECT_TRUE(contiene(s, "Situación vieja.sav salvada.")) << s;
    EXPECT_FALSE(plat::existe_fichero("vieja.SAV"));
    localidad() = 2;
    carga("VIEJA.sav");  // the name ends at the dot; the base keeps its case
    EXPECT_EQ(localidad(), 2);
    carga("vieja.SAV");
    EXPECT_EQ(localidad(), 30);
}

TEST_F(Saves, WithBothCasesOfTheExtensionALoadFindsWhatTheLastSaveWrote) {
    localidad() = 40;
    salva("doble");
    fs::copy_file("doble.SAV", "doble.sav");  // an older copy beside it
    localidad() = 30;
    salva("doble");
    localidad() = 2;
    const std::string s = salida_de([] { carga("doble"); });
    EXPECT_TRUE(contiene(s, "Ok.")) << s;
    EXPECT_EQ(localidad(), 30);
}

TEST_F(Saves, MessagesPrintedStraightOnTheConsoleCarryNoLineBreakOfTheirOwn) {
    // What follows them (the prompt, the menu) starts with its own line
    // break, so an extra one would leave an empty line in between.
    std::string s = salida_con_el_disco_lleno([] {
        salva("lleno");
        plat::pantalla().cputs("\nTLV:>");
    });
    EXPECT_TRUE(contiene(s, "Ocurrió algún error durante la creación del archivo.\nTLV:>")) << s;

    salva("partida");
    lanzar_falla = true;
    permitir_reinicio_en_proceso(false);
    fe.teclas().linea("C");
    fe.teclas().linea("partida");
    fe.teclas().linea("V");
    fe.limpiar_salida();
    EXPECT_EQ(estado_de_salida([] { final_juego(true); }), 1);
    EXPECT_TRUE(contiene(fe.salida(), "ERROR: No se ha podido reiniciar...\nNueva partida - ")) << fe.salida();
}

TEST_F(Saves, AMissingFileLeavesTheGameAsItWas) {
    partida_jugada();
    const Situacion antes = situacion::desde_estado(g);
    std::string s = salida_de([] { carga("nohay"); });
    EXPECT_TRUE(contiene(s, "No existe la situación nohay.SAV.\nNo hay ninguna situación guardada.\n")) << s;
    EXPECT_TRUE(situacion::desde_estado(g) == antes);
    // A file of that name that cannot be read is another matter.
    escribir_bytes("enorme.SAV", std::vector<std::uint8_t>(2u << 20, 1));
    s = salida_de([] { carga("enorme"); });
    EXPECT_TRUE(contiene(s, "Ocurrió algún error durante la carga del archivo.")) << s;
    EXPECT_TRUE(situacion::desde_estado(g) == antes);
}

TEST_F(Saves, TheCheckRecordCatchesEveryByteOfIt) {
    partida_jugada();
    encripta();
    ASSERT_FALSE(comprueba_trampas());
    EXPECT_EQ(g.ctrl2[271], sumatorio());
    for (int i = 260; i <= 271; ++i) {
        const u8 v = g.ctrl2[static_cast<std::size_t>(i)];
        g.ctrl2[static_cast<std::size_t>(i)] = static_cast<u8>(v + 1);
        EXPECT_TRUE(comprueba_trampas()) << "byte " << i;
        g.ctrl2[static_cast<std::size_t>(i)] = v;
    }
    // The random byte must stay within its range even when the rest is
    // made to agree with it.
    for (u8 azar : {u8{0}, static_cast<u8>(situacion::CONTROL.cota_azar + 1), u8{255}}) {
        situacion::escribir_control(g.ctrl2, g.jugador, azar);
        EXPECT_TRUE(comprueba_trampas()) << int(azar);
    }
    // A conversation byte that enters the sum.
    encripta();
    g.ctrl2[5] ^= 1;
    EXPECT_TRUE(comprueba_trampas());
    // The weapon 255 would divide by zero in 8 bits.
    g.jugador[J::arma] = 255;
    encripta();
    EXPECT_FALSE(comprueba_trampas());
}

// Edited into values a game could have (the check record tells them from
// the game's own); values no game can have are refused as a damaged file.
TEST_F(Saves, AHandEditedPlayerValueEndsTheProgramWithTheCriticalError) {
    const auto buena = fichero_valido();
    struct Cambio {
        int indice;
        int cambio;
    };
    using Caso = std::vector<Cambio>;
    for (const Caso& c : {Caso{{J::nivel, 1}, {J::pvida_max, 2}}, Caso{{J::experiencia, 50}}, Caso{{J::hab_armas, 1}},
                          Caso{{J::def_adicional, 3}}, Caso{{J::pvida, -3}}, Caso{{J::monedas, 200}},
                          Caso{{J::localidad, 1}}}) {
        auto d = buena;
        for (const Cambio& k : c)
            d[354 + static_cast<std::size_t>(k.indice)] = static_cast<u8>(d[354 + static_cast<std::size_t>(k.indice)] + k.cambio);
        escribir_bytes("trampa.SAV", d);
        nueva_partida();
        EXPECT_EQ(estado_de_salida([] { carga("trampa"); }), 255) << "jugador " << c[0].indice;
        EXPECT_TRUE(contiene(fe.salida(), "ERROR CRÍTICO: La situación trampa.SAV no es válida. En un 99% de casos esto "
                                          "se debe a la utilización de algún programa 'cheat' o similar."))
            << fe.salida();
        EXPECT_EQ(localidad(), 1) << "nothing was loaded";
    }
    // The untouched file loads.
    escribir_bytes("trampa.SAV", buena);
    EXPECT_EQ(estado_de_salida([] { carga("trampa"); }), -1);
    EXPECT_EQ(localidad(), 36);
}

// A file of layout 14 as the older game wrote it: 33 object codes, no
// saved modes and no check record.
std::vector<u8> fichero_v14(u8 ctrl13) {
    std::vector<u8> d(595, 0);
    d[13] = ctrl13;
    d[0] = 1;                       // ctrl[0]
    d[20 + 250] = 14;               // version
    d[20 + 253] = 5;                // status bar style
    d[20 + 254] = 2;                // colour
    for (int i = 260; i < 300; ++i) d[20 + static_cast<std::size_t>(i)] = static_cast<u8>(i * 7);
    for (std::size_t o = 0; o < 33; ++o) d[320 + o] = 0;
    d[320 + 2] = VESTIDO;
    d[320 + 0] = 159;
    const u8 jug[11] = {2, 20, 7, 1, 9, 11, 0, 20, 15, 59, 57};
    std::copy(jug, jug + 11, d.begin() + 353);
    std::copy(puntos_iniciales.begin(), puntos_iniciales.end(), d.begin() + 364);
    d[364 + 52] += 100;
    for (std::size_t i = 0; i < 26; ++i) {
        d[439 + 6 * i] = static_cast<u8>(i == 0 ? 4 : 10 + i);
        d[439 + 6 * i + 1] = std::min<u8>(static_cast<u8>(i + 1), moviles_iniciales[i].pvida_max);
        d[439 + 6 * i + 2] = static_cast<u8>(i);
    }
    return d;
}

TEST_F(Saves, ALayout14FileLoadsWithoutTheCheck) {
    for (u8 ctrl13 : {u8{9}, u8{0}}) {
        nueva_partida();
        g.inventario[33] = 133;
        g.modo_diligente = 0;
        g.modo_notificativo = 1;
        g.modo_tranquilo = 1;
        escribir_bytes("antigua.SAV", fichero_v14(ctrl13));
        std::string s = salida_de([] { carga("antigua"); });
        EXPECT_TRUE(contiene(s, "Ok.")) << s;
        EXPECT_EQ(localidad(), 59);
        EXPECT_EQ(g.jugador[J::monedas], 15);
        EXPECT_EQ(g.inventario[0], 159);
        EXPECT_EQ(g.inventario[2], VESTIDO);
        EXPECT_EQ(g.inventario[33], 133) << "the 34th object is not in the file";
        EXPECT_EQ(g.puntos[52], puntos_iniciales[52] + 100);
        EXPECT_EQ(g.ctrl2[C2_ESTILO_BARRA], 5);
        EXPECT_EQ(g.ctrl2[C2_VERSION], 14);
        EXPECT_EQ(g.modo_diligente, 0);
        EXPECT_EQ(g.modo_notificativo, 1);
        EXPECT_EQ(g.modo_tranquilo, 1);
        EXPECT_EQ(g.moviles[5].loc, 15);
        EXPECT_EQ(g.moviles[22].pvida, 12);
        EXPECT_EQ(g.moviles[0].loc, ctrl13 ? 0 : 4) << "the witch goes once ctrl 13 is set";

        // Saved again it keeps its layout.
        salva("antigua2");
        EXPECT_EQ(leer_bytes("antigua2.SAV").size(), 595u);
    }
}

TEST_F(Saves, DamagedFilesAreRefusedAndNothingIsLost) {
    const auto buena = fichero_valido();
    struct Caso {
        const char* que;
        std::function<void(std::vector<u8>&)> dano;
    };
    const auto byte = [](std::size_t ofs, int v) {
        return [=](std::vector<u8>& d) { d[ofs] = static_cast<u8>(v); };
    };
    const std::vector<Caso> casos = {
        {"empty", [](std::vector<u8>& d) { d.clear(); }},
        {"cut in ctrl2", [](std::vector<u8>& d) { d.resize(100); }},
        {"cut before the objects", [](std::vector<u8>& d) { d.resize(319); }},
        {"cut in the players", [](std::vector<u8>& d) { d.resize(360); }},
        {"last character short", [](std::vector<u8>& d) { d.resize(595); }},
        {"one character missing", [](std::vector<u8>& d) { d.resize(590); }},
        {"longer", [](std::vector<u8>& d) { d.push_back(0); }},
        {"location 76", byte(354 + J::localidad, 76)},
        {"location 0", byte(354 + J::localidad, 0)},
        {"previous location 200", byte(354 + J::localidad_anterior, 200)},
        {"object code 6", byte(320 + 5, 6)},
        {"object code 100", byte(320 + 5, 100)},
        {"object code 176", byte(320 + 5, 176)},
        {"the stone wielded", byte(320 + 0, ARMA_ACTIVA)},
        {"the parchment as weapon", byte(354 + J::arma, 1)},
        {"weapon 34", byte(354 + J::arma, 34)},
        {"style 10", byte(20 + C2_ESTILO_BARRA, 10)},
        {"colour 9", byte(20 + C2_COLOR_BARRA, 9)},
        {"score entry changed", byte(365 + 10, puntos_iniciales[10] + 1)},
        {"score entry 0 awarded", byte(365 + 0, 100)},
        {"score entry 73 set", byte(365 + 73, 1)},
        {"character in 80", byte(440 + 6 * 7, 80)},
        {"version 19", byte(20 + C2_VERSION, 19)},
        {"diligent mode byte 0", byte(20 + C2_DILIGENTE, 0)},
        {"notify mode byte 3", byte(20 + C2_NOTIFICATIVO, 3)},
        {"calm mode byte 0", byte(20 + C2_TRANQUILO, 0)},
        {"version 15 at 596 bytes", byte(20 + C2_VERSION, 15)},
        // Values no game comes to, which later saves would carry on.
        {"two weapons wielded", byte(320 + ob::DAGA, ARMA_ACTIVA)},
        {"the parchment worn", byte(320 + ob::PERGAMINO, VESTIDO)},
        {"the weapon not the one wielded", byte(354 + J::arma, ob::ESPADON)},
        {"the espadón on the floor as the weapon",
         [](std::vector<u8>& d) {
             d[354 + J::arma] = ob::ESPADON;
             d[320 + ob::ESPADON] = EN_LOCALIDAD + 36;
         }},
        {"no weapon with the axe wielded", byte(354 + J::arma, 0)},
        {"tactic 255", byte(354 + J::tactica, 255)},
        {"tactic 51", byte(354 + J::tactica, 51)},
        {"level 0", byte(354 + J::nivel, 0)},
        {"level 7", byte(354 + J::nivel, 7)},
        {"no life", byte(354 + J::pvida, 0)},
        {"more life than the maximum", byte(354 + J::pvida, 15)},
        {"a maximum not the level's", byte(354 + J::pvida_max, 19)},
        {"Srinik at 255 of 29", byte(440 + 1, 255)},
        {"the ogre at 29 of 28", byte(440 + 6 * pj::OGRO + 1, 29)},
        {"the thieves at 4", byte(fl::LADRONES, 4)},
        {"the hall's door at 12", byte(fl::PUERTA_SALA, 12)},
        {"the mouse at 2", byte(fl::RATON, 2)},
        {"seventeen stones", byte(20 + c2::PIEDRAS, 17)},
        {"the soldier holding object 34", byte(20 + c2::OBJETO_SOLDADO, 35)},
        {"the hermit's story at 8", byte(20 + c2::HISTORIA_ERMITANO, 8)},
        {"an unused conversation byte", byte(20 + 100, 1)},
        {"a byte before the check record", byte(20 + 257, 1)},
        {"filler 0", byte(20 + 290, 0)},
        {"filler 51", byte(20 + 299, 51)},
    };
    nueva_partida();
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    localidad() = 12;
    g.modo_tranquilo = 1;
    g.combate = 6;
    const Situacion antes = situacion::desde_estado(g);
    for (const Caso& c : casos) {
        auto d = buena;
        c.dano(d);
        escribir_bytes("rota.SAV", d);
        fe.limpiar_salida();
        EXPECT_EQ(estado_de_salida([] { carga("rota"); }), -1) << c.que;
        EXPECT_TRUE(contiene(fe.salida(), "ERROR: Situación incorrecta.")) << c.que << ": " << fe.salida();
        EXPECT_TRUE(situacion::desde_estado(g) == antes) << c.que;
        EXPECT_EQ(g.combate, 6) << c.que;
        EXPECT_EQ(g.modo_tranquilo, 1) << c.que;
    }
    std::mt19937 azar(12345);
    for (std::size_t largo : {596u, 595u, 596u, 596u, 40u, 1000u}) {
        std::vector<u8> d(largo);
        for (u8& b : d) b = static_cast<u8>(azar());
        escribir_bytes("azar.SAV", d);
        fe.limpiar_salida();
        EXPECT_EQ(estado_de_salida([] { carga("azar"); }), -1);
        EXPECT_TRUE(contiene(fe.salida(), "ERROR: Situación incorrecta.")) << fe.salida();
        EXPECT_TRUE(situacion::desde_estado(g) == antes);
    }
}

TEST_F(Saves, AFailedSaveLeavesTheEarlierFileIntact) {
    partida_jugada();
    salva("partida");
    const auto antes = leer_bytes("partida.SAV");
    localidad() = 2;

    // The disk fills up while the new file is being written.
    std::string s = salida_con_el_disco_lleno([] { salva("partida"); });
    EXPECT_TRUE(contiene(s, "Ocurrió algún error durante la creación del archivo.")) << s;
    EXPECT_FALSE(contiene(s, "salvada"));
    EXPECT_EQ(leer_bytes("partida.SAV"), antes);
    std::set<std::string> ficheros;
    for (const auto& f : fs::directory_iterator(".")) ficheros.insert(f.path().filename().string());
    EXPECT_EQ(ficheros, (std::set<std::string>{"partida.MAP", "partida.SAV"})) << "no temporary file left";

    // A directory that cannot be written to (root writes anyway).
    if (::geteuid() != 0) {
        ::chmod(".", 0555);
        s = salida_de([] { salva("partida"); });
        ::chmod(".", 0755);
        EXPECT_TRUE(contiene(s, "Ocurrió algún error durante la creación del archivo.")) << s;
        EXPECT_EQ(leer_bytes("partida.SAV"), antes);
    }
}

TEST_F(Saves, RestartArgumentsRepeatTheDisplayAndThisPortsOptions) {
    fijar_opciones_de_inicio({"--plain", "--seed=7", "--virtual-clock"});
    interruptores.filigranas = 0;
    interruptores.no_status_line = 1;
    interruptores.monocromo = 1;
    interruptores.fuentes_activadas = 0;
    EXPECT_EQ(argumentos_de_reinicio(""),
              (std::vector<std::string>{"--plain", "--seed=7", "--virtual-clock", "/P", "/S", "/M", "/F"}));
    fijar_opciones_de_inicio({});
    interruptores.filigranas = 1;
    interruptores.no_status_line = 0;
    interruptores.monocromo = 0;
    interruptores.fuentes_activadas = 1;
    EXPECT_EQ(argumentos_de_reinicio("mia"), (std::vector<std::string>{"mia"}));
}

TEST_F(Saves, VAtTheEndMenuLeavesWithStatus1) {
    fe.teclas().linea("x");
    fe.teclas().linea("v");
    std::string s;
    int estado = estado_de_salida([&] { s = salida_de([] { final_juego(true); }); });
    s = fe.salida();
    EXPECT_EQ(estado, 1);
    EXPECT_TRUE(contiene(s, "Y aquí finaliza la vida de Talvino...")) << s;
    EXPECT_TRUE(contiene(s, "Has conseguido 0 de 136 posibles puntos de aventura")) << s;
    EXPECT_TRUE(contiene(s, "Nueva partida - Cargar situación - Volver al DOS")) << s;
    EXPECT_TRUE(lanzados.empty());
    EXPECT_EQ(fe.console().cursor(), plat::Cursor::normal);
}

TEST_F(Saves, CtrlCAtTheEndMenuLeavesAt130) {
    fe.set_plano(false);
    fe.teclas().teclas("x");
    fe.teclas().tecla(plat::TECLA_CTRL_C);
    EXPECT_EQ(estado_de_salida([] { final_juego(true); }), plat::SALIDA_CTRL_C);
    EXPECT_TRUE(lanzados.empty());
}

TEST_F(Saves, NStartsTheProgramAgain) {
    fijar_opciones_de_inicio({"--plain", "--seed=3"});
    interruptores.filigranas = 0;
    fe.teclas().linea("N");
    EXPECT_THROW(final_juego(true), Relanzado);
    ASSERT_EQ(lanzados.size(), 1u);
    EXPECT_EQ(lanzados[0], (std::vector<std::string>{"--plain", "--seed=3", "/P"}));
    fijar_opciones_de_inicio({});
}

TEST_F(Saves, WithoutANewRunTheNewGameStartsInThisProcess) {
    lanzar_falla = true;
    interruptores.filigranas = 0;
    g.jugador[J::monedas] = 9;
    localidad() = 40;
    fe.teclas().linea("n");
    fe.limpiar_salida();
    // The old game unwinds to where the games are played, which starts the
    // new one; it waits at its prompt.
    EXPECT_THROW(en_este_proceso([] { final_juego(true); }), plat::FinDeEntrada);
    EXPECT_EQ(lanzados.size(), 1u);
    EXPECT_EQ(localidad(), 1);
    EXPECT_EQ(g.jugador[J::monedas], 0);
    EXPECT_EQ(interruptores.filigranas, 0) << "the display switches carry over";
    EXPECT_EQ(g.inventario[0], 103);
    EXPECT_TRUE(contiene(fe.salida(), "TLV:>")) << fe.salida();
}

TEST_F(Saves, WhenNothingCanStartTheProgramEndsWith255) {
    lanzar_falla = true;
    permitir_reinicio_en_proceso(false);
    fe.teclas().linea("N");
    EXPECT_EQ(estado_de_salida([] { final_juego(true); }), 255);
    EXPECT_TRUE(contiene(fe.salida(), "ERROR: No se ha podido reiniciar...")) << fe.salida();
}

TEST_F(Saves, CargarSituacionFromTheMenu) {
    partida_jugada();
    salva("partida");
    escribir_bytes("notas.txt", {1, 2, 3});
    // No name, a missing file, a file that is not a saved game: back to
    // the menu each time; then the saved game by its full name.
    for (const char* l : {"C", "", "C", "nohay", "C", "notas.txt", "C", "partida.sav"}) fe.teclas().linea(l);
    fe.limpiar_salida();
    EXPECT_THROW(final_juego(true), Relanzado);
    const std::string s = fe.salida();
    EXPECT_TRUE(contiene(s, "Nombre del fichero [.SAV]: ")) << s;
    EXPECT_TRUE(contiene(s, "ERROR: Ese fichero no existe.")) << s;
    EXPECT_TRUE(contiene(s, "ERROR: Ese fichero no es una situación.")) << s;
    ASSERT_EQ(lanzados.size(), 1u);
    EXPECT_EQ(lanzados[0].back(), "partida");

    lanzados.clear();
    fe.teclas().linea("c");
    fe.teclas().linea("partida");
    EXPECT_THROW(final_juego(true), Relanzado);
    ASSERT_EQ(lanzados.size(), 1u);
    EXPECT_EQ(lanzados[0].back(), "partida");
}

TEST_F(Saves, CargarSituacionInThisProcessLoadsTheGame) {
    partida_jugada();
    salva("partida");
    nueva_partida();
    lanzar_falla = true;
    fe.teclas().linea("C");
    fe.teclas().linea("partida");
    EXPECT_THROW(en_este_proceso([] { final_juego(true); }), plat::FinDeEntrada);
    EXPECT_EQ(localidad(), 36);
    EXPECT_EQ(g.jugador[J::monedas], 23);
    EXPECT_EQ(g.inventario[4], ARMA_ACTIVA);
}

TEST_F(Saves, TheSuccessfulEndingOffersFinaltlv) {
    partida_jugada();
    fe.teclas().linea("S");
    fe.teclas().linea("V");
    fe.limpiar_salida();
    EXPECT_EQ(estado_de_salida([] { final_juego(false); }), 1);
    const std::string s = fe.salida();
    EXPECT_TRUE(contiene(s, "¿Deseas grabar el juego para poder continuarlo en la segunda parte (S/N)?")) << s;
    EXPECT_TRUE(contiene(s, "De acuerdo. Situación FINALTLV.SAV salvada.")) << s;
    EXPECT_TRUE(contiene(s, "¡Acuérdate de conservar el fichero FINALTLV.SAV!")) << s;
    EXPECT_TRUE(contiene(s, "Nos volveremos a ver en...")) << s;
    EXPECT_TRUE(contiene(s, "Volver al DOS")) << s;
    EXPECT_EQ(leer_bytes("FINALTLV.SAV").size(), 596u);
    nueva_partida();
    carga("FINALTLV");
    EXPECT_EQ(localidad(), 36);
    // The player types the name, and every name typed is lowered: CARGAR,
    // the command line and the end menu still find the capitals.
    nueva_partida();
    carga(texto_de_orden("FINALTLV"));
    EXPECT_EQ(localidad(), 36);
    // A save of that name goes over it rather than beside it.
    salva("finaltlv");
    EXPECT_FALSE(plat::existe_fichero("finaltlv.SAV"));

    fe.teclas().linea("n");
    fe.teclas().linea("V");
    fe.limpiar_salida();
    fs::remove("FINALTLV.SAV");
    EXPECT_EQ(estado_de_salida([] { final_juego(false); }), 1);
    EXPECT_FALSE(contiene(fe.salida(), "FINALTLV"));
    EXPECT_FALSE(plat::existe_fichero("FINALTLV.SAV"));
}

TEST_F(Saves, TheEndingScreenHasItsColoursAndTheMenuWaitsWithTheCursorHidden) {
    fe.set_plano(false);
    // A key for the page pause, "no" to FINALTLV, then the menu waits for
    // a key that never comes.
    fe.teclas().teclas(" n");
    EXPECT_THROW(final_juego(false), plat::FinDeEntrada);
    const auto& con = fe.console();
    const auto fila_con = [&](const std::string& texto) {
        for (int r = 1; r <= 25; ++r)
            if (con.fila(r).find(texto) != std::string::npos) return r;
        return 0;
    };
    const auto color_en = [&](int col, int row) { return con.celda(col, row).attr & 0x0F; };

    const int pregunta = fila_con("¿Deseas grabar el juego");
    ASSERT_GT(pregunta, 0);
    EXPECT_EQ(color_en(1, pregunta), color::CIAN_CLARO);
    const int vernos = fila_con("Nos volveremos a ver en...");
    ASSERT_GT(vernos, 0);
    EXPECT_EQ(color_en(1, vernos), color::ROJO_CLARO);
    // The second part's name, centred and in the same colour, on the next row.
    const std::string segunda = con.fila(vernos + 1);
    const std::size_t desde = segunda.find_first_not_of(' ');
    ASSERT_NE(desde, std::string::npos);
    EXPECT_GT(desde, 10u);
    EXPECT_EQ(color_en(static_cast<int>(desde) + 1, vernos + 1), color::ROJO_CLARO);

    const int menu = fila_con("Nueva partida - Cargar situación - Volver al DOS");
    ASSERT_GT(menu, vernos + 1);
    EXPECT_EQ(con.fila(menu).rfind("Nueva partida - Cargar situación - Volver al DOS", 0), 0u) << con.fila(menu);
    for (int col : {1, 17, 36}) EXPECT_EQ(color_en(col, menu), color::CIAN_CLARO) << col;
    for (int col : {2, 16, 18, 35, 37, 48}) EXPECT_EQ(color_en(col, menu), color::CIAN) << col;
    EXPECT_EQ(con.cursor(), plat::Cursor::oculto);
    EXPECT_FALSE(plat::existe_fichero("FINALTLV.SAV"));
}

TEST_F(Saves, PlainInputLeavesTheRestOfItsInputForANewRun) {
    // What a new run (or a SISTEMA command) would read next is exactly the
    // line after the one the game took.
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    ASSERT_EQ(::write(p[1], "uno\ndos\n", 8), 8);
    ::close(p[1]);
    std::FILE* tubo = ::fdopen(p[0], "r");
    plat::PlainKeyboard kb(tubo, nullptr, true);
    EXPECT_EQ(kb.leer_linea(), "uno");
    char resto[16] = {};
    EXPECT_EQ(::read(p[0], resto, sizeof resto), 4);
    EXPECT_STREQ(resto, "dos\n");
    std::fclose(tubo);
}

}  // namespace
}  // namespace tlv
