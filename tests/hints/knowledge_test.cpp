#include "hints/knowledge.hpp"

#include <gtest/gtest.h>

#include "hints/explore.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/map_memory.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv::pistas {
namespace {

class Conocimiento : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        recorrido().olvidar();
    }
    void visitar(std::initializer_list<int> lugares) {
        for (int l : lugares) recorrido().visitar(l);
    }
};

// The map remembers what was before the hero's eyes: what he carries, what
// lies where he stands, what the place shows of its own there (the axe in
// the log), and who stands beside him; not the axe when he is elsewhere.
TEST_F(Conocimiento, WhatIsSeenIsRemembered) {
    en(10);
    codigo(ob::HACHA) = EN_ESCENARIO;
    codigo(ob::DAGA) = EN_MOCHILA;
    codigo(ob::ESCUDO) = EN_LOCALIDAD + 10;
    codigo(ob::MAZA) = EN_LOCALIDAD + 11;
    movil(pj::HOLTZ).loc = 10;
    movil(pj::CERVATILLO).loc = 9;
    anotar_lo_visto();
    const Recorrido& r = recorrido();
    EXPECT_TRUE(r.objeto_visto(ob::HACHA));
    EXPECT_TRUE(r.objeto_visto(ob::DAGA));
    EXPECT_TRUE(r.objeto_visto(ob::ESCUDO));
    EXPECT_FALSE(r.objeto_visto(ob::MAZA));
    EXPECT_TRUE(r.persona_vista(pj::HOLTZ));
    EXPECT_FALSE(r.persona_vista(pj::CERVATILLO));

    recorrido().olvidar();
    en(9);
    anotar_lo_visto();
    EXPECT_FALSE(recorrido().objeto_visto(ob::HACHA));
}

// Known: a place of a run once any of it has been visited; an object in
// play through the hero's hands, but not the beetle lying where the game
// started it; a person once stood beside; Sator once Srinik has told of
// him.
TEST_F(Conocimiento, WhatIsKnownComesFromTheMapAndTheState) {
    const Conocidas nada;
    en(1);
    EXPECT_FALSE(conocida(JATTAN, nada));
    visitar({25});
    EXPECT_TRUE(conocida(JATTAN, nada));
    EXPECT_FALSE(conocida(FUEGO_DEL_SUR, nada));
    Conocidas deducidas;
    deducidas.set(FUEGO_DEL_SUR);
    EXPECT_TRUE(conocida(FUEGO_DEL_SUR, deducidas));

    EXPECT_FALSE(conocida(BICHO, nada));  // code 148 since the start
    codigo(ob::BICHO_SECO) = DESAPARECIDO;
    EXPECT_TRUE(conocida(BICHO, nada));
    codigo(ob::TAPON) = EN_LOCALIDAD + 34;
    EXPECT_TRUE(conocida(TAPON, nada));

    EXPECT_FALSE(conocida(BRANNOK, nada));
    recorrido().ver_persona(pj::BRANNOK);
    EXPECT_TRUE(conocida(BRANNOK, nada));

    EXPECT_FALSE(conocida(SATOR, nada));
    puntuar(5);
    EXPECT_TRUE(conocida(SATOR, nada));
}

// The way on: the nearest exit not taken yet, and the steps to it over
// the places known; never into a death the hero could see coming.
TEST_F(Conocimiento, TheNextExitToExploreIsTheNearestSafeOne) {
    en(1);
    visitar({1});
    auto s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lugar, 1);
    EXPECT_EQ(s->letra, 'N');
    EXPECT_EQ(frase_de_exploracion(), "Desde aquí aún no has probado a ir al norte.");

    visitar({2});
    s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lugar, 2);
    EXPECT_EQ(frase_de_exploracion(), "En «Bifurcación» aún no has probado a ir al norte. Para llegar desde aquí: norte.");

    // The looters wait north of the signpost, the rotten floor in the
    // house to the north of the field.
    recorrido().olvidar();
    en(29);
    visitar({25, 28, 29, 30});
    s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->lugar == 29 && s->letra == 'N');
    flag(fl::SAQUEADORES) = fl::SAQUEADORES_ENTERRADOS;
    s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lugar, 29);
    EXPECT_EQ(s->letra, 'N');

    recorrido().olvidar();
    en(35);
    visitar({33, 35, 36, 32, 39, 42});
    s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->lugar == 35 && s->letra == 'T');

    // Down through the granary's trapdoor only with the light in hand.
    recorrido().olvidar();
    en(43);
    visitar({32, 33, 35, 36, 39, 40, 42, 43});
    flag(fl::TRAMPILLA_ALMACEN) = fl::ABIERTA;
    g.salidas[43] = "RJ";
    s = salida_por_explorar();
    EXPECT_TRUE(!s || s->letra != 'J');
    codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
    s = salida_por_explorar();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->letra, 'J');
}

}  // namespace
}  // namespace tlv::pistas
