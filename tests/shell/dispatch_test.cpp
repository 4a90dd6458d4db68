// Who answers a command: the meta commands, FIN, SISTEMA, PONER and
// QUITAR, the woodcutter's call and the default replies.

#include "shell/dispatch.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/transcript.hpp"
#include "shell/default_replies.hpp"
#include "shell/game.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "support/programas_de_ensayo.hpp"
#include "world/location_texts.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;
using prueba::en_una_linea;

// The six lines that may follow a "no" to FIN. The test below counts how many of them occur in one
// output and expects exactly one, so no entry may be contained in another, and the list has to
// match the game's wording letter by letter.
const char* const FIN_NO[6] = {
    "Sabía que no me fallarías.",
    "Estaba seguro de que se podía confiar en ti.",
    "Estupendo.",
    "Así me gusta.",
    "Ya sabía yo que no me traicionarías.",
    "Estaba convencido de que no me dejarías así.",
};

// Plays whole commands through the game and checks the text that comes back, along with the state
// in g. The tests start in place 20, and most go through tras(); a few call despachar, turno or
// respuesta_por_defecto directly, to pass an action code or to catch the end of the program.
class Despacho : public prueba::Partida {
protected:
    // Some tests call this again in mid-test to start over, either to keep one command from
    // affecting the next or to bring the random numbers back to the same starting point. Whatever
    // a test has put in g has to be set after that call.
    void SetUp() override {
        Partida::SetUp();
        en(20);  // the Old Road: no rules of its own
    }
    // What the game wrote, with the wrapping's line breaks read as blanks.
    std::string tras_lineas(const std::vector<std::string>& lineas) {
        return en_una_linea(Partida::tras_lineas(lineas));
    }
    // Goes through the tras_lineas above, so the reply to a single command is also joined into one
    // line and can be compared with a text that the screen would have wrapped.
    std::string tras(const std::string& linea) { return tras_lineas({linea}); }

    // A command that sets one byte of the status bar: a text its reply
    // must contain and the value the byte holds afterwards.
    struct Ajuste {
        const char* orden;
        const char* mensaje;
        int valor;
    };
    // The cases run in order in one game, so a refused command must leave the byte as the previous
    // row set it: after "status 3" stores 3, the rows for "status 10" and "status x" still expect
    // 3. Moving a row changes what its neighbours should hold.
    void comprobar_ajuste(int indice, const std::vector<Ajuste>& casos) {
        for (const auto& c : casos) {
            std::string s = tras(c.orden);
            EXPECT_TRUE(contiene(s, c.mensaje)) << c.orden << " -> " << s;
            EXPECT_EQ(g.ctrl2[static_cast<std::size_t>(indice)], c.valor) << c.orden;
        }
    }
};

struct Caso {
    const char* orden;
    // Has several entries where the game picks its reply at random. It needs at least one, since
    // comprobar_respuestas reads the first without looking at the size.
    std::vector<const char*> una_de;  // the reply is one of these
};

// The caller supplies the way to play a command, and with it the choice between a new game for
// each row and one game shared by the whole table. A row passes if any one of its alternatives
// occurs in the output.
void comprobar_respuestas(const std::vector<Caso>& casos, const std::function<std::string(const char*)>& jugar) {
    for (const auto& c : casos) {
        std::string s = jugar(c.orden);
        bool alguna = false;
        for (const char* r : c.una_de) alguna = alguna || contiene(s, r);
        EXPECT_TRUE(alguna) << c.orden << " -> " << s;
        // A reply can contain the expected text and still be followed by the "not understood" one,
        // so that is ruled out as well, except in rows such as "debug" that expect it. The
        // string_view makes this a comparison of the characters, not of two pointers.
        if (std::string_view(c.una_de[0]) != NO_TE_ENTIENDO) {
            EXPECT_FALSE(contiene(s, NO_TE_ENTIENDO)) << c.orden;
        }
    }
}

TEST_F(Despacho, DefaultRepliesWhereNothingElseAnswers) {
    const std::vector<Caso> casos = {
        {"entra", {"No ves nada donde entrar."}},
        {"sal", {"No puedes salir. Prueba con otras direcciones."}},
        {"sube", {"No puedes subir. Prueba con otras direcciones."}},
        {"baja", {"No puedes bajar. Prueba con otras direcciones."}},
        {"abre", {"¿Qué es lo que quieres abrir?"}},
        {"abre la puerta", {"No puedes abrir eso."}},
        {"cierra", {"¿Qué es lo que quieres cerrar?"}},
        {"cerrar la ventana", {"No puedes cerrar eso."}},
        {"llama", {"¡Yieeeeeeeeeeep! (Especifica qué o a dónde vas a llamar.)"}},
        {"llama a la puerta", {"No puedes llamar ahí."}},
        {"registra", {"¿Qué es lo que quieres registrar?"}},
        {"registra el camino",
         {"No logras encontrar nada especial.", "Lo registras concienzudamente, pero nada encuentras."}},
        {"escucha", {"Sólo escuchas el sonido de tus tripas.", "No percibes ningún sonido extraño."}},
        {"coge", {"¿Qué es lo que quieres coger?"}},
        {"deja", {"¿Qué es lo que quieres dejar?"}},
        {"come", {"Te comes un codo."}},
        {"come la tierra", {"Eso no se puede comer."}},
        {"bebe", {"¿Qué es lo que quieres beber?"}},
        {"bebe agua", {"Eso no se puede beber."}},
        {"viste", {"Sintaxis: vestir + objeto."}},
        {"ponte el sombrero", {"No tienes ese objeto."}},
        {"desviste", {"Sintaxis: desvestir + objeto"}},
        {"quitate el sombrero", {"No tienes ese objeto."}},
        {"usa", {"¿Qué es lo que quieres usar?"}},
        {"busca", {"Aunque te buscas con desesperación no logras encontrarte. Indudablemente estás perdido."}},
        {"busca la salida", {"Buscas eso por todo el lugar, pero ni rastro."}},
        {"compra pan", {"Aquí no puedes comprar nada."}},
        {"lista", {"Aquí no venden nada."}},
        {"rompe el camino", {"No seas bruto.", "No seas bestia."}},
        {"mata", {"¿A quién quieres atacar?"}},
        {"ataca al camino", {"No puedes atacar a eso."}},
        {"entierra", {"No es el momento apropiado para cavar tu fosa... quizá más adelante."}},
        {"descansa",
         {"Descansas durante unos momentos, pero te levantas al poco rato, ya que tu aventura aún no ha "
          "terminado."}},
        {"huele", {"No hueles nada especial."}},
        {"oler el aire", {"No percibes ningún olor extraño."}},
        {"canta", {"Comienzas a entonar tu tonadilla preferida."}},
        {"canta una jota", {"Te pones a cantar."}},
        {"caga", {"¿De verdad que te apetece hacer eso ahora?"}},
        {"caga una cagada", {"No hace falta que especifiques lo que quieres cagar."}},
        {"giña un mojon", {"No hace falta que especifiques lo que quieres cagar."}},
        {"mea", {"Deja tus necesidades fisiológicas para otro momento."}},
        {"orina en el camino", {"Sólo entiendo el hecho de mear a secas."}},
        {"planta", {"¿Qué es lo que quieres plantar?"}},
        {"grita", {"Prorrumpes en un salvaje grito."}},
        {"grita holtz", {"Gritas."}},
        {"debug", {"No te entiendo..."}},
        {"jinvoke_da_corde_infinis", {"No te entiendo..."}},
    };
    comprobar_respuestas(casos, [this](const char* o) {
        // Each row gets a fresh game. Without this, what one command leaves behind, such as the
        // remembered object in ult_obj, could change the answer to a later one.
        SetUp();
        return tras(o);
    });
}

// Calls respuesta_por_defecto directly, so the action code and the text are exactly those of the
// row, with no parsing of a typed line before it. This reaches combinations that are awkward to
// produce by typing.
TEST_F(Despacho, DefaultTableByActionCode) {
    struct PorCodigo {
        int accion;
        const char* texto;
        std::vector<const char*> una_de;  // empty: handled, nothing left to write
    };
    const std::vector<PorCodigo> casos = {
        {4, "", {"No ves nada donde entrar."}},
        {4, "cueva", {"No ves nada donde entrar."}},
        {9, "", {"¿Qué es lo que quieres abrir?"}},
        {9, "cofre", {"No puedes abrir eso."}},
        {15, "", {"¿Qué es lo que quieres coger?"}},
        {15, "nube", {}},
        {16, "nube", {}},
        {24, "", {"¿Qué es lo que quieres usar?"}},
        {24, "nube", {}},
        {65, "nube", {}},
        {12, "nube", {}},
        {29, "hola", {"Encierra entre comillas (\"\") lo que quieras decir."}},
        {29, "hola a srinik", {}},  // said all the same (she is not here)
        {29, "\"hola", {"Encierra entre comillas (\"\") lo que quieras decir."}},
        {29, "hola\"", {"Encierra entre comillas (\"\") lo que quieras decir."}},
        {30, "", {"¿Qué es lo que quieres preguntar?"}},
        {32, "", {"Sintaxis: mostrar objeto a nombre_PNJ"}},
        {33, "", {"Únicamente puedes dar objetos del inventario y a PNJs que estén contigo."}},
        {33, "espada", {}},
        {38, "", {"No es el momento apropiado para cavar tu fosa... quizá más adelante."}},
        {38, "nube", {"Eso no lo puedes enterrar."}},
        {37, "", {"No te entiendo..."}},
        {51, "", {"No te entiendo..."}},
        {0, "", {"No te entiendo..."}},
        {64, "", {"No te entiendo..."}},
    };
    for (const auto& c : casos) {
        std::string texto = c.texto;
        // The reply goes in already holding the "not understood" text, and a code with no default
        // answer of its own is expected to leave it there: the rows for 37, 51, 0 and 64 check
        // this.
        std::string r(NO_TE_ENTIENDO);
        bool manejado = respuesta_por_defecto(c.accion, texto, texto.empty(), r);
        SCOPED_TRACE(std::to_string(c.accion) + " '" + c.texto + "'");
        // The return value tells the two outcomes apart. True means that the action has been dealt
        // with and r is not looked at; false means that r holds the reply still to be written,
        // which must equal one alternative in full, not just contain it.
        if (c.una_de.empty()) {
            EXPECT_TRUE(manejado);
        } else {
            EXPECT_FALSE(manejado);
            bool alguna = false;
            for (const char* e : c.una_de) alguna = alguna || r == e;
            EXPECT_TRUE(alguna) << r;
        }
    }
}

TEST_F(Despacho, DarWithARememberedObjectGoesToTheDefaultAnswer) {
    g.ult_obj = 24;  // a pronoun on the verb refers to it
    std::string texto, r(NO_TE_ENTIENDO);
    // The same code with an empty text is also a row of the table above, where nothing is put in
    // ult_obj first and the call returns false with a message about what can be given. Here the
    // remembered object stands in for the missing text, and the call returns true.
    EXPECT_TRUE(respuesta_por_defecto(33, texto, true, r));
}

TEST_F(Despacho, RestingIsRefusedInAFight) {
    // Stays set for all three commands, so none of the refusals may end the fight. Were one to
    // clear it, the next check would get the ordinary reply.
    g.combate = 5;
    EXPECT_TRUE(contiene(tras("descansa"), "Ahora no puedes descansar, ¡estás en medio de una pelea!"));
    EXPECT_TRUE(contiene(tras("salvar partida"), "Acaba antes la pelea."));
    // Nor going in: a fight never spans two places.
    EXPECT_TRUE(contiene(tras("entra"), "IMPOSIBLE. Ahora estás peleando."));
}

TEST_F(Despacho, ListeningHearsTheStomachAboutOnceInEighteen) {
    int tripas = 0;
    const int veces = 540;
    for (int i = 0; i < veces; ++i) {
        std::string s = tras("escucha");
        if (contiene(s, "Sólo escuchas el sonido de tus tripas."))
            ++tripas;
        else
            EXPECT_TRUE(contiene(s, "No percibes ningún sonido extraño."));
    }
    // One in eighteen of 540 is 30 on average, with a standard deviation of a little over 5. The
    // limits, 11 to 59, leave room for a different sequence of random numbers but still catch a
    // reply that never comes or comes far too often.
    EXPECT_GT(tripas, 10);
    EXPECT_LT(tripas, 60);
}

TEST_F(Despacho, TheRopeSpellAnswersOnlyWithTheScrollCarried) {
    EXPECT_TRUE(contiene(tras("jinvoke_da_corde_infinis"), "No te entiendo..."));
    // The command has just been refused without the scroll. From here on only the inventory
    // changes, so the difference in the replies comes from what is carried: first the scroll
    // alone, then the scroll with the wand.
    g.inventario[1] = EN_MOCHILA;
    EXPECT_TRUE(contiene(tras("jinvoke_da_corde_infinis"), "Crees escuchar un apagado *ploff*, pero nada sucede."));
    EXPECT_TRUE(contiene(tras("di jinvoke da corde infinis"), "*ploff*"));
    g.inventario[23] = EN_MOCHILA;
    EXPECT_TRUE(contiene(tras("jinvoke_da_corde_infinis"),
                         "La vara de Flarix parece iluminarse durante breves instantes, pero no sucede nada."));
    // Lying on the ground the scroll still turns the words into the spell,
    // but the spell needs it carried.
    g.inventario[1] = 120;
    // The scroll is now on the ground of place 20, written 120, where the player stands. DI with
    // unquoted words would normally ask for quotation marks; that this hint is absent shows that
    // the words were taken as the spell, and the reply is then the one for a spell that cannot be
    // cast.
    std::string s = tras("di jinvoke da corde infinis");
    EXPECT_TRUE(contiene(s, "No te entiendo..."));
    EXPECT_FALSE(contiene(s, "Encierra entre comillas"));
}

TEST_F(Despacho, LookingAroundDescribesThePlaceAgain) {
    // The place's own text is joined in the same way as the output; otherwise a line break inside
    // either of them would make the search fail.
    const std::string desc = en_una_linea(std::string(descripcion[20]));
    for (const char* orden : {"mira", "mira alrededor", "examina alrededores", "m", "ver"}) {
        std::string s = tras(orden);
        EXPECT_TRUE(contiene(s, desc)) << orden;
        EXPECT_TRUE(contiene(s, "Las salidas son: Norte y Sur.")) << orden;
        EXPECT_FALSE(contiene(s, NO_TE_ENTIENDO)) << orden;
    }
    // Once described, the next command does not describe it again.
    EXPECT_FALSE(contiene(tras("espera"), desc));
}

TEST_F(Despacho, TacticsAndModes) {
    EXPECT_TRUE(contiene(tras("agresiva"), "Táctica agresiva."));
    EXPECT_EQ(g.jugador[J::tactica], 80);
    EXPECT_TRUE(contiene(tras("defensiva"), "Táctica defensiva."));
    EXPECT_EQ(g.jugador[J::tactica], 20);
    EXPECT_TRUE(contiene(tras("normal"), "Táctica normal."));
    EXPECT_EQ(g.jugador[J::tactica], 50);

    // The modes are switches: the same command turns them on and off in turn. The expected order
    // therefore depends on how a new game starts, with diligente on and the other two off.
    EXPECT_TRUE(contiene(tras("diligente"), "Modo diligente DESACTIVADO."));
    EXPECT_EQ(g.modo_diligente, 0);
    EXPECT_TRUE(contiene(tras("diligente"), "Modo diligente ACTIVADO: las salidas serán mostradas automáticamente."));
    EXPECT_EQ(g.modo_diligente, 1);

    // A score gained before the notices are turned on. It is set to something other than 0 so that
    // the check below can see the command clear it; otherwise the first notice would count old
    // points.
    g.puntos_conseguidos = 7;
    EXPECT_TRUE(
        contiene(tras("notificativo"), "Modo notificativo ACTIVADO: serás informado cuando tu puntuación suba."));
    EXPECT_EQ(g.modo_notificativo, 1);
    EXPECT_EQ(g.puntos_conseguidos, 0);
    EXPECT_TRUE(contiene(tras("notificar"), "Modo notificativo DESACTIVADO."));
    EXPECT_EQ(g.modo_notificativo, 0);

    EXPECT_TRUE(contiene(tras("tranquilo"), "Modo tranquilo ACTIVADO: será necesario entrar 'ok' para dar comienzo "
                                            "a un asalto de combate."));
    EXPECT_EQ(g.modo_tranquilo, 1);
    EXPECT_TRUE(contiene(tras("tranquilo"), "Modo tranquilo DESACTIVADO."));
    EXPECT_EQ(g.modo_tranquilo, 0);

    // OK is accepted, and the flag set, even though there is no fight and the tranquil mode has
    // just been turned off.
    EXPECT_TRUE(contiene(tras("ok"), "Ok."));
    EXPECT_EQ(g.preparadoSiguienteAsalto, 1);
}

TEST_F(Despacho, WaitingSaysNothing) {
    std::string s = tras("espera");
    // The output includes the command as typed, so the search starts after its six letters and
    // stops at the next prompt. Line breaks have become blanks by now, so anything else found in
    // between is text the game wrote.
    auto desde = s.find("espera") + 6;
    std::string entre = s.substr(desde, s.find("TLV:>", desde) - desde);
    EXPECT_EQ(entre.find_first_not_of(' '), std::string::npos) << s;
}

TEST_F(Despacho, ScreensAndStatisticsAreMetaCommands) {
    for (const char* orden : {"info", "puntos", "score", "ayuda", "help", "hora", "time", "historia", "creditos",
                              "version", "xyzzy"})
        EXPECT_FALSE(contiene(tras(orden), NO_TE_ENTIENDO)) << orden;
}

TEST_F(Despacho, StatusBarStyle) {
    const char* largo = "Sintaxis: Status 0..9 Controla la barra de estado: 0   --> Desactivada.";
    // There are two refusals. A single character that is no valid style, such as "x", gets the
    // short syntax line; no argument at all, or a longer one such as "10", gets the full
    // explanation. The checks after the table confirm that the short one stops before the
    // explanation.
    comprobar_ajuste(C2_ESTILO_BARRA, {
        {"status 0", "Activada barra de estado 0.", 0},
        {"status 5", "Activada barra de estado 5.", 5},
        {"barra 9", "Activada barra de estado 9.", 9},
        {"estatus 3", "Activada barra de estado 3.", 3},
        {"status 10", largo, 3},
        {"status", largo, 3},
        {"status x", "Sintaxis: Status 0..9", 3},
    });
    EXPECT_TRUE(contiene(tras("status"), "1-9 --> Modalidades para todos los gustos."));
    EXPECT_FALSE(contiene(tras("status x"), "Controla"));
    tras("status 12");
    EXPECT_EQ(color_de("Sintaxis: Status 0..9"), 3);
}

TEST_F(Despacho, StatusBarColour) {
    const char* largo = "Sintaxis: Color 1..9 Selecciona el color de la barra de estado.";
    // A value that no row expects, so the first row can pass only if the command really stores
    // something. The byte holds one less than the number typed: "color 9" stores 8 and "color 1"
    // stores 0, which is why "color 0" has to be refused.
    g.ctrl2[C2_COLOR_BARRA] = 4;
    comprobar_ajuste(C2_COLOR_BARRA, {
        {"color 9", "Activado color 9 para la barra de estado.", 8},
        {"color 1", "Activado color 1 para la barra de estado.", 0},
        {"color 0", "Sintaxis: Color 1..9", 0},
        {"color", largo, 0},
        {"color 12", largo, 0},
        {"color a", "Sintaxis: Color 1..9", 0},
    });
    EXPECT_FALSE(contiene(tras("color 0"), "Selecciona"));
}

TEST_F(Despacho, SavingAndLoadingNeedAName) {
    EXPECT_TRUE(contiene(tras("salvar"), "Sintaxis: SALVAR + nombre_fichero."));
    EXPECT_TRUE(contiene(tras("save"), "Sintaxis: SALVAR + nombre_fichero."));
    EXPECT_TRUE(contiene(tras("cargar"), "Sintaxis: CARGAR + nombre_fichero."));
    EXPECT_TRUE(contiene(tras("load"), "Sintaxis: CARGAR + nombre_fichero."));
}

TEST_F(Despacho, TranscriptCommandsCheckWhetherOneIsOpen) {
    std::string s = tras("unscript");
    EXPECT_TRUE(contiene(s, "Pero... ¡si no estás realizando ningún script!"));
    EXPECT_EQ(color_de("Pero..."), 3);
    // Set by hand, with no transcript started, to show that the dispatcher goes by this flag.
    // SCRIPT must refuse and leave it at 1, and UNSCRIPT must be able to clear it without a file
    // behind it.
    salida_fichero = 1;
    EXPECT_TRUE(contiene(tras("script otro"), "ERROR: Ya estamos con un script..."));
    EXPECT_EQ(salida_fichero, 1);
    EXPECT_TRUE(contiene(tras("unscript"), "Ok."));
    EXPECT_EQ(salida_fichero, 0);
}

TEST_F(Despacho, UnscriptClosesTheTranscriptWithoutAClosingLine) {
    // Has to exist before the SCRIPT command: the transcript is opened by a bare name in the
    // current directory, and it is read back below in the same way.
    prueba::CarpetaTemporal carpeta;
    tras("script partida");
    EXPECT_EQ(salida_fichero, 1);
    EXPECT_TRUE(contiene(tras("script otra"), "ERROR: Ya estamos con un script..."));
    tras("canta");
    EXPECT_TRUE(contiene(tras("unscript"), "Ok."));
    EXPECT_EQ(salida_fichero, 0);
    tras("grita");
    // One command was given while the transcript was open and one after it was closed. The song
    // must be in the file and the shout must not, nor may the closing line that a transcript can
    // otherwise end with.
    const std::string t = prueba::leer_fichero("partida.SCR");
    EXPECT_TRUE(contiene(t, "Comienzas a entonar tu tonadilla preferida.")) << t;
    EXPECT_FALSE(contiene(t, "Fin de script")) << t;
    EXPECT_FALSE(contiene(t, "Prorrumpes")) << t;
}

TEST_F(Despacho, FinAnsweredNoGoesOnWithOneOfSixLines) {
    std::set<std::string> vistas;
    // The eighty rounds share one game on purpose. Calling SetUp inside the loop would restart the
    // random numbers and give the same line every time, as the next test relies on.
    for (int i = 0; i < 80; ++i) {
        std::string s = tras_lineas({"fin", "n"});
        EXPECT_TRUE(contiene(s, "¿Estás seguro (S/N)?"));
        int cuantas = 0;
        for (const char* l : FIN_NO)
            if (contiene(s, l)) {
                ++cuantas;
                vistas.insert(l);
            }
        EXPECT_EQ(cuantas, 1) << s;
    }
    // If the six lines are equally likely, the chance that eighty rounds miss one of them is about
    // 6 * (5/6)^80, some three in a million.
    EXPECT_EQ(vistas.size(), 6u);
    // The game goes on.
    EXPECT_TRUE(contiene(tras("agresiva"), "Táctica agresiva."));
}

TEST_F(Despacho, FinAnswerIsTheSameForTheSameSeed) {
    std::string a = tras_lineas({"quit", "N"});
    // Starts the game again with the same random seed. The whole output is compared, not only the
    // line drawn, so the two runs have to agree in everything they write.
    SetUp();
    std::string b = tras_lineas({"quit", "N"});
    EXPECT_EQ(a, b);
}

TEST_F(Despacho, FinConfirmedEndsWithStatusZero) {
    // All the input is queued before the turn starts, because the prompt and the question read
    // from the same queue. turno is called directly so that the exception which ends the program
    // can be caught here and its status read.
    fe.teclas().linea("abandonar");
    fe.teclas().linea("x");  // not an answer: asked again
    fe.teclas().linea("s");
    try {
        turno();
        FAIL() << "the game went on";
    } catch (const plat::SalidaDelPrograma& s) {
        EXPECT_EQ(s.estado, 0);
    }
    EXPECT_TRUE(contiene(fe.salida(), "¿Estás seguro (S/N)?"));
}

TEST_F(Despacho, Poner) {
    g.inventario[24] = EN_MOCHILA;  // espada de la Muerte
    g.inventario[3] = EN_MOCHILA;   // piñones
    g.inventario[14] = VESTIDO;     // not really, but within reach
    g.inventario[0] = 120;          // the stone lies here
    // Place 3, so the axe exists but is out of reach where the player stands. PONER must answer as
    // it does for a table that is no object at all, without giving away that there is an axe.
    g.inventario[4] = 103;          // the axe lies elsewhere
    const std::vector<Caso> casos = {
        {"pon", {"Para poner algo, indica qué es lo que quieres poner y dónde."}},
        {"pon x", {"Para poner algo, indica qué es lo que quieres poner y dónde."}},
        {"pon la espada en la mesa", {"No creo que te sirva de algo poner la espada de la Muerte ahí."}},
        {"coloca la daga sobre la roca", {"No creo que te sirva de algo poner la daga ahí."}},
        {"pon el pedrusco encima", {"No creo que te sirva de algo poner el pedrusco ahí."}},
        {"pon la espada", {"¿Dónde dices que quieres ponerla?"}},
        {"pon los piñones", {"¿Dónde dices que quieres ponerlos?"}},
        {"poner el pedrusco", {"¿Dónde dices que quieres ponerlo?"}},
        {"pon el hacha", {"No sé a qué objeto te refieres.", "No sé a qué objeto te estás refiriendo."}},
        {"pon la mesa", {"No sé a qué objeto te refieres.", "No sé a qué objeto te estás refiriendo."}},
    };
    // Played without SetUp, unlike the table of default replies, since that would undo the
    // inventory prepared above. The rows therefore share one game, and none of them may move an
    // object that a later row needs.
    comprobar_respuestas(casos, [this](const char* o) { return tras(o); });
}

TEST_F(Despacho, Quitar) {
    g.inventario[14] = EN_MOCHILA;  // daga
    g.inventario[13] = VESTIDO;     // escudo
    g.inventario[0] = 120;          // pedrusco, here
    g.inventario[7] = 120;          // cuerda, here
    // The reply depends on where the object is and on whether the player says where to take it
    // from. The stone is named in two rows running, so the first must leave it lying here for the
    // second. Pronouns follow the object's gender: "Lo quitas" for the stone, "La quitas" for the
    // rope.
    const std::vector<Caso> casos = {
        {"quita", {"Si quieres quitar algo, me tienes que decir ese algo y de dónde lo quieres quitar."}},
        {"quita la daga", {"¡No puedes quitar objetos que tengas en el inventario!"}},
        {"retira el escudo", {"¡No puedes quitar objetos que tengas en el inventario!"}},
        {"quita el pedrusco", {"Apartas eso de tu camino."}},
        {"quita el pedrusco del camino",
         {"Lo quitas de ahí, pero al no descubrir nada lo vuelves a dejar donde estaba."}},
        {"quita la cuerda del camino",
         {"La quitas de ahí, pero al no descubrir nada la vuelves a dejar donde estaba."}},
        {"quita la mesa", {"¿De dónde quieres quitar eso?"}},
        {"quita la mesa de ahi", {"Eso no te servirá de nada."}},
    };
    comprobar_respuestas(casos, [this](const char* o) { return tras(o); });
}

TEST_F(Despacho, ThePronounMemoryLastsAcrossCommands) {
    g.inventario[24] = EN_MOCHILA;
    tras("pon la espada");
    EXPECT_EQ(g.ult_obj, 24);
    tras("mira");  // no pronoun: the memory is parked
    // Parking adds 200 to the object's number, 24 + 200 = 224, so the object is not lost but no
    // longer counts as the one just mentioned. The next command with a pronoun takes the 200 off
    // again.
    EXPECT_EQ(g.ult_obj, 224);
    tras("cógela");  // the pronoun brings it back for this command
    EXPECT_EQ(g.ult_obj, 24);
}

TEST_F(Despacho, ShoutingForTheWoodcutter) {
    // A reference into g, so the changes made below reach the game itself and his position can be
    // read after each shout. This holds as long as the test goes on with the same game.
    Movil& holtz = g.moviles[1];
    en(23);
    std::string s = tras("grita holtz");
    EXPECT_TRUE(contiene(s, "Llamas a Höltz..."));
    EXPECT_TRUE(contiene(s, "El leñador ha llegado. Höltz te dice: \"¿Qué es lo que quieres, muchacho?\""));
    EXPECT_EQ(holtz.loc, 23);
    // He is already here from the first shout, so the answer is a different one and no arrival is
    // told.
    EXPECT_TRUE(contiene(tras("grita holtz"), "Höltz te dice: \"¿Pero qué quieres?\""));

    en(30);
    tras("grita al leñador");
    EXPECT_EQ(holtz.loc, 30);

    // Not on this stretch of the road: an ordinary shout.
    holtz.loc = 3;
    // He was put in place 3 just before, away from the player. If he is still there after the
    // shout, he has not come; left in place 30 he would have shown nothing about the earlier
    // calls.
    en(20);
    EXPECT_TRUE(contiene(tras("grita holtz"), "Gritas."));
    EXPECT_EQ(holtz.loc, 3);

    // Dead, or while fighting, he does not come.
    en(23);
    holtz.pvida = 0;
    EXPECT_FALSE(contiene(tras("grita holtz"), "Llamas a Höltz"));
    // Alive again, so that the next refusal can only be due to the fight.
    holtz.pvida = 75;
    g.combate = 9;
    EXPECT_FALSE(contiene(tras("grita holtz"), "Llamas a Höltz"));
    EXPECT_EQ(holtz.loc, 3);
}

TEST_F(Despacho, TheScoreNoticeEndsTheTurnsThatReachTheEnd) {
    g.modo_notificativo = 1;
    g.puntos_conseguidos = 3;
    std::string texto = "pan";
    // A turn that runs to its end gives the notice and sets the counter back to 0, so the counter
    // shows how far despachar got without any need to look at the text.
    despachar(26, texto);  // a default reply
    EXPECT_EQ(g.puntos_conseguidos, 0);

    // Meta commands and the handlers that come first end the turn at once.
    g.puntos_conseguidos = 3;
    texto.clear();
    despachar(34, texto);
    // Still 3: the turn was over before the notice. The counter is not set again for the next
    // code, so that check also rests on this one.
    EXPECT_EQ(g.puntos_conseguidos, 3);
    despachar(8, texto);
    EXPECT_EQ(g.puntos_conseguidos, 3);
}

// SISTEMA hands the shell the rest of the line exactly as it was typed:
// capitals, accents, articles and inner blanks.  (The tests are linked with
// a stand-in that runs nothing and keeps the text.)
TEST_F(Despacho, SistemaHandsTheShellTheRestOfTheLineAsTyped) {
    const struct {
        const char* linea;
        const char* orden;
    } casos[] = {
        {"sistema echo hecho > marca", "echo hecho > marca"},
        {"SISTEMA echo $TLV_PRUEBA Mayus", "echo $TLV_PRUEBA Mayus"},
        {"sistema echo canción Ñandú ö", "echo canción Ñandú ö"},
        {"sistema la orden", "la orden"},
        {"  sistema\tls  -l\t/tmp", "ls  -l\t/tmp"},
        {"sistema", ""},
    };
    for (const auto& c : casos) {
        // Forgets the orders of the previous row, so that the count of one below belongs to this
        // command alone.
        plat::ensayo::olvidar_ordenes();
        const std::string s = tras(c.linea);
        EXPECT_FALSE(contiene(s, NO_TE_ENTIENDO)) << c.linea;
        ASSERT_EQ(plat::ensayo::ordenes().size(), 1u) << c.linea;
        EXPECT_EQ(plat::ensayo::ordenes()[0], c.orden) << c.linea;
    }

    // A text that is not the rest of the last line typed runs as it is.
    plat::ensayo::olvidar_ordenes();
    // The last line typed was a bare "sistema", which does not end in this text. There is no typed
    // form to go back to, so despachar must use the text it was given.
    std::string texto = "echo otra";
    despachar(42, texto);
    ASSERT_EQ(plat::ensayo::ordenes().size(), 1u);
    EXPECT_EQ(plat::ensayo::ordenes()[0], "echo otra");
}

// Whatever is typed, a line longer than the prompt takes is refused whole:
// cut to fit, it could be another command altogether.
TEST_F(Despacho, ALineTooLongForThePromptIsRefusedNotCut) {
    plat::ensayo::olvidar_ordenes();
    // 78 characters, five more than fit. Cut at 73 it would end in "/pp/tempo", a perfectly valid
    // order for a different directory, which is why the line must not be shortened.
    const std::string larga = "sistema rm -rf /tmp/aa/bb/cc/dd/ee/ff/gg/hh/ii/jj/kk/ll/mm/nn/oo/pp/temporales";
    ASSERT_GT(larga.size(), LARGO_LINEA);
    // The second line is given in the same run to show that nothing of the refused one is left
    // over to be read as a command.
    const std::string s = tras_lineas({larga, "normal"});
    EXPECT_TRUE(plat::ensayo::ordenes().empty());
    EXPECT_TRUE(contiene(s, "La línea es demasiado larga (caben 73 caracteres): no se ha hecho nada.")) << s;
    // The next line is read as ever.
    EXPECT_TRUE(contiene(s, "Táctica normal.")) << s;

    // 73 characters, accents counted as one each, are taken.
    const std::string justa = "sistema " + std::string(60, 'x') + "ñandú";
    // 8 + 60 + 5 = 73 characters, but 75 bytes, as ñ and ú take two each in UTF-8. A limit counted
    // in bytes would refuse this line.
    ASSERT_EQ(plat::longitud(justa), LARGO_LINEA);
    tras(justa);
    ASSERT_EQ(plat::ensayo::ordenes().size(), 1u);
    EXPECT_EQ(plat::ensayo::ordenes()[0], std::string(60, 'x') + "ñandú");
}

}  // namespace
}  // namespace tlv
