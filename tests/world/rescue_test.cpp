// Rescues: the game as it stood at the prompt (before a fight, if one is
// on), sealed so that CARGAR takes it, with its map; one file for each game
// cut off, never in the place of the player's saved games or of another
// rescue; in the player's own folder when the current one cannot be
// written; gone once loaded and the game left; nothing once the game is
// over; and the notice at the next start.

#include "world/rescue.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "characters/combat.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "shell/game.hpp"
#include "shell/heartbeat.hpp"
#include "shell/options.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "support/texto.hpp"
#include "world/map_memory.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/restart_args.hpp"
#include "world/save_format.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace fs = std::filesystem;

using prueba::estado_de_salida;

class Rescate : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        g.ctrl2[C2_ESTILO_BARRA] = 9;
        g.ctrl2[C2_COLOR_BARRA] = 4;
        olvidar_punto_de_rescate();
        partida_terminada();
        // The player's own folder, private to the test (not there yet).
        estado_ = ::testing::TempDir() + "tlv_estado_XXXXXX";
        ASSERT_NE(::mkdtemp(estado_.data()), nullptr);
        antes_xdg_ = getenv_o("XDG_STATE_HOME");
        antes_home_ = getenv_o("HOME");
        ::setenv("XDG_STATE_HOME", estado_.c_str(), 1);
    }
    void TearDown() override {
        olvidar_punto_de_rescate();
        partida_terminada();
        reponer("XDG_STATE_HOME", antes_xdg_);
        reponer("HOME", antes_home_);
        std::error_code e;
        fs::remove_all(estado_, e);
        Partida::TearDown();
    }
    static std::optional<std::string> getenv_o(const char* v) {
        const char* s = std::getenv(v);
        return s ? std::optional<std::string>(s) : std::nullopt;
    }
    static void reponer(const char* v, const std::optional<std::string>& valor) {
        if (valor)
            ::setenv(v, valor->c_str(), 1);
        else
            ::unsetenv(v);
    }
    std::string carpeta_del_jugador() const { return estado_ + "/talvino"; }

    // A command played, and the turn up to the next prompt: the game is
    // whole there.
    void hasta_el_indicador() { tras("mira"); }
    // A game whole at the prompt in that place, cut off: its rescue.
    std::string cortada_en(int loc) {
        en(loc);
        hasta_el_indicador();
        const auto f = guardar_rescate();
        EXPECT_TRUE(f) << loc;
        return f.value_or("");
    }
    // Where CARGAR RESCATE (or the name given) takes the hero.
    int cargada(const std::string& nombre = NOMBRE_RESCATE) {
        otra_partida();
        en(40);
        const std::string s = salida_de([&] { carga(nombre); });
        EXPECT_TRUE(prueba::contiene(s, "Ok.")) << nombre << ": " << s;
        return localidad();
    }

    // Another game, begun as start-up begins one.
    void otra_partida() {
        nueva_partida();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        g.ctrl2[C2_ESTILO_BARRA] = 9;
        g.ctrl2[C2_COLOR_BARRA] = 4;
    }

    prueba::CarpetaTemporal carpeta;
    std::string estado_;
    std::optional<std::string> antes_xdg_, antes_home_;
};

TEST_F(Rescate, TheGameIsKeptAtThePromptWithItsMap) {
    en(1);
    hasta_el_indicador();
    for (const char* d : {"norte", "este", "este", "este"}) tras(d);
    ASSERT_EQ(localidad(), 8);
    g.modo_diligente = 0;
    g.modo_tranquilo = 1;
    tras("mira");
    const Recorrido mapa = recorrido();
    ASSERT_EQ(guardar_rescate(), "rescate-1.SAV");
    EXPECT_EQ(prueba::leer_fichero("rescate-1.SAV").size(), situacion::TAMANO);
    EXPECT_EQ(prueba::leer_fichero("rescate-1.MAP").size(), recorrido().codificar(0).size());
    EXPECT_EQ(rescate_guardado(), "rescate-1.SAV");
    // The point is used up: a second signal keeps nothing more.
    EXPECT_FALSE(guardar_rescate());

    // Another game meanwhile; the rescue brings the cut-off one back, its
    // modes and the places walked.
    g.modo_diligente = 1;
    g.modo_tranquilo = 0;
    recorrido().olvidar();
    EXPECT_EQ(cargada(), 8);
    EXPECT_EQ(recorrido(), mapa);
    for (int l : {2, 6, 7, 8}) EXPECT_TRUE(recorrido().visitada(l)) << l;
    EXPECT_EQ(g.modo_diligente, 0);
    EXPECT_EQ(g.modo_tranquilo, 1);
}

TEST_F(Rescate, WhatIsKeptIsTheGameAtThePromptNotHalfACommand) {
    en(3);
    hasta_el_indicador();
    // A command under way when the signal comes has changed part of the
    // game: none of it is kept.
    localidad() = 9;
    codigo(ob::PEDRUSCO) = EN_MOCHILA;
    ASSERT_TRUE(guardar_rescate());
    EXPECT_EQ(cargada(), 3);
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
}

// Cut off in the fight the warrior tree starts on the hero's arrival: the
// rescue is the game at the prompt before that arrival, so that loading it
// does not throw the hero back into the fight.
TEST_F(Rescate, AFightKeepsTheGameFromBeforeItBegan) {
    en(9);
    hasta_el_indicador();
    tras("este");
    ASSERT_EQ(localidad(), 11);
    ASSERT_EQ(g.combate, pj::ARBOL) << fe.salida();
    g.jugador[J::pvida] = 3;
    hasta_el_indicador();
    ASSERT_TRUE(guardar_rescate());
    EXPECT_EQ(cargada(), 9);
    EXPECT_EQ(g.jugador[J::pvida], 8);
    const std::string s = jugar_turnos(1);
    EXPECT_FALSE(prueba::contiene(s, "PELEANDO CONTIGO")) << s;
    EXPECT_EQ(g.combate, 0);
}

// Each game cut off keeps its own rescue, whatever else is there: the
// player's own game saved as "rescate" and the rescues not yet taken up
// stay as they are.  CARGAR RESCATE takes the newest, CARGAR RESCATE-N
// the one of that name; from the sixth on, the oldest goes.
TEST_F(Rescate, EveryGameCutOffKeepsItsOwnRescue) {
    en(36);
    salva("rescate");
    const std::string suya = prueba::leer_fichero("rescate.SAV");

    EXPECT_EQ(cortada_en(3), "rescate-1.SAV");
    const std::string primera = prueba::leer_fichero("rescate-1.SAV");
    otra_partida();
    EXPECT_EQ(cortada_en(7), "rescate-2.SAV");
    EXPECT_EQ(prueba::leer_fichero("rescate-1.SAV"), primera);
    EXPECT_EQ(prueba::leer_fichero("rescate.SAV"), suya);
    EXPECT_EQ(rescates_en_espera(), (std::vector<std::string>{"rescate-2.SAV", "rescate-1.SAV"}));
    EXPECT_EQ(aviso_de_rescate(),
              "Hay dos partidas que se cortaron antes de acabar. La última quedó guardada en rescate-2.SAV: para "
              "seguirla, teclea CARGAR RESCATE. La otra, rescate-1.SAV, se carga por su nombre (CARGAR RESCATE-1).");

    // Five at most: the sixth and seventh take the places of the two oldest.
    for (int loc : {20, 21, 22, 28, 29}) cortada_en(loc);
    EXPECT_EQ(rescates_en_espera(), (std::vector<std::string>{"rescate-2.SAV", "rescate-1.SAV", "rescate-5.SAV",
                                                              "rescate-4.SAV", "rescate-3.SAV"}));
    EXPECT_TRUE(prueba::contiene(aviso_de_rescate(),
                                 "Hay cinco partidas que se cortaron antes de acabar. La última quedó guardada en "
                                 "rescate-2.SAV: para seguirla, teclea CARGAR RESCATE. Las otras, rescate-1.SAV, "
                                 "rescate-5.SAV, rescate-4.SAV y rescate-3.SAV, se cargan por su nombre (CARGAR "
                                 "RESCATE-1)."))
        << aviso_de_rescate();
    EXPECT_EQ(prueba::leer_fichero("rescate.SAV"), suya);
    EXPECT_EQ(cargada(), 29);
    EXPECT_EQ(cargada("rescate-3"), 20);
    EXPECT_EQ(cargada("RESCATE-1.sav"), 28);
}

// Once a rescue has been loaded and the game is left as games are left
// (FIN, the end menu), it is no longer offered; nor when a newer rescue
// keeps the game it went on with.  A rescue of another game that took its
// name meanwhile stays.
TEST_F(Rescate, ALoadedRescueGoesOnceTheGameIsLeft) {
    cortada_en(3);
    EXPECT_EQ(cargada(), 3);
    fe.teclas().linea("fin");
    fe.teclas().linea("S");
    EXPECT_EQ(estado_de_salida([this] { jugar_turnos(2); }), plat::SALIDA_NORMAL);
    EXPECT_TRUE(rescates_en_espera().empty());
    EXPECT_EQ(aviso_de_rescate(), "");
    EXPECT_FALSE(fs::exists("rescate-1.MAP"));

    // Loaded, then cut off again: the new rescue holds that game.
    otra_partida();
    cortada_en(3);
    EXPECT_EQ(cargada(), 3);
    tras("norte");
    ASSERT_EQ(guardar_rescate(), "rescate-2.SAV");
    EXPECT_EQ(rescates_en_espera(), std::vector<std::string>{"rescate-2.SAV"});
    EXPECT_EQ(cargada(), 4);

    // Loaded, but by the time the game is left another game has been cut
    // off and has taken its name: that one stays.
    partida_terminada();
    ASSERT_TRUE(rescates_en_espera().empty());
    cortada_en(3);
    EXPECT_EQ(cargada(), 3);
    en(20);
    salva("otra");
    fs::remove("rescate-1.SAV");
    fs::copy_file("otra.SAV", "rescate-1.SAV");
    partida_terminada();
    EXPECT_EQ(rescates_en_espera(), std::vector<std::string>{"rescate-1.SAV"});
    EXPECT_EQ(cargada(), 20);
}

// When nothing can be written in the current directory (here it has been
// removed under the game; a read-only one is the same to any other user
// than root), the rescue goes to the player's own folder, where start-up
// and CARGAR RESCATE find it too.
TEST_F(Rescate, WithTheCurrentFolderUnwritableTheRescueGoesToThePlayersFolder) {
    struct Caso {
        const char* que;
        bool con_xdg;
    };
    for (const Caso c : {Caso{"XDG_STATE_HOME", true}, Caso{"HOME", false}}) {
        SCOPED_TRACE(c.que);
        const std::string propia = c.con_xdg ? estado_ + "/talvino" : estado_ + "/.local/state/talvino";
        if (!c.con_xdg) {
            ::unsetenv("XDG_STATE_HOME");
            ::setenv("HOME", estado_.c_str(), 1);
        }
        const fs::path aqui = carpeta.ruta() / c.que;
        fs::create_directory(aqui);
        fs::current_path(aqui);
        fs::remove(aqui);
        otra_partida();
        const auto f = [&] {
            en(30);
            hasta_el_indicador();
            return guardar_rescate();
        }();
        fs::current_path(carpeta.ruta());
        ASSERT_EQ(f, propia + "/rescate-1.SAV");
        EXPECT_EQ(prueba::leer_fichero(*f).size(), situacion::TAMANO);
        EXPECT_TRUE(fs::exists(propia + "/rescate-1.MAP"));
        EXPECT_EQ(fs::status(propia).permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_EQ(aviso_de_rescate(), "La última partida se cortó antes de acabar y quedó guardada en " + *f +
                                          ". Para seguirla, teclea CARGAR RESCATE.");
        EXPECT_EQ(cargada(), 30);
        partida_terminada();
        EXPECT_FALSE(fs::exists(*f));
    }
    if (::geteuid() != 0) {
        ::chmod(".", 0555);
        en(31);
        hasta_el_indicador();
        const auto f = guardar_rescate();
        ::chmod(".", 0755);
        EXPECT_EQ(f, estado_ + "/.local/state/talvino/rescate-1.SAV");
    }
}

// The end menu's "Cargar situación" takes a rescue by the names CARGAR
// takes it by, and hands them to the new run as they are.
TEST_F(Rescate, TheEndMenuLoadsARescueByItsName) {
    struct Relanzado {};
    std::vector<std::vector<std::string>> lanzados;
    fijar_lanzador([&](const std::vector<std::string>& a) -> bool {
        lanzados.push_back(a);
        throw Relanzado{};
    });
    cortada_en(3);
    cortada_en(4);
    for (const char* nombre : {"rescate", "Rescate-1", "rescate-2.sav"}) {
        fe.teclas().linea("C");
        fe.teclas().linea(nombre);
        EXPECT_THROW(final_juego(true), Relanzado) << nombre;
    }
    fijar_lanzador({});
    ASSERT_EQ(lanzados.size(), 3u);
    EXPECT_EQ(lanzados[0].back(), "rescate");
    EXPECT_EQ(lanzados[1].back(), "rescate-1");
    EXPECT_EQ(lanzados[2].back(), "rescate-2.sav");
    EXPECT_EQ(rescates_en_espera().size(), 2u) << "none is taken up before its new run loads it";

    for (const std::string& f : rescates_en_espera()) fs::remove(f);
    fe.teclas().linea("C");
    fe.teclas().linea("rescate");
    fe.teclas().linea("V");
    EXPECT_EQ(estado_de_salida([] { final_juego(true); }), plat::SALIDA_MENU_FINAL);
    EXPECT_TRUE(prueba::contiene(fe.salida(), "ERROR: Ese fichero no existe.")) << fe.salida();
}

TEST_F(Rescate, NothingIsKeptBeforeTheGameOrAfterItsEnd) {
    EXPECT_FALSE(guardar_rescate());
    // A new game at its first prompt, before anything has been typed, and
    // while the wanderers go about their business: nothing of the player's
    // yet.
    fe.teclas().pausa(90000);
    EXPECT_THROW(editar_linea(latido_del_mundo()), plat::FinDeEntrada);
    jugar_turnos(1);
    EXPECT_FALSE(hay_punto_de_rescate());
    EXPECT_FALSE(guardar_rescate());
    EXPECT_TRUE(rescates_en_espera().empty());

    hasta_el_indicador();
    ASSERT_TRUE(hay_punto_de_rescate());
    // Dead, at the end menu: "Volver al DOS".
    fe.teclas().linea("V");
    EXPECT_EQ(estado_de_salida([] { final_juego(true); }), plat::SALIDA_MENU_FINAL);
    EXPECT_FALSE(hay_punto_de_rescate());
    EXPECT_FALSE(guardar_rescate());
    EXPECT_TRUE(rescates_en_espera().empty());
}

TEST_F(Rescate, OnlyAHangUpOrATerminationIsACutOff) {
    EXPECT_TRUE(plat::es_corte(129));
    EXPECT_TRUE(plat::es_corte(143));
    for (int estado : {plat::SALIDA_NORMAL, plat::SALIDA_MENU_FINAL, plat::SALIDA_USO, plat::SALIDA_CTRL_C,
                       plat::SALIDA_FATAL})
        EXPECT_FALSE(plat::es_corte(estado)) << estado;
}

TEST_F(Rescate, TheNextStartSaysItIsThereUnlessItLoadsIt) {
    cortada_en(5);
    // And it clears what saves cut off by a kill left, here and in the
    // player's own folder.
    prueba::escribir_bytes("partida.SAV.Ab12Cd", {1});
    fs::create_directories(carpeta_del_jugador());
    prueba::escribir_bytes(carpeta_del_jugador() + "/rescate-2.SAV.Ab12Cd", {1});
    const auto arranque = [this](const std::vector<std::string>& args) {
        otra_partida();
        return salida_de([&] {
            try {
                jugar(leer_opciones(args));
            } catch (const plat::FinDeEntrada&) {
            }
        });
    };
    const std::string aviso = aviso_de_rescate();
    EXPECT_EQ(aviso, "La última partida se cortó antes de acabar y quedó guardada en rescate-1.SAV. Para seguirla, "
                     "teclea CARGAR RESCATE.");
    EXPECT_TRUE(prueba::contiene_aun_cortado(arranque({"--seed=1"}), aviso));
    EXPECT_FALSE(fs::exists("partida.SAV.Ab12Cd"));
    EXPECT_FALSE(fs::exists(carpeta_del_jugador() + "/rescate-2.SAV.Ab12Cd"));
    const std::string cargada = arranque({"--seed=1", "rescate"});
    EXPECT_FALSE(prueba::contiene_aun_cortado(cargada, "se cortó")) << cargada;
    EXPECT_NE(cargada.find("Ok."), std::string::npos) << cargada;
    EXPECT_EQ(localidad(), 5);
}

// A saved game refused as a cheat ends the program; the game in play is
// kept first, as a rescue, and that game comes back from it.
TEST_F(Rescate, ACheatsSavedGameEndsTheProgramButTheGameInPlayIsKept) {
    en(36);
    salva("trampa");
    auto d = prueba::leer_bytes("trampa.SAV");
    d[situacion::ofs_jugador(NUM_OBJETOS) + J::monedas] ^= 0x40;
    prueba::escribir_bytes("trampa.SAV", d);
    otra_partida();
    en(12);
    hasta_el_indicador();
    codigo(ob::PEDRUSCO) = EN_MOCHILA;
    tras("mira");
    EXPECT_EQ(estado_de_salida([] { carga("trampa"); }), plat::SALIDA_FATAL);
    EXPECT_TRUE(prueba::contiene_aun_cortado(fe.salida(), "ERROR CRÍTICO: La situación trampa.SAV no es válida."));
    EXPECT_EQ(rescate_guardado(), "rescate-1.SAV");
    EXPECT_FALSE(hay_punto_de_rescate()) << "kept once: a hang-up now keeps no second one";
    EXPECT_EQ(cargada(), 12);
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_MOCHILA);
}

}  // namespace
}  // namespace tlv
