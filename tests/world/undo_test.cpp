// DESHACER: the game before a command, put back with its timers as far
// ahead of the clock as they were and the player's settings as they are;
// what counts as a change of the game; the levels kept (none in a fight,
// none for a command that did nothing, fifty at most); the end menu's undo
// and the rescue a hang-up keeps there; Alt-U at the prompt.

#include "world/undo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "characters/moviles.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/rescue.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Deshacer : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        permitir_deshacer(true);
        olvidar_niveles_de_deshacer();
        olvidar_punto_de_rescate();
    }
    void TearDown() override {
        permitir_deshacer(true);
        olvidar_niveles_de_deshacer();
        olvidar_punto_de_rescate();
        Partida::TearDown();
    }
    std::int32_t ahora() { return plat::reloj().segundos(); }
    void pasan(int segundos) { fe.clock().avanzar(segundos * 1000); }
};

TEST_F(Deshacer, TheTimersComeBackAsFarAheadOfTheClockAsTheyWere) {
    en(26);
    const std::int32_t t0 = ahora();
    movil(pj::HOLTZ).pmov = t0 + 10;  // a wanderer, due in ten seconds
    movil(pj::CERVATILLO).pvida = 0;   // dead: its slot holds where it lies
    movil(pj::CERVATILLO).pmov = 9;
    movil(pj::POSADERO).pmov = marca::HABITACION_PAGADA;  // no wanderer: a mark
    conv(c2::USTORTANOS) = c2::PARTIDA_EN_JUEGO;          // Brannok moves in three
    conv(c2::TURNO) = c2::TURNO_BRANNOK;
    movil(pj::BRANNOK).loc = 26;
    movil(pj::BRANNOK).pmov = t0 + 3;
    const Instantanea f = instantanea("quita 2 piedras");
    EXPECT_EQ(f.momento, t0);

    // A hundred seconds later, in another game altogether.
    pasan(100);
    nueva_partida();
    reponer(f, ahora());
    EXPECT_EQ(localidad(), 26);
    EXPECT_EQ(movil(pj::HOLTZ).pmov, t0 + 110);
    EXPECT_EQ(movil(pj::BRANNOK).pmov, t0 + 103);
    EXPECT_EQ(movil(pj::CERVATILLO).pmov, 9);
    EXPECT_EQ(movil(pj::POSADERO).pmov, marca::HABITACION_PAGADA);
    // Nothing falls due at once: the first thing is Brannok's move, as far
    // off as it was.
    EXPECT_EQ(segundos_hasta_proximo_movimiento(), 3);
    // The place is described on the next turn.
    EXPECT_EQ(localidad_anterior(), 0);

    // A clock set back meanwhile: the timers go back with it.
    reponer(f, t0 - 50);
    EXPECT_EQ(movil(pj::HOLTZ).pmov, t0 - 40);
}

TEST_F(Deshacer, TheGameComesBackWholeButThePlayersSettingsStay) {
    en(3);
    codigo(ob::PEDRUSCO) = EN_MOCHILA;
    g.jugador[J::monedas] = 7;
    flag(fl::POZO) = 1;
    g.obj_escen = "arcada";
    recorrido().visitar(3);
    const Instantanea f = instantanea("deja el pedrusco");
    const Recorrido mapa = recorrido();

    codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 3;
    g.jugador[J::monedas] = 0;
    flag(fl::POZO) = 0;
    g.obj_escen.clear();
    recorrido().visitar(4);
    g.modo_diligente = 0;
    g.modo_notificativo = 1;
    g.modo_tranquilo = 1;
    g.ctrl2[C2_ESTILO_BARRA] = 3;
    g.ctrl2[C2_COLOR_BARRA] = 5;
    reponer(f, ahora());
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_MOCHILA);
    EXPECT_EQ(g.jugador[J::monedas], 7);
    EXPECT_EQ(flag(fl::POZO), 1);
    EXPECT_EQ(g.obj_escen, "arcada");
    EXPECT_EQ(recorrido(), mapa);
    EXPECT_EQ(g.modo_diligente, 0);
    EXPECT_EQ(g.modo_notificativo, 1);
    EXPECT_EQ(g.modo_tranquilo, 1);
    EXPECT_EQ(g.ctrl2[C2_ESTILO_BARRA], 3);
    EXPECT_EQ(g.ctrl2[C2_COLOR_BARRA], 5);
}

TEST_F(Deshacer, WhatIsAChangeOfTheGame) {
    struct Caso {
        const char* que;
        std::function<void(Estado&)> cambio;
        bool cambia;
    };
    const std::vector<Caso> casos = {
        {"the character last named", [](Estado& e) { e.pnj = 3; }, false},
        {"the object last named", [](Estado& e) { e.ult_obj = 7; }, false},
        {"the scenery last named", [](Estado& e) { e.obj_escen = "mesa"; }, false},
        {"the place described last", [](Estado& e) { e.jugador[J::localidad_anterior] = 0; }, false},
        {"a mode", [](Estado& e) { e.modo_diligente = 0; }, false},
        {"the status bar", [](Estado& e) { e.ctrl2[C2_ESTILO_BARRA] = 2; }, false},
        {"a save's seal", [](Estado& e) { e.ctrl2[280] = 9; e.ctrl2[C2_TRANQUILO] = 1; }, false},
        {"an object", [](Estado& e) { e.inventario[ob::PEDRUSCO] = EN_MOCHILA; }, true},
        {"the place", [](Estado& e) { e.jugador[J::localidad] = 2; }, true},
        {"life", [](Estado& e) { e.jugador[J::pvida] = 3; }, true},
        {"coins", [](Estado& e) { e.jugador[J::monedas] = 1; }, true},
        {"the tactic", [](Estado& e) { e.jugador[J::tactica] = TACTICA_AGRESIVA; }, true},
        {"a flag", [](Estado& e) { e.ctrl[fl::POZO] = 1; }, true},
        {"a conversation", [](Estado& e) { e.ctrl2[c2::BUHO] = 2; }, true},
        {"the score", [](Estado& e) { e.puntos[2] = 104; }, true},
        {"a character's place", [](Estado& e) { e.moviles[pj::HOLTZ].loc = 9; }, true},
        {"a character's timer", [](Estado& e) { e.moviles[pj::HOLTZ].pmov += 1; }, true},
        {"a fight", [](Estado& e) { e.combate = pj::ARMERO; }, true},
        {"an exit found", [](Estado& e) { e.salidas[43] = "NB"; }, true},
    };
    const Estado antes = g;
    for (const Caso& c : casos) {
        Estado despues = antes;
        c.cambio(despues);
        EXPECT_EQ(!mismo_juego(antes, despues), c.cambia) << c.que;
    }
}

TEST_F(Deshacer, OnlyACommandThatChangedTheGameKeepsALevel) {
    en(3);
    for (const char* l : {"saltar", "inventario", "puntos", "mira", "examina el pedrusco"}) {
        tras(l);
        EXPECT_EQ(niveles_para_deshacer(), 0u) << l;
    }
    tras("coge el pedrusco");
    EXPECT_EQ(niveles_para_deshacer(), 1u);
    ASSERT_NE(ultimo_nivel(), nullptr);
    EXPECT_EQ(ultimo_nivel()->orden, "coge el pedrusco");
    EXPECT_EQ(ultimo_nivel()->estado.inventario[ob::PEDRUSCO], EN_LOCALIDAD + 3);
    // A command of a fight keeps none: the fight goes with the command
    // that began it.
    g.combate = pj::ARMERO;
    tras("agresiva");
    EXPECT_EQ(niveles_para_deshacer(), 1u);
    const std::string s = tras("deshacer");
    EXPECT_TRUE(prueba::contiene(s, "No puedes deshacer en mitad de una pelea.")) << s;
    EXPECT_EQ(niveles_para_deshacer(), 1u);
    g.combate = 0;
    tras("deshacer");
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
    EXPECT_EQ(niveles_para_deshacer(), 0u);
}

TEST_F(Deshacer, FiftyLevelsAtMostTheOldestGoing) {
    for (int i = 0; i < 60; ++i) tras(i % 2 == 0 ? "agresiva" : "defensiva");
    EXPECT_EQ(niveles_para_deshacer(), NIVELES_DE_DESHACER);
    // Commands that change nothing leave the fifty as they are.
    for (int i = 0; i < 5; ++i) tras("inventario");
    EXPECT_EQ(niveles_para_deshacer(), NIVELES_DE_DESHACER);
    int deshechas = 0;
    while (deshacer()) ++deshechas;
    EXPECT_EQ(deshechas, 50);
    // Back to the game after the tenth command.
    EXPECT_EQ(g.jugador[J::tactica], TACTICA_DEFENSIVA);
}

TEST_F(Deshacer, ALoadedGameOrANewOneHasNothingToUndo) {
    prueba::CarpetaTemporal carpeta;
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    en(3);
    salva("aqui");
    tras("coge el pedrusco");
    ASSERT_EQ(niveles_para_deshacer(), 1u);
    carga("aqui");
    EXPECT_EQ(niveles_para_deshacer(), 0u);
    tras("coge el pedrusco");
    permitir_deshacer(false);
    EXPECT_EQ(niveles_para_deshacer(), 0u);
    const std::string s = tras("deshacer");
    EXPECT_TRUE(prueba::contiene(s, "Esta partida se juega sin deshacer.")) << s;
    tras("deja el pedrusco");
    EXPECT_EQ(niveles_para_deshacer(), 0u);
}

// After a death the end menu offers to undo: D puts back the game before
// the command and unwinds to the turn loop, which shows where the hero
// stands without the world's turn coming twice.  Until then a hang-up
// keeps that game as the rescue.
TEST_F(Deshacer, TheEndMenuUndoesADeathAndAHangUpThereKeepsWhatItWouldGiveBack) {
    prueba::CarpetaTemporal carpeta;
    // The rescues are looked for here only.
    const char* estado = std::getenv("XDG_STATE_HOME");
    const std::string antes = estado ? estado : "";
    ::setenv("XDG_STATE_HOME", std::filesystem::current_path().c_str(), 1);
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    en(3);
    tras("coge el pedrusco");
    g.jugador[J::pvida] = 1;  // what the fatal command did

    // The input ends at the menu, as a hang-up would find it.
    EXPECT_THROW(final_juego(true), plat::FinDeEntrada);
    EXPECT_TRUE(prueba::contiene(fe.salida(), "Volver al DOS\nD - Deshacer la última orden\n")) << fe.salida();
    ASSERT_TRUE(hay_punto_de_rescate());
    const auto rescate = guardar_rescate();
    ASSERT_TRUE(rescate);
    nueva_partida();
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    carga("rescate");
    EXPECT_EQ(localidad(), 3);
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
    EXPECT_EQ(g.jugador[J::pvida], 8);
    partida_terminada();

    // The same death, and D this time.
    nueva_partida();
    en(3);
    tras("coge el pedrusco");
    g.jugador[J::pvida] = 1;
    fe.teclas().linea("D");
    fe.limpiar_salida();
    EXPECT_THROW(final_juego(true), OrdenDeshecha);
    EXPECT_TRUE(prueba::contiene(fe.salida(), "Deshecha la orden \"coge el pedrusco\".")) << fe.salida();
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
    EXPECT_EQ(g.jugador[J::pvida], 8);
    EXPECT_EQ(niveles_para_deshacer(), 0u);
    const std::string s = jugar_turnos(1);
    EXPECT_TRUE(prueba::contiene(s, "Aquí hay un pedrusco.")) << s;

    // With nothing to undo the menu has its three choices only.
    fe.teclas().linea("D");
    fe.teclas().linea("V");
    fe.limpiar_salida();
    EXPECT_EQ(prueba::estado_de_salida([] { final_juego(true); }), plat::SALIDA_MENU_FINAL);
    EXPECT_FALSE(prueba::contiene(fe.salida(), "Deshacer")) << fe.salida();
    if (estado)
        ::setenv("XDG_STATE_HOME", antes.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

// The winning end is no death: nothing there to undo.
TEST_F(Deshacer, TheSuccessfulEndOffersNoUndo) {
    en(3);
    tras("coge el pedrusco");
    fe.teclas().linea("N");  // no FINALTLV.SAV
    fe.teclas().linea("V");
    EXPECT_EQ(prueba::estado_de_salida([] { final_juego(false); }), plat::SALIDA_MENU_FINAL);
    EXPECT_FALSE(prueba::contiene(fe.salida(), "Deshacer")) << fe.salida();
}

class DeshacerEnPantalla : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
        permitir_deshacer(true);
        olvidar_niveles_de_deshacer();
    }
};

// Alt-U at the prompt is DESHACER, shown on the line as typed.
TEST_F(DeshacerEnPantalla, AltUIsDeshacer) {
    en(3);
    fe.teclas().teclas("coge el pedrusco\n");
    fe.teclas().teclas("coge");
    fe.teclas().extendida(plat::tecla::ALT_U);
    const std::string s = jugar_turnos(3);
    EXPECT_EQ(historia()[0], "deshacer");
    EXPECT_TRUE(prueba::contiene(s, "Deshecha la orden \"coge el pedrusco\".")) << s;
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
}

}  // namespace
}  // namespace tlv
