// Walking by the compass, the exits list and the exits that appear once
// they are found.

#include "world/movement.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/transcript.hpp"
#include "shell/game.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/location_texts.hpp"
#include "world/locations_table.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

// Plays the game by typed commands and checks three things: the place number, the text printed and
// the exits strings in g.salidas. A command goes through tras(), whose output has its line breaks
// flattened, and describe() then looks for a place's description in it. Other tests call
// mostrar_salidas() or salidas_inaccesibles() directly, after setting g.ctrl by hand. Tests that
// go through rows starting in different places call SetUp() again for each row, so that no row
// depends on where the one before it ended.
class Movimiento : public prueba::Partida {
protected:
    // Place 20 is the starting point of every test that does not call en() itself.
    void SetUp() override {
        Partida::SetUp();
        en(20);
    }
    // One command, and what the next turn says on arrival, with the
    // wrapping's line breaks read as blanks.
    std::string tras(const std::string& linea) { return en_una_linea(Partida::tras(linea)); }
    bool describe(const std::string& salida, int loc) {
        // An empty description would be found inside any text, so it has to count as not shown.
        if (descripcion[static_cast<std::size_t>(loc)].empty()) return false;
        // The description gets the same flattening as the output, so a sentence wrapped on screen
        // still matches.
        return contiene(salida, en_una_linea(std::string(descripcion[static_cast<std::size_t>(loc)])));
    }
};

TEST_F(Movimiento, EachCompassWordFollowsTheTableOrIsRefused) {
    struct Caso {
        int desde;
        const char* orden;
        int hasta;  // 0: refused
    };
    // Single letters must act like the whole words: from 22, "n" leads to 23 and "s" to 21. Place
    // 66 refuses all four directions although its exits list names four.
    const Caso casos[] = {
        {20, "norte", 21}, {20, "sur", 6},   {20, "este", 0},  {20, "oeste", 0}, {22, "n", 23},
        {22, "s", 21},     {22, "e", 0},     {22, "o", 0},     {16, "norte", 17}, {16, "este", 0},
        {57, "oeste", 56}, {57, "sur", 0},   {55, "este", 57}, {55, "norte", 0},  {56, "sur", 54},
        {66, "norte", 0},  {66, "sur", 0},   {66, "este", 0},  {66, "oeste", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.desde) + " " + c.orden);
        SetUp();
        en(c.desde);
        std::string s = tras(c.orden);
        if (c.hasta == 0) {
            EXPECT_TRUE(contiene(s, "No puedes ir en esa dirección."));
            EXPECT_EQ(localidad(), c.desde);
            // A refusal must not print the place's description again.
            EXPECT_FALSE(describe(s, c.desde));
        } else {
            EXPECT_EQ(localidad(), c.hasta);
            EXPECT_FALSE(contiene(s, "No puedes ir"));
            EXPECT_FALSE(contiene(s, "No te entiendo"));
        }
    }
}

TEST_F(Movimiento, AMoveDescribesTheNewPlaceWithItsExits) {
    std::string s = tras("norte");
    EXPECT_TRUE(describe(s, 21));
    EXPECT_TRUE(contiene(s, "Las salidas son: Norte y Sur."));
    en(22);
    s = tras("norte");
    EXPECT_TRUE(describe(s, 23));
    EXPECT_TRUE(contiene(s, "Las salidas son: Norte, Sur, Este y Oeste."));
}

// The place number alone cannot tell a corridor that leads back from a refused move, since both
// leave it unchanged. The new description and the missing refusal make the difference.
TEST_F(Movimiento, MazeCorridorsThatLeadBackDescribeThePlaceAgain) {
    struct Caso {
        int loc;
        const char* orden;
    };
    for (const auto& c : {Caso{64, "norte"}, Caso{64, "este"}, Caso{64, "oeste"}, Caso{61, "este"},
                          Caso{62, "oeste"}, Caso{65, "oeste"}}) {
        SCOPED_TRACE(std::to_string(c.loc) + " " + c.orden);
        SetUp();
        // The maze is walked by the light of the Laths flask.
        codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
        en(c.loc);
        std::string s = tras(c.orden);
        EXPECT_EQ(localidad(), c.loc);
        EXPECT_TRUE(describe(s, c.loc));
        EXPECT_TRUE(contiene(s, "Las salidas son: Norte, Sur, Este y Oeste."));
        EXPECT_FALSE(contiene(s, "No puedes ir"));
    }
    // A maze corridor that really leads on is an ordinary move.
    en(64);
    // SetUp() is not called again here, so the flask given in the loop's last row still lights the
    // way.
    tras("sur");
    EXPECT_EQ(localidad(), 61);
}

TEST_F(Movimiento, IrTakesADirectionOrAsksForOne) {
    tras("ir n");
    EXPECT_EQ(localidad(), 21);
    tras("ir al sur");
    EXPECT_EQ(localidad(), 20);
    en(57);
    tras("ir a oeste");
    EXPECT_EQ(localidad(), 56);
    const char* pista1 = "Sólo puedes ir a uno de los cuatro puntos cardinales básicos: norte, sur, este y oeste.";
    const char* pista2 =
        "Indica a qué dirección (entre los cuatro puntos cardinales básicos) deseas ir: norte, sur, este u oeste.";
    // Either hint may answer a bad direction. Each of the 60 tries accepts both, and the flags
    // then require that each hint turned up at least once.
    bool vista1 = false, vista2 = false;
    for (int i = 0; i < 20; ++i)
        for (const char* orden : {"ir", "ir arriba", "ir hacia la cueva"}) {
            std::string s = tras(orden);
            EXPECT_EQ(localidad(), 56) << orden;
            EXPECT_TRUE(contiene(s, pista1) || contiene(s, pista2)) << orden;
            vista1 = vista1 || contiene(s, pista1);
            vista2 = vista2 || contiene(s, pista2);
        }
    EXPECT_TRUE(vista1 && vista2);
    // Towards a compass point is to it.
    en(20);
    tras("ir hacia el norte");
    EXPECT_EQ(localidad(), 21);
}

TEST_F(Movimiento, AWalkFromTheVillageGateToJattan) {
    localidad_anterior() = 0;
    en(1);
    // Only the end of the walk is checked. The second "norte" and the "sur" cancel out, going from
    // 2 to 3 and back, "este" leads from 2 to 6, and four steps north end at 23.
    for (const char* paso : {"norte", "norte", "sur", "este", "norte", "n", "n", "n"}) tras(paso);
    EXPECT_EQ(localidad(), 23);
}

TEST_F(Movimiento, ExitsListWording) {
    struct Caso {
        const char* letras;
        const char* linea;
    };
    // One exit takes the singular wording, and the last of several is joined with "y". A trailing
    // blank is not an exit. An unknown letter still takes its turn with an empty word: "NXS" gives
    // "Norte," then nothing, then " y Sur", hence the two blanks.
    const Caso casos[] = {
        {"NSE", "Las salidas son: Norte, Sur y Este."},
        {"R", "La única salida es: Salir."},
        {"NSEOR", "Las salidas son: Norte, Sur, Este, Oeste y Salir."},
        {"NSE ", "Las salidas son: Norte, Sur y Este."},
        {"R ", "La única salida es: Salir."},
        {"RB", "Las salidas son: Salir y Subir."},
        {"SOT", "Las salidas son: Sur, Oeste y Entrar."},
        {"NJ", "Las salidas son: Norte y Bajar."},
        {"NXS", "Las salidas son: Norte,  y Sur."},
    };
    for (const auto& c : casos) {
        fe.limpiar_salida();
        mostrar_salidas(c.letras);
        EXPECT_EQ(fe.salida(), std::string(c.linea) + "\n") << c.letras;
    }
    // With no exits not even a line break may be printed.
    for (const char* vacia : {"", " "}) {
        fe.limpiar_salida();
        mostrar_salidas(vacia);
        EXPECT_EQ(fe.salida(), "") << '"' << vacia << '"';
    }
}

TEST_F(Movimiento, ExitsListIsYellowAndLeavesTheNormalColour) {
    // Clearing the screen puts the cursor at the top left, so the list's first letter lands in
    // cell (1, 1).
    plat::pantalla().clrscr();
    mostrar_salidas("NS");
    auto& con = plat::pantalla();
    // The low four bits of the attribute are the text colour; the mask leaves the background out.
    EXPECT_EQ(con.celda(1, 1).attr & 0x0F, 14);
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
    // The line is built without its full stop, which mostrar_salidas() adds on screen.
    EXPECT_EQ(linea_de_salidas("NS"), "Las salidas son: Norte y Sur");
}

TEST_F(Movimiento, TheTranscriptGetsTheListWithoutItsFullStop) {
    prueba::CarpetaTemporal carpeta;
    ini_script("copia");
    ASSERT_EQ(salida_fichero, 1);
    fe.limpiar_salida();
    mostrar_salidas("NSE");
    mostrar_salidas("");
    // The transcript is closed before it is read, so that all its text has reached the file.
    cerrar_script();
    const std::string t = prueba::leer_fichero("copia.SCR");
    EXPECT_TRUE(contiene(t, "Las salidas son: Norte, Sur y Este\r\n")) << t;
    EXPECT_FALSE(contiene(t, "Este.")) << t;
    EXPECT_EQ(fe.salida(), "Las salidas son: Norte, Sur y Este.\n");
}

TEST_F(Movimiento, SalidasAndXListTheExitsOfThePlace) {
    EXPECT_TRUE(contiene(tras("salidas"), "Las salidas son: Norte y Sur."));
    EXPECT_TRUE(contiene(tras("x"), "Las salidas son: Norte y Sur."));
    en(74);
    EXPECT_TRUE(contiene(tras("x"), "Las salidas son: Salir y Subir."));
    // The bridge has no exits of its own: nothing at all is listed.
    en(31);
    std::string s = tras("salidas");
    EXPECT_FALSE(contiene(s, "La única salida"));
    EXPECT_FALSE(contiene(s, "Las salidas son"));
    // The silence must come from an empty list, not from a command that was not understood.
    EXPECT_FALSE(contiene(s, "No te entiendo"));
}

TEST_F(Movimiento, WithoutDiligentModeArrivalListsNoExits) {
    // This mode governs only the exits list here: the description is still printed.
    g.modo_diligente = 0;
    std::string s = tras("norte");
    EXPECT_TRUE(describe(s, 21));
    EXPECT_FALSE(contiene(s, "Las salidas son"));
}

TEST_F(Movimiento, HiddenExitsAppearOnceFound) {
    struct Caso {
        int loc;
        int indice;
        u8 valor;
        std::string_view antes, despues;
        const char* texto;  // nullptr: nothing said
    };
    // The blank in an exits string is the slot a found exit fills: with ctrl[10] at 1, "NSE "
    // becomes "NSEJ". Text and exit are independent: 59 gains its exit in silence, while 69 prints
    // its text and gains none.
    const Caso casos[] = {
        {36, 10, 1, "NSE ", "NSEJ", "Puedes ver un pozo, parcialmente oculto por la maleza."},
        {43, 7, 10, "R ", "RJ", "Puedes ver una trampilla que desciende."},
        {59, 13, 9, "S ", "ST", nullptr},
        {69, 18, 10, "E ", "E ",
         "En el suelo, junto a la pared oeste y al lado de uno de los cadáveres, hay una pequeña trampilla."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.loc);
        SetUp();
        en(c.loc);
        fe.limpiar_salida();
        // The first call, with the control entry still untouched, must change and print nothing.
        // The output is therefore still empty for the second call.
        salidas_inaccesibles();
        EXPECT_EQ(g.salidas[static_cast<std::size_t>(c.loc)], c.antes);
        EXPECT_EQ(fe.salida(), "");
        g.ctrl[static_cast<std::size_t>(c.indice)] = c.valor;
        salidas_inaccesibles();
        EXPECT_EQ(g.salidas[static_cast<std::size_t>(c.loc)], c.despues);
        if (c.texto)
            EXPECT_TRUE(contiene(en_una_linea(fe.salida()), c.texto));
        else
            EXPECT_EQ(fe.salida(), "");
    }
}

TEST_F(Movimiento, TheCaveDoorNeedsToBeOpenNotJustNoticed) {
    en(59);
    // The same entry at 9 opens the way in the table above; 1 is not enough.
    g.ctrl[13] = 1;
    salidas_inaccesibles();
    EXPECT_EQ(g.salidas[59], "S ");
}

TEST_F(Movimiento, TheDormitoryWallOpensWestOnlyWithTheLever) {
    en(69);
    g.ctrl[18] = 9;
    // In the table above ctrl[18] alone leaves "E " as it was. With ctrl[19] set as well, the
    // blank becomes O, and the trapdoor text is still printed.
    g.ctrl[19] = 9;
    fe.limpiar_salida();
    salidas_inaccesibles();
    EXPECT_EQ(g.salidas[69], "EO");
    EXPECT_TRUE(contiene(fe.salida(), "pequeña trampilla"));
}

TEST_F(Movimiento, OnlyTheRuleOfThePlaceWhereThePlayerIsApplies) {
    // These are the values that reveal the exits of 36 and 43, but the hero stands in 20, so both
    // strings keep their blank.
    g.ctrl[10] = 1;
    g.ctrl[7] = 10;
    en(20);
    fe.limpiar_salida();
    salidas_inaccesibles();
    EXPECT_EQ(g.salidas[36], "NSE ");
    EXPECT_EQ(g.salidas[43], "R ");
    EXPECT_EQ(fe.salida(), "");
}

TEST_F(Movimiento, TheWellIsListedFromTheNextDescriptionOn) {
    en(36);
    EXPECT_TRUE(contiene(tras("x"), "Las salidas son: Norte, Sur y Este."));
    g.ctrl[10] = 1;
    // "x" only lists the exits as they stand. The new one is added when "mira" describes the place
    // again.
    EXPECT_TRUE(contiene(tras("x"), "Las salidas son: Norte, Sur y Este."));
    std::string s = tras("mira");
    EXPECT_TRUE(contiene(s, "Puedes ver un pozo, parcialmente oculto por la maleza."));
    EXPECT_TRUE(contiene(s, "Las salidas son: Norte, Sur, Este y Bajar."));
}

TEST_F(Movimiento, DirectionLookupsAndCompassExits) {
    EXPECT_EQ(norte(2), 3);
    EXPECT_EQ(sur(2), 1);
    EXPECT_EQ(este(2), 6);
    // 0 means that there is no way in that direction.
    EXPECT_EQ(oeste(2), 0);
    // The answer comes from the direction table, not from the exits list, and the two can
    // disagree, as 66 and 31 show.
    EXPECT_TRUE(tiene_salida_nseo(23));
    EXPECT_FALSE(tiene_salida_nseo(66));  // lists four exits, none of them real
    EXPECT_FALSE(tiene_salida_nseo(74));
    EXPECT_TRUE(tiene_salida_nseo(31));  // the bridge leads north though it lists nothing
}

}  // namespace
}  // namespace tlv
