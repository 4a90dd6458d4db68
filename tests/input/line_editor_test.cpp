#include "input/line_editor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "shell/heartbeat.hpp"
#include "support/partida.hpp"
#include "world/moviles_table.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace tk = plat::tecla;

class Editor : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
        reiniciar_historia();
        // As in play, the prompt's line break lands on the bottom row.
        fe.console().gotoxy(1, 24);
    }
    plat::MemoryKeyboard& kb() { return fe.teclas(); }
    plat::Console& con() { return fe.console(); }
    // The prompt row of a finished line: the line break that finishes it
    // has scrolled it up by one.
    std::string fila_del_prompt() { return con().fila(24); }
    // Edits until the queue runs dry and returns what the prompt row shows
    // meanwhile (the line is not finished).
    std::string a_medias(const Latido& latido = {}) {
        EXPECT_THROW(editar_linea(latido), plat::FinDeEntrada);
        return con().fila(25);
    }
    // A fight with the armourer that no round ends: both sides have life
    // to spare.
    void pelea_larga() {
        g.combate = pj::ARMERO;
        movil(pj::ARMERO).pvida = movil(pj::ARMERO).pvida_max = 250;
        g.jugador[J::pvida] = g.jugador[J::pvida_max] = 250;
    }
};

TEST_F(Editor, PromptIsLightRedOnTheBottomRow) {
    kb().teclas("mira");
    EXPECT_EQ(a_medias(), "TLV:>mira");
    EXPECT_EQ(con().celda(1, 25).attr, 0x0C);
    EXPECT_EQ(con().celda(6, 25).attr, 0x0C);
    EXPECT_EQ(con().wherex(), 10);
    EXPECT_EQ(con().cursor(), plat::Cursor::normal);
}

TEST_F(Editor, FinishedLineLosesOneTrailingBlankAndRestoresTheAttribute) {
    kb().teclas("coge  \n");
    EXPECT_EQ(editar_linea(), "coge ");
    EXPECT_EQ(fila_del_prompt(), "TLV:>coge");
    EXPECT_EQ(con().attr(), plat::ATRIBUTO_NORMAL);
    EXPECT_EQ(con().wherey(), 25);
    EXPECT_EQ(con().wherex(), 1);
}

TEST_F(Editor, ReturnOnAnEmptyLineIsIgnoredButBlanksAreALine) {
    kb().teclas("\n\n   \n");
    EXPECT_EQ(editar_linea(), "  ");
}

TEST_F(Editor, SeventyThreeCharactersFillTheLineInBothModes) {
    std::string lleno(73, 'a');
    // Overwrite mode: the 74th is ignored.
    kb().teclas(lleno + "zz\n");
    EXPECT_EQ(editar_linea(), lleno);
    // Insert mode: also ignored, wherever the cursor is.
    kb().teclas(lleno);
    kb().extendida(tk::INICIO);
    kb().extendida(tk::INSERTAR);
    kb().teclas("z\n");
    EXPECT_EQ(editar_linea(), lleno);
    // Overwrite over an existing character is still accepted.
    kb().teclas(lleno);
    kb().extendida(tk::INICIO);
    kb().teclas("b\n");
    EXPECT_EQ(editar_linea(), "b" + std::string(72, 'a'));
    // Overwrite at the very end of a full line: ignored.
    kb().teclas(lleno);
    kb().extendida(tk::IZQUIERDA);
    kb().teclas("cd\n");
    EXPECT_EQ(editar_linea(), std::string(72, 'a') + "c");
}

TEST_F(Editor, CursorKeysDeleteAndBackspace) {
    struct Caso {
        const char* nombre;
        std::vector<int> teclas;  // negative: an extended key's scan code
        std::string linea;
    };
    const std::vector<Caso> casos = {
        {"backspace at position 0 does nothing", {'a', 'b', -tk::INICIO, 8, 13}, "ab"},
        {"delete at the end does nothing", {'a', 'b', -tk::SUPRIMIR, 13}, "ab"},
        {"delete under the cursor", {'a', 'b', 'c', -tk::INICIO, -tk::SUPRIMIR, 13}, "bc"},
        {"backspace in the middle", {'a', 'b', 'c', -tk::IZQUIERDA, 8, 13}, "ac"},
        {"backspace at the end", {'a', 'b', 'c', 8, 'x', 13}, "abx"},
        {"overwrite after left", {'a', 'b', 'c', -tk::IZQUIERDA, -tk::IZQUIERDA, 'X', 13}, "aXc"},
        {"insert in the middle", {'a', 'c', -tk::IZQUIERDA, -tk::INSERTAR, 'b', 13}, "abc"},
        {"insert toggles back to overwrite", {'a', 'c', -tk::IZQUIERDA, -tk::INSERTAR, -tk::INSERTAR, 'b', 13}, "ab"},
        {"home then end", {'a', 'b', -tk::INICIO, -tk::FIN, 'c', 13}, "abc"},
        {"left stops at 0", {'a', -tk::IZQUIERDA, -tk::IZQUIERDA, 'b', 13}, "b"},
        {"right stops at the end", {'a', 'b', -tk::INICIO, -tk::DERECHA, -tk::DERECHA, -tk::DERECHA, 'c', 13}, "abc"},
        {"esc empties the line", {'a', 'b', 27, 'c', 13}, "c"},
        {"page keys and F11-like codes do nothing", {'a', -tk::REPAG, -tk::AVPAG, -133, 'b', 13}, "ab"},
        {"a tab is stored as a blank", {'a', '\t', 'b', 13}, "a b"},
        {"other control keys show nothing", {'a', 1, 26, 0x9B, 0x85, 0x202E, 0x2028, 'b', 13}, "ab"},
    };
    for (const auto& c : casos) {
        for (int k : c.teclas) {
            if (k < 0)
                kb().extendida(-k);
            else
                kb().tecla(k);
        }
        EXPECT_EQ(editar_linea(), c.linea) << c.nombre;
    }
}

TEST_F(Editor, ScreenFollowsTheEdits) {
    // Each check edits a fresh prompt up to the point shown.
    auto hasta = [&](std::vector<int> teclas) {
        for (int k : teclas) {
            if (k < 0)
                kb().extendida(-k);
            else
                kb().tecla(k);
        }
        return a_medias();
    };
    EXPECT_EQ(hasta({'a', 'b', 'c', -tk::INICIO}), "TLV:>abc");
    EXPECT_EQ(con().wherex(), 6);
    EXPECT_EQ(hasta({'a', 'b', 'c', -tk::INICIO, 8}), "TLV:>abc");  // at position 0: nothing

    // Backspace at the end blanks only the last character.
    EXPECT_EQ(hasta({'a', 'b', 'c', 8}), "TLV:>ab");
    EXPECT_EQ(con().wherex(), 8);

    // Insert mode: block cursor and the rest moves right on screen.
    EXPECT_EQ(hasta({'a', 'b', -tk::INICIO, -tk::INSERTAR, 'X'}), "TLV:>Xab");
    EXPECT_EQ(con().wherex(), 7);
    EXPECT_EQ(con().cursor(), plat::Cursor::solido);

    // Delete and a backspace in the middle redraw the shortened line.
    EXPECT_EQ(hasta({'a', 'b', 'c', -tk::INICIO, -tk::DERECHA, -tk::SUPRIMIR}), "TLV:>ac");
    EXPECT_EQ(con().wherex(), 7);
    EXPECT_EQ(hasta({'a', 'b', 'c', -tk::IZQUIERDA, 8}), "TLV:>ac");
    EXPECT_EQ(con().wherex(), 7);

    // Esc clears the row after the prompt.
    EXPECT_EQ(hasta({'a', 'b', 27}), "TLV:>");
    EXPECT_EQ(con().wherex(), 6);

    // Every prompt starts in overwrite mode, and finishing the line gives
    // the normal cursor back.
    kb().extendida(tk::INSERTAR);
    kb().teclas("x\n");
    EXPECT_EQ(editar_linea(), "x");
    EXPECT_EQ(con().cursor(), plat::Cursor::normal);
    EXPECT_EQ(hasta({'a', 'b', -tk::INICIO, 'X'}), "TLV:>Xb");
}

TEST_F(Editor, AccentedVowelsAreStoredPlainAndEchoedAsTyped) {
    kb().teclas("cógela\n");
    EXPECT_EQ(editar_linea(), "cogela");
    EXPECT_EQ(fila_del_prompt(), "TLV:>cógela");

    // A redraw shows what is stored.
    kb().extendida(tk::INSERTAR);
    kb().teclas("cógela\n");
    EXPECT_EQ(editar_linea(), "cogela");
    EXPECT_EQ(fila_del_prompt(), "TLV:>cogela");

    // Capitals and ñ are kept; ö and ú become plain.
    kb().teclas("ÁÑñöúéí\n");
    EXPECT_EQ(editar_linea(), "ÁÑñouei");
}

// What was typed is kept beside the line as the game keeps it, through
// every edit, for SISTEMA to hand the shell.
TEST_F(Editor, TheLineAsTypedKeepsItsAccentsThroughTheEdits) {
    kb().teclas("echo canción");
    kb().extendida(tk::IZQUIERDA);
    kb().extendida(tk::INSERTAR);
    kb().teclas("é");  // a redraw: the screen shows plain vowels
    kb().tecla(tk::BACKSPACE);
    kb().teclas("ó\t\n");
    EXPECT_EQ(editar_linea(), "echo cancioo n");
    EXPECT_EQ(fila_del_prompt(), "TLV:>echo cancioo n");
    EXPECT_EQ(linea_tal_cual(), "echo cancióó\tn");

    fe.set_plano(true);
    kb().linea("Sistema\tÉchó  ");
    EXPECT_EQ(editar_linea(), "Sistema Écho ");
    EXPECT_EQ(linea_tal_cual(), "Sistema\tÉchó ");
}

TEST_F(Editor, HistoryStartsWithTalvinoAndKeepsTheLastTen) {
    kb().extendida(tk::ARRIBA);
    EXPECT_EQ(a_medias(), "TLV:>Talvino");
    EXPECT_EQ(con().wherex(), 13);

    kb().extendida(tk::ARRIBA);
    kb().teclas("\n");
    EXPECT_EQ(editar_linea(), "Talvino");

    kb().teclas("uno\n");
    editar_linea();
    kb().teclas("dos\n");
    editar_linea();

    auto con_flechas = [&](std::vector<int> flechas) {
        for (int f : flechas) kb().extendida(f);
        return a_medias();
    };
    EXPECT_EQ(con_flechas({tk::ARRIBA}), "TLV:>dos");
    EXPECT_EQ(con_flechas({tk::ARRIBA, tk::ARRIBA}), "TLV:>uno");
    EXPECT_EQ(con_flechas({tk::ARRIBA, tk::ARRIBA, tk::ABAJO}), "TLV:>dos");
    EXPECT_EQ(con().wherex(), 9);
    EXPECT_EQ(con_flechas({tk::ARRIBA, tk::ABAJO}), "TLV:>");
    EXPECT_EQ(con_flechas({tk::ABAJO}), "TLV:>");  // stays on the empty line

    kb().extendida(tk::ABAJO);
    kb().teclas("x\n");
    EXPECT_EQ(editar_linea(), "x");

    // Ten Ups reach the oldest slot and an eleventh stays there.
    for (int i = 0; i < 11; ++i) kb().extendida(tk::ARRIBA);
    kb().teclas("\n");
    EXPECT_EQ(editar_linea(), "Talvino");

    // Repeats are stored too; slot 1 is the most recent line.
    kb().teclas("x\n");
    editar_linea();
    const std::vector<std::string> esperada = {"x", "Talvino", "x", "dos", "uno", "Talvino",
                                               "Talvino", "Talvino", "Talvino", "Talvino"};
    EXPECT_EQ(std::vector<std::string>(historia().begin(), historia().end()), esperada);
}

TEST_F(Editor, HistoryLineCanBeEdited) {
    kb().teclas("coge piedra\n");
    editar_linea();
    kb().extendida(tk::ARRIBA);
    kb().teclas("\x08\x08\x08\x08\x08\x08lanza\n");
    EXPECT_EQ(editar_linea(), "coge lanza");
}

TEST_F(Editor, FunctionKeysPutOrRunTheirTexts) {
    // F5 runs INFO at once whatever was on the line.
    kb().teclas("abc");
    kb().extendida(tk::F1 + 4);
    EXPECT_EQ(editar_linea(), "Info");
    EXPECT_EQ(fila_del_prompt(), "TLV:>Info");

    // F1 puts "Examina " and waits, the cursor after it.
    kb().teclas("xyz");
    kb().extendida(tk::F1);
    EXPECT_EQ(a_medias(), "TLV:>Examina");
    EXPECT_EQ(con().wherex(), 14);
    kb().teclas("xyz");
    kb().extendida(tk::F1);
    kb().teclas("piedra\n");
    EXPECT_EQ(editar_linea(), "Examina piedra");

    struct Caso {
        int tecla;
        std::string linea;
    };
    const std::vector<Caso> casos = {
        {1, "Coge"},   {2, "Deja"},        {3, "Decir"},         {5, "Hora"}, {6, "Diligente"},
        {7, "Notificativo"}, {8, "Status"}, {9, "Color"},
    };
    for (const auto& c : casos) {
        kb().extendida(tk::F1 + c.tecla);
        kb().teclas("\n");
        EXPECT_EQ(editar_linea(), c.linea) << "F" << c.tecla + 1;
    }
    // F10 then a number.
    kb().extendida(tk::F10);
    kb().teclas("3\n");
    EXPECT_EQ(editar_linea(), "Color 3");
}

TEST_F(Editor, CtrlCAsksTheQuestionOfFinAndKeepsTheHalfTypedLine) {
    kb().teclas("coge");
    kb().tecla(plat::TECLA_CTRL_C);
    EXPECT_EQ(editar_linea(), "fin");
    EXPECT_EQ(historia()[0], "coge");
    EXPECT_EQ(historia()[1], "Talvino");
    kb().extendida(tk::ARRIBA);
    kb().teclas(" piedra\n");
    EXPECT_EQ(editar_linea(), "coge piedra");
    // On an empty line there is nothing to keep.
    kb().tecla(plat::TECLA_CTRL_C);
    EXPECT_EQ(editar_linea(), "fin");
    EXPECT_EQ(historia()[0], "coge piedra");
    // Away from the prompt Ctrl-C ends the program at once.
    kb().tecla(plat::TECLA_CTRL_C);
    try {
        kb().getch();
        ADD_FAILURE() << "Ctrl-C was read as a key";
    } catch (const plat::SalidaDelPrograma& s) {
        EXPECT_EQ(s.estado, plat::SALIDA_CTRL_C);
    }
}

// The editor knows the world only through its heartbeat: it sleeps until
// the heartbeat says something is due (or a key comes), calls it after
// every key and every wake, and puts the half-typed line aside and back
// when the heartbeat writes a block of its own.
TEST_F(Editor, TheHeartbeatIsCalledWhenDueAndPutsTheLineAside) {
    std::vector<std::int64_t> llamadas;
    const std::int64_t t0 = fe.clock().ms();
    Latido latido{[&](LineaEnEspera& linea) {
                      llamadas.push_back(fe.clock().ms() - t0);
                      if (llamadas.size() == 3) {
                          linea.apartar();
                          con().cputs("\nBLOQUE\n");
                          linea.retomar();
                      }
                  },
                  [] { return 2000; }};
    kb().teclas("ab");
    kb().pausa(4500);
    kb().teclas("c\n");
    EXPECT_EQ(editar_linea(latido), "abc");
    // After "a" and "b", after each of the two sleeps of two seconds; the
    // Return that finishes the line is not followed by a call.
    EXPECT_EQ(llamadas, (std::vector<std::int64_t>{0, 0, 2000, 4000, 4500}));
    EXPECT_NE(fe.salida().find("TLV:>ab (...)\nBLOQUE\n"), std::string::npos) << fe.salida();
    EXPECT_EQ(fila_del_prompt(), "TLV:>abc");
}

TEST_F(Editor, CombatRoundsFireEveryThreeSecondsAndTheLineIsShownAgain) {
    pelea_larga();
    g.pasalto = plat::reloj().segundos() + 1;
    kb().teclas("ab");
    kb().pausa(7500);
    kb().teclas("c\n");
    EXPECT_EQ(editar_linea(latido_del_mundo()), "abc");
    std::string s = fe.salida();
    const int rondas = veces(" (...)");
    // Due at +1, +4 and +7 seconds of the 7.5 waited.
    EXPECT_EQ(rondas, 3) << s;
    EXPECT_NE(s.find("TLV:>ab"), std::string::npos);
    EXPECT_EQ(fila_del_prompt(), "TLV:>abc");
}

TEST_F(Editor, RoundMarkFollowsTheWholeLineAndTypingGoesOnAtTheCursor) {
    pelea_larga();
    g.pasalto = plat::reloj().segundos() + 1;
    kb().teclas("coge");
    kb().extendida(tk::INICIO);
    kb().extendida(tk::DERECHA);
    kb().pausa(1500);
    kb().teclas("X");
    EXPECT_EQ(a_medias(latido_del_mundo()), "TLV:>cXge");
    bool marca = false;
    for (int r = 1; r <= 24; ++r)
        if (con().fila(r).rfind("TLV:>coge (...)", 0) == 0) marca = true;
    std::string filas;
    for (int r = 1; r <= 25; ++r) filas += con().fila(r) + "\n";
    EXPECT_TRUE(marca) << filas;
}

TEST_F(Editor, CalmModeHoldsTheRoundUntilTheHeroIsReady) {
    pelea_larga();
    g.modo_tranquilo = 1;
    g.pasalto = plat::reloj().segundos();
    kb().pausa(10000);
    kb().teclas("ok\n");
    EXPECT_EQ(editar_linea(latido_del_mundo()), "ok");
    EXPECT_EQ(fe.salida().find(" (...)"), std::string::npos);

    g.preparadoSiguienteAsalto = 1;
    kb().pausa(10000);
    kb().teclas("x\n");
    editar_linea(latido_del_mundo());
    std::string s = fe.salida();
    std::size_t primera = s.find(" (...)");
    ASSERT_NE(primera, std::string::npos);
    EXPECT_EQ(s.find(" (...)", primera + 1), std::string::npos);
    EXPECT_EQ(g.preparadoSiguienteAsalto, 0);
}

// A view over the prompt (the map is one) is opened by its key and keeps
// the keys until one closes it; the editor then gives back the screen as
// it was, the half-typed line, the cursor inside it and the colour with
// it, and the key that closed the view types nothing.
class VistaDePrueba {
public:
    explicit VistaDePrueba(plat::Console& con) : con_(con) {}
    Vista vista() {
        return Vista{[](int scan) { return scan == tk::F12; },
                     [this] {
                         if (dibujos_++ == 0) debajo_ = con_.gettext(1, 1, plat::COLUMNAS, plat::FILAS);
                         con_.textattr(0x1E);
                         con_.clrscr();
                         con_.cputs("VISTA");
                     },
                     [this](int t, bool extendida) {
                         teclas_.push_back({t, extendida});
                         return extendida && t == tk::IZQUIERDA;
                     }};
    }
    int dibujos_ = 0;
    std::vector<plat::Celda> debajo_;  // the screen the view was drawn over
    std::vector<std::pair<int, bool>> teclas_;

private:
    plat::Console& con_;
};

TEST_F(Editor, AViewOverThePromptGivesTheScreenBackAsItWas) {
    VistaDePrueba v(con());
    const Vista vista = v.vista();
    con().cputs("Un texto de antes.");
    kb().teclas("coge la");
    kb().extendida(tk::IZQUIERDA);
    kb().extendida(tk::F12);
    kb().extendida(tk::IZQUIERDA);  // the view's own key: it stays open
    kb().teclas("x");               // any other closes it
    EXPECT_THROW(editar_linea({}, vista), plat::FinDeEntrada);
    EXPECT_EQ(v.dibujos_, 1);
    EXPECT_EQ(v.teclas_, (std::vector<std::pair<int, bool>>{{tk::IZQUIERDA, true}, {'x', false}}));
    EXPECT_EQ(con().gettext(1, 1, plat::COLUMNAS, plat::FILAS), v.debajo_);
    EXPECT_EQ(con().fila(25), "TLV:>coge la");
    EXPECT_EQ(con().wherex(), 12);
    EXPECT_EQ(con().wherey(), 25);
    EXPECT_EQ(con().attr(), 0x0C);
    EXPECT_EQ(con().cursor(), plat::Cursor::normal);

    // Esc closes the view as well, and the editing goes on.
    kb().teclas("coge la");
    kb().extendida(tk::F12);
    kb().tecla(tk::ESCAPE);
    kb().teclas("s\n");
    EXPECT_EQ(editar_linea({}, vista), "coge las");
}

TEST_F(Editor, OnlyTheViewsKeyOpensItAndCtrlCInItAsksTheQuestionOfFin) {
    VistaDePrueba v(con());
    const Vista vista = v.vista();
    // Without a view F12 does nothing; another extended key opens nothing.
    kb().extendida(tk::F12);
    kb().extendida(tk::F10 + 1);
    kb().teclas("ab");
    EXPECT_EQ(a_medias(), "TLV:>ab");
    kb().extendida(tk::F10 + 1);
    EXPECT_THROW(editar_linea({}, vista), plat::FinDeEntrada);
    EXPECT_EQ(v.dibujos_, 0);

    kb().teclas("coge");
    kb().extendida(tk::F12);
    kb().tecla(plat::TECLA_CTRL_C);
    EXPECT_EQ(editar_linea({}, vista), "fin");
    EXPECT_EQ(historia()[0], "coge");
    EXPECT_TRUE(v.teclas_.empty());
}

// The world does not stop while the player looks: a combat round falls due
// on time, is written on the game's screen behind the view, and is there
// when the game comes back; the view is drawn again over it.
TEST_F(Editor, ARoundFallsDueWhileTheViewIsOpenAndIsShownAfter) {
    VistaDePrueba v(con());
    const Vista vista = v.vista();
    pelea_larga();
    g.pasalto = plat::reloj().segundos() + 1;
    const std::int32_t t0 = plat::reloj().segundos();
    kb().teclas("ab");
    kb().extendida(tk::F12);
    kb().pausa(4500);
    kb().tecla(tk::ESCAPE);
    EXPECT_THROW(editar_linea(latido_del_mundo(), vista), plat::FinDeEntrada);
    EXPECT_EQ(con().fila(25), "TLV:>ab");
    // Due at +1 and +4 seconds.
    EXPECT_EQ(veces(" (...)"), 2) << fe.salida();
    EXPECT_EQ(g.pasalto, t0 + 7);
    EXPECT_GE(v.dibujos_, 3);
    bool marca = false;
    for (int r = 1; r <= 24; ++r)
        if (con().fila(r).rfind("TLV:>ab (...)", 0) == 0) marca = true;
    EXPECT_TRUE(marca);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(con().fila(r).find("VISTA"), std::string::npos) << r;
}

TEST_F(Editor, LineModeReadsOneLinePerPrompt) {
    fe.set_plano(true);
    kb().linea("");
    kb().linea("cógela\tya");
    auto antes = fe.clock().ms();
    EXPECT_EQ(editar_linea(), "cogela ya");
    EXPECT_EQ(fe.clock().ms() - antes, 1000);
}

// A line read whole holds what no key at the terminal's prompt could have
// put there: its control characters are dropped, as those keys are.
TEST_F(Editor, LineModeDropsControlCharactersAndTakesCtrlCAsTheQuestionOfFin) {
    fe.set_plano(true);
    kb().linea(std::string("mi\x1b[2Jra\a\x7f") + std::string(1, '\0') + "\u009b\u0085\u202e!");
    EXPECT_EQ(editar_linea(), "mi[2Jra!");
    EXPECT_EQ(linea_tal_cual(), "mi[2Jra!");
    EXPECT_EQ(fe.salida().find('\x1b'), std::string::npos);

    // A line of Ctrl-C alone (what plain mode reads for it at a terminal)
    // asks the question of FIN, and leaves nothing in the history.
    kb().linea(std::string(plat::LINEA_CTRL_C));
    EXPECT_EQ(editar_linea(), "fin");
    EXPECT_EQ(historia()[0], "mi[2Jra!");
}

// Tab completes the word before the cursor from the words the completer
// gives for it: one word whole, with a blank after it at the end of the
// line; several as far as they agree, and a second Tab lists them on the
// line above the prompt, the half-typed line kept below; none, nothing.
// The completer is told what comes before the word, as the line keeps it.
TEST_F(Editor, TabCompletesTheWordAndASecondTabShowsTheChoices) {
    std::vector<std::string> pedidos;
    const Completador completador{[&](std::string_view antes, std::string_view principio) {
        pedidos.push_back(std::string(antes) + "|" + std::string(principio));
        std::vector<std::string> r;
        for (const char* w : {"pedrusco", "pergamino", "piedra", "examina"})
            if (std::string_view(w).substr(0, principio.size()) == principio) r.emplace_back(w);
        return r;
    }};
    const auto hasta = [&](std::string_view teclas) {
        kb().teclas(std::string(teclas));
        EXPECT_THROW(editar_linea({}, {}, completador), plat::FinDeEntrada);
        return con().fila(25);
    };
    EXPECT_EQ(hasta("EXA\tel"), "TLV:>examina el");
    EXPECT_EQ(pedidos.back(), "|exa");
    EXPECT_EQ(hasta("coge el ped\t."), "TLV:>coge el pedrusco .");
    EXPECT_EQ(pedidos.back(), "coge el |ped");
    // Several: as far as they agree ("p" agrees no further), and a second
    // Tab in a row lists them above the prompt.
    EXPECT_EQ(hasta("coge el pe\t"), "TLV:>coge el pe");
    EXPECT_NE(con().fila(24), "pedrusco  pergamino");
    EXPECT_EQ(hasta("coge el p\te\t\t"), "TLV:>coge el pe");
    EXPECT_EQ(con().fila(24), "pedrusco  pergamino");
    EXPECT_EQ(hasta("coge el z\t"), "TLV:>coge el z");
    // The word under the cursor in the middle of the line.
    kb().teclas("coge el ped y mira");
    for (int i = 0; i < 7; ++i) kb().extendida(tk::IZQUIERDA);
    kb().teclas("\t\n");
    EXPECT_EQ(editar_linea({}, {}, completador), "coge el pedrusco y mira");
    // Without a completer a tab is a blank, as ever.
    kb().teclas("a\tb\n");
    EXPECT_EQ(editar_linea(), "a b");
}

// A key handed to the editor as standing for a command runs it as F5 runs
// Info, whatever was on the line; other keys go on as ever, and without
// the hand-off the key does nothing.
TEST_F(Editor, AKeyThatStandsForACommandRunsIt) {
    const OrdenDeTecla deshacer = [](int scan) { return scan == tk::ALT_U ? std::string("deshacer") : std::string(); };
    kb().teclas("coge");
    kb().extendida(tk::ALT_U);
    EXPECT_EQ(editar_linea({}, {}, {}, deshacer), "deshacer");
    EXPECT_EQ(fila_del_prompt(), "TLV:>deshacer");
    EXPECT_EQ(historia()[0], "deshacer");
    kb().teclas("ira");
    kb().extendida(tk::INICIO);
    kb().extendida(tk::INSERTAR);
    kb().teclas("m\n");
    EXPECT_EQ(editar_linea({}, {}, {}, deshacer), "mira");
    kb().teclas("x");
    kb().extendida(tk::ALT_U);
    kb().teclas("\n");
    EXPECT_EQ(editar_linea(), "x");
}

}  // namespace
}  // namespace tlv
