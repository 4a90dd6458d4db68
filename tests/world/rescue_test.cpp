// The rescue file a cut-off session leaves: the game as it stood at the
// prompt, sealed so that CARGAR takes it, a fight in progress ended by the
// load; nothing once the game is over; and the notice at the next start.

#include "world/rescue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "characters/combat.hpp"
#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "support/texto.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/save_format.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Rescate : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        g.ctrl2[C2_VERSION] = VERSION_SITUACION;
        olvidar_punto_de_rescate();
    }
    void TearDown() override {
        olvidar_punto_de_rescate();
        Partida::TearDown();
    }
    // One turn up to the prompt, where the input ends: the game is whole.
    void hasta_el_indicador() { jugar_turnos(1); }

    prueba::CarpetaTemporal carpeta;
};

TEST_F(Rescate, AFightInProgressIsKeptAndTheLoadEndsIt) {
    en(12);
    g.modo_diligente = 0;
    g.modo_tranquilo = 1;
    ini_combate(pj::LADRON_1);
    movil(pj::LADRON_1).pvida = 7;
    g.jugador[J::pvida] = 11;
    hasta_el_indicador();
    ASSERT_TRUE(hay_punto_de_rescate());
    ASSERT_TRUE(guardar_rescate());
    ASSERT_TRUE(hay_rescate());
    EXPECT_EQ(prueba::leer_fichero(FICHERO_RESCATE).size(), situacion::TAMANO);

    // Another game meanwhile; the rescue brings the cut-off one back.
    nueva_partida();
    g.modo_diligente = 1;
    g.modo_tranquilo = 0;
    const std::string salida = salida_de([] { carga(NOMBRE_RESCATE); });
    EXPECT_NE(salida.find("Ok."), std::string::npos) << salida;
    EXPECT_EQ(localidad(), 12);
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(movil(pj::LADRON_1).loc, 12);
    EXPECT_EQ(movil(pj::LADRON_1).pvida, 7);
    EXPECT_EQ(g.jugador[J::pvida], 11);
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
    nueva_partida();
    en(40);
    carga(NOMBRE_RESCATE);
    EXPECT_EQ(localidad(), 3);
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_LOCALIDAD + 3);
}

TEST_F(Rescate, NothingIsKeptBeforeTheGameOrAfterItsEnd) {
    EXPECT_FALSE(guardar_rescate());
    EXPECT_FALSE(hay_rescate());

    hasta_el_indicador();
    ASSERT_TRUE(hay_punto_de_rescate());
    // Dead, at the end menu: "Volver al DOS".
    fe.teclas().linea("V");
    int estado = -1;
    try {
        final_juego(true);
    } catch (const plat::SalidaDelPrograma& s) {
        estado = s.estado;
    }
    EXPECT_EQ(estado, plat::SALIDA_MENU_FINAL);
    EXPECT_FALSE(hay_punto_de_rescate());
    EXPECT_FALSE(guardar_rescate());
    EXPECT_FALSE(hay_rescate());
}

TEST_F(Rescate, OnlyAHangUpOrATerminationIsACutOff) {
    EXPECT_TRUE(plat::es_corte(129));
    EXPECT_TRUE(plat::es_corte(143));
    for (int estado : {plat::SALIDA_NORMAL, plat::SALIDA_MENU_FINAL, plat::SALIDA_USO, plat::SALIDA_CTRL_C,
                       plat::SALIDA_FATAL})
        EXPECT_FALSE(plat::es_corte(estado)) << estado;
}

TEST_F(Rescate, TheNextStartSaysItIsThereUnlessItLoadsIt) {
    hasta_el_indicador();
    ASSERT_TRUE(guardar_rescate());
    const auto arranque = [this](const std::vector<std::string>& args) {
        nueva_partida();
        return salida_de([&] {
            try {
                jugar(leer_opciones(args));
            } catch (const plat::FinDeEntrada&) {
            }
        });
    };
    const std::string aviso = aviso_de_rescate();
    EXPECT_TRUE(prueba::contiene_aun_cortado(arranque({"--seed=1"}), aviso));
    const std::string cargada = arranque({"--seed=1", "rescate"});
    EXPECT_FALSE(prueba::contiene_aun_cortado(cargada, aviso)) << cargada;
    EXPECT_NE(cargada.find("Ok."), std::string::npos) << cargada;
}

}  // namespace
}  // namespace tlv
