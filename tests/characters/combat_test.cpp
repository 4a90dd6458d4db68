// Combat: the shares and damage that the character table and the weapon
// factors give, the rolls of a round, the group fights and the special
// outcomes.
#include "characters/combat.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/exit.hpp"
#include "platform/memory_frontend.hpp"
#include "support/partida.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

// An independent copy of the generator, to know in advance what a round
// will roll.
struct Dado {
    std::uint32_t s;
    int tira(unsigned n) {
        s = s * 22695477u + 1u;
        return static_cast<int>(((s >> 16) & 0x7FFF) * n / 32768u + 1u);
    }
};

class Combate : public prueba::Partida {
protected:
    Movil& m(int i) { return g.moviles[static_cast<std::size_t>(i)]; }
    u8& j(int i) { return g.jugador[static_cast<std::size_t>(i)]; }
    // Also across the line breaks of the wrapping.
    bool dice(const std::string& t) const { return prueba::contiene_aun_cortado(fe.salida(), t); }
    // Starts a fight with the character where the hero stands.
    void pelear(int i, int loc = 9) {
        localidad() = static_cast<u8>(loc);
        ini_combate(i);
    }
    // Starts the generator from the first seed (from 1 on) whose dice, in
    // the order a round rolls them, make `cumple` true.
    template <class F>
    void sembrar_donde(F cumple) {
        std::uint32_t semilla = 1;
        for (;; ++semilla) {
            Dado d{semilla};
            if (cumple(d)) break;
        }
        fijar_semilla(semilla);
    }
};

TEST_F(Combate, AttackDefenceAndExperienceOfEveryFighter) {
    struct Fila {
        int i, ataque, defensa, experiencia;
    };
    const Fila tabla[] = {
        {1, 12, 0, 15}, {2, 0, 1, 3},   {3, 3, 3, 37},  {4, 14, 10, 37}, {5, 17, 0, 24}, {6, 4, 3, 9},
        {7, 1, 3, 4},   {8, 6, 3, 12},  {9, 4, 3, 5},   {10, 3, 3, 6},   {11, 4, 5, 14}, {12, 6, 2, 9},
        {13, 0, 2, 3},  {14, 8, 1, 11}, {15, 3, 2, 4},  {16, 0, 4, 4},   {17, 3, 3, 6},  {18, 2, 5, 6},
        {19, 6, 2, 9},  {20, 5, 4, 10}, {21, 1, 5, 5},  {22, 2, 5, 5},   {24, 7, 4, 21}, {25, 6, 4, 17},
    };
    for (const Fila& f : tabla) {
        SCOPED_TRACE(f.i);
        EXPECT_EQ(ataque_movil(f.i), f.ataque);
        EXPECT_EQ(defensa_movil(f.i), f.defensa);
        EXPECT_EQ(experiencia_por(f.i), f.experiencia);
    }
}

TEST_F(Combate, SoldierAttackIsSixNotSeven) {
    // 10 x 0.7f is 6.9999999 when worked out exactly; float arithmetic
    // would round it to 7.
    EXPECT_EQ(ataque_movil(25), 6);
    EXPECT_EQ(defensa_movil(25), 4);
}

TEST_F(Combate, HeroSharesByTactic) {
    EXPECT_EQ(ataque_jugador(5, 50), 2);
    EXPECT_EQ(ataque_jugador(5, 80), 4);
    EXPECT_EQ(ataque_jugador(5, 20), 1);
    EXPECT_EQ(ataque_jugador(12, 80), 9);
}

TEST_F(Combate, DamageByWeapon) {
    struct Caso {
        int tirada, armadura, arma, esperado;
    };
    const Caso casos[] = {
        {10, 0, 16, 8},   // war hammer: 0.9f is 0.89999998
        {10, 0, 28, 12},  // big sword: 1.3f is 1.29999995
        {10, 0, 24, 10},  // espada de la Muerte
        {10, 0, 15, 8},   // mace
        {10, 0, 14, 6},   // dagger: 0.6f is a hair above
        {10, 0, 4, 5},    // axe
        {10, 0, 0, 2},    // bare hands
        {10, 0, 23, 2},   // anything else counts as bare hands
        {15, 5, 16, 8},   // the armour comes off the roll first
        {5, 0, 0, 1},     // 0.2f x 5 = 1.0000000149
        {4, 0, 0, 1},     // less than one still wounds
        {3, 22, 28, 1},   // a roll below the innkeeper's armour still deals 1
        {1, 1, 24, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arma * 100 + c.tirada);
        EXPECT_EQ(danio(c.tirada, c.armadura, factor_arma(c.arma)), c.esperado);
    }
    // The characters' own multipliers are floats too.
    EXPECT_EQ(danio(10, 0, 1.05f), 10);  // 10.4999995
    EXPECT_EQ(danio(5, 0, 1.4f), 6);     // 6.9999999
    EXPECT_EQ(danio(10, 0, 0.7f), 6);
}

TEST_F(Combate, NamesInTheRoundMessages) {
    EXPECT_EQ(sujeto_movil(3), "El posadero");
    EXPECT_EQ(objeto_movil(3), "al posadero");
    EXPECT_EQ(sujeto_movil(1), "Höltz");
    EXPECT_EQ(objeto_movil(1), "a Höltz");
    EXPECT_EQ(sujeto_movil(6), "El árbol guerrero");
    EXPECT_EQ(objeto_movil(2), "al cervatillo");
}

TEST_F(Combate, StartingAFight) {
    localidad() = 30;
    const auto t = fe.clock().segundos();
    ini_combate(25);
    EXPECT_EQ(g.combate, 25);
    EXPECT_EQ(m(25).loc, 30);
    EXPECT_EQ(g.pasalto, t + 4);
    EXPECT_EQ(fe.salida(), "");
}

// A new hero against the fawn: A = 2, Dp = 3, B = 0, Dm = 1, L = 0.  He hits
// on a d20 of 10 or more, misses outright on 6 or less; the fawn hits on
// 14 or more and misses outright on 10 or less.  Every hit is 1 point.
TEST_F(Combate, RollsOfANewHeroAgainstTheFawn) {
    int vistos[4] = {0, 0, 0, 0};
    for (std::uint32_t semilla = 1; semilla <= 300; ++semilla) {
        nueva_partida();
        pelear(2);
        fijar_semilla(semilla);
        Dado d{semilla};
        const int rp = d.tira(20), rm = d.tira(20);
        asalto();
        SCOPED_TRACE(semilla);
        const bool acierta = rp >= 10, recibe = rm >= 14;
        EXPECT_EQ(dice("Golpeas al cervatillo."), acierta);
        EXPECT_EQ(dice("Fallas al cervatillo."), rp <= 6);
        EXPECT_EQ(dice("El cervatillo esquiva tu ataque."), rp >= 7 && rp <= 9);
        EXPECT_EQ(dice("El cervatillo te araña."), recibe);
        EXPECT_EQ(dice("El cervatillo te falla."), rm <= 10);
        EXPECT_EQ(dice("Esquivas su ataque."), rm >= 11 && rm <= 13);
        EXPECT_EQ(m(2).pvida, acierta ? 2 : 3);
        EXPECT_EQ(j(J::pvida), recibe ? 7 : 8);
        // 2 of 4 left is exactly half: "sangrando bastante" is for below half.
        EXPECT_EQ(dice("El cervatillo está herido."), acierta);
        EXPECT_FALSE(dice("sangrando bastante"));
        ++vistos[(acierta ? 1 : 0) + (recibe ? 2 : 0)];
    }
    for (int v : vistos) EXPECT_GT(v, 0);
}

TEST_F(Combate, TacticChangesTheOdds) {
    // Aggressive: A = 4, Dp = 1, so the hero hits on 8 and the fawn on 12.
    // Defensive: A = 1, Dp = 4: the hero hits on 11, the fawn on 15.
    struct Caso {
        int tactica, acierto_heroe, acierto_cervatillo;
    } casos[] = {{80, 8, 12}, {20, 11, 15}};
    for (const auto& c : casos)
        for (std::uint32_t semilla = 1; semilla <= 200; ++semilla) {
            nueva_partida();
            j(J::tactica) = static_cast<u8>(c.tactica);
            pelear(2);
            fijar_semilla(semilla);
            Dado d{semilla};
            const int rp = d.tira(20), rm = d.tira(20);
            asalto();
            SCOPED_TRACE(std::to_string(c.tactica) + "/" + std::to_string(semilla));
            EXPECT_EQ(dice("Golpeas al cervatillo."), rp >= c.acierto_heroe);
            EXPECT_EQ(dice("El cervatillo te araña."), rm >= c.acierto_cervatillo);
        }
}

TEST_F(Combate, WeaponAndArmourInARound) {
    // The hero with the war hammer against the soldier: every blow that
    // lands is (d HA - 4) x 0.9, at least 1; the soldier's is
    // (d10 - def) x 1.05.
    for (std::uint32_t semilla = 1; semilla <= 200; ++semilla) {
        nueva_partida();
        j(J::nivel) = 4;
        j(J::hab_armas) = 14;
        j(J::pvida) = j(J::pvida_max) = 40;
        j(J::def_adicional) = 2;
        j(J::arma) = 16;
        pelear(25, 24);
        fijar_semilla(semilla);
        Dado d{semilla};
        // A = 7, Dp = 7; B = 6, Dm = 4; L = 0.
        const double rp = d.tira(20) + 0.0 + (7 - 4);
        const double rm = d.tira(20) - 0.0 + (6 - 7);
        int xp = 0, xm = 0;
        if (rp > 11 - 4) xp = danio(d.tira(14), 4, 0.9f);
        if (rm > 11 - 4) xm = danio(d.tira(10), 2, 1.05f);
        asalto();
        SCOPED_TRACE(semilla);
        EXPECT_EQ(m(25).pvida, 21 - xp);
        EXPECT_EQ(j(J::pvida), 40 - xm);
    }
}

TEST_F(Combate, KillingTheFawnEndsTheFightAndLeavesItsBody) {
    pelear(2);
    m(2).pvida = 1;
    // Seed 1 rolls 1 then 1 (346 and 130 out of 32768): a miss; find a
    // seed whose first roll hits.
    sembrar_donde([](Dado& d) { return d.tira(20) >= 10; });
    asalto();
    EXPECT_TRUE(dice("¡Acabas de cometer un cervaticidio!")) << fe.salida();
    EXPECT_TRUE(dice("Ganas 3 puntos de experiencia."));
    EXPECT_FALSE(dice("El cervatillo está"));  // no state line for the dead
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(m(2).loc, 0);
    EXPECT_EQ(m(2).pvida, 0);
    EXPECT_EQ(m(2).pmov, 9);
    EXPECT_EQ(j(J::experiencia), 4);
}

TEST_F(Combate, GroupsFollowOneAnother) {
    struct Caso {
        int primero, siguiente;
        const char* texto;
    };
    for (Caso c : {Caso{9, 10, "El primero de los ladrones ha muerto."},
                   Caso{11, 12, "su compinche"},
                   Caso{17, 18, "Matas al primer saqueador"},
                   Caso{18, 19, "El segundo de los saqueadores ha muerto"},
                   Caso{21, 22, "Has matado al goblin"},
                   Caso{10, 0, "Has vencido a tus dos oponentes"},
                   Caso{22, 0, "¡vía libre en esta habitación!"}}) {
        nueva_partida();
        SCOPED_TRACE(c.primero);
        pelear(c.primero, 54);
        m(c.primero).pvida = 1;
        j(J::pvida) = j(J::pvida_max) = 200;
        j(J::hab_armas) = 30;  // always hits
        j(J::nivel) = 6;
        fijar_semilla(5);
        fe.clock().avanzar(4000);
        asalto();
        EXPECT_TRUE(dice(c.texto)) << fe.salida();
        EXPECT_EQ(g.combate, c.siguiente);
        EXPECT_EQ(m(c.primero).loc, 0);
        if (c.siguiente) {
            EXPECT_EQ(m(c.siguiente).loc, 54);
            EXPECT_EQ(g.pasalto, fe.clock().segundos() + 4);
        }
    }
}

TEST_F(Combate, DeathsThatMoveOrRewardTheHero) {
    // The second hooded being: rewarded and taken back to town.
    pelear(12, 24);
    m(12).pvida = 0;
    j(J::pvida) = 2;
    mensaje_muerte(12);
    EXPECT_TRUE(dice("Oyes pasos detrás de ti..."));
    EXPECT_EQ(j(J::pvida), 5);
    EXPECT_EQ(j(J::monedas), 14);
    EXPECT_EQ(localidad(), 24);
    EXPECT_TRUE(dice("Ganas 9 puntos de experiencia."));

    // The native is spared; the tribe heals the hero.
    nueva_partida();
    pelear(7, 15);
    j(J::pvida) = 1;
    mensaje_muerte(7);
    EXPECT_EQ(j(J::pvida), 8);
    EXPECT_EQ(g.inventario[8], EN_MOCHILA);
    EXPECT_EQ(m(8).loc, 15);
    EXPECT_EQ(localidad(), 16);

    // The octopus sends the hero back where it caught him.
    nueva_partida();
    pelear(14, 72);
    m(14).pmov = 31;
    mensaje_muerte(14);
    EXPECT_EQ(localidad(), 31);
    EXPECT_EQ(m(14).loc, 0);
    // A slot that names no place (a saved game written wrong) leaves him
    // where he was fighting.
    for (std::int32_t roto : {0, 76, 300, -5}) {
        SCOPED_TRACE(roto);
        nueva_partida();
        pelear(14, 72);
        m(14).pmov = roto;
        mensaje_muerte(14);
        EXPECT_EQ(localidad(), 72);
    }

    // The looters' chief leaves the big sword.
    nueva_partida();
    pelear(19, 54);
    mensaje_muerte(19);
    EXPECT_EQ(g.ctrl[12], 6);
    EXPECT_EQ(g.inventario[28], 154);
}

TEST_F(Combate, TheHeroDies) {
    pelear(25, 24);
    j(J::pvida) = 1;
    // Four levels above the hero (L = -7.5), the soldier always hits.
    fijar_semilla(1);
    bool terminado = false;
    try {
        asalto();
    } catch (const plat::SalidaDelPrograma&) {
        terminado = true;
    } catch (const plat::FinDeEntrada&) {
        terminado = true;  // the end menu waited for a key
    }
    EXPECT_TRUE(terminado);
    EXPECT_TRUE(dice("Has muerto.")) << fe.salida();
    EXPECT_EQ(j(J::pvida), 0);
}

TEST_F(Combate, HelmetMakesTheThievesRun) {
    pelear(9, 18);
    g.inventario[10] = VESTIDO;
    g.modo_notificativo = 1;
    asalto();
    EXPECT_TRUE(dice("el yelmo de Brannok")) << fe.salida();
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(m(9).loc, 0);
    EXPECT_EQ(g.ctrl[3], 5);
    EXPECT_EQ(g.puntos_conseguidos, 0);  // announced at once
    EXPECT_GE(g.puntos[20], 100);
}

TEST_F(Combate, HoltzSavesTheHeroFromTheTreeOnceTheAxeIsGone) {
    pelear(6, 11);
    g.inventario[4] = DESAPARECIDO;
    fijar_semilla(3);
    asalto();  // the first round is an ordinary one
    EXPECT_EQ(m(6).pmov, 100);
    EXPECT_FALSE(dice("Höltz"));
    const int vida_arbol = m(6).pvida;  // 21 points: no single blow ends it
    ASSERT_EQ(g.combate, 6);
    asalto();
    EXPECT_TRUE(dice("Höltz")) << fe.salida();
    EXPECT_EQ(m(1).loc, 11);
    EXPECT_EQ(m(6).loc, 0);
    EXPECT_EQ(m(6).pvida, vida_arbol);
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(g.inventario[5], 111);
    EXPECT_TRUE(dice("Ganas 2 puntos de experiencia."));
}

class Ogro : public Combate {
protected:
    void SetUp() override {
        Combate::SetUp();
        pelear(24, 70);
        j(J::nivel) = 6;
        j(J::hab_armas) = 30;
        j(J::pvida) = j(J::pvida_max) = 250;
    }
};

TEST_F(Ogro, OrdinaryWeaponsBounceOff) {
    for (int arma : {0, 4, 15, 16}) {
        j(J::arma) = static_cast<u8>(arma);
        for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
            fijar_semilla(semilla);
            asalto();
            j(J::pvida) = 250;
            ASSERT_EQ(m(24).pvida, 28);
        }
    }
    EXPECT_TRUE(dice("Tu arma rebota bruscamente en la piel escamosa del ogro."));
    EXPECT_TRUE(dice("No consigues traspasar con tu arma la escamosa piel del ogro."));
}

TEST_F(Ogro, TheHornsSaveHimFromTheBigSword) {
    j(J::arma) = 28;
    for (std::uint32_t semilla = 1; semilla <= 400 && g.combate == 24; ++semilla) {
        fijar_semilla(semilla);
        asalto();
        j(J::pvida) = 250;
    }
    EXPECT_EQ(g.combate, 24);
    EXPECT_GT(m(24).pvida, 0);
    EXPECT_TRUE(dice("Los cuernos plateados del ogro emiten un destello muy breve"));
    // A blow that would take off any other head: his stays on.
    EXPECT_FALSE(dice("hace rodar la cabeza del ogro"));
    EXPECT_TRUE(dice("DEMUELES al ogro."));
}

// The dice of a round fall in one order: the hero's d20, the opponent's
// d20, the hero's damage, the ogre's choice of bounce message, the
// opponent's damage, the horns, and last the choice of "nearly dead"
// wording.  Each case replays the round with its own copy of the generator.
TEST_F(Ogro, EveryRollInItsOrder) {
    // A = 15 and Dp = 15 against B = 7 and Dm = 4, L = 2.5: the hero always
    // hits; the ogre hits on a d20 of 17 or more.
    for (std::uint32_t semilla = 1; semilla <= 120; ++semilla) {
        SCOPED_TRACE(semilla);
        // The war hammer bounces off; the ogre's blow is d11 x 1.4.
        fe.limpiar_salida();
        j(J::arma) = 16;
        j(J::pvida) = 250;
        fijar_semilla(semilla);
        Dado d{semilla};
        d.tira(20);
        const int rm = d.tira(20);
        d.tira(30);
        const bool rebota = d.tira(2) == 1;
        const int xm = rm - 2.5 - 8 > 11 - 5 ? danio(d.tira(11), 0, 1.4f) : 0;
        asalto();
        EXPECT_EQ(dice("Tu arma rebota bruscamente"), rebota);
        EXPECT_EQ(dice("No consigues traspasar"), !rebota);
        EXPECT_EQ(j(J::pvida), 250 - xm);

        // With the big sword a killing blow brings the horns in, after the
        // ogre's own damage roll; then he is below a fifth of his life or
        // not, and only then comes the wording of his state.
        fe.limpiar_salida();
        j(J::arma) = 28;
        j(J::pvida) = 250;
        m(24).pvida = 1;
        fijar_semilla(semilla);
        d = Dado{semilla};
        d.tira(20);
        const int rm2 = d.tira(20);
        d.tira(30);
        if (rm2 - 2.5 - 8 > 11 - 5) d.tira(11);
        const int cuernos = d.tira(16);
        const bool casi = cuernos * 5 <= 28 && d.tira(2) == 1;
        asalto();
        EXPECT_EQ(m(24).pvida, cuernos);
        EXPECT_EQ(dice("El ogro está casi muerto."), casi) << fe.salida();
    }
}

TEST_F(Ogro, OnlyTheSwordOfDeathEndsHim) {
    j(J::arma) = 24;
    j(J::def_adicional) = 0;
    j(J::hab_armas) = 5;  // blows of 1 point: he wounds the hero long before he could fall
    for (std::uint32_t semilla = 1; semilla <= 400 && m(24).pmov == 0; ++semilla) {
        fijar_semilla(semilla);
        asalto();
        if (g.combate == 0) GTEST_SKIP() << "killed before he wounded the hero";
    }
    ASSERT_EQ(m(24).pmov, 1);
    EXPECT_TRUE(dice("¡AHHHHHGH!"));
    fe.limpiar_salida();
    asalto();
    EXPECT_EQ(g.combate, 0);
    EXPECT_EQ(m(24).pvida, 0);
    EXPECT_EQ(m(24).pmov, 0);
    EXPECT_EQ(m(24).loc, 0);
    EXPECT_EQ(localidad(), 65);
    EXPECT_GE(g.puntos[63], 100);
    EXPECT_TRUE(dice("Ganas 21 puntos de experiencia."));
}

TEST_F(Combate, HerosBlowByTheShareOfLifeItTakes) {
    // The hermit with 20 points and no armour, the espada de la Muerte
    // (factor 1) and skill 30: the damage is the roll itself.  A share of
    // exactly 0.1 or 0.15 counts as more, exactly 0.7 does not.
    struct Caso {
        int dano;
        const char* texto;
    };
    const Caso casos[] = {
        {1, "Rozas al hombre."},      {2, "Arañas al hombre."},     {3, "Golpeas al hombre."},
        {7, "Golpeas al hombre."},    {8, "Destrozas al hombre."},  {14, "Destrozas al hombre."},
        {15, "DEMUELES al hombre."},  {20, "DEMUELES al hombre."},
        {21, "Tu supertajo hace rodar la cabeza del hombre por los suelos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dano);
        nueva_partida();
        j(J::hab_armas) = 30;
        j(J::arma) = 24;
        j(J::pvida) = j(J::pvida_max) = 100;
        pelear(16, 41);
        m(16).pvida = m(16).pvida_max = 20;
        sembrar_donde([&](Dado& d) {
            d.tira(20);
            d.tira(20);
            return d.tira(30) == c.dano;
        });
        asalto();
        EXPECT_TRUE(dice(c.texto)) << fe.salida();
        EXPECT_EQ(m(16).pvida, c.dano >= 20 ? 0 : 20 - c.dano);
    }
}

TEST_F(Combate, OpponentsBlowByTheShareOfLifeItTakes) {
    // Brannok, eight levels up, always hits and never is hit; his
    // multiplier is 1, so the damage is his d24 against a hero of 20.
    struct Caso {
        int dano;
        const char* texto;
    };
    const Caso casos[] = {
        {1, "Brannok te roza."},     {2, "Brannok te araña."},    {3, "Brannok te golpea."},
        {8, "Brannok te destroza."}, {14, "Brannok te destroza."}, {15, "Brannok te DEMUELE."},
        {21, "Su supertajo hace rodar tu cabeza por los suelos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dano);
        nueva_partida();
        j(J::pvida) = 250;
        j(J::pvida_max) = 20;
        pelear(4, 74);
        sembrar_donde([&](Dado& d) {
            d.tira(20);
            d.tira(20);
            return d.tira(24) == c.dano;
        });
        asalto();
        EXPECT_TRUE(dice(c.texto)) << fe.salida();
        EXPECT_TRUE(dice("Fallas a Brannok.") || dice("Brannok esquiva tu ataque."));
        EXPECT_EQ(j(J::pvida), 250 - c.dano);
    }
}

TEST_F(Combate, BleedingBelowThreeTenths) {
    struct Caso {
        int vida_tras, vida_max;
        bool sangra;
    };
    // Brannok takes off exactly one point (d24 roll of 1).
    for (Caso c : {Caso{3, 10, false}, Caso{2, 10, true}, Caso{1, 8, true}, Caso{6, 20, false}, Caso{5, 20, true}}) {
        SCOPED_TRACE(c.vida_tras * 100 + c.vida_max);
        nueva_partida();
        j(J::pvida) = static_cast<u8>(c.vida_tras + 1);
        j(J::pvida_max) = static_cast<u8>(c.vida_max);
        pelear(4, 74);
        sembrar_donde([](Dado& d) {
            d.tira(20);
            d.tira(20);
            return d.tira(24) == 1;
        });
        asalto();
        ASSERT_EQ(j(J::pvida), c.vida_tras);
        EXPECT_EQ(dice("Estás sangrando a BORBOTONES."), c.sangra) << fe.salida();
    }
}

TEST_F(Combate, OpponentStateAtTheBoundaries) {
    // r = pvida / pvida_max taken exactly: 0.2 and 0.8 count as below,
    // 0.3, 0.5 and 0.7 do not.  The hermit has 10 points, so r is tenths.
    struct Caso {
        int vida;
        const char* texto;
    };
    const Caso casos[] = {
        {9, nullptr},
        {8, "tiene algún rasguño"},
        {7, "tiene algún rasguño"},
        {6, "está herido"},
        {5, "está herido"},
        {4, "está sangrando bastante"},
        {3, "está sangrando bastante"},
        {2, nullptr},  // 0.2 counts as below: nearly dead, one of two ways
        {1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vida);
        nueva_partida();
        pelear(16, 41);
        m(16).defensa = 0;
        m(16).pvida = static_cast<u8>(c.vida + 1);
        // The hero strikes exactly one point: d5 x 0.2 with bare hands.
        sembrar_donde([](Dado& d) { return d.tira(20) + 2 - 4 > 10; });
        asalto();
        ASSERT_EQ(m(16).pvida, c.vida);
        if (c.texto) {
            EXPECT_TRUE(dice(std::string("El hombre ") + c.texto)) << fe.salida();
        } else if (c.vida <= 2) {
            EXPECT_TRUE(dice("El hombre está casi muerto.") || dice("El hombre está mortalmente herido."))
                << fe.salida();
        } else {
            EXPECT_FALSE(dice("El hombre está") || dice("El hombre tiene")) << fe.salida();
        }
    }
}

TEST_F(Combate, AttackCommand) {
    struct Caso {
        int loc, quien;
        const char* palabras;
        const char* texto;
        bool pelea;
    };
    const Caso casos[] = {
        {74, 3, "posadero", "Atacas al posadero.", true},
        {3, 1, "holtz", "Atacas a Höltz.", true},
        {25, 13, "mendigo", "Atacas al mendigo, y éste sorprendido por tu acción se levanta dispuesto a pelear contigo.",
         true},
        {9, 2, "ciervo", "Atacas al lindo cervatillo.", true},
        {41, 16, "hombre", "Al verte desenfundar tu arma comienza a emitir agudos grititos.", true},
        {25, 13, "", "Atacas al mendigo", true},  // the only one here
        {5, 0, "bruja", "Srinik te dice: \"Ni lo intentes. Jamás podrías hacerme daño.\"", false},
        {20, 23, "dina", "No sería justo que mataras a Dina aquí y ahora", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabras);
        nueva_partida();
        localidad() = static_cast<u8>(c.loc);
        m(c.quien).loc = static_cast<u8>(c.loc);
        EXPECT_EQ(matar_movil(c.palabras), 1);
        EXPECT_TRUE(dice(c.texto)) << fe.salida();
        EXPECT_EQ(g.combate, c.pelea ? c.quien : 0);
        if (c.pelea) {
            EXPECT_EQ(g.pasalto, fe.clock().segundos() + 4);
        }
    }
}

TEST_F(Combate, AttackCommandRefusals) {
    localidad() = 25;
    g.combate = 13;
    EXPECT_EQ(matar_movil("mendigo"), 1);
    EXPECT_TRUE(dice("Pero... ¡si ya estás peleando!"));
    EXPECT_EQ(g.pasalto, 0);
    g.combate = 0;
    localidad() = 10;  // nobody here: the dispatcher goes on
    fe.limpiar_salida();
    EXPECT_EQ(matar_movil("nadie"), 0);
    EXPECT_EQ(matar_movil(""), 0);
    EXPECT_EQ(g.combate, 0);
}

}  // namespace
