// The characters where they stand, wandering on their schedule, and
// examining or searching them.
#include "characters/moviles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/memory_frontend.hpp"
#include "support/partida.hpp"
#include "world/moviles_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

// Short access to the table, the accumulated output and the clock. dice() searches everything
// written since the last clearing, so tests that repeat a scene clear the output when old text
// could mislead them.
class Moviles : public prueba::Partida {
protected:
    Movil& m(int i) { return g.moviles[static_cast<std::size_t>(i)]; }
    bool dice(const std::string& t) const { return fe.salida().find(t) != std::string::npos; }
    std::int32_t ahora() { return fe.clock().segundos(); }
};

// Only 1, 2, 20 and 25 have a period, and these are the wanderers of the tests below. Rows whose
// location is 0 are characters not placed anywhere yet.
TEST_F(Moviles, TableAsANewGameFindsIt) {
    struct Fila {
        int i, periodo, loc, nivel, ha, def, pv, pvmax;
        float golpe, tactica;
    };
    const Fila tabla[] = {
        {0, 0, 0, 41, 5, 1, 23, 29, 0.6f, 0.5f},     {1, 75, 3, 3, 12, 4, 75, 76, 1.0f, 1.0f},
        {2, 40, 9, 1, 1, 1, 3, 4, 0.1f, 0.6f},       {3, 0, 74, 8, 6, 22, 27, 27, 1.0f, 0.5f},
        {4, 0, 74, 9, 24, 5, 67, 67, 1.0f, 0.62f},   {5, 0, 73, 6, 17, 2, 31, 31, 1.1f, 1.0f},
        {6, 0, 0, 2, 7, 2, 21, 21, 0.7f, 0.7f},      {7, 0, 0, 1, 4, 1, 6, 6, 1.3f, 0.4f},
        {8, 0, 0, 3, 9, 1, 14, 14, 0.6f, 0.7f},      {9, 0, 0, 1, 7, 1, 12, 12, 0.6f, 0.7f},
        {10, 0, 0, 1, 6, 2, 11, 11, 0.5f, 0.65f},    {11, 0, 0, 3, 9, 4, 23, 23, 1.2f, 0.5f},
        {12, 0, 0, 2, 8, 3, 19, 20, 0.6f, 0.75f},    {13, 0, 25, 1, 2, 0, 8, 8, 0.2f, 0.2f},
        {14, 0, 0, 2, 9, 5, 13, 13, 0.4f, 0.9f},     {15, 0, 38, 1, 5, 1, 7, 7, 1.2f, 0.67f},
        {16, 0, 41, 1, 4, 0, 10, 10, 0.3f, 0.1f},    {17, 0, 0, 1, 6, 2, 14, 14, 1.0f, 0.5f},
        {18, 0, 0, 1, 7, 2, 15, 15, 0.5f, 0.4f},     {19, 0, 0, 2, 8, 3, 18, 18, 1.4f, 0.85f},
        {20, 10, 67, 2, 9, 2, 17, 17, 1.1f, 0.6f},   {21, 0, 68, 1, 6, 1, 13, 13, 1.0f, 0.3f},
        {22, 0, 68, 1, 7, 1, 12, 12, 1.0f, 0.4f},    {23, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
        {24, 0, 0, 5, 11, 6, 28, 28, 1.4f, 0.65f},   {25, 60, 24, 4, 10, 4, 21, 21, 1.05f, 0.7f},
    };
    for (const Fila& f : tabla) {
        SCOPED_TRACE(f.i);
        const Movil& x = m(f.i);
        EXPECT_EQ(x.periodo, f.periodo);
        EXPECT_EQ(x.loc, f.loc);
        EXPECT_EQ(x.nivel, f.nivel);
        EXPECT_EQ(x.hab_armas, f.ha);
        EXPECT_EQ(x.defensa, f.def);
        EXPECT_EQ(x.pvida, f.pv);
        EXPECT_EQ(x.pvida_max, f.pvmax);
        // Compared exactly, without a tolerance: the values are read back as stored, with no
        // arithmetic in between, so any difference means an edited table.
        EXPECT_EQ(x.mult_golpe, f.golpe);
        EXPECT_EQ(x.tactica, f.tactica);
        // Even row 23, whose numbers are all zero, must have both texts, because the listing and
        // the examination print them.
        EXPECT_FALSE(x.presencia.empty());
        EXPECT_FALSE(x.descr.empty());
    }
}

TEST_F(Moviles, ScheduleIsThePeriodGiveOrTakeFive) {
    // Moving the clock far from zero makes the present time count: a schedule that forgot to add
    // it would fall well outside the range below.
    fe.clock().avanzar(1000000);
    const auto t = ahora();
    bool visto[10] = {};
    for (int k = 0; k < 500; ++k) {
        actualizar_pmov(25);
        const int d = m(25).pmov - t;
        // With a period of 60 the delay runs from 60 - 4 = 56 to 60 + 5 = 65, ten values. These
        // are assertions that stop the test because d - 56 indexes the array of ten next.
        ASSERT_GE(d, 56);
        ASSERT_LE(d, 65);
        visto[d - 56] = true;
    }
    // Five hundred draws over ten values leave none out unless the range is narrower than it
    // should be.
    for (bool v : visto) EXPECT_TRUE(v);
    m(3).pmov = 100;
    actualizar_pmov(3);  // no period: the slot is the scripts' own
    EXPECT_EQ(m(3).pmov, 100);
}

TEST_F(Moviles, OnlyLivingWanderersAreScheduled) {
    // For a dead wanderer pmov no longer holds a time but the location of the body, so scheduling
    // it again would move the corpse. Number 4 is alive but has no period, and its slot must also
    // stay as it is.
    m(2).pvida = 0;
    m(2).pmov = 9;  // where its body lies
    m(4).pmov = 1234;
    inicializa_moviles();
    EXPECT_EQ(m(2).pmov, 9);
    EXPECT_EQ(m(4).pmov, 1234);
    // The fawn, 2, is left out because it is dead here. For the guard, with a period of 10, the
    // limits are 6 and 15 seconds from now.
    for (int i : {1, 20, 25}) {
        EXPECT_GE(m(i).pmov, ahora() + m(i).periodo - 4);
        EXPECT_LE(m(i).pmov, ahora() + m(i).periodo + 5);
    }
}

TEST_F(Moviles, ForbiddenPlacesAreNeverEntered) {
    struct Caso {
        int i, desde, prohibido;
    };
    // 23 leads south to 22; 28 north to 29; 13 north to 14; 59 and 65 lead
    // into the cave hall (60); 67 west to the dining hall (68); 63 north to
    // the dead end (66).
    for (Caso c : {Caso{25, 23, 22}, Caso{25, 28, 29}, Caso{1, 13, 14}, Caso{2, 65, 60}, Caso{20, 67, 68},
                   Caso{2, 63, 66}}) {
        // Without this mark the test would pass for a character who never left at all; it shows
        // that the other exits are really taken.
        bool salio = false;
        for (int k = 0; k < 400; ++k) {
            // Put back at the start each time, so all 400 attempts roll for the same exits and the
            // refused one is bound to come up.
            m(c.i).loc = static_cast<u8>(c.desde);
            mover_movil(c.i);
            ASSERT_NE(m(c.i).loc, c.prohibido) << c.i;
            salio = salio || m(c.i).loc != c.desde;
        }
        EXPECT_TRUE(salio);
    }
}

TEST_F(Moviles, ARefusedExitDoesNotCostTheTurn) {
    localidad() = 1;
    m(25).loc = 28;  // north (29) is refused, south (25) allowed, no east or west
    // A time equal to the present already counts as due.
    m(25).pmov = ahora();
    // One call must be enough. If a refused roll used up the turn, he would still be at 28
    // whenever the north came up first.
    movimientos();
    EXPECT_EQ(m(25).loc, 25);
    // The move also sets the next one: 60 - 4 = 56 seconds is the earliest.
    EXPECT_GE(m(25).pmov, ahora() + 56);
}

// When several wanderers are due together each gets one attempt per pass,
// in index order, and the ones refused try again on the next pass: a
// refused wanderer does not roll again before the others have had their
// go.  The reference is that order of passes played by hand with
// mover_movil; the two must leave everybody in the same place with the
// generator at the same point.
TEST_F(Moviles, WanderersDueTogetherTakeTurnsAtTheDice) {
    struct Escena {
        int heroe;
        int holtz, cervatillo, guardia, soldado;  // where they stand; 0 = not due
    };
    const Escena escenas[] = {
        // Höltz from 13 and the soldier from 28 have one allowed exit in
        // four (14 and 29 refused, no east or west); the fawn has four.
        {50, 13, 9, 0, 28},
        // The guard captain walks south into the hero and challenges him:
        // the wanderers after him still have their attempt in that pass,
        // and then nobody moves any more.
        {65, 13, 0, 67, 28},
    };
    // Counts the runs where the guard did reach the hero, so that the second scene cannot pass
    // without testing what it is there for.
    int desafios = 0;
    for (const Escena& e : escenas)
        for (std::uint32_t semilla = 1; semilla <= 80; ++semilla) {
            // The pairs are in index order, which is the order of attempts within a pass. The
            // passes below walk this array, so reordering it would change the reference.
            const std::pair<int, int> sitios[] = {{1, e.holtz}, {2, e.cervatillo}, {20, e.guardia}, {25, e.soldado}};
            auto preparar = [&] {
                nueva_partida();
                localidad() = static_cast<u8>(e.heroe);
                for (auto [i, loc] : sitios) {
                    // A thousand seconds ahead means not due: the clock stands still here, so that
                    // character takes no part.
                    m(i).pmov = loc != 0 ? ahora() : ahora() + 1000;
                    if (loc != 0) m(i).loc = static_cast<u8>(loc);
                }
                // The seed is set last, after the new game, so that any draws made while preparing
                // cannot shift the sequence the two runs share.
                fijar_semilla(semilla);
            };
            auto foto = [&] {
                std::vector<std::int64_t> v;
                for (auto [i, loc] : sitios) {
                    v.push_back(m(i).loc);
                    v.push_back(m(i).pmov);
                }
                v.push_back(g.combate);
                // The next draw shows whether both runs used the same number of draws. It uses one
                // itself, which does no harm because preparar() sets the seed again.
                v.push_back(rand15());
                return v;
            };
            preparar();
            // The fight is looked at between passes, not inside one: if the guard attacks, the
            // soldier after him still has his attempt, and then the loop ends. The limit of 64
            // only guards against a loop without end.
            for (int pasada = 0; pasada < 64 && g.combate == 0; ++pasada) {
                bool alguno = false;
                // A successful move puts pmov in the future and takes the character out of the
                // following passes; a refused one leaves him due.
                for (auto [i, loc] : sitios)
                    if (m(i).pmov <= ahora()) {
                        mover_movil(i);
                        alguno = true;
                    }
                if (!alguno) break;
            }
            const auto esperado = foto();
            // Taken from the run by hand, before preparar() wipes the fight.
            desafios += g.combate == 20;
            preparar();
            movimientos();
            EXPECT_EQ(foto(), esperado) << "semilla " << semilla << ", héroe en " << e.heroe;
        }
    EXPECT_GT(desafios, 0);
}

TEST_F(Moviles, ExitBackIntoTheSamePlaceIsAQuietMove) {
    // In the maze, 64 leads north, east and west back into itself.
    localidad() = 64;
    bool quieto = false;
    for (int k = 0; k < 100 && !quieto; ++k) {
        m(2).loc = 64;
        // Here -1 marks the slot. The place alone cannot tell a refused move from one that leads
        // back to 64, but a completed move sets a new, positive time.
        m(2).pmov = -1;
        fe.limpiar_salida();
        mover_movil(2);
        if (m(2).loc == 64 && m(2).pmov > 0) {
            quieto = true;
            // The hero is in the same place, so a departure or an arrival would have been printed.
            EXPECT_EQ(fe.salida(), "");
        }
    }
    EXPECT_TRUE(quieto);
}

TEST_F(Moviles, NobodyMovesDuringAFightOrOnceDead) {
    // All four are due, so only the fight can keep them still.
    for (int i : {1, 2, 20, 25}) m(i).pmov = ahora();
    g.combate = 13;
    movimientos();
    EXPECT_EQ(m(1).loc, 3);
    EXPECT_EQ(m(2).loc, 9);
    EXPECT_EQ(m(25).loc, 24);
    g.combate = 0;
    m(25).pvida = 0;
    // Location 0 with no life points is how the dead are kept, and a due time in the slot must not
    // bring the soldier back onto the map.
    m(25).loc = 0;
    movimientos();
    EXPECT_EQ(m(25).loc, 0);
    EXPECT_NE(m(1).loc, 3);  // Höltz only has exits that lead away
}

TEST_F(Moviles, MoveLinesInPlainMode) {
    localidad() = 3;
    m(1).pmov = ahora();
    movimientos();
    const std::string s = fe.salida();
    // From 3 he can go north to 4 or south to 2, and the draw decides which.
    EXPECT_TRUE(s == "Höltz se va en dirección norte.\n" || s == "Höltz se va en dirección sur.\n") << s;
    fe.limpiar_salida();
    const int donde = m(1).loc;
    localidad() = 3;
    m(1).pmov = ahora();
    // From 4 Höltz can only go back to 3; from 2 he may go north to 3 or
    // east to 6.
    for (int k = 0; k < 50 && m(1).loc != 3; ++k) {
        m(1).loc = static_cast<u8>(donde);
        m(1).pmov = ahora();
        movimientos();
    }
    ASSERT_EQ(m(1).loc, 3);
    EXPECT_TRUE(dice("Höltz acaba de llegar.\n")) << fe.salida();
}

TEST_F(Moviles, TheGuardCaptainChallengesWhoeverHeFinds) {
    localidad() = 65;  // south of the great hall where he walks
    for (int k = 0; k < 200 && g.combate == 0; ++k) {
        // He is set back in his hall and made due on each pass until he chooses the south exit,
        // where the hero waits.
        m(20).loc = 67;
        m(20).pmov = ahora();
        movimientos();
    }
    ASSERT_EQ(g.combate, 20);
    EXPECT_TRUE(dice("Un guardia goblin acaba de llegar.\nEl guardia goblin grita: \"Me cag'hontó, ¿kazes 'quí "
                     "tú?\"\nEl guardia goblin saca un látigo de su cinturón y se abalanza sobre ti...\n"))
        << fe.salida();
    EXPECT_EQ(m(20).loc, 65);
    // pasalto is a time on the same clock as pmov, set four seconds after the challenge.
    EXPECT_EQ(g.pasalto, ahora() + 4);
}

TEST_F(Moviles, TheGuardArrivingDuringAnotherFightOnlyArrives) {
    localidad() = 65;
    bool llego = false;
    for (int k = 0; k < 200 && !llego; ++k) {
        m(20).loc = 67;
        m(20).pmov = ahora();
        // mover_movil itself does not look at the scheduler's pause.
        g.combate = 25;
        mover_movil(20);
        llego = m(20).loc == 65;
    }
    ASSERT_TRUE(llego);
    EXPECT_TRUE(dice("Un guardia goblin acaba de llegar.\n"));
    EXPECT_FALSE(dice("grita"));
    EXPECT_EQ(g.combate, 25);
}

TEST_F(Moviles, PresenceListing) {
    localidad() = 74;
    mostrar_moviles();
    EXPECT_EQ(fe.salida(),
              "Aquí está el posadero, esperando que pidas algo para servírtelo.\n"
              "Brannok está aquí tomándose una cerveza.\n");

    fe.limpiar_salida();
    // With this flag the listing itself brings Dina along: her entry takes the hero's location
    // during mostrar_moviles(), as the check on m(23) shows.
    g.ctrl[1] = 1;  // Dina follows the hero
    localidad() = 62;
    mostrar_moviles();
    EXPECT_TRUE(dice("Aquí hay once personas que siguen tus pasos"));
    EXPECT_TRUE(dice("Dina está aquí."));
    EXPECT_EQ(m(23).loc, 62);

    fe.limpiar_salida();
    localidad() = 20;
    mostrar_moviles();
    EXPECT_EQ(fe.salida(), "Dina está aquí.\n");

    // Home again, Dina parted from: the bird watches from the chimney until
    // it has had its say.
    nueva_partida();
    // Value 3 is the parting, and the bird appears with it at location 4. ctrl[2] then silences
    // the bird without changing ctrl[1].
    g.ctrl[1] = 3;
    localidad() = 4;
    mostrar_moviles();
    EXPECT_EQ(fe.salida(), "Un pajarraco te observa muy atentamente desde lo alto de la chimenea de la casa.\n");
    fe.limpiar_salida();
    g.ctrl[2] = 1;
    mostrar_moviles();
    EXPECT_EQ(fe.salida(), "");

    // A stones game going on at the inn.
    nueva_partida();
    g.ctrl2[8] = 4;
    localidad() = 74;
    mostrar_moviles();
    EXPECT_TRUE(dice("partida a los ustortanos."));
    // The line about the shared table comes after Brannok's own, so the order is checked as well
    // as the presence.
    EXPECT_LT(fe.salida().find("Brannok está aquí"), fe.salida().find("Estás compartiendo mesa"));
}

TEST_F(Moviles, BodiesWhereTheyFell) {
    struct Caso {
        int loc;
        // A plain function pointer suffices because the lambdas capture nothing; that is also why
        // they write to g directly instead of using the fixture's m().
        void (*preparar)();
        const char* texto;
    };
    // Three kinds of body: those told by a flag alone, those of characters who stayed in one
    // place, where no life and location 0 suffice, and those of wanderers, which also need pmov to
    // say where they fell. At 54 the same flag gives bodies, graves or a tree according to its
    // value.
    const Caso casos[] = {
        {18, [] { g.ctrl[3] = 6; }, "A tus pies, se encuentran los cuerpos sin vida de dos ladrones."},
        {25, [] { g.moviles[13].pvida = 0; g.moviles[13].loc = 0; }, "Aquí está tirado el cadáver de un mendigo."},
        {38, [] { g.moviles[15].pvida = 0; g.moviles[15].loc = 0; }, "con la boca en una horrible mueca de terror"},
        {41, [] { g.moviles[16].pvida = 0; g.moviles[16].loc = 0; }, "Aquí hay un muerto."},
        {54, [] { g.ctrl[12] = 7; }, "Aquí hay tres cuerpos."},
        {54, [] { g.ctrl[12] = 8; }, "Un poco apartadas del camino puedes ver tres humildes tumbas."},
        {54, [] { g.ctrl[12] = 2; }, "lo que queda de un árbol guerrero"},
        {68, [] { g.moviles[22].pvida = 0; g.moviles[22].loc = 0; g.moviles[21].loc = 0; }, "Dos hombres yacen muertos"},
        {67, [] { g.moviles[20].pvida = 0; g.moviles[20].loc = 0; g.moviles[20].pmov = 67; },
         "Aquí está tirado el cuerpo del guardián goblin."},
        {67, [] { g.moviles[20].pvida = 0; g.moviles[20].loc = 0; g.moviles[20].pmov = 67; g.inventario[29] = 2; },
         "Aquí está tirado el cuerpo en paños menores del guardián goblin."},
        {12, [] { g.moviles[2].pvida = 0; g.moviles[2].loc = 0; g.moviles[2].pmov = 12; },
         "El cuerpo sin vida de un lindo cervatillo está tirado por aquí."},
    };
    for (const Caso& c : casos) {
        // A new game for each case, because the deaths and flags of one would show in the next.
        nueva_partida();
        localidad() = static_cast<u8>(c.loc);
        c.preparar();
        mostrar_moviles();
        EXPECT_TRUE(dice(c.texto)) << c.texto << "\n" << fe.salida();
    }
    // The fawn's body is only where it fell.
    nueva_partida();
    m(2).pvida = 0;
    m(2).loc = 0;
    m(2).pmov = 12;
    localidad() = 13;
    mostrar_moviles();
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Moviles, FindingTheGuardCaptainStartsAFight) {
    localidad() = 67;
    // The listing is not a mere printout: finding the captain in his hall prints his challenge and
    // opens the fight, with no call to movimientos().
    mostrar_moviles();
    EXPECT_TRUE(dice("Un guardia goblin está aquí... buscando alguna rata para la cena.\n"
                     "El guardia goblin grita: \"Me cag'hontó, ¿kazes 'quí tú?\"\n"))
        << fe.salida();
    EXPECT_EQ(g.combate, 20);
}

TEST_F(Moviles, ExaminingBodies) {
    m(2).pvida = 0;
    m(2).loc = 0;
    m(2).pmov = 9;
    localidad() = 9;
    // A body answers 1 whoever it was, as the beggar and the guard show below; 0 means that the
    // words matched nothing here and nothing was printed.
    EXPECT_EQ(ex_movil("cuerpo"), 1);
    EXPECT_TRUE(dice("cervatillo"));
    fe.limpiar_salida();
    localidad() = 10;
    EXPECT_EQ(ex_movil("cadaver"), 0);
    EXPECT_EQ(fe.salida(), "");
    EXPECT_EQ(ex_movil("nada de eso"), 0);

    localidad() = 25;
    // Location 0 is enough for the beggar's body to be found: his life points stay at 8 in this
    // test.
    m(13).loc = 0;
    EXPECT_EQ(ex_movil("cadaver del mendigo"), 1);
    EXPECT_TRUE(dice("Únicamente lleva sus harapos."));

    fe.limpiar_salida();
    localidad() = 67;
    m(20).loc = 0;
    m(20).pvida = 0;
    m(20).pmov = 67;
    EXPECT_EQ(ex_movil("goblin"), 1);
    EXPECT_TRUE(dice("ahora ya es historia"));
    fe.limpiar_salida();
    // The same entry that changes the captain's line in the listing changes the text of the
    // examination.
    g.inventario[29] = 2;
    EXPECT_EQ(ex_movil("fiambre"), 1);
    EXPECT_TRUE(dice("le han quitado hasta la ropa"));
}

TEST_F(Moviles, NextMoveCountdown) {
    inicializa_moviles();
    const int s = segundos_hasta_proximo_movimiento();
    // The nearest move decides. The guard falls due between 6 and 15 seconds from now, while the
    // next shortest period, the fawn's 40, cannot come before 36.
    EXPECT_GE(s, 6);   // the goblin guard: 10 - 4
    EXPECT_LE(s, 15);
    g.combate = 3;
    // In a fight nobody is due to move, so the answer is a large number rather than a time soon to
    // come.
    EXPECT_GT(segundos_hasta_proximo_movimiento(), 1000);
}

TEST_F(Moviles, ExaminingSomeoneHere) {
    localidad() = 9;
    // For someone present the result is the index plus one: the fawn is 2, so 3. The index itself
    // is kept in g.pnj.
    EXPECT_EQ(ex_movil("ciervo"), 3);
    EXPECT_EQ(fe.salida().rfind(std::string(m(2).descr.substr(0, 30)), 0), 0u) << fe.salida();
    EXPECT_EQ(g.pnj, 2);
    fe.limpiar_salida();
    EXPECT_EQ(ex_movil("posadero"), 0);  // he is at the inn
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Moviles, SearchingCharacters) {
    struct Caso {
        int loc, quien;
        const char* palabras;
        const char* texto;
    };
    const Caso casos[] = {
        {74, 3, "posadero", "El posadero grita: \"¡Quietorrr!\""},
        {74, 4, "brannok", "Brannok se aparta de ti y exclama: \"¡Ey, tío! ¡A mí no me toques, vale!\""},
        {5, 0, "bruja", "No metas la mano donde no te mandan..."},
        {25, 13, "mendigo", "No metas la mano donde no te mandan..."},
        {20, 23, "dina", "Dina "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabras);
        nueva_partida();
        localidad() = static_cast<u8>(c.loc);
        // Placed by hand because some of them, like the witch and Dina, are nowhere in a new game.
        m(c.quien).loc = static_cast<u8>(c.loc);
        EXPECT_NE(registra_movil(c.palabras), 0);
        // rfind with position 0 asks whether the output starts with the text. This leaves the rest
        // free, as with Dina, where only her name is fixed.
        EXPECT_EQ(fe.salida().rfind(c.texto, 0), 0u) << fe.salida();
    }
    nueva_partida();
    localidad() = 1;
    EXPECT_EQ(registra_movil("posadero"), 0);  // not here: not answered
}

TEST_F(Moviles, SearchingHoltzSendsHimAway) {
    localidad() = 3;
    EXPECT_NE(registra_movil("holtz"), 0);
    EXPECT_NE(m(1).loc, 3);
    const std::string s = fe.salida();
    EXPECT_EQ(s.rfind("El leñador te mira de una manera un poco extraña", 0), 0u) << s;
    // The printed direction must match the real move: 4 lies north of 3, and the other way out is
    // south.
    const std::string destino = m(1).loc == 4 ? "norte" : "sur";
    EXPECT_NE(s.find("Höltz se va en dirección " + destino + "."), std::string::npos) << s;
    EXPECT_GT(m(1).pmov, 0);  // rescheduled by the move
}

TEST_F(Moviles, TwoThievesTheFirstWordPresentWins) {
    localidad() = 18;
    m(9).loc = m(10).loc = 18;
    // Both thieves answer to the word and the lower index wins: 9 + 1 = 10. With the first one
    // gone the second gives 10 + 1 = 11.
    EXPECT_EQ(ex_movil("ladron"), 10);
    m(9).loc = 0;
    EXPECT_EQ(ex_movil("ladron"), 11);
}

}  // namespace

namespace tlv {
namespace {

class Horarios : public prueba::Partida {};

TEST_F(Horarios, AHeldGamePutsOffEveryScheduleByAsMuch) {
    for (auto& m : g.moviles) m.pmov = 1000;
    // His slot now stands for the place of the body. Adding seven to it would put a corpse lying
    // at 12 in 19.
    g.moviles[pj::CERVATILLO].pvida = 0;  // dead: no longer moves
    g.combate = 2;
    g.pasalto = 500;
    // With the stones game going on Brannok's slot is postponed too, although he has no period of
    // his own.
    g.ctrl2[8] = 4;
    aplazar_horarios(7);
    EXPECT_EQ(g.moviles[pj::HOLTZ].pmov, 1007);
    EXPECT_EQ(g.moviles[pj::SOLDADO].pmov, 1007);
    EXPECT_EQ(g.moviles[pj::CERVATILLO].pmov, 1000);
    EXPECT_EQ(g.moviles[pj::BRANNOK].pmov, 1007);
    EXPECT_EQ(g.moviles[pj::POSADERO].pmov, 1000);  // not a wanderer: a slot of its own
    EXPECT_EQ(g.pasalto, 507);
    // Holding the game for no time must leave the schedules as they were.
    aplazar_horarios(0);
    EXPECT_EQ(g.pasalto, 507);
}

}  // namespace
}  // namespace tlv
