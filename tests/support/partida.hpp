#pragma once
// A game played through the memory front end: put the hero somewhere with
// the state a test needs, type a line (and the answers to its questions),
// and read what the game wrote until it waited for the next command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/moviles.hpp"
#include "platform/memory_frontend.hpp"
#include "screen/transcript.hpp"
#include "shell/game.hpp"
#include "support/texto.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv::prueba {

class Partida : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciar_estado();
        salida_fichero = 0;
        fe.set_plano(true);
        fe.instalar();
        fijar_semilla(1);
        inicializa_moviles();
        codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 3;
        codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 48;
        en(1);
    }
    void TearDown() override { salida_fichero = 0; }

    // The hero stands there, already described.
    void en(int loc) {
        localidad() = static_cast<u8>(loc);
        localidad_anterior() = static_cast<u8>(loc);
    }

    // The lines typed (a command and the answers to its questions) and
    // what the game wrote up to its next prompt, the next turn's
    // description of a new place included.
    std::string tras_lineas(const std::vector<std::string>& lineas) {
        for (const auto& l : lineas) fe.teclas().linea(l);
        fe.limpiar_salida();
        try {
            turno();
            turno();
        } catch (const plat::FinDeEntrada&) {
        }
        return fe.salida();
    }
    std::string tras(const std::string& linea) { return tras_lineas({linea}); }

    plat::MemoryFrontend fe;
};

}  // namespace tlv::prueba
