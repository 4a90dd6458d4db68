// The phrasings a player types, played from the same state as the commands
// they stand for and answered reply for reply; several commands on a line
// against the same commands typed one by one; COGE TODO and DEJA TODO; and
// the line kept as typed by the transcript, the history, the screen and a
// recording.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/analysis.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/recording.hpp"
#include "screen/transcript.hpp"
#include "shell/dispatch.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using prueba::contiene;

// What a game leaves behind: its answers, without the prompts and the
// blank lines between them, and the state it is in.
struct Jugada {
    std::string respuestas;
    // The tables are kept whole, so a side effect in a cell that no test names still shows up as a
    // difference between two games.
    std::array<u8, NUM_OBJETOS> inventario;
    std::array<u8, 11> jugador;
    std::array<u8, 20> ctrl;
    std::array<u8, 300> ctrl2;
    u8 combate, pnj, ult_obj;
};

// The prompt lines carry the command as typed, which differs between the two games by design, so
// they have to go before the answers can be compared. Each kept line gets its own line end, even
// where the output stopped without one.
std::string sin_indicadores(const std::string& salida) {
    std::istringstream in(salida);
    std::string linea, r;
    // Searching backwards from position 0 can only match at the start, so an answer with "TLV:>"
    // further along the line is kept.
    while (std::getline(in, linea))
        if (!linea.empty() && linea.rfind("TLV:>", 0) != 0) r += linea + "\n";
    return r;
}

struct Caso {
    const char* dicho;                // one line, as the player types it
    std::vector<const char*> ordenes;  // the lines the game already knew for it
};

class Dichos : public prueba::Partida {
protected:
    // Plays one game from its beginning and returns its answers and final state. The preparation
    // runs after nueva_partida, so that it changes the new game and not the one before, and the
    // lines are queued on the keyboard before any turn is played.
    Jugada jugar(const std::function<void()>& preparar, const std::vector<const char*>& lineas) {
        nueva_partida();
        preparar();
        for (const char* l : lineas) fe.teclas().linea(l);
        // The same limit of 40 serves one line holding four commands and four lines of one
        // command, so neither game is given more room than the other.
        const std::string s = jugar_turnos(40);
        // Filled by position: the values must stay in the order in which Jugada declares its
        // fields.
        return {sin_indicadores(s), g.inventario, g.jugador, g.ctrl, g.ctrl2, g.combate, g.pnj, g.ult_obj};
    }

    // Each phrasing and its commands, from the same state and the same
    // dice: the same answers, and the game left the same.
    void iguales(const std::function<void()>& preparar, const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            // The comparisons below print only values; this adds the phrasing that failed to their
            // messages.
            SCOPED_TRACE(c.dicho);
            const Jugada a = jugar(preparar, {c.dicho});
            const Jugada b = jugar(preparar, c.ordenes);
            EXPECT_EQ(a.respuestas, b.respuestas);
            // Two games that both failed to understand would agree with each other, so equality
            // alone proves nothing. Checking one of them is enough, as the answers have just been
            // compared.
            EXPECT_FALSE(contiene(a.respuestas, "No te entiendo...")) << a.respuestas;
            EXPECT_EQ(a.inventario, b.inventario);
            EXPECT_EQ(a.jugador, b.jugador);
            EXPECT_EQ(a.ctrl, b.ctrl);
            EXPECT_EQ(a.ctrl2, b.ctrl2);
            EXPECT_EQ(a.combate, b.combate);
            EXPECT_EQ(a.pnj, b.pnj);
            // The object memory has to agree too, or a pronoun in the next command would mean
            // different things after the two phrasings.
            EXPECT_EQ(a.ult_obj, b.ult_obj);
        }
    }
};

TEST_F(Dichos, TakingAndDropping) {
    iguales(
        [this] {
            en(20);
            // The place of an object is EN_LOCALIDAD plus the number of the location, so the 20
            // here has to match the one given to en.
            codigo(ob::DAGA) = EN_LOCALIDAD + 20;
            codigo(ob::CUERDA) = EN_MOCHILA;
            // Stored in its parked form, 200 above the object's number, as a line without a
            // pronoun leaves it. The pronoun in "tómala" and in "cógela" brings it back to the
            // dagger.
            g.ult_obj = 200 + ob::DAGA;  // the dagger, for a pronoun
        },
        {
            {"toma la daga", {"coge la daga"}},
            {"agarrar la daga", {"coge la daga"}},
            {"recoge la daga", {"coge la daga"}},
            {"pilla la daga", {"coge la daga"}},
            {"tómala", {"cógela"}},
            {"TOMA LA DAGA", {"coge la daga"}},
            {"suelta la cuerda", {"deja la cuerda"}},
            {"arroja la cuerda", {"deja la cuerda"}},
            {"deposita la cuerda", {"deja la cuerda"}},
            {"tira la cuerda", {"deja la cuerda"}},
            {"tira de la cuerda", {"usa la cuerda"}},
        });
}

TEST_F(Dichos, Looking) {
    iguales(
        [this] {
            en(3);
            // Höltz is put beside the hero so that "al leñador" and "a höltz" both name someone
            // present. The capital Ö and Ñ in the cases check that accented capitals are read like
            // small letters.
            movil(pj::HOLTZ).loc = 3;
            g.ult_obj = 200 + ob::PEDRUSCO;
        },
        {
            {"l", {"mira"}},
            {"echa un vistazo", {"mira"}},
            {"mira a tu alrededor", {"mira alrededor"}},
            {"¿Qué hay aquí?", {"mira"}},
            {"observa el pedrusco", {"examina el pedrusco"}},
            {"inspecciona el pedrusco", {"examina el pedrusco"}},
            {"lee el pedrusco", {"examina el pedrusco"}},
            {"estudia el pedrusco", {"examina el pedrusco"}},
            {"describe el pedrusco", {"examina el pedrusco"}},
            {"obsérvalo", {"examínalo"}},
            {"echa un vistazo al pedrusco", {"examina el pedrusco"}},
            {"EXAMINA AL LEÑADOR", {"examina al leñador"}},
            {"OBSERVA A HÖLTZ", {"examina a höltz"}},
        });
}

// Putting on and taking off need opposite beginnings, so there are two rounds: first the things
// are in the pack, then they are already worn or in hand.
TEST_F(Dichos, WearingAndWielding) {
    iguales(
        [] {
            codigo(ob::YELMO) = EN_MOCHILA;
            codigo(ob::ANILLO) = EN_MOCHILA;
            codigo(ob::ESPADA_MUERTE) = EN_MOCHILA;
        },
        {
            {"ponerse el yelmo", {"viste el yelmo"}},
            {"ponme el yelmo", {"viste el yelmo"}},
            {"colócate el anillo", {"viste el anillo"}},
            {"empuña la espada", {"blande la espada"}},
            {"esgrime la espada", {"blande la espada"}},
        });
    iguales(
        [] {
            codigo(ob::YELMO) = VESTIDO;
            codigo(ob::ESPADA_MUERTE) = ARMA_ACTIVA;
            // A wielded weapon is recorded twice, in its own object code and in the hero's arma
            // field. The phrasing layer takes the name for "esa arma" from this field, so setting
            // only the object code would leave "deja de blandir esa arma" with no weapon to name.
            g.jugador[J::arma] = ob::ESPADA_MUERTE;
        },
        {
            {"quitarse el yelmo", {"desviste el yelmo"}},
            {"sácate el yelmo", {"desviste el yelmo"}},
            {"deja de blandir la espada", {"desviste la espada"}},
            {"deja de blandir esa arma", {"desviste la espada"}},
            {"deja de empuñar el arma", {"desviste la espada"}},
        });
}

// "tómate la cerveza" drinks while a plain "toma" takes: the reflexive form is a synonym of its
// own. The beggar stands in the same place so that searching him and giving to him have someone to
// act on.
TEST_F(Dichos, EatingDrinkingSearchingGivingWaiting) {
    iguales(
        [this] {
            en(25);
            movil(pj::MENDIGO).loc = 25;
            codigo(ob::PINONES) = EN_MOCHILA;
            codigo(ob::JARRA_CERVEZA) = EN_MOCHILA;
        },
        {
            {"mastica los piñones", {"come los piñones"}},
            {"tómate la cerveza", {"bebe la cerveza"}},
            {"rebusca el suelo", {"registra el suelo"}},
            {"cachea al mendigo", {"registra al mendigo"}},
            {"ofrece los piñones al mendigo", {"da los piñones al mendigo"}},
            {"aguarda", {"espera"}},
            {"z", {"espera"}},
            {"¿Qué llevo?", {"inventario"}},
            {"qué tengo", {"inventario"}},
            {"inv", {"inventario"}},
            {"¿qué salidas hay?", {"salidas"}},
        });
}

// The same verbs go two ways according to what follows: "golpea la puerta" knocks, and "golpea a
// höltz" attacks. The two rounds give them a door and a person.
TEST_F(Dichos, FightingAndKnocking) {
    iguales([this] { en(4); },
            {
                {"golpea la puerta", {"llama a la puerta"}},
                {"pega en la puerta", {"llama a la puerta"}},
            });
    iguales(
        [this] {
            en(3);
            movil(pj::HOLTZ).loc = 3;
        },
        {
            {"pega al leñador", {"mata al leñador"}},
            {"golpea a höltz", {"mata a höltz"}},
            {"asesina al leñador", {"mata al leñador"}},
        });
}

// The cases compare a way of moving with the plain direction, whatever the game answers to it, so
// a direction that leads nowhere from here is still a valid case: both games must refuse it alike.
TEST_F(Dichos, Moving) {
    iguales([this] { en(1); },
            {
                {"ve al norte", {"norte"}},
                {"ve hacia el norte", {"norte"}},
                {"ir hacia el norte", {"norte"}},
                {"vete al norte", {"norte"}},
                {"camina hacia el norte", {"norte"}},
                {"anda al norte", {"norte"}},
                {"avanza hacia el norte", {"norte"}},
                {"dirígete al norte", {"norte"}},
                {"¡Norte!", {"norte"}},
                {"norte.", {"norte"}},
                {"ve al sur", {"sur"}},
                {"vuelve al sur", {"sur"}},
                {"regresa al sur", {"sur"}},
                {"vete arriba", {"sube"}},
            });
    // In and out of the witch's house.
    iguales([this] { en(4); },
            {
                {"adentro", {"entra"}},
                {"métete en la casa", {"entra en la casa"}},
                {"pasa", {"entra"}},
                {"pasa dentro", {"entra"}},
            });
    iguales([this] { en(5); },
            {
                {"afuera", {"sal"}},
                {"fuera", {"sal"}},
                {"vete fuera", {"sal"}},
            });
}

// The cases reach the same speech by different routes. "habla con Brannok" is turned into a quoted
// greeting by the phrasing layer, while "di hola a Brannok" passes through it unchanged and gets
// its quotes later, from dicho_a_alguien.
TEST_F(Dichos, Talking) {
    iguales([this] { en(74); },
            {
                {"habla con Brannok", {"di \"hola\" a brannok"}},
                {"saluda a Brannok", {"di \"hola\" a brannok"}},
                {"hola, Brannok", {"di \"hola\" a brannok"}},
                {"hola", {"di \"hola\""}},
                {"di hola a Brannok", {"di \"hola\" a brannok"}},
                {"decir qué tal al posadero", {"decir \"qué tal\" al posadero"}},
                {"decir a Brannok qué tal", {"decir a brannok \"qué tal\""}},
                {"pregunta al posadero acerca de la cerveza", {"pregunta al posadero por la cerveza"}},
                {"habla con el posadero sobre la cerveza", {"pregunta al posadero sobre la cerveza"}},
                {"habla con el posadero acerca de la cerveza", {"pregunta al posadero por la cerveza"}},
            });
}

TEST_F(Dichos, SavingAndLoading) {
    // Made before any game is played, so that the relative name prueba.SAV belongs to the
    // temporary folder during the whole test.
    prueba::CarpetaTemporal carpeta;
    // Each save a new one: SALVAR over a saved game asks first.
    iguales([] { std::remove("prueba.SAV"); },
            {
                {"guarda la partida prueba", {"salvar prueba"}},
                {"graba la partida prueba", {"salvar prueba"}},
                {"graba prueba", {"salvar prueba"}},
            });
    // The save is made in the preparation, thus once before each of the two games, and both load a
    // file written from the same new state.
    iguales([] { salva("prueba"); },
            {
                {"recupera la partida prueba", {"cargar prueba"}},
                {"restaura prueba", {"cargar prueba"}},
            });
}

// Later commands may need what earlier ones did. In "examina la daga y déjala" the pronoun means
// the dagger only because the first command has already set the object memory, so a line cannot be
// analysed whole before its first command is carried out.
TEST_F(Dichos, SeveralCommandsAreTheSameCommandsOneByOne) {
    iguales(
        [this] {
            en(1);
            codigo(ob::DAGA) = EN_MOCHILA;
        },
        {
            {"norte, norte, este", {"norte", "norte", "este"}},
            {"norte y luego sur", {"norte", "sur"}},
            {"examina la daga y déjala", {"examina la daga", "déjala"}},
            {"deja la daga, tómala, empúñala y ve al norte", {"deja la daga", "cógela", "blándela", "norte"}},
            {"¿Qué llevo?; norte. ¡Sur!", {"inventario", "norte", "sur"}},
        });
}

// The fight begun by the second command stops the third: the player reads
// the fight before anything more is done.
TEST_F(Dichos, AFightBegunInTheMiddleStopsTheRestOfTheLine) {
    // Shared by the three games below, so that the fight begins from the same position each time.
    const auto preparar = [this] {
        en(3);
        movil(pj::HOLTZ).loc = 3;
    };
    const Jugada a = jugar(preparar, {"examina el pedrusco, mata al leñador y norte"});
    // The second game never gets "norte". Equal answers therefore show that the first game dropped
    // it without a word.
    const Jugada b = jugar(preparar, {"examina el pedrusco", "mata al leñador"});
    EXPECT_EQ(a.respuestas, b.respuestas);
    EXPECT_NE(a.combate, 0);
    EXPECT_EQ(a.jugador[J::localidad], 3);
    // "IMPOSIBLE" is how the game refuses to move during a fight. Its absence shows that the third
    // command was dropped, not tried and refused.
    EXPECT_FALSE(contiene(a.respuestas, "IMPOSIBLE")) << a.respuestas;
    // The next line is read at the prompt, and the fight goes on meanwhile.
    nueva_partida();
    // Now a separate "norte" is waiting on the keyboard as well. Only the rest of the interrupted
    // line is thrown away: the next line is still read, and it is this one that the fight refuses.
    preparar();
    fe.teclas().linea("examina el pedrusco, mata al leñador y norte");
    fe.teclas().linea("norte");
    const std::string s = jugar_turnos(40);
    EXPECT_TRUE(contiene(s, "TLV:>norte\nIMPOSIBLE. Ahora estás peleando.")) << s;
}

// A fight met where the line led stops it too: the soldier who has heard
// of the beggar's death goes for the hero as soon as he sees him.
TEST_F(Dichos, AFightWhereTheLineLedStopsItToo) {
    // The first "norte" leads from 20 to 21, where the soldier is waiting. The fight starts on
    // arrival and the other two are dropped, so the hero has to be found at 21.
    en(20);
    movil(pj::MENDIGO).pvida = 0;
    movil(pj::SOLDADO).loc = 21;
    fe.teclas().linea("norte, norte, norte");
    // Its echo after the prompt shows that the game went back to reading the keyboard once the
    // line was cut short.
    fe.teclas().linea("inventario");
    const std::string s = jugar_turnos(40);
    EXPECT_EQ(localidad(), 21);
    EXPECT_EQ(g.combate, pj::SOLDADO);
    EXPECT_TRUE(contiene(s, "¡Maldito asesino!")) << s;
    EXPECT_TRUE(contiene(s, "TLV:>inventario")) << s;
}

TEST_F(Dichos, EndingTheGameEndsTheLine) {
    nueva_partida();
    // FIN asks for confirmation, and the answer comes from the next queued line, not from the
    // "norte" that follows it on the same line.
    fe.teclas().linea("fin y norte");
    fe.teclas().linea("S");
    // Ending the game leaves through an exception, so "norte" is never reached and the hero is
    // still at 1, where a new game begins.
    EXPECT_THROW(jugar_turnos(40), plat::SalidaDelPrograma);
    EXPECT_EQ(localidad(), 1);
    // Not ended, the line goes on.
    nueva_partida();
    // Answered with N, the same line carries on with its second command, which takes the hero from
    // 1 to 2.
    fe.teclas().linea("fin y norte");
    fe.teclas().linea("N");
    jugar_turnos(40);
    EXPECT_EQ(localidad(), 2);
}

TEST_F(Dichos, TakingAndDroppingEverything) {
    // The dagger is placed before the rope, yet the rope is taken first: the order of the answers
    // does not come from the order in which things were put here.
    en(20);
    codigo(ob::DAGA) = EN_LOCALIDAD + 20;
    codigo(ob::CUERDA) = EN_LOCALIDAD + 20;
    codigo(ob::FRASCO_FLARIX) = EN_LOCALIDAD + 20;
    codigo(ob::YELMO) = VESTIDO;
    codigo(ob::ANILLO) = EN_LOCALIDAD + 21;  // elsewhere
    EXPECT_EQ(sin_indicadores(tras("coge todo")), "Coges la cuerda.\nCoges la daga.\nCoges el frasco.\n");
    EXPECT_EQ(codigo(ob::FRASCO_FLARIX), EN_MOCHILA);
    // The last thing taken is the one remembered, and not parked, so a pronoun typed next means
    // the flask.
    EXPECT_EQ(g.ult_obj, ob::FRASCO_FLARIX);
    // Nothing is left at 20. The ring at 21 and the helmet being worn do not count, so the game
    // gives its answer for an empty place.
    EXPECT_EQ(sin_indicadores(tras("coge todo")), "Aquí no hay nada que puedas coger.\n");
    // What is worn stays on.
    EXPECT_EQ(sin_indicadores(tras("deja todo")), "Dejas la cuerda.\nDejas la daga.\nDejas el frasco.\n");
    EXPECT_EQ(codigo(ob::YELMO), VESTIDO);
    EXPECT_EQ(sin_indicadores(tras("deja todo")), "No llevas nada que puedas dejar.\n");
    // Goes through the phrasing layer first: the full stop is dropped and "recoge" becomes "coge",
    // after which it is the same command as above.
    EXPECT_EQ(sin_indicadores(tras("recoge todo.")), "Coges la cuerda.\nCoges la daga.\nCoges el frasco.\n");
    EXPECT_EQ(codigo(ob::ANILLO), EN_LOCALIDAD + 21);
}

// Each of them goes through the whole dispatch as COGE with its name: the
// same answers as taking them one by one.
TEST_F(Dichos, EverythingIsEachOfThemTaken) {
    // One preparation for both games, with the objects listed in another order than that in which
    // they are taken.
    const auto preparar = [this] {
        en(38);
        codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 38;
        codigo(ob::TRONCO) = EN_LOCALIDAD + 38;
        codigo(ob::TESORO) = EN_LOCALIDAD + 38;
        codigo(ob::LLAVE_OXIDADA) = EN_LOCALIDAD + 38;
        codigo(ob::PINONES) = EN_LOCALIDAD + 38;
    };
    const Jugada todo = jugar(preparar, {"coge todo"});
    std::string uno_a_uno;
    nueva_partida();
    preparar();
    for (const char* o : {"coge pedrusco", "coge piñones en una bolsita", "coge llave oxidada", "coge tesoros varios",
                          "coge tronco"}) {
        std::string texto;
        uno_a_uno += salida_de([&] {
            // Analysed and dispatched directly, without the prompt, so the captured output has no
            // prompt lines to strip before it is compared.
            const int accion = analizar(o, texto);
            despachar(accion, texto);
        });
    }
    EXPECT_EQ(todo.respuestas, uno_a_uno);
    EXPECT_EQ(todo.inventario, g.inventario);
}

TEST_F(Dichos, TheLineIsKeptAsTyped) {
    prueba::CarpetaTemporal carpeta;
    std::string error;
    // Stops the test if the recording cannot be opened, as the checks on its contents would then
    // mean nothing.
    ASSERT_TRUE(plat::abrir_grabacion("sesion.tlvrec", error)) << error;
    plat::empezar_grabacion(1, {}, "");
    en(20);
    codigo(ob::DAGA) = EN_LOCALIDAD + 20;
    // The transcript has to be opened before the line under test and closed after it, so the three
    // lines are queued in this order.
    fe.teclas().linea("script diario");
    fe.teclas().linea("¡Toma la daga y ve al norte!");
    fe.teclas().linea("unscript");
    const std::string s = jugar_turnos(40);
    // Ended before the file is read back below, so that the recording is finished by then.
    plat::terminar_grabacion();
    EXPECT_EQ(localidad(), 21);
    EXPECT_EQ(codigo(ob::DAGA), EN_MOCHILA);
    // The screen.
    EXPECT_TRUE(contiene(s, "TLV:>¡Toma la daga y ve al norte!\nCoges la daga.\n")) << s;
    // The history: the line as stored, its small accents plain.
    EXPECT_EQ(historia()[1], "¡Toma la daga y ve al norte!");
    // The transcript, once.
    const std::string diario = prueba::leer_fichero("diario.SCR");
    EXPECT_TRUE(contiene(diario, "TLV:>¡Toma la daga y ve al norte!")) << diario;
    // Inside the game the line becomes "coge la daga" and "ir norte". Neither may appear after a
    // prompt, as the player typed neither.
    EXPECT_FALSE(contiene(diario, "TLV:>coge")) << diario;
    EXPECT_FALSE(contiene(diario, "TLV:>ir")) << diario;
    // The recording.
    const std::string grabada = prueba::leer_fichero("sesion.tlvrec");
    // The line end is part of the text looked for, so the recorded line must stop where the typed
    // one did.
    EXPECT_TRUE(contiene(grabada, " ¡Toma la daga y ve al norte!\n")) << grabada;
    EXPECT_FALSE(contiene(grabada, "coge la daga")) << grabada;
}

}  // namespace
}  // namespace tlv
