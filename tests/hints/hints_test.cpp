/*
 * Sets up a game state, asks elegir which puzzle would be hinted at, and compares the key of the
 * entry found in acertijos with the one expected. The fixture begins with nothing left to hint at,
 * so a test opens just the puzzles it needs by taking back their score events and changing
 * objects, flags or people. The state is global: g, the flags, the object codes and the map memory
 * in recorrido, which also holds the hints read and used. A test that needs a second clean start
 * therefore calls reiniciar_estado and then mundo_acabado again, in that order. Printed hints are
 * captured as text, and asking for them moves the counters that later checks read.
 */
#include "hints/hints.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "hints/hint_texts.hpp"
#include "hints/puzzles.hpp"
#include "support/partida.hpp"
#include "world/flags.hpp"
#include "world/map_memory.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv::pistas {
namespace {

// The key must match a whole table entry, including what follows a colon: "caverna:nada" and
// "caverna:bicho" are separate entries. ADD_FAILURE records the failure without stopping the test,
// and callers use the result directly as an index, so a key has to be in the table.
int indice(std::string_view clave) {
    const auto t = acertijos();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].clave == clave) return static_cast<int>(i);
    ADD_FAILURE() << "no puzzle " << clave;
    return -1;
}

// An empty choice becomes "(nada)", so a comparison that expected a puzzle fails with readable
// text and the empty optional is not dereferenced.
std::string clave_elegida() {
    const auto e = elegir();
    return e ? std::string(acertijos()[static_cast<std::size_t>(e->acertijo)].clave) : std::string("(nada)");
}

// A world where the story has been played to its end: every point won,
// every place visited and everything seen, every puzzle's objects and
// flags where solving it leaves them.  Nothing is left to hint at.
class Pistas : public prueba::Partida {
protected:
    // The base set-up comes first; the finished world is then written over the state it leaves.
    void SetUp() override {
        Partida::SetUp();
        mundo_acabado();
    }

    // Writes only the values listed here and clears nothing else, which is why callers that reuse
    // it within a test reset the state first.
    static void mundo_acabado() {
        // An event counts as won when its value differs from its starting one: a start of 5
        // becomes 105 here, and sin_hacer puts 5 back. The sum has to fit in a u8. Events are
        // numbered from 1, so slot 0 is left alone.
        for (int e = 1; e <= 72; ++e) g.puntos[static_cast<std::size_t>(e)] = static_cast<u8>(puntos_iniciales[e] + 100);
        Recorrido& r = recorrido();
        // Places are numbered from 1 up to and including NUM_LOCALIDADES, while objects and people
        // start at 0 and stop before their count.
        for (int l = 1; l <= NUM_LOCALIDADES; ++l) r.visitar(l);
        for (int o = 0; o < NUM_OBJETOS; ++o) r.ver_objeto(o);
        for (int p = 0; p < NUM_MOVILES; ++p) r.ver_persona(p);

        // One byte tells both state and position: either a named state such as VESTIDO, or
        // EN_LOCALIDAD plus a place number, so EN_LOCALIDAD + 34 is an object lying at place 34.
        struct Codigo {
            int objeto;
            u8 codigo;
        };
        // An object missing from this list keeps the code it had before. The cases below reopen a
        // puzzle by moving one or two of these objects back.
        const Codigo codigos[] = {
            {ob::SEMILLA, DESAPARECIDO},      {ob::HACHA, DESAPARECIDO},        {ob::PINONES, DESAPARECIDO},
            {ob::PERGAMINO, EN_MOCHILA},      {ob::ANILLO, VESTIDO},            {ob::JARRON, EN_LOCALIDAD + 34},
            {ob::FRASCO_FLARIX, EN_LOCALIDAD + 34}, {ob::CONCHA, EN_LOCALIDAD + 34}, {ob::ESTATUA, EN_LOCALIDAD + 34},
            {ob::LLAVES_JARRON, EN_MOCHILA},  {ob::TAPON, DESAPARECIDO},        {ob::VARA, EN_MOCHILA},
            {ob::ESPADA_MUERTE, ARMA_ACTIVA}, {ob::ESPADON, DESAPARECIDO},      {ob::COLLAR, DESAPARECIDO},
            {ob::FRASCO_LATHS, EN_MOCHILA},   {ob::BICHO_SECO, EN_LOCALIDAD + 60}, {ob::ROPA_GUARDIAN, VESTIDO},
            {ob::LLAVE_OXIDADA, EN_MOCHILA},  {ob::LIBRO, EN_MOCHILA},          {ob::YELMO, VESTIDO},
            {ob::CUERDA, EN_MOCHILA},         {ob::LLAVE_DORADA, EN_MOCHILA},   {ob::FLECHA, EN_LOCALIDAD + 12},
        };
        for (const Codigo& c : codigos) codigo(c.objeto) = c.codigo;

        // The last of several stages. The table test steps back to DINA_CAUTIVA for the dungeon,
        // and to DINA_LIBRE for both "sator" and "dina_a_casa", which are told apart by the place,
        // 23 or 20.
        flag(fl::DINA) = fl::DINA_EN_CASA;
        flag(fl::PAJARO) = 1;
        flag(fl::LADRONES) = fl::LADRONES_HUIDOS;
        flag(fl::MONEDAS_HUELLAS) = 2;
        flag(fl::ALCALDE) = fl::ALCALDE_ACEPTADO;
        flag(fl::CONCHA) = 1;
        flag(fl::TRAMPILLA_ALMACEN) = fl::ABIERTA;
        flag(fl::TRAGOS_LAGO) = 2;
        // Later cases step back through this flag: BARCA_AGUJEREADA asks for the plug,
        // BARCA_TAPONADA for the voyage, and this final value for neither.
        flag(fl::BARCA) = fl::BARCA_HUNDIDA;
        flag(fl::POZO) = fl::POZO_HALLADO;
        flag(fl::PUERTA_SALA) = fl::ABIERTA;
        flag(fl::SAQUEADORES) = fl::SAQUEADORES_ENTERRADOS;
        flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ABIERTA;
        flag(fl::COMIDA) = 1;
        flag(fl::PUERTA_DORMITORIO) = fl::ABIERTA;
        // Sleeping guards lead to the "dormitorio" hint and dead ones to "registrar_guardias";
        // only once they are searched is this flag at its end.
        flag(fl::GUARDIAS) = fl::GUARDIAS_REGISTRADOS;
        flag(fl::TRAMPILLA_DORMITORIO) = fl::ABIERTA;
        flag(fl::PALANCA) = fl::PALANCA_MOVIDA;
        conv(c2::USTORTANOS) = c2::PARTIDA_GANA_HEROE;
        conv(c2::RESPUESTA_INVITACION) = c2::INVITACION_BEBIDA;
        conv(c2::CICATRIZ) = c2::CICATRIZ_CONTADA;
        conv(c2::CERVEZA_BRANNOK) = 1;
        conv(c2::ARMERO) = c2::ARMERO_MALLAS_COGIDAS;
        movil(pj::SRINIK).loc = 0;  // gone since the cavern opened
        // Zero life marks these as already beaten. A case that needs one alive must give it life
        // again, as the ogre's does with 28.
        for (int p : {pj::OGRO, pj::GUARDIA_MESA_2, pj::SER_DEL_POZO}) movil(p).pvida = 0;
    }

    // Takes back only the puzzle's score events; objects, flags and people stay as they are. Zero
    // entries in eventos are unused slots and are skipped, so g.puntos[0] is not touched.
    static void sin_hacer(std::string_view clave) {
        for (std::uint8_t e : acertijos()[static_cast<std::size_t>(indice(clave))].eventos)
            if (e != 0) g.puntos[e] = puntos_iniciales[e];
    }
    // Marks all three hints of a puzzle as read without printing them or raising the count of
    // hints used. The resize makes room for every table index, keeping counts already there and
    // filling new ones with zero.
    static void leidas_todas(std::string_view clave) {
        auto& l = recorrido().pistas().leidas;
        l.resize(acertijos().size());
        l[static_cast<std::size_t>(indice(clave))] = 3;
    }
    // These are real requests: besides giving back the text, n calls advance the hints read and
    // the hints used.
    std::string pistas(int n) {
        return salida_de([n] {
            for (int i = 0; i < n; ++i) dar_pista();
        });
    }
};

TEST_F(Pistas, WhenEverythingIsDoneALineSaysSo) {
    EXPECT_FALSE(elegir());
    EXPECT_EQ(pistas(1), std::string(SIN_PISTAS) + "\n");
    // Being told that there is nothing to hint at is free: the count stays at 0, and with 0 the
    // summary is an empty string.
    EXPECT_EQ(recorrido().pistas().usadas, 0);
    EXPECT_EQ(pistas_usadas(), "");
}

// The table test: each puzzle in the situation where a stuck player would
// ask, with all the rest of the story done, is the hint given; together
// they reach every score event and every death a careful player avoids.
TEST_F(Pistas, EveryScoreEventAndEveryAvoidableDeathIsReachedBySomeHint) {
    // The situation is a function because it must run after the reset in each round; building the
    // table changes nothing in the world.
    struct Caso {
        const char* clave;
        int lugar;
        std::function<void()> situacion;
    };
    // For puzzles that open as soon as their score events are taken back and the hero stands in
    // the right place.
    const auto nada = [] {};
    // Six cases share exactly this situation and place 5, so only the events undone by sin_hacer
    // separate them.
    const auto srinik = [] { movil(pj::SRINIK).loc = 5; };
    // Returns a function holding its own copy of p, since the parameter is gone by the time the
    // fight is set up. It reads localidad() when run, so the hero's place must be set beforehand.
    const auto lucha = [](int p) {
        return [p] {
            g.combate = static_cast<u8>(p);
            movil(p).loc = localidad();
            // Only a dead opponent is revived, so the 28 given to the ogre just before is kept
            // instead of being replaced by 5.
            if (movil(p).pvida == 0) movil(p).pvida = 5;
        };
    };
    // The lambdas with [&] refer to srinik and lucha above, which outlive the array. The table
    // need not name every variant of a puzzle, because coverage is measured below by events and
    // deaths, not by keys.
    const Caso casos[] = {
        {"pergaminos", 5, [] { codigo(ob::PERGAMINO) = FUERA_DE_JUEGO; }},
        {"pergamino_rojo", 5, [] { codigo(ob::PERGAMINO) = EN_ESCENARIO; }},
        {"raton", 5, [] { flag(fl::RATON) = 1; }},
        {"srinik_dinero", 5, srinik},
        {"srinik_camino", 5, srinik},
        {"srinik_ayuda", 5, srinik},
        {"srinik_sator", 5, srinik},
        {"srinik_historias", 5, srinik},
        {"srinik_casa", 5, srinik},
        {"srinik_semilla", 5, [&] { srinik(); codigo(ob::SEMILLA) = EN_MOCHILA; }},
        {"comida_holtz", 8, [] { codigo(ob::PINONES) = FUERA_DE_JUEGO; }},
        {"escucha_bosque", 9, [] { codigo(ob::SEMILLA) = FUERA_DE_JUEGO; leidas_todas("arbol"); }},
        {"claro", 9, nada},
        {"troncos", 10, [] { codigo(ob::HACHA) = FUERA_DE_JUEGO; }},
        {"hacha_holtz:camino", 1, [] { codigo(ob::HACHA) = EN_MOCHILA; }},
        {"arbol_aviso:hacha", 9, [] { codigo(ob::SEMILLA) = FUERA_DE_JUEGO; codigo(ob::HACHA) = EN_MOCHILA; }},
        {"cuerda", 14, [] { codigo(ob::CUERDA) = FUERA_DE_JUEGO; }},
        {"huellas", 21, [] { flag(fl::MONEDAS_HUELLAS) = 0; }},
        {"mendigo", 25, nada},
        {"brannok_beber", 74, [] { conv(c2::RESPUESTA_INVITACION) = 0; }},
        {"ustortanos:reto", 74, [] { conv(c2::USTORTANOS) = 0; }},
        {"yelmo", 74, [] { codigo(ob::YELMO) = FUERA_DE_JUEGO; }},
        {"yelmo_pregunta", 74, nada},
        {"brannok_cicatriz", 74, [] { conv(c2::CICATRIZ) = 0; }},
        {"brannok_sorehksen:nombre", 74, nada},
        {"chismes", 74, nada},
        {"armero", 73, [] { conv(c2::ARMERO) = 0; }},
        {"brannok_cerveza", 74, [] { conv(c2::CERVEZA_BRANNOK) = 0; }},
        {"ventana", 75, nada},
        {"puertas", 24, nada},
        {"alcalde", 24, [] { flag(fl::ALCALDE) = 0; codigo(ob::SEMILLA) = EN_MOCHILA; }},
        {"pelea_encapuchados", 28, [&] { codigo(ob::SEMILLA) = EN_MOCHILA; lucha(pj::ENCAPUCHADO_1)(); }},
        {"rio:piedra", 30, [] { codigo(ob::PEDRUSCO) = EN_MOCHILA; }},
        {"llaves_jarron", 34, [] { codigo(ob::LLAVES_JARRON) = FUERA_DE_JUEGO; }},
        {"concha", 34, nada},
        {"vara", 34, nada},
        {"instrumento", 34, nada},
        {"frasco_flarix", 34, [] { codigo(ob::TAPON) = FUERA_DE_JUEGO; }},
        {"pozo", 36, [] { flag(fl::POZO) = fl::POZO_OCULTO; }},
        {"conjuro", 36, nada},
        {"altar", 38, nada},
        {"cuerpo_ser", 38, nada},
        {"sala:espadon", 38, [] { codigo(ob::ESPADON) = EN_MOCHILA; flag(fl::PUERTA_SALA) = fl::PUERTA_SELLADA; }},
        {"collar_ermitano", 41, [] { codigo(ob::COLLAR) = FUERA_DE_JUEGO; codigo(ob::PINONES) = EN_MOCHILA; }},
        {"ermitano_historia", 41, nada},
        {"almacen", 43, [] { flag(fl::TRAMPILLA_ALMACEN) = fl::NO_HALLADA; }},
        {"oscuridad", 44, [] { codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 43; }},
        {"lago_beber", 46, [] { flag(fl::TRAGOS_LAGO) = 0; }},
        {"llave_dorada", 46, [] { codigo(ob::LLAVE_DORADA) = FUERA_DE_JUEGO; }},
        {"tribu_collar", 14, [] { codigo(ob::FRASCO_LATHS) = FUERA_DE_JUEGO; codigo(ob::COLLAR) = VESTIDO; }},
        {"collar_al_jefe", 15, [] { codigo(ob::COLLAR) = EN_MOCHILA; movil(pj::JEFE_TRIBU).loc = 15; }},
        {"ladrones_yelmo", 18, [&] { codigo(ob::YELMO) = EN_MOCHILA; lucha(pj::LADRON_1)(); }},
        {"carro:semilla", 29, [] { flag(fl::SAQUEADORES) = 0; codigo(ob::SEMILLA) = EN_MOCHILA; }},
        {"pelea_saqueadores", 54, [&] { codigo(ob::SEMILLA) = EN_MOCHILA; lucha(pj::SAQUEADOR_1)(); }},
        {"entierro", 54, [] { flag(fl::SAQUEADORES) = fl::SAQUEADORES_MUERTOS; }},
        {"caverna:bicho", 59, [] { flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ROCA_VISTA; codigo(ob::BICHO_SECO) = EN_MOCHILA; }},
        {"laberinto_luz", 62, [] { codigo(ob::FRASCO_LATHS) = EN_LOCALIDAD + 61; }},
        {"ropa_guardian", 62, nada},
        {"gran_estancia", 63, nada},
        {"comedor:comedor", 67, [] { movil(pj::GUARDIA_MESA_2).pvida = 5; }},
        {"llave_oxidada", 68, [] { codigo(ob::LLAVE_OXIDADA) = FUERA_DE_JUEGO; }},
        {"dormitorio", 69, [] { flag(fl::GUARDIAS) = fl::GUARDIAS_DORMIDOS; }},
        {"registrar_guardias", 69,
         [] { flag(fl::GUARDIAS) = fl::GUARDIAS_MUERTOS; flag(fl::TRAMPILLA_DORMITORIO) = fl::NO_HALLADA; }},
        {"palanca", 69, [] { flag(fl::PALANCA) = 0; }},
        {"caja:llaves", 70, [] { codigo(ob::LIBRO) = FUERA_DE_JUEGO; }},
        {"calabozo:llave", 71, [] { flag(fl::DINA) = fl::DINA_CAUTIVA; }},
        {"ogro:pelea", 67, [&] { movil(pj::OGRO).pvida = 28; lucha(pj::OGRO)(); }},
        {"sator", 23, [] { flag(fl::DINA) = fl::DINA_LIBRE; }},
        {"barca:tapon", 51, [] { flag(fl::BARCA) = fl::BARCA_AGUJEREADA; codigo(ob::TAPON) = EN_MOCHILA; }},
        {"viaje_barca", 51, [] { flag(fl::BARCA) = fl::BARCA_TAPONADA; }},
        {"dina_a_casa", 20, [] { flag(fl::DINA) = fl::DINA_LIBRE; }},
        {"pajaro:aqui", 4, [] { flag(fl::PAJARO) = 0; }},
    };
    // Gathered over all the cases and checked after the loop, since no single puzzle covers
    // everything.
    std::set<int> eventos;
    std::set<Muerte> muertes;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        // Without this reset a case would inherit the changes of the one before, and two puzzles
        // would be open at once.
        reiniciar_estado();
        mundo_acabado();
        // The previous place is set too, so it does not depend on an earlier set-up. This comes
        // before the situation, which may place an opponent beside the hero.
        localidad() = localidad_anterior() = static_cast<u8>(c.lugar);
        sin_hacer(c.clave);
        c.situacion();
        EXPECT_EQ(clave_elegida(), c.clave);
        // Coverage is read from the expected entry, not the chosen one, so a wrong choice fails
        // once above and does not also show up as missing events.
        const Acertijo& a = acertijos()[static_cast<std::size_t>(indice(c.clave))];
        for (std::uint8_t e : a.eventos)
            if (e != 0) eventos.insert(e);
        muertes.insert(a.muerte);
    }
    for (int e = 1; e <= 72; ++e) EXPECT_TRUE(eventos.count(e)) << "score event " << e << " is reached by no hint";
    for (Muerte m : {Muerte::arbol, Muerte::carro, Muerte::laberinto, Muerte::oscuridad, Muerte::rio, Muerte::sator,
                     Muerte::dormitorio})
        EXPECT_TRUE(muertes.count(m)) << "a death is warned of by no hint";
}

// Three hints of rising plainness, then the puzzle has said all it has:
// asking again goes on to a puzzle not yet told, or, with none, says the
// last hint again.  Every hint given counts.
TEST_F(Pistas, AskingAgainGoesOnWithinThePuzzleAndThenToTheNext) {
    localidad() = localidad_anterior() = 5;
    sin_hacer("pergaminos");
    codigo(ob::PERGAMINO) = FUERA_DE_JUEGO;
    const auto& t = textos_de_pistas[static_cast<std::size_t>(indice("pergaminos"))].pistas;
    std::string esperado;
    // Hints are numbered from 1 for the player but stored from 0, so "[Pista 1 de 3]" goes with
    // t[0].
    for (int n = 1; n <= 3; ++n) esperado += "[Pista " + std::to_string(n) + " de 3] " + std::string(t[n - 1]) + "\n";
    // Undoes the line wrapping of the output so that it can be compared with the stored text. A
    // line break becomes a blank unless it ends the string or the next seven characters are
    // "[Pista ": "una\ndos\n[Pista 2" becomes "una dos\n[Pista 2".
    const auto sin_cortes = [](std::string s) {
        for (std::size_t p = 0; (p = s.find('\n', p)) != std::string::npos && p + 1 < s.size(); ++p)
            if (s.compare(p + 1, 7, "[Pista ") != 0) s[p] = ' ';
        return s;
    };
    EXPECT_EQ(sin_cortes(pistas(3)), esperado);
    // With no other puzzle open, the fourth request repeats the third hint, and it still counts.
    EXPECT_EQ(sin_cortes(pistas(1)), "[Pista 3 de 3] " + std::string(t[2]) + "\n");

    // Another puzzle of the place, not yet told, comes before the told one.
    sin_hacer("srinik_dinero");
    movil(pj::SRINIK).loc = 5;
    EXPECT_EQ(clave_elegida(), "srinik_dinero");
    EXPECT_EQ(elegir()->nivel, 1);
    // Three hints and one repeat make 4; the calls to elegir in between only look and add nothing.
    EXPECT_EQ(recorrido().pistas().usadas, 4);
    EXPECT_EQ(pistas_usadas(), "Has usado 4 pistas.");
}

// A puzzle solved between two hints gives way to the next one, whose
// first hint comes.
TEST_F(Pistas, APuzzleSolvedMeanwhileGivesWayToTheNext) {
    localidad() = localidad_anterior() = 5;
    movil(pj::SRINIK).loc = 5;
    sin_hacer("srinik_dinero");
    sin_hacer("srinik_camino");
    // Both requests go to the first open puzzle, so the next hint due from it is its third.
    pistas(2);
    EXPECT_EQ(elegir()->nivel, 3);
    // Winning the score is enough to close the puzzle; Srinik stays at place 5, so the second one
    // remains open.
    puntuar(ev::DINERO_SRINIK);
    const auto e = elegir();
    ASSERT_TRUE(e);
    EXPECT_EQ(acertijos()[static_cast<std::size_t>(e->acertijo)].clave, "srinik_camino");
    EXPECT_EQ(e->nivel, 1);
    // The count of hints used belongs to the whole game and survives the change of puzzle, while
    // the level starts again at 1.
    EXPECT_EQ(pistas_usadas(), "Has usado 2 pistas.");
    recorrido().pistas().usadas = 1;
    EXPECT_EQ(pistas_usadas(), "Has usado 1 pista.");
}

// A danger here and now is told again however often it has been; one a
// step away is told first, and once its three hints are read the other
// puzzles come.
TEST_F(Pistas, ADangerHereIsToldAgainAndOneAStepAwayGivesWay) {
    localidad() = localidad_anterior() = 69;
    flag(fl::GUARDIAS) = fl::GUARDIAS_DORMIDOS;
    sin_hacer("dormitorio");
    flag(fl::PALANCA) = 0;
    sin_hacer("palanca");
    // Five is more than the three hints the danger has, so a puzzle that gave way once read would
    // have let "palanca" in by now.
    pistas(5);
    EXPECT_EQ(clave_elegida(), "dormitorio");

    // The hints read in the first half must not influence the second, so the world is built
    // afresh.
    reiniciar_estado();
    mundo_acabado();
    localidad() = localidad_anterior() = 9;
    codigo(ob::SEMILLA) = FUERA_DE_JUEGO;
    codigo(ob::HACHA) = EN_MOCHILA;
    sin_hacer("claro");
    EXPECT_EQ(clave_elegida(), "arbol_aviso:hacha");
    pistas(3);
    EXPECT_EQ(clave_elegida(), "claro");
}

// Of the ways of telling one puzzle, the one that names only what the
// player has met: the cavern's door names the beetle once it has been
// seen, and nothing of what lies underground before.
TEST_F(Pistas, APuzzleIsToldWithWhatThePlayerHasMet) {
    localidad() = localidad_anterior() = 59;
    flag(fl::ENTRADA_CAVERNA) = fl::CAVERNA_ROCA_VISTA;
    codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 48;
    // A game loaded without its map: only the place the hero stands in,
    // and what the points already won show.
    recorrido().solo_la_actual();
    // Points already won count as evidence of where the hero has been. Left at their finished
    // values, they would reveal the underground places even with the map forgotten.
    for (int e = 1; e <= 72; ++e) g.puntos[static_cast<std::size_t>(e)] = puntos_iniciales[e];
    EXPECT_EQ(clave_elegida(), "caverna:nada");
    puntuar(ev::LLAVE_DORADA);  // the lake, in the grottoes
    EXPECT_EQ(clave_elegida(), "caverna:grutas");
    // Seen by the hero, the beetle is named.
    recorrido().ver_objeto(ob::BICHO_SECO);
    // Knowledge only grows through these three checks, and each time the more telling variant
    // replaces the vaguer one.
    EXPECT_EQ(clave_elegida(), "caverna:bicho");
}

// PUNTOS tells the hints used, and no point is taken away for them.
TEST_F(Pistas, PuntosTellsTheHintsUsedWithoutTakingPointsAway) {
    // The finished world from the fixture is replaced by a real new game, because the text checked
    // below expects 0 points.
    reiniciar_estado();
    nueva_partida();
    const std::string antes = tras("puntos");
    EXPECT_EQ(antes.find("Has usado"), std::string::npos);
    tras("pistas");
    EXPECT_NE(tras("puntos").find("Has conseguido 0 de 136 posibles puntos de aventura (Novato)\nHas usado 1 pista."),
              std::string::npos);
    tras("pista");
    tras("hint");
    // The singular and the English word are counted like "pistas", so 1 + 2 gives 3.
    EXPECT_NE(tras("puntos").find("Has usado 3 pistas."), std::string::npos);
}

}  // namespace
}  // namespace tlv::pistas
