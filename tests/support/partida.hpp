#pragma once
// A game played through the memory front end: put the hero somewhere with
// the state a test needs, type a line (and the answers to its questions),
// and read what the game wrote until it waited for the next command.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/moviles.hpp"
#include "commands/analysis.hpp"
#include "platform/exit.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/transcript.hpp"
#include "shell/game.hpp"
#include "support/texto.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv::prueba {

// The status the program would end with while f ran, or -1 if it did not
// end.
inline int estado_de_salida(const std::function<void()>& f) {
    try {
        f();
    } catch (const plat::SalidaDelPrograma& s) {
        return s.estado;
    }
    return -1;
}

class Partida : public ::testing::Test {
protected:
    void SetUp() override {
        fe.set_plano(true);
        fe.instalar();
        nueva_partida();
    }
    void TearDown() override { salida_fichero = 0; }

    // The state a new game starts from, as start-up leaves it: the random
    // numbers from seed 1, the wanderers on their schedules, the stone and
    // the beetle where they lie, the hero at the village gate, already
    // described.  Nothing written yet.
    void nueva_partida() {
        reiniciar_estado();
        olvidar_ordenes_pendientes();
        salida_fichero = 0;
        fijar_semilla(1);
        inicializa_moviles();
        codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 3;
        codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 48;
        en(1);
        fe.limpiar_salida();
    }

    // The hero stands there, already described.
    void en(int loc) {
        localidad() = static_cast<u8>(loc);
        localidad_anterior() = static_cast<u8>(loc);
    }

    // What the game wrote in n turns of the lines queued; the end of the
    // input ends them early.
    std::string jugar_turnos(int n) {
        fe.limpiar_salida();
        try {
            for (int i = 0; i < n; ++i) turno();
        } catch (const plat::FinDeEntrada&) {
        }
        return fe.salida();
    }

    // The lines typed (a command and the answers to its questions) and
    // what the game wrote up to its next prompt, the next turn's
    // description of a new place included.
    std::string tras_lineas(const std::vector<std::string>& lineas) {
        for (const auto& l : lineas) fe.teclas().linea(l);
        return jugar_turnos(2);
    }
    std::string tras(const std::string& linea) { return tras_lineas({linea}); }

    // What the game wrote while f ran.
    std::string salida_de(const std::function<void()>& f) {
        fe.limpiar_salida();
        f();
        return fe.salida();
    }

    // How many times the game has written the text since the output was
    // last cleared.
    int veces(std::string_view texto) const {
        int n = 0;
        for (std::size_t p = 0; (p = fe.salida().find(texto, p)) != std::string::npos; p += texto.size()) ++n;
        return n;
    }

    // The screen row that shows the text, 0 if none does.
    int fila_con(std::string_view texto) {
        for (int fila = 1; fila <= plat::FILAS; ++fila)
            if (fe.console().fila(fila).find(texto) != std::string::npos) return fila;
        return 0;
    }

    // The colour of the first letter of a text on the screen, -1 if the
    // screen does not show it.
    int color_de(std::string_view texto) {
        const int fila = fila_con(texto);
        if (fila == 0) return -1;
        const std::string f = fe.console().fila(fila);
        const auto col = plat::longitud(std::string_view(f).substr(0, f.find(texto))) + 1;
        return fe.console().celda(static_cast<int>(col), fila).attr & 0x0F;
    }

    plat::MemoryFrontend fe;
};

// The same game on the screen of a terminal: keys read one at a time,
// colours, page pauses and the status bar.
class PartidaEnPantalla : public Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        fe.set_plano(false);
    }
};

}  // namespace tlv::prueba
