// The object rules as a player meets them: taking, dropping and the lists,
// wearing and wielding with the inventory marks, eating and drinking, the
// ambiguous nouns, the carrying limit and the default replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "story/objects_actions.hpp"
#include "support/partida.hpp"
#include "world/object_texts.hpp"
#include "world/objects.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

// Action codes passed straight to objeto and respuestas_defecto. No parser runs in these tests, so
// the numbers must agree with the ones those functions expect for each verb.
constexpr int EXAMINA = 12, REGISTRA = 13, COGE = 15, DEJA = 16, COME = 19, BEBE = 20, VISTE = 21,
              DESVISTE = 22, USA = 24, DA = 33, ENTIERRA = 38, PLANTA = 65;

// The writer wraps long sentences at 80 columns: compare those with the
// line breaks read as blanks.
std::string plano(const std::string& s) {
    // Runs of blanks and line breaks become one blank and trailing ones are dropped: "a\n\nb \n"
    // gives "a b". A leading blank stays, because the skip below needs something already in r.
    std::string r;
    for (char c : s) {
        char d = c == '\n' ? ' ' : c;
        if (d == ' ' && !r.empty() && r.back() == ' ') continue;
        r += d;
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}
// A macro rather than a function, so that a failure is reported at the line of the test. Both
// sides are flattened, so a comparison made this way says nothing about where lines break.
#define EXPECT_MISMO(a, b) EXPECT_EQ(plano(a), plano(b))

// Adds to the shared fixture the ways these tests drive the game: orden goes through the object
// handler, por_defecto through the default replies, and inventario and lista through the two
// listings. Each hands back the text written.
class Objetos : public prueba::Partida {
protected:
    // Runs the object handler on one command; the text it wrote, and
    // whether it claimed the command.
    // The command analysis parks the pronoun memory at every command whose
    // verb carries no pronoun; these commands carry none.
    static void aparcar() {
        // Numbers 0 to 49 move to 200 to 249, which still fits in a byte: 7 becomes 207. Anything
        // above 49 is left as it is, so parking twice in a row does not add 200 again.
        if (g.ult_obj <= 49) g.ult_obj = static_cast<u8>(g.ult_obj + 200);
    }

    // The flag keeps apart two cases that look alike in the text: an empty reply to a claimed
    // command, and a command the handler passes on. Callers that don't need it leave the pointer
    // null.
    std::string orden(int accion, const std::string& texto, bool* respondida = nullptr) {
        aparcar();
        return salida_de([&] {
            // The handler gets a copy made for this call, so the caller's text stays as it was
            // given.
            std::string t = texto;
            int r = objeto(accion, t);
            if (respondida) *respondida = r != 0;
        });
    }
    // The printed list, not to be confused with g.inventario, the table that holds for each object
    // number the code of where it is.
    std::string inventario() { return salida_de(mostrar_inventario); }
    std::string lista(int loc) {
        return salida_de([loc] { mostrar_objetos_visibles(loc); });
    }
    // Calls the default replies directly, without offering the command to objeto first. The text
    // is therefore what this function says by itself, even for a noun the object handler would
    // have claimed.
    std::string por_defecto(int accion, const std::string& texto) {
        aparcar();
        return salida_de([&] {
            std::string t = texto;
            respuestas_defecto(accion, t);
        });
    }
};

TEST_F(Objetos, TakeDropAndListTheStone) {
    // Nothing is placed by hand here: the stone, object 0, lies at location 3 in the starting
    // state.
    localidad() = 3;
    EXPECT_EQ(lista(3), "Aquí hay un pedrusco.\n");
    EXPECT_EQ(orden(COGE, "piedra"), "Coges el pedrusco.\n");
    EXPECT_EQ(g.inventario[0], EN_MOCHILA);
    EXPECT_EQ(lista(3), "");
    EXPECT_EQ(inventario(), "Estás sin blanca.\n\n- pedrusco\n\nTotal:1\n");
    // "piedra" and "pedrusco" both lead to object 0, and the reply names it by its stored name
    // whichever word was typed.
    EXPECT_EQ(orden(COGE, "pedrusco"), "¡Pero si ya lo tienes!\n");

    localidad() = 20;
    EXPECT_EQ(orden(DEJA, "piedra"), "Dejas el pedrusco.\n");
    // An object on the floor is coded as 100 plus the location number, so the stone dropped at 20
    // becomes 120. The tests below write such codes directly: 109 is the floor of location 9.
    EXPECT_EQ(g.inventario[0], 120);
    EXPECT_EQ(lista(20), "Aquí hay un pedrusco.\n");
    // With the stone lying at the hero's feet the handler does answer the second drop. The same
    // command two locations' worth of code later, with the stone out of reach, goes unclaimed.
    EXPECT_EQ(orden(DEJA, "piedra"), "¡Pero si no lo tienes!\n");

    localidad() = 21;
    EXPECT_EQ(orden(COGE, "piedra"), "No está por aquí.\n");
    bool respondida = true;
    // Lying elsewhere, dropping is left to the default reply.
    EXPECT_EQ(orden(DEJA, "piedra", &respondida), "");
    EXPECT_FALSE(respondida);

    localidad() = 48;
    EXPECT_EQ(orden(COGE, "bicho"), "Coges el bicho seco.\n");
    EXPECT_EQ(orden(DEJA, "bicho seco"), "Dejas el bicho seco.\n");
}

TEST_F(Objetos, OutOfPlayOrSceneryObjectsAreNotTakenHere) {
    // The sword, object 24, keeps its starting code for the first command. For this code and the
    // two set below, the handler must neither write nor claim, or the rule that should answer
    // would never get its turn.
    localidad() = 38;
    bool respondida = true;
    EXPECT_EQ(orden(COGE, "espada", &respondida), "");  // code 0: the hall's own rule takes it
    EXPECT_FALSE(respondida);
    g.inventario[24] = EN_ESCENARIO;
    EXPECT_EQ(orden(COGE, "espada", &respondida), "");
    EXPECT_FALSE(respondida);
    g.inventario[24] = DESAPARECIDO;
    EXPECT_EQ(orden(COGE, "espada", &respondida), "");
    EXPECT_FALSE(respondida);
}

TEST_F(Objetos, TheLocationListJoinsNamesAndSetsTheTreasureApart) {
    struct Caso {
        // Object numbers to lay together at location 60; the expected text also fixes the order in
        // which they are named.
        std::vector<int> objetos;
        const char* esperado;
    };
    // Names with an indefinite article are joined under "hay", those with a definite one under
    // "está" or "están", and the treasure, object 31, comes last in a sentence of its own. The
    // verb follows the number of the noun as well as the count: the vase keys alone already take
    // "están". Without anything else on the floor the treasure's sentence drops its "También".
    const std::vector<Caso> casos = {
        {{0, 14}, "Aquí hay un pedrusco y una daga.\n"},
        {{0, 14, 15}, "Aquí hay un pedrusco, una daga y una maza.\n"},
        // Those stored with a definite article are not "hay": they are there.
        {{3, 22, 32}, "Aquí hay unos piñones en una bolsita.\nAquí están las llaves del jarrón y el libro de Flarix.\n"},
        {{23}, "Aquí está la vara de Flarix.\n"},
        {{22}, "Aquí están las llaves del jarrón.\n"},
        {{0, 23, 31},
         "Aquí hay un pedrusco.\nAquí está la vara de Flarix.\nTambién puedes ver parte del tesoro del Ogro, que "
         "está tirado por aquí.\n"},
        {{31}, "Parte del tesoro del Ogro está tirado por aquí.\n"},
        {{14, 31},
         "Aquí hay una daga.\nTambién puedes ver parte del tesoro del Ogro, que está tirado por aquí.\n"},
        {{}, ""},
    };
    for (const auto& c : casos) {
        // A new game for each case, since objects placed for the previous one would otherwise
        // still lie at location 60 and join the list.
        nueva_partida();
        // 160 is the floor code of location 60, that is 100 + 60.
        for (int o : c.objetos) g.inventario[static_cast<std::size_t>(o)] = 160;
        EXPECT_MISMO(lista(60), c.esperado);
        // The treasure is back where it lay once the list is written.
        for (int o : c.objetos) EXPECT_EQ(g.inventario[static_cast<std::size_t>(o)], 160) << o;
    }
}

TEST_F(Objetos, AllObjectsLyingTogetherFitInOneList) {
    // 110 puts the whole table on the floor of location 10, the longest list the game can be asked
    // for. The text is flattened next because a list this long is wrapped.
    for (int i = 0; i < NUM_OBJETOS; ++i) g.inventario[static_cast<std::size_t>(i)] = 110;
    std::string s = plano(lista(10));
    // rfind with position 0 matches at the very start or not at all, so this checks a prefix. The
    // same idiom is used throughout for replies whose tail is not compared.
    EXPECT_EQ(s.rfind("Aquí hay un pedrusco, un pergamino rojo,", 0), 0u) << s;
    EXPECT_NE(s.find("una llave oxidada y un tronco. Aquí están las llaves del jarrón, la vara de Flarix, la "
                     "espada de la Muerte, la ropa del guardián y el libro de Flarix."),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("También puedes ver parte del tesoro del Ogro"), std::string::npos);
    // The treasure is announced by the sentence checked above, so this wording must not appear
    // among the joined names.
    EXPECT_EQ(s.find("tesoros varios"), std::string::npos);
}

TEST_F(Objetos, EmptyInventoryAndTheCoinsLine) {
    EXPECT_EQ(inventario(), "Estás sin blanca.\n\nNo tienes ningún objeto.\n");
    g.jugador[J::monedas] = 7;
    EXPECT_EQ(inventario(), "Tienes 7 monedas de oro.\n\nNo tienes ningún objeto.\n");
    g.jugador[J::monedas] = 1;
    // A single coin is worded in one of two ways, picked at random. Forty calls make it very
    // unlikely that either stays unseen, and a third wording fails at once.
    bool cifra = false, misera = false;
    for (int i = 0; i < 40; ++i) {
        fe.limpiar_salida();
        mostrar_dinero();
        if (fe.salida() == "Tienes 1 moneda de oro.\n") cifra = true;
        else if (fe.salida() == "Tienes una mísera moneda de oro.\n") misera = true;
        else ADD_FAILURE() << fe.salida();
    }
    EXPECT_TRUE(cifra && misera);
    // Examining the money shows the same line.
    g.jugador[J::monedas] = 3;
    EXPECT_EQ(orden(EXAMINA, "monedas"), "Tienes 3 monedas de oro.\n");
    EXPECT_EQ(orden(EXAMINA, "oro"), "Tienes 3 monedas de oro.\n");
}

TEST_F(Objetos, TheMouseCountsInTheInventory) {
    // The mouse is kept in ctrl[0], not in the object table, yet it gets its own line and is added
    // to the total: an otherwise empty pack counts 1.
    g.ctrl[0] = 1;
    EXPECT_EQ(inventario(), "Estás sin blanca.\n\n- ¡Un RATÓN!\n\nTotal:1\n");
}

TEST_F(Objetos, CatchingTheMouseInTheBackpack) {
    g.ctrl[0] = 1;
    localidad() = 4;
    bool respondida = false;
    orden(REGISTRA, "mochila", &respondida);
    EXPECT_TRUE(respondida);
    EXPECT_EQ(g.ctrl[0], 0);
    // The ring, object 2, goes straight to the worn code without passing through the pack, so its
    // skill bonus has to be granted at this point as well.
    EXPECT_EQ(g.inventario[2], VESTIDO);
    EXPECT_EQ(g.moviles[0].loc, 5);
    // The search itself moves the hero from 4 to 5, the same location where moviles[0] ends up.
    EXPECT_EQ(localidad(), 5);
    EXPECT_EQ(puntos_aventura(), 1);
    // The ring is worn like one put on by hand: a point of skill, and
    // taking it off brings the hero back to his own skill, not below it.
    EXPECT_EQ(g.jugador[J::hab_armas], 6);
    EXPECT_EQ(orden(DESVISTE, "anillo"), "Te quitas el anillo.\n");
    EXPECT_EQ(g.jugador[J::hab_armas], 5);
    // Once caught, the words mean nothing special any more.
    EXPECT_EQ(orden(COGE, "raton", &respondida), "");
    EXPECT_FALSE(respondida);
}

TEST_F(Objetos, WearWieldAndTakeOffWithTheMarks) {
    // Ring, two coats, shield, dagger, mace, stone, rope and hammer all start in the pack, so no
    // step below fails for want of the object.
    for (int o : {2, 11, 12, 13, 14, 15, 0, 7, 16}) g.inventario[static_cast<std::size_t>(o)] = EN_MOCHILA;
    // One command with its exact reply and the three figures of the hero that must hold
    // afterwards.
    struct Paso {
        int accion;
        const char* texto;
        const char* respuesta;
        int hab_armas, defensa, arma;
    };
    // The steps form one chain, each starting from the state the last one left, so a row can't be
    // moved without redoing those after it. Leather gives 2 of defence, mail 5 and the shield 1.
    // Changing coats replaces the figure rather than adding to it: 2 becomes 5, then 2 again, and
    // the shield makes it 3. Repeating a command or trying an unsuitable object leaves the figures
    // alone.
    const std::vector<Paso> pasos = {
        {VISTE, "anillo", "Te pones el anillo.\n", 6, 0, 0},
        {VISTE, "anillo", "Ya lo llevas puesto.\n", 6, 0, 0},
        {VISTE, "cota de cuero", "Te pones la cota de cuero.\n", 6, 2, 0},
        {VISTE, "cota de cuero", "Ya la llevas puesta.\n", 6, 2, 0},
        {VISTE, "cota de mallas", "[Quitándote antes la cota de cuero.]\nTe pones la cota de mallas.\n", 6, 5, 0},
        {VISTE, "cota de cuero", "[Quitándote antes la cota de mallas.]\nTe pones la cota de cuero.\n", 6, 2, 0},
        {VISTE, "escudo", "Te pones el escudo de madera.\n", 6, 3, 0},
        {VISTE, "daga", "Blandes la daga.\n", 6, 3, 14},
        {VISTE, "daga", "Ya la estás blandiendo.\n", 6, 3, 14},
        {VISTE, "cuerda", "La cuerda no te la puedes poner.\n", 6, 3, 14},
        {VISTE, "maza", "Blandes la maza.\nDejas de usar una daga como arma.\n", 6, 3, 15},
        {VISTE, "piedra", "El pedrusco no te lo puedes poner.\n", 6, 3, 15},
        {DESVISTE, "daga", "No la tienes puesta.\n", 6, 3, 15},
        {DESVISTE, "piedra", "No lo tienes puesto.\n", 6, 3, 15},
        {DESVISTE, "anillo", "Te quitas el anillo.\n", 5, 3, 15},
        {DESVISTE, "escudo", "Te quitas el escudo de madera.\n", 5, 2, 15},
        {DESVISTE, "cuero", "Te quitas la cota de cuero.\n", 5, 0, 15},
        {DESVISTE, "maza", "Dejas de usar una maza como arma.\n", 5, 0, 0},
        {VISTE, "martillo", "Blandes el martillo de guerra.\n", 5, 0, 16},
        {VISTE, "martillo", "Ya lo estás blandiendo.\n", 5, 0, 16},
    };
    for (const auto& p : pasos) {
        EXPECT_EQ(orden(p.accion, p.texto), p.respuesta) << p.texto;
        EXPECT_EQ(g.jugador[J::hab_armas], p.hab_armas) << p.texto;
        EXPECT_EQ(g.jugador[J::def_adicional], p.defensa) << p.texto;
        EXPECT_EQ(g.jugador[J::arma], p.arma) << p.texto;
        // The weapon is recorded twice, as a number in J::arma and as a code in the table, and the
        // two must agree. A change of weapon has to put the old one back, or two entries would be
        // active. 0 stands for bare hands, although it is also the number of the stone, which
        // can't be wielded.
        int activas = 0;
        for (u8 c : g.inventario) activas += c == ARMA_ACTIVA;
        EXPECT_EQ(activas, p.arma != 0 ? 1 : 0) << p.texto;
    }
}

TEST_F(Objetos, TheInventoryMarksWornAndWieldedThings) {
    g.inventario[0] = EN_MOCHILA;
    g.inventario[10] = VESTIDO;
    g.inventario[29] = VESTIDO;
    // The wielded weapon is set in both places, as wielding by command would leave it: the code in
    // the table and the number in J::arma.
    g.inventario[28] = ARMA_ACTIVA;
    g.jugador[J::arma] = 28;
    g.jugador[J::monedas] = 12;
    const std::string r = inventario();
    EXPECT_EQ(r.rfind("Tienes 12 monedas de oro.\n\n- pedrusco\n- yelmo de plata ", 0), 0u) << r;
    // "\nTotal:4\n" is nine bytes long. The total takes in the worn and wielded things beside the
    // one lying in the pack.
    EXPECT_EQ(r.substr(r.size() - 9), "\nTotal:4\n") << r;
    // Worn and wielded things are padded to twenty letters, accented names
    // too, so their marks line up.
    std::vector<std::pair<std::string, std::string>> marcados = {
        {"- yelmo de plata", "(vestido)"}, {"- espadón", "(arma activa)"}, {"- ropa del guardián", "(vestido)"}};
    // Column of the first mark, with 0 for not yet measured; the later rows are held to it.
    std::size_t columna = 0;
    // The search for each row starts where the last one ended, so the rows must also come in this
    // order.
    std::size_t desde = 0;
    for (const auto& [nombre, marca] : marcados) {
        std::size_t i = r.find(nombre, desde);
        // An assert, not an expectation: going on without a match would make substr throw on a
        // position past the end.
        ASSERT_NE(i, std::string::npos) << nombre;
        std::size_t fin = r.find('\n', i);
        std::string fila = r.substr(i, fin - i);
        // Guards the unsigned subtraction below, which would wrap round on a row shorter than its
        // mark.
        ASSERT_GE(fila.size(), marca.size());
        EXPECT_EQ(fila.substr(fila.size() - marca.size()), marca) << fila;
        // Counted in letters and not bytes: "espadón" has 7 letters but 8 bytes in UTF-8, so
        // padding by bytes would shift its mark one column to the left. The least width is 22, the
        // "- " in front plus the twenty of the name.
        std::size_t c = plat::longitud(fila.substr(0, fila.size() - marca.size()));
        EXPECT_GE(c, 22u) << fila;
        if (columna == 0) columna = c;
        EXPECT_EQ(c, columna) << fila;
        desde = fin;
    }
}

TEST_F(Objetos, AWieldedOrWornThingMustComeOffBeforeItIsDropped) {
    g.inventario[14] = EN_MOCHILA;
    g.inventario[11] = EN_MOCHILA;
    localidad() = 9;
    orden(VISTE, "daga");
    orden(VISTE, "cuero");
    // The refusal depends on the code: a wielded thing has to be put up first, a worn one taken
    // off. Both still count as possessed, as the attempt to take the dagger shows.
    EXPECT_EQ(orden(DEJA, "daga"), "Imposible. Primero tendrás que dejar de blandir esa arma.\n");
    EXPECT_EQ(orden(DEJA, "cota de cuero"), "Imposible. Como la llevas puesta, primero tendrás que quitártela.\n");
    EXPECT_EQ(orden(COGE, "daga"), "¡Pero si ya la tienes!\n");
    orden(DESVISTE, "daga");
    EXPECT_EQ(orden(DEJA, "daga"), "Dejas la daga.\n");
    // Taking it off returned the dagger to the pack, and only then could it reach the floor of
    // location 9, code 109.
    EXPECT_EQ(g.inventario[14], 109);
    EXPECT_EQ(g.jugador[J::arma], 0);
}

TEST_F(Objetos, DrinkingTheBeerInItsFourStates) {
    g.inventario[9] = EN_MOCHILA;
    g.jugador[J::pvida] = 5;
    // The description of the full jug, kept before the first draught so that later ones can be
    // compared as this same text plus a note.
    const std::string descr = [&] {
        fe.limpiar_salida();
        std::string t = "cerveza";
        objeto(EXAMINA, t);
        return fe.salida();
    }();
    EXPECT_EQ(descr.find("(está"), std::string::npos);  // full: no note
    struct Trago {
        const char* respuesta;
        const char* nota;
    };
    // ctrl2[14] counts the draughts from 0, full, to 3, empty. The three first rows take it to 1,
    // 2 and 3; the fourth finds the jug empty and must not push the count further.
    const std::vector<Trago> tragos = {
        {"Tomas un buen trago.\n", "(está medio llena)\n"},
        {"Tomas un buen trago.\n", "(está casi vacía)\n"},
        {"Acabas la cerveza.\n", "(está vacía)\n"},
        {"La cerveza está vacía.\n", "(está vacía)\n"},
    };
    for (const auto& t : tragos) {
        std::string r = orden(BEBE, "cerveza");
        // Only the opening is compared, leaving room for whatever a draught reports about the
        // hero's health.
        EXPECT_EQ(r.rfind(t.respuesta, 0), 0u) << r;
        // "jarra" and "cerveza" are two words for object 9.
        std::string e = orden(EXAMINA, "jarra");
        EXPECT_EQ(e, descr + t.nota);
    }
    EXPECT_EQ(g.ctrl2[14], 3);
    EXPECT_EQ(g.jugador[J::pvida], 6);  // the last drop only
    EXPECT_EQ(orden(COME, "cerveza"), "No creo que quieras quedarte sin dentadura...\n");
}

TEST_F(Objetos, BeerNotCarriedIsNotDrunkHere) {
    // On the floor of location 1. Drinking asks for the beer to be carried, so the command goes
    // unclaimed and no draught is counted.
    g.inventario[9] = 100 + 1;
    bool respondida = true;
    orden(BEBE, "cerveza", &respondida);
    EXPECT_FALSE(respondida);
    EXPECT_EQ(g.ctrl2[14], 0);
}

TEST_F(Objetos, Eating) {
    for (int o : {3, 5, 27, 14}) g.inventario[static_cast<std::size_t>(o)] = EN_MOCHILA;
    localidad() = 9;
    g.jugador[J::pvida] = 5;
    EXPECT_EQ(orden(COME, "piñones"), "Comes unos cuantos piñones.\n[Te sientes mejor]\n");
    // Two points gained, 5 to 7.
    EXPECT_EQ(g.jugador[J::pvida], 7);
    EXPECT_EQ(g.inventario[3], EN_MOCHILA);  // a handful, not the whole bag
    EXPECT_EQ(orden(COME, "semilla"), "La semilla parece algo indigesta, mejor que no te la comas.\n");
    EXPECT_EQ(orden(COME, "bicho"), "De momento mejor que no, ya que quizá lo necesites para más tarde.\n");
    // ctrl[13] alone does not free the beetle for eating: the same refusal comes back. Below, with
    // ctrl[13] still at 9, setting ctrl[1] as well is what changes the answer.
    g.ctrl[13] = 9;  // the cave is open but Dina is still captive
    EXPECT_EQ(orden(COME, "bicho"), "De momento mejor que no, ya que quizá lo necesites para más tarde.\n");
    bool respondida = true;
    EXPECT_EQ(orden(COME, "daga", &respondida), "");
    EXPECT_FALSE(respondida);

    g.ctrl[1] = 1;
    g.jugador[J::pvida] = 6;
    EXPECT_MISMO(orden(COME, "bicho"),
              "Ecccs. Te comes el bicho, sabe algo raro, pero no está del todo mal.\n"
              "Momentos después sientes un gran ardor en el estómago, parece que no te ha sentado demasiado "
              "bien.\n(Pierdes un punto de vida)\n");
    EXPECT_EQ(g.jugador[J::pvida], 5);
    // Unlike the nuts, the beetle is used up and leaves the game for good: its code is neither
    // pack nor floor.
    EXPECT_EQ(g.inventario[27], DESAPARECIDO);

    // In a fight the nuts end up on the floor.
    g.combate = 5;
    EXPECT_EQ(orden(COME, "piñones"), "Con el ajetreo de la batalla se te caen al suelo.\n");
    EXPECT_EQ(g.inventario[3], 109);
}

TEST_F(Objetos, TheBeetleNeverTakesTheLastLifePoint) {
    g.inventario[27] = EN_MOCHILA;
    g.ctrl[13] = 9;
    g.ctrl[1] = 3;
    // One point left. The penalty and its line are both dropped, but the beetle is eaten all the
    // same, so the object can't be tried again after a rest.
    g.jugador[J::pvida] = 1;
    std::string r = orden(COME, "bicho seco");
    EXPECT_EQ(r.find("Pierdes"), std::string::npos);
    EXPECT_EQ(g.jugador[J::pvida], 1);
    EXPECT_EQ(g.inventario[27], DESAPARECIDO);
}

TEST_F(Objetos, UseBuryAndPlant) {
    // One object for each answer: the seed carried, the dagger wielded, the plural keys for the
    // agreement of the reply, and the stone within reach at location 3 but not held.
    g.inventario[5] = EN_MOCHILA;
    g.inventario[14] = ARMA_ACTIVA;
    g.inventario[22] = EN_MOCHILA;
    g.inventario[0] = 103;
    localidad() = 3;
    for (int a : {USA, ENTIERRA, PLANTA}) {
        EXPECT_EQ(orden(a, "semilla"), "No parece que la semilla quiera arraigar en este lugar.\n");
        EXPECT_EQ(orden(a, "daga"), "La daga no la puedes usar así.\n");
        EXPECT_EQ(orden(a, "llaves del jarron"), "Las llaves del jarrón no las puedes usar así.\n");
        EXPECT_EQ(orden(a, "piedra"), "No tienes el pedrusco.\n");
    }
    // One location away the stone is out of reach, and the handler passes the command on instead
    // of saying that it is not held.
    localidad() = 4;
    bool respondida = true;
    EXPECT_EQ(orden(USA, "piedra", &respondida), "");
    EXPECT_FALSE(respondida);
}

TEST_F(Objetos, ExaminingNeedsTheObjectAtHand) {
    localidad() = 3;
    // Lying on the floor of the same location is enough for examining; the stone has not been
    // taken.
    std::string r = orden(EXAMINA, "pedrusco");
    EXPECT_EQ(r.rfind("Un pedrusco grande", 0), 0u) << r;
    localidad() = 2;
    bool respondida = true;
    EXPECT_EQ(orden(EXAMINA, "pedrusco", &respondida), "");
    EXPECT_FALSE(respondida);
    // The floor needs no object in the table: the handler answers the word itself.
    EXPECT_EQ(orden(EXAMINA, "suelo"), "No ves nada especial en el suelo.\n");
}

TEST_F(Objetos, TheSwordWithAMisspeltName) {
    g.inventario[24] = EN_MOCHILA;
    const std::string nota =
        "(Suponiendo que efectivamente te refieres a la Zelmarion, que no Zenmarion, ni Zelmarrion, ni "
        "similares)\n";
    // The note comes before the normal reply and does not replace it. The right spelling and the
    // plain "espada" further down give that reply without the note.
    EXPECT_EQ(plano(orden(COGE, "zenmarion")).rfind(plano(nota), 0), 0u);
    EXPECT_MISMO(orden(COGE, "zelmarrion"), nota + "\n¡Pero si ya la tienes!\n");
    EXPECT_EQ(orden(COGE, "zelmarion"), "¡Pero si ya la tienes!\n");
    EXPECT_EQ(orden(COGE, "espada"), "¡Pero si ya la tienes!\n");
}

TEST_F(Objetos, TheLogIsDraggedNotCarried) {
    g.inventario[33] = 110;
    localidad() = 10;
    EXPECT_MISMO(orden(COGE, "tronco"),
              "Uff, esto pesa una barbaridad... tendrás que arrastrarlo por el suelo si quieres llevarlo "
              "contigo.\n");
    // Despite the wording, the log gets the ordinary carried code, so rules that look at the table
    // see it as being in the pack.
    EXPECT_EQ(g.inventario[33], EN_MOCHILA);
}

TEST_F(Objetos, TheArmourersChainMail) {
    // With ctrl2[17] at 9 in location 73, the bare word "cota" means the offered mail and raises
    // no question about which coat. Taking it moves the stage on to 10, so the offer is not open a
    // second time.
    g.ctrl2[17] = 9;
    localidad() = 73;
    EXPECT_MISMO(orden(COGE, "cota"),
              "Te acercas al mostrador y coges la magnífica cota de mallas que te acaba de ofrecer el pillín del "
              "armero.\n");
    EXPECT_EQ(g.inventario[12], EN_MOCHILA);
    EXPECT_EQ(g.ctrl2[17], 10);
}

// The question asked for a key, a coat or a flask: the object chosen, or
// 100 after asking.
TEST_F(Objetos, AmbiguousNouns) {
    // A case lists just the codes it changes; the other objects keep those of a new game. The
    // result is an object number, 100 once the question has been written, or 0 when nothing is
    // settled, which is also what an unrelated noun gets.
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> codigos;  // object, code
        int loc;
        const char* texto;
        int resultado;
        const char* pregunta;
    };
    const char* llave = "¿A qué llave te refieres?\n";
    const char* cota = "¿A qué cota te refieres: a la de cuero, o a la de mallas?\n";
    // A qualifying word decides by itself, wherever the objects are. A bare "llave" goes by reach:
    // with object 30 at 109 and 26 at 110, the hero at 9 means 30; two within reach raise the
    // question and none gives 0. "cota" also settles on the single coat in play, even one lying at
    // 120. "frasco" never asks in these cases: with both within reach object 18 is chosen.
    const std::vector<Caso> casos = {
        {"key by word", {}, 9, "llave dorada", 26, ""},
        {"key in the lake", {{26, 1}}, 46, "llave", 26, ""},
        {"lake word", {}, 9, "llave del lago", 26, ""},
        {"vase keys by word", {}, 9, "llave de flarix", 22, ""},
        {"rusty", {}, 9, "llave oxidada", 30, ""},
        {"plural at hand", {{22, 2}, {30, 2}}, 9, "llaves", 22, ""},
        {"one key at hand", {{30, 109}, {26, 110}}, 9, "llave", 30, ""},
        {"no key at hand", {{30, 110}}, 9, "llave", 0, ""},
        {"two keys at hand", {{26, 2}, {30, 3}}, 9, "llave", 100, llave},
        {"leather by word", {}, 9, "cota cuero", 11, ""},
        {"mail by word", {}, 9, "cota de malla", 12, ""},
        {"only leather in play", {{11, 120}}, 9, "cota", 11, ""},
        {"only mail in play", {{12, 1}}, 9, "cota", 12, ""},
        {"mail elsewhere", {{11, 2}, {12, 120}}, 9, "cota", 11, ""},
        {"leather elsewhere", {{11, 5}, {12, 2}}, 9, "cota", 100, cota},
        {"leather lying elsewhere", {{11, 120}, {12, 109}}, 9, "cota", 12, ""},
        {"both coats carried", {{11, 2}, {12, 2}}, 9, "cota", 100, cota},
        {"laths by word", {}, 9, "frasco laths", 8, ""},
        {"only flarix in play", {{18, 120}}, 9, "frasco", 18, ""},
        {"only laths in play", {{8, 120}}, 9, "frasco", 8, ""},
        {"laths at hand", {{8, 2}, {18, 120}}, 9, "frasco", 8, ""},
        {"flarix at hand", {{8, 120}, {18, 109}}, 9, "frasco", 18, ""},
        {"both flasks at hand", {{8, 2}, {18, 2}}, 9, "frasco", 18, ""},
        {"no flask at hand", {{8, 120}, {18, 121}}, 9, "frasco", 0, ""},
        {"other words", {{8, 2}}, 9, "piedra", 0, ""},
    };
    for (const auto& c : casos) {
        nueva_partida();
        localidad() = static_cast<u8>(c.loc);
        // Placed after the new game, which would overwrite them.
        for (auto [o, code] : c.codigos) g.inventario[static_cast<std::size_t>(o)] = static_cast<u8>(code);
        // The question is compared exactly, so nothing written earlier may remain in the output.
        fe.limpiar_salida();
        EXPECT_EQ(intenta_identificar(c.texto), c.resultado) << c.nombre;
        EXPECT_EQ(fe.salida(), c.pregunta) << c.nombre;
    }
}

TEST_F(Objetos, AnAmbiguousNounAsksThroughTheHandler) {
    g.inventario[11] = EN_MOCHILA;
    g.inventario[12] = EN_MOCHILA;
    bool respondida = false;
    EXPECT_EQ(orden(EXAMINA, "cota", &respondida), "¿A qué cota te refieres: a la de cuero, o a la de mallas?\n");
    // Asking counts as an answer: without the claim, a later rule would add its own reply under
    // the question.
    EXPECT_TRUE(respondida);
    // With both flasks at hand, Flarix's is meant.
    g.inventario[8] = EN_MOCHILA;
    g.inventario[18] = EN_MOCHILA;
    EXPECT_MISMO(orden(EXAMINA, "frasco"), std::string(descr_objetos[18]));
    // The object settled on becomes the one a pronoun refers to, replacing the number that orden
    // parked before the command.
    EXPECT_EQ(g.ult_obj, 18);
    EXPECT_MISMO(orden(EXAMINA, "frasco de laths"), std::string(descr_objetos[8]));
    EXPECT_EQ(g.ult_obj, 8);
    // Two keys at hand: the handler asks and claims the command.
    g.inventario[26] = EN_MOCHILA;
    // One key carried and the other on this floor: both are within reach, which is what makes the
    // noun ambiguous.
    g.inventario[30] = EN_LOCALIDAD + localidad();
    respondida = false;
    EXPECT_EQ(orden(COGE, "llave", &respondida), "¿A qué llave te refieres?\n");
    EXPECT_TRUE(respondida);
    // The question must leave things as they were; the key is still on the floor.
    EXPECT_EQ(g.inventario[30], EN_LOCALIDAD + localidad());
}

TEST_F(Objetos, TheGoblinsClothesAndTheFawnsBody) {
    localidad() = 71;
    bool respondida = true;
    EXPECT_EQ(orden(COGE, "ropa", &respondida), "");
    EXPECT_FALSE(respondida);
    // A dead character is written as loc 0 with pmov holding the place of the body. Before this,
    // with the guard alive, the same words went unclaimed.
    g.moviles[20].loc = 0;
    g.moviles[20].pmov = 71;
    EXPECT_MISMO(orden(EXAMINA, "ropa"),
              "La ropa del guardián, aparte de oler a champuzo, está en un estado lamentable, lo cual es típico "
              "de los goblins.\n");
    EXPECT_EQ(orden(COGE, "ropas"), "Coges las apestosas y sucias ropas del guardián goblin.\n");
    EXPECT_EQ(g.inventario[29], EN_MOCHILA);
    // The points come with the taking of the clothes; the repeated command below just finds object
    // 29 already in the pack.
    EXPECT_EQ(puntos_aventura(), 2);
    EXPECT_EQ(orden(COGE, "ropa"), "¡Pero si ya la tienes!\n");

    localidad() = 10;
    // The same encoding puts the fawn's body at location 10, where the hero now stands.
    g.moviles[2].loc = 0;
    g.moviles[2].pmov = 10;
    EXPECT_MISMO(orden(REGISTRA, "cuerpo"),
              "Tu concienzudo registro te revela que al parecer el pobre ciervo se cagó al morir... ¡Qué asco!\n");
    EXPECT_MISMO(orden(COGE, "cervatillo"),
              "El cuerpo del cervatillo pesa demasiado como para llevarlo a cuestas durante la aventura.\n");
    EXPECT_MISMO(orden(COME, "ciervo"),
              "No me seas antropófago, además podría ser que tuviera el mal de los ciervos locos y te "
              "contagiaras...\n");
    EXPECT_EQ(orden(EXAMINA, "cervato", &respondida), "");
    EXPECT_FALSE(respondida);
}

TEST_F(Objetos, TheSceneryMemoryIsCut) {
    // The cut falls at 29 letters, exactly after "que", so the remembered phrase ends on a whole
    // word here by the choice of the example.
    escenario("una frase mucho mas larga que veintinueve letras");
    EXPECT_EQ(g.obj_escen, "una frase mucho mas larga que");
    // 49 is the number that stands for remembered scenery, with its name in obj_escen. It is also
    // the highest one that aparcar moves.
    EXPECT_EQ(g.ult_obj, 49);
    escenario("niño ñandú");
    EXPECT_EQ(g.obj_escen, "niño ñandú");
    // Puts the object in the pack and makes it the pronoun's object in one go, so the scenery
    // stops being what a pronoun means.
    poner_mochila(7);
    EXPECT_EQ(g.inventario[7], EN_MOCHILA);
    EXPECT_EQ(g.ult_obj, 7);
}

TEST_F(Objetos, DefaultReplies) {
    localidad() = 1;
    std::string d;
    // Words of the gate's own description.
    for (unsigned s = 0; s < 30; ++s) {
        fijar_semilla(s);
        std::string r = por_defecto(EXAMINA, "arcada");
        EXPECT_TRUE(r == "No ves nada que llame tu atención.\n" || r == "No le ves nada especial.\n" ||
                    r == "No le ves nada de particular.\n")
            << r;
        // A word absent from the location's description is quoted back, while one found there is
        // treated as seen but of no interest.
        r = por_defecto(EXAMINA, "unicornio");
        EXPECT_TRUE(r == "No ves nada parecido a 'unicornio'.\n" || r == "No ves 'unicornio' por ninguna parte.\n")
            << r;
        r = por_defecto(COGE, "arcada");
        EXPECT_TRUE(r == "Eso no lo necesitas para nada.\n" ||
                    r == "No necesitas eso para acabar con éxito la aventura.\n")
            << r;
        r = por_defecto(DEJA, "oca");
        EXPECT_TRUE(r == "No posees nada parecido a 'oca'.\n" || r == "No tienes nada parecido a 'oca'.\n") << r;
    }
    // Using and planting share one reply with no random choice, so it is compared exactly.
    EXPECT_EQ(por_defecto(USA, "oca"), "No ves nada parecido a 'oca' por aquí.\n");
    EXPECT_EQ(por_defecto(PLANTA, "oca"), "No ves nada parecido a 'oca' por aquí.\n");
    // Action 19 is COME, for which this function stays silent.
    EXPECT_EQ(por_defecto(19, "oca"), "");
}

TEST_F(Objetos, GivingSomethingNobodyWants) {
    // The innkeeper at the inn, with the dagger and the nuts carried.
    localidad() = 74;
    g.moviles[3].loc = 74;
    g.inventario[14] = EN_MOCHILA;
    g.inventario[3] = EN_MOCHILA;
    EXPECT_EQ(por_defecto(DA, "daga al posadero"), "Al posadero no le interesa tu daga.\n");
    // The addressee is remembered in pnj, here the innkeeper, moviles[3].
    EXPECT_EQ(g.pnj, 3);
    EXPECT_EQ(por_defecto(DA, "piñones al posadero"),
              "Al posadero no le interesan tus piñones en una bolsita.\n");
    // Without an object in the text the character alone is recognised, and the reply asks for the
    // missing part.
    EXPECT_EQ(por_defecto(DA, "al posadero"), "No sé qué es lo que quieres darle.\n");
    // The axe, object 4, lies at location 20: the noun is known but the thing is not held.
    g.inventario[4] = 120;
    EXPECT_EQ(por_defecto(DA, "hacha al posadero"), "No tienes ese objeto.\n");
    // A proper name keeps its capital in mid-sentence.
    g.moviles[4].loc = 74;
    EXPECT_EQ(por_defecto(DA, "daga a brannok"), "A Brannok no le interesa tu daga.\n");
    // The innkeeper is now elsewhere. His absence settles the reply although the dagger is still
    // carried.
    g.moviles[3].loc = 26;
    EXPECT_EQ(por_defecto(DA, "daga al posadero"), "No está aquí.\n");
}

// The weight rule is random; these runs check its proportions with a
// margin wide enough never to fail by chance.
TEST_F(Objetos, TheCarryingLimit) {
    struct Resultado {
        int avisos = 0, caidas = 0;
    };
    // Each object of the load is carried unless listed as worn or wielded.
    auto probar = [&](std::vector<int> carga, int veces, std::vector<std::pair<int, u8>> puestos = {}) {
        Resultado r;
        // A fixed seed makes the counts the same on each run of the test.
        fijar_semilla(12345);
        for (int i = 0; i < veces; ++i) {
            // The load is rebuilt for each turn, because a fall in the previous one would have
            // left it lighter.
            for (auto& c : g.inventario) c = 0;
            for (int o : carga) g.inventario[static_cast<std::size_t>(o)] = EN_MOCHILA;
            // Applied after the pack so that these codes win for an object listed in both.
            for (auto [o, c] : puestos) g.inventario[static_cast<std::size_t>(o)] = c;
            localidad() = 9;
            fe.limpiar_salida();
            comprobar_exceso_de_peso();
            const std::string& s = fe.salida();
            if (s.find("Cansado de llevar tanto peso") != std::string::npos) {
                ++r.caidas;
                // A fall takes exactly one thing to the floor of location 9, code 109, and it is
                // never the stone, object 0, or the log, object 33.
                int en_suelo = 0;
                for (int o = 0; o < NUM_OBJETOS; ++o)
                    if (g.inventario[static_cast<std::size_t>(o)] == 109) {
                        ++en_suelo;
                        EXPECT_NE(o, 0);
                        EXPECT_NE(o, 33);
                    }
                EXPECT_EQ(en_suelo, 1);
            } else if (s == "\nLlevas demasiado peso.\n" || s == "\nEstás cargando como un mulo.\n") {
                ++r.avisos;
            } else {
                EXPECT_EQ(s, "");
            }
        }
        return r;
    };
    // Three heavy things, and any number of light or worn ones: never.
    // Worn and wielded heavy things do not count.
    Resultado tres = probar({0, 4, 10, 3, 5, 7, 9}, 500, {{12, VESTIDO}, {24, ARMA_ACTIVA}});
    EXPECT_EQ(tres.avisos + tres.caidas, 0);
    // Four: words on about 2 turns in 5, and of those a fall on 2 in 5,
    // that is 4 turns in 25.
    Resultado cuatro = probar({0, 4, 10, 14, 33}, 5000);
    // Out of 5000 turns, 2 in 5 gives about 2000 with some text, and 4 in 25 about 800 falls. The
    // bounds leave 300 on either side of the first figure and 150 of the second, more than five
    // standard deviations in both cases.
    int total = cuatro.avisos + cuatro.caidas;
    EXPECT_GT(total, 1700);
    EXPECT_LT(total, 2300);
    EXPECT_GT(cuatro.caidas, 650);
    EXPECT_LT(cuatro.caidas, 950);
}

TEST_F(Objetos, FallingKeysAndAHeavyThingOnTheToe) {
    // Only the stone and the keys and the mace in the pack beside four
    // heavy things would make the fall always one of the tested ones:
    // run until each kind has fallen once.
    bool llaves = false, dedo = false;
    // Stops as soon as both messages have been seen. If 3000 seeds do not bring one of them out,
    // its flag stays false and fails at the end.
    for (unsigned s = 0; s < 3000 && !(llaves && dedo); ++s) {
        for (auto& c : g.inventario) c = 0;
        for (int o : {0, 15, 16, 14, 26}) g.inventario[static_cast<std::size_t>(o)] = EN_MOCHILA;
        fijar_semilla(s);
        fe.limpiar_salida();
        comprobar_exceso_de_peso();
        // Flattened because a line break could otherwise fall inside the phrases searched for.
        const std::string r = plano(fe.salida());
        if (r.find("Escuchas el tintinar de unas llaves al caer.") != std::string::npos) {
            llaves = true;
            // The tinkling must go with the key, object 26, really lying where the hero is.
            EXPECT_EQ(g.inventario[26], EN_LOCALIDAD + localidad());
        }
        if (r.find("Algo muy pesado te acaba de caer justo encima del dedo gordo del pie") != std::string::npos) {
            dedo = true;
            // The mace or the hammer may cause this message depending on the seed, so it is enough
            // that one of them has left the pack.
            EXPECT_TRUE(g.inventario[15] != EN_MOCHILA || g.inventario[16] != EN_MOCHILA);
        }
    }
    EXPECT_TRUE(llaves);
    EXPECT_TRUE(dedo);
}

}  // namespace
}  // namespace tlv
