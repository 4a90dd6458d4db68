// The turn loop's own rules, before dispatch: directions after "ir", the
// rope spell, verbs not understood and moves refused in a fight; and the
// loop of games, which plays a new one after the old has unwound.

#include "shell/game.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory_frontend.hpp"
#include "support/partida.hpp"
#include "world/restart_args.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Turn : public prueba::Partida {};

TEST_F(Turn, AVerbNotInTheTableIsNotUnderstood) {
    EXPECT_NE(tras("saltar").find("No te entiendo..."), std::string::npos);
}

TEST_F(Turn, MovesAreRefusedInAFight) {
    g.combate = 9;
    for (const char* l : {"norte", "s", "este", "oeste", "entrar", "salir", "subir", "bajar", "ir al norte"})
        EXPECT_NE(tras(l).find("IMPOSIBLE. Ahora estás peleando."), std::string::npos) << l;
    EXPECT_EQ(tras("ir arriba").find("IMPOSIBLE"), std::string::npos);
}

TEST_F(Turn, EndOfInputEndsTheGame) { EXPECT_THROW(turno(), plat::FinDeEntrada); }

TEST_F(Turn, TheLocationIsDescribedWhenItChanges) {
    localidad_anterior() = 0;
    std::string s = tras("saltar");
    EXPECT_NE(s.find("Wina"), std::string::npos);
    EXPECT_EQ(localidad_anterior(), 1);
    s = tras("saltar");
    EXPECT_EQ(s.find("Wina"), std::string::npos);
}

// A hundred new games from the end menu, each started in this process
// because the program cannot be started again: every one is played at the
// same depth of the stack, and each starts from the beginning.
TEST(Games, AHundredRestartsInOneProcessDoNotNest) {
    plat::MemoryFrontend fe;
    fe.set_plano(true);
    fe.instalar();
    reiniciar_estado();
    std::vector<std::uintptr_t> profundidades;
    fijar_lanzador([&](const std::vector<std::string>&) {
        profundidades.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
        return false;
    });
    permitir_reinicio_en_proceso(true);
    constexpr int PARTIDAS = 100;
    for (int i = 0; i < PARTIDAS; ++i) {
        // Attacking the woodcutter, and a minute of waiting while he wins
        // (the empty lines after that are ignored by the end menu).
        for (const char* l : {"norte", "norte", "mata al leñador"}) fe.teclas().linea(l);
        for (int s = 0; s < 60; ++s) fe.teclas().linea("");
        fe.teclas().linea("N");
    }
    fe.teclas().linea("inventario");
    EXPECT_THROW(partidas(leer_opciones({"/P", "--seed=5"})), plat::FinDeEntrada);
    fijar_lanzador({});
    ASSERT_EQ(profundidades.size(), static_cast<std::size_t>(PARTIDAS));
    for (std::size_t i = 1; i < profundidades.size(); ++i)
        ASSERT_EQ(profundidades[i], profundidades[0]) << "restart " << i;
    // The last game is a new one, waiting at its first prompt.
    EXPECT_EQ(localidad(), 1);
    EXPECT_EQ(g.jugador[J::pvida], g.jugador[J::pvida_max]);
    const std::string s = fe.salida();
    EXPECT_NE(s.rfind("No tienes ningún objeto."), std::string::npos);
}

}  // namespace
}  // namespace tlv
