// The location handler's machinery: every chain numbered in order, the
// places without rules, the question that ends a command at once, which
// rule acted, and the moves it makes.

#include "locations/trata.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

constexpr const char* NO_ENTIENDO = "No te entiendo...";

class Trata : public prueba::Partida {
protected:
    // trata alone, as the dispatcher calls it.
    int llamar(int accion, std::string texto, std::string& respuesta) {
        respuesta = NO_ENTIENDO;
        return trata(accion, texto, respuesta);
    }
};

TEST_F(Trata, EveryChainIsNumberedFromOneInOrder) {
    for (int loc = 0; loc <= NUM_LOCALIDADES; ++loc)
        EXPECT_TRUE(bien_numerada(cadena_de(loc))) << "location " << loc;
}

TEST_F(Trata, PlacesWithoutRulesLeaveTheReplyUntouched) {
    for (int loc : {0, 16, 19, 20, 22, 31, 55, 56, 57, 66, 72}) {
        EXPECT_TRUE(cadena_de(loc).empty()) << "location " << loc;
        en(loc);
        for (int accion : {ac::NORTE, ac::ENTRA, ac::EXAMINA, ac::COGE, ac::MATA, ac::COMPRA, ac::DEBUG}) {
            std::string r;
            EXPECT_EQ(llamar(accion, "puerta", r), 0) << "location " << loc << ", action " << accion;
            EXPECT_EQ(r, NO_ENTIENDO);
            EXPECT_EQ(ultima_regla(), 0);
        }
    }
}

TEST_F(Trata, TheMazeCorridorsShareOneChain) {
    for (int loc : {62, 63, 64}) EXPECT_EQ(cadena_de(loc).data(), cadena_de(61).data()) << "location " << loc;
}

TEST_F(Trata, AQuestionAboutWhichObjectEndsTheCommandAtOnce) {
    en(43);
    codigo(ob::LLAVE_DORADA) = EN_MOCHILA;
    codigo(ob::LLAVE_OXIDADA) = EN_MOCHILA;
    fe.limpiar_salida();
    std::string r;
    EXPECT_EQ(llamar(ac::EXAMINA, "llave", r), 1);
    EXPECT_EQ(r, NO_ENTIENDO);
    EXPECT_EQ(ultima_regla(), 0);
    EXPECT_TRUE(contiene(fe.salida(), "¿A qué llave te refieres?"));
}

TEST_F(Trata, TheFirstRuleThatHoldsActsAndTheTestsSeeItsNumber) {
    en(43);
    std::string r;
    // "examina cajas" holds for rule 1 (contains "caja") before rule 4.
    EXPECT_EQ(llamar(ac::EXAMINA, "cajas", r), 0);
    EXPECT_EQ(ultima_regla(), 1);
    EXPECT_EQ(r, "Hay muchas cajas tiradas por el suelo. Son de madera.");
    EXPECT_EQ(llamar(ac::REGISTRA, "cajas", r), 0);
    EXPECT_EQ(ultima_regla(), 4);
    // Rule 6 holds but, with the trapdoor still hidden, says nothing.
    flag(fl::TRAMPILLA_ALMACEN) = fl::NO_HALLADA;
    EXPECT_EQ(llamar(ac::EXAMINA, "trampilla", r), 0);
    EXPECT_EQ(ultima_regla(), 6);
    EXPECT_EQ(r, NO_ENTIENDO);
}

TEST_F(Trata, TheNamedObjectIsToldCarriedAndAtHand) {
    // Flarix's house keeps the archmage's things: leaving with one of them
    // carried is refused, with it lying on the floor it is not.
    en(34);
    codigo(ob::JARRON) = EN_LOCALIDAD + 34;
    std::string r;
    EXPECT_EQ(llamar(ac::SALI, "", r), 0);
    EXPECT_EQ(localidad(), 33);
    en(34);
    codigo(ob::JARRON) = EN_MOCHILA;
    EXPECT_EQ(llamar(ac::SALI, "", r), 0);
    EXPECT_EQ(r, "La puerta no se abre.");
    EXPECT_EQ(localidad(), 34);
}

TEST_F(Trata, EntrarIsRefusedDuringAFight) {
    // A fight never spans two places: going in is refused as going out is.
    en(26);
    movil(pj::SOLDADO).loc = 26;
    g.combate = pj::SOLDADO;
    g.pasalto = fe.clock().segundos() + 1000;
    EXPECT_TRUE(contiene(en_una_linea(tras("entra")), "IMPOSIBLE. Ahora estás peleando."));
    EXPECT_EQ(localidad(), 26);
    g.combate = 0;
    tras("entra");
    EXPECT_EQ(localidad(), 74);
}

// The moves the handler makes whose conditions no transcript can meet
// before the rest of the game is in place.
struct Movimiento {
    int desde;
    const char* orden;
    int hasta;
};

class Movimientos : public Trata, public ::testing::WithParamInterface<Movimiento> {};

TEST_P(Movimientos, LeadWhereTheyShould) {
    const Movimiento& m = GetParam();
    en(m.desde);
    codigo(ob::ANILLO) = VESTIDO;
    codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
    flag(fl::TRAMPILLA_ALMACEN) = fl::ABIERTA;
    movil(pj::POSADERO).pmov = 100;
    flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS;
    flag(fl::TRAMPILLA_DORMITORIO) = fl::ABIERTA;
    flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
    flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
    tras(m.orden);
    EXPECT_EQ(localidad(), m.hasta) << m.orden << " from " << m.desde;
}

INSTANTIATE_TEST_SUITE_P(Trata, Movimientos,
                         ::testing::Values(Movimiento{4, "entra", 5}, Movimiento{5, "sal", 4},
                                           Movimiento{26, "entra", 74}, Movimiento{27, "entra", 73},
                                           Movimiento{33, "entra", 34}, Movimiento{34, "sal", 33},
                                           Movimiento{40, "entra", 41}, Movimiento{41, "sal", 40},
                                           Movimiento{42, "entra", 43}, Movimiento{43, "baja", 44},
                                           Movimiento{43, "sal", 42}, Movimiento{44, "sube", 43},
                                           Movimiento{50, "baja", 49}, Movimiento{60, "sal", 59},
                                           Movimiento{73, "sal", 27}, Movimiento{74, "sube", 75},
                                           Movimiento{74, "sal", 26}, Movimiento{75, "baja", 74},
                                           // A compass word the place walks itself is one step,
                                           // not two: east from 69 would lead on to 68.
                                           Movimiento{69, "oeste", 70}, Movimiento{70, "este", 69}));

}  // namespace
}  // namespace tlv
