// The north road, the cavern door and the maze: the rules whose outcome
// depends on state a transcript would take a whole game to reach.

#include <gtest/gtest.h>

#include <string>

#include "characters/combat.hpp"
#include "locations/trata.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/rules.hpp"
#include "world/scoring_table.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

class CaminoNorte : public prueba::Partida {};

TEST_F(CaminoNorte, EveryChainIsNumberedInOrderAndTheMazeSharesOne) {
    for (int loc : {54, 58, 59, 60, 61, 62, 63, 64, 65}) {
        SCOPED_TRACE(loc);
        EXPECT_FALSE(cadena_de(loc).empty());
        EXPECT_TRUE(bien_numerada(cadena_de(loc)));
    }
    for (int loc : {62, 63, 64}) EXPECT_EQ(cadena_de(loc).data(), cadena_de(61).data());
    for (int loc : {55, 56, 57, 66}) EXPECT_TRUE(cadena_de(loc).empty());
}

// East of the fork the hero never walks on; what he is told depends on how
// the rescue went.
TEST_F(CaminoNorte, TheRoadToLanSranTellsTheHeroWhatIsLeftToDo) {
    struct Caso {
        u8 dina, pajaro;
        const char* respuesta;
    };
    const Caso casos[] = {
        {fl::DINA_CAUTIVA, 0, "No necesitas ir al reino de Lan Sran para finalizar con éxito tu misión."},
        {fl::DINA_CAUTIVA, 1, "No necesitas ir al reino de Lan Sran para finalizar con éxito tu misión."},
        {fl::DINA_LIBRE, 1,
         "Aún no has finalizado tu misión, recuerda que todavía te queda volver a Wina con Dina."},
        {fl::DINA_NO_A_CASA, 0, "Debes buscar a Srinik, es lo único que te queda..."},
        {fl::DINA_EN_CASA, 0, "Debes buscar a Srinik, es lo único que te queda..."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.respuesta);
        SetUp();
        en(58);
        flag(fl::DINA) = k.dina;
        flag(fl::PAJARO) = k.pajaro;
        const std::string s = tras("este");
        EXPECT_TRUE(contiene(en_una_linea(s), k.respuesta));
        EXPECT_FALSE(contiene(s, "(S/N)"));
        EXPECT_FALSE(contiene(s, "No puedes ir en esa dirección."));
        EXPECT_EQ(localidad(), 58);
    }
    // Answering no to the question leaves him where he was.
    SetUp();
    en(58);
    flag(fl::DINA) = fl::DINA_EN_CASA;
    flag(fl::PAJARO) = 1;
    const std::string s = tras_lineas({"este", "N"});
    EXPECT_TRUE(contiene(en_una_linea(s), "sin aún haberte puesto en contacto con Srinik (S/N)?"));
    EXPECT_FALSE(contiene(s, "Te encaminas"));
    EXPECT_EQ(localidad(), 58);
}

TEST_F(CaminoNorte, TheBeetleOpensTheRockOnlyOnceTheBlockHasBeenNoticed) {
    en(59);
    codigo(ob::BICHO_SECO) = EN_MOCHILA;
    movil(pj::SRINIK).loc = 5;
    tras("usa el bicho en el orificio");
    EXPECT_EQ(flag(fl::ENTRADA_CAVERNA), fl::CAVERNA_CERRADA);
    EXPECT_EQ(codigo(ob::BICHO_SECO), EN_MOCHILA);

    tras("examina la pared");
    EXPECT_EQ(flag(fl::ENTRADA_CAVERNA), fl::CAVERNA_ROCA_VISTA);
    tras("usa el bicho en el orificio");
    EXPECT_EQ(flag(fl::ENTRADA_CAVERNA), fl::CAVERNA_ABIERTA);
    EXPECT_EQ(flag(fl::PUERTA_DORMITORIO), fl::CERRADA);
    EXPECT_EQ(codigo(ob::BICHO_SECO), EN_LOCALIDAD + 60);
    EXPECT_EQ(movil(pj::SRINIK).loc, 0);
    EXPECT_GE(g.puntos[ev::CAVERNA_ABIERTA], 100);

    // Looking at the wall again does not close it.
    tras("examina la pared");
    EXPECT_EQ(flag(fl::ENTRADA_CAVERNA), fl::CAVERNA_ABIERTA);
}

// The remains of the warrior tree are there only when it fought on the
// road, and they hold one new seed unless the seed has already grown its
// last tree.
TEST_F(CaminoNorte, TheTreesRemainsGiveASeedOnlyOnce) {
    struct Caso {
        const char* que;
        u8 saqueadores, vida_del_segundo, semilla;
        std::int32_t encapuchado;
        bool restos, semilla_hallada;
    };
    const Caso casos[] = {
        {"the tree fought, seed used up", fl::SAQUEADORES_MUERTOS, 15, DESAPARECIDO, 0, true, true},
        {"bodies searched, buried", fl::SAQUEADORES_ENTERRADOS, 15, DESAPARECIDO, 0, true, true},
        {"seed already found", fl::SAQUEADORES_REGISTRADOS, 15, EN_MOCHILA, 0, true, false},
        {"the seed flew away in Jattan", fl::SAQUEADORES_MUERTOS, 15, DESAPARECIDO, 100, true, false},
        {"no tree: all three fought", fl::SAQUEADORES_MUERTOS, 0, DESAPARECIDO, 0, false, false},
        {"the ambush still being fought", fl::SAQUEADORES_LUCHA, 15, DESAPARECIDO, 0, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        SetUp();
        en(54);
        flag(fl::SAQUEADORES) = k.saqueadores;
        movil(pj::SAQUEADOR_2).pvida = k.vida_del_segundo;
        codigo(ob::SEMILLA) = k.semilla;
        movil(pj::ENCAPUCHADO_2).pmov = k.encapuchado;
        const std::string s = tras("examina los restos del arbol");
        EXPECT_EQ(contiene(s, "Son los restos de un árbol guerrero."), k.restos);
        EXPECT_EQ(contiene(s, "encuentras una pequeña semilla"), k.semilla_hallada);
        EXPECT_EQ(codigo(ob::SEMILLA), k.semilla_hallada ? EN_LOCALIDAD + 54 : k.semilla);
    }
}

TEST_F(CaminoNorte, TheSeedPlantedAgainstTheLaterLootersDoesNothing) {
    // Only the first looter's fight can be turned by the tree: against the
    // second the seed is just a seed.
    en(54);
    flag(fl::SAQUEADORES) = fl::SAQUEADORES_LUCHA;
    codigo(ob::SEMILLA) = EN_MOCHILA;
    movil(pj::SAQUEADOR_1).pvida = 0;
    ini_combate(pj::SAQUEADOR_2);
    const std::string s = tras("planta la semilla");
    EXPECT_TRUE(contiene(s, "No parece que la semilla quiera arraigar en este lugar."));
    EXPECT_EQ(codigo(ob::SEMILLA), EN_MOCHILA);
    EXPECT_EQ(g.combate, pj::SAQUEADOR_2);
}

TEST_F(CaminoNorte, TheTreeLeavesTheWoundedChiefAsTheOpponent) {
    en(54);
    codigo(ob::SEMILLA) = EN_MOCHILA;
    tras("escucha");
    ASSERT_EQ(g.combate, pj::SAQUEADOR_1);
    tras("entierra la semilla");
    EXPECT_EQ(g.combate, pj::JEFE_SAQUEADOR);
    EXPECT_EQ(movil(pj::JEFE_SAQUEADOR).pvida, 6);
    EXPECT_EQ(movil(pj::JEFE_SAQUEADOR).defensa, 2);
    EXPECT_EQ(movil(pj::JEFE_SAQUEADOR).loc, 54);
    EXPECT_EQ(movil(pj::SAQUEADOR_1).loc, 0);
    EXPECT_GT(movil(pj::SAQUEADOR_2).pvida, 0);
    EXPECT_EQ(codigo(ob::SEMILLA), DESAPARECIDO);
    EXPECT_GE(g.puntos[ev::ARBOL_SAQUEADORES], 100);
}

TEST_F(CaminoNorte, DinaHandsBackTheFlaskOnlyWhereItLies) {
    // She picks it up here and the walk goes on.
    en(62);
    flag(fl::DINA) = fl::DINA_LIBRE;
    codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 62;
    std::string s = tras("norte");
    EXPECT_TRUE(contiene(en_una_linea(s),
                         "Dina recoge el frasco de Laths y te lo devuelve: \"Toma, será mejor que cojas esto.\""));
    EXPECT_EQ(codigo(ob::FRASCO_LATHS), EN_MOCHILA);
    EXPECT_EQ(localidad(), 63);

    // Left somewhere else, even she cannot help.
    SetUp();
    en(62);
    flag(fl::DINA) = fl::DINA_LIBRE;
    codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 60;
    s = tras("norte");
    EXPECT_FALSE(contiene(s, "Dina recoge"));
    EXPECT_TRUE(contiene(s, "Dejando atrás el frasco de Laths"));
    EXPECT_TRUE(contiene(s, "Y aquí finaliza la vida de Talvino..."));
}

TEST_F(CaminoNorte, InTheMazeOnlyWalkingInTheDarkIsDeadly) {
    en(64);
    codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 64;
    for (const char* orden : {"examina el frasco de laths", "escucha", "sal", "sube", "inventario"}) {
        SCOPED_TRACE(orden);
        const std::string s = tras(orden);
        EXPECT_FALSE(contiene(s, "Dejando atrás"));
        EXPECT_EQ(localidad(), 64);
    }
    // After the ogre's death the way north from the maze's end is shut,
    // with or without light.
    en(65);
    movil(pj::OGRO).pvida = 0;
    const std::string s = tras("norte");
    EXPECT_TRUE(contiene(en_una_linea(s),
                         "La entrada a la gran estancia está bloqueada. Es imposible continuar en dirección norte."));
    EXPECT_FALSE(contiene(s, "Dejando atrás"));
    EXPECT_EQ(localidad(), 65);
}

}  // namespace
}  // namespace tlv
