#include "screen/text_output.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/utf8.hpp"
#include "platform/web_log.hpp"
#include "support/partida.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

class Writer : public prueba::PartidaEnPantalla {
protected:
    // n lines of their own, each long enough that the last one alone is
    // the final piece.
    static std::string lineas(int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) {
            std::string l = "linea " + std::to_string(i) + " ";
            // Padding to 70 keeps each line under the 80 columns, so one line is one row and the
            // pause counts below can be read as line numbers.
            l.resize(70, 'x');
            s += l + (i < n ? "\n" : "");
        }
        return s;
    }
};

TEST_F(Writer, EightyCharactersFillTheRowWithoutAnExtraBreak) {
    std::string t(80, 'a');
    escribir_texto(t);
    EXPECT_EQ(fe.console().fila(1), t);
    // Filling column 80 already moves the cursor to the next row. A further break on the console
    // would leave row 2 empty, yet the log still gets its line end.
    EXPECT_EQ(fe.console().wherey(), 2);
    EXPECT_EQ(fe.console().wherex(), 1);
    EXPECT_EQ(fe.salida(), t + "\n");
}

TEST_F(Writer, EightyOneCharactersBreakAtTheLastBlank) {
    std::string t = std::string(70, 'a') + " " + std::string(10, 'b');
    ASSERT_EQ(t.size(), 81u);
    escribir_texto(t);
    // The blank in column 71 is the break and is dropped: it neither ends row 1 nor starts row 2.
    EXPECT_EQ(fe.console().fila(1), std::string(70, 'a'));
    EXPECT_EQ(fe.console().fila(2), std::string(10, 'b'));
    EXPECT_EQ(fe.console().wherey(), 3);
}

TEST_F(Writer, TheBlankSearchStartsAtTheEightiethCharacter) {
    // A blank in column 80 is a break point: the word before it stays.
    escribir_texto(std::string(74, 'a') + " bbbb cc");
    EXPECT_EQ(fe.console().fila(1), std::string(74, 'a') + " bbbb");
    EXPECT_EQ(fe.console().fila(2), "cc");
    // A word filling column 80 has no blank after it within reach.
    escribir_texto(std::string(75, 'a') + " bbbb cc");
    EXPECT_EQ(fe.console().fila(3), std::string(75, 'a'));
    EXPECT_EQ(fe.console().fila(4), "bbbb cc");
}

TEST_F(Writer, ReturnAsEightyFirstCharacterAndInsideTheLine) {
    std::string t = std::string(80, 'a') + "\n" + std::string(90, 'b') + " c";
    escribir_texto(t);
    EXPECT_EQ(fe.console().fila(1), std::string(80, 'a'));
    // The break ends the full row; no empty row follows it.
    EXPECT_EQ(fe.console().fila(2), std::string(80, 'b'));
    // The 90 letters have no blank in their first 80 columns, so they are cut there and the other
    // 10 go on with " c".
    EXPECT_EQ(fe.console().fila(3), std::string(10, 'b') + " c");
    EXPECT_EQ(fe.salida(), std::string(80, 'a') + "\n" + std::string(80, 'b') + "\n" + std::string(10, 'b') + " c\n");
    fe.limpiar_salida();
    escribir_texto("uno\ndos");
    EXPECT_EQ(fe.salida(), "uno\ndos\n");
}

TEST_F(Writer, AccentedLettersCountAsOneColumn) {
    std::string t;
    for (int i = 0; i < 20; ++i) t += "ñaña ";  // 100 characters, 120 bytes
    escribir_texto(t);
    std::string primera = "ñaña";
    // Sixteen groups of five columns end with a blank in column 80. That blank is the break and is
    // dropped, which leaves 79.
    for (int i = 1; i < 16; ++i) primera += " ñaña";
    EXPECT_EQ(fe.console().fila(1), primera);
    EXPECT_EQ(plat::longitud(fe.console().fila(1)), 79u);
}

TEST_F(Writer, EmptyTextWritesOneLineBreak) {
    escribir_texto("");
    EXPECT_EQ(fe.salida(), "\n");
    EXPECT_EQ(fe.console().wherey(), 2);
}

TEST_F(Writer, ALongRunWithoutBlanksIsCutAtEighty) {
    std::string t(200, 'x');
    escribir_texto(t);
    EXPECT_EQ(fe.console().fila(1), std::string(80, 'x'));
    EXPECT_EQ(fe.console().fila(2), std::string(80, 'x'));
    EXPECT_EQ(fe.console().fila(3), std::string(40, 'x'));
}

TEST_F(Writer, TextIsGreenAndTheAttributeIsRestored) {
    escribir_texto("hola");
    EXPECT_EQ(fe.console().celda(1, 1).attr & 0x0F, color::VERDE);
    EXPECT_EQ(fe.console().attr(), plat::ATRIBUTO_NORMAL);
    // The message is read as a format, so a literal percent sign has to be doubled.
    mensaje_sistema("100%% seguro");
    EXPECT_EQ(fe.console().fila(2), "100% seguro");
    EXPECT_EQ(fe.console().celda(1, 2).attr & 0x0F, color::CIAN);
}

TEST_F(Writer, LongSystemLinesBreakAtABlank) {
    // 70 + 1 + 15 makes 86 columns, so the first line breaks at its blank. Blanks inside a line
    // that fits are kept, as the two in "uno  dos" show.
    mensaje_sistema(std::string(70, 'a') + " bbbbbbbbbbbbbbb\nuno  dos");
    EXPECT_EQ(fe.console().fila(1), std::string(70, 'a'));
    EXPECT_EQ(fe.console().fila(2), "bbbbbbbbbbbbbbb");
    EXPECT_EQ(fe.console().fila(3), "uno  dos");
    EXPECT_EQ(fe.console().wherey(), 4);
    mensaje_sistema("");
    EXPECT_EQ(fe.console().wherey(), 5);
    // A line of exactly 80 characters is followed by the next line, not by
    // an empty row.
    mensaje_sistema(std::string(80, 'c') + "\nfin");
    EXPECT_EQ(fe.console().fila(5), std::string(80, 'c'));
    EXPECT_EQ(fe.console().fila(6), "fin");
    EXPECT_EQ(fe.console().wherey(), 7);
    // A full last line leaves the cursor on the next row, with no empty row after it.
    mensaje_sistema(std::string(80, 'd'));
    EXPECT_EQ(fe.console().wherey(), 8);
    EXPECT_EQ(fe.console().wherex(), 1);
}

TEST_F(Writer, TheRowsItWrapsAreOneLineInThePagesLog) {
    // The page's log beside the screen joins what the writer wrapped, and
    // keeps the line breaks of the text itself.
    std::vector<std::string> log;
    plat::RegistroDeTexto registro(fe.console(), [&](plat::AvisoDeRegistro a, const std::string& t) {
        if (a == plat::AvisoDeRegistro::linea && !t.empty()) log.push_back(t);
    });
    fe.console().set_observer(&registro);
    const std::string largo = "Hacia el norte parte un camino de tierra que se aleja entre campos yermos y se "
                              "pierde en el horizonte; más allá empieza un mundo que muy pocos en Wina se han "
                              "atrevido a recorrer.";
    escribir_texto(largo + "\nLa única salida es: Norte.");
    mensaje_sistema(std::string(100, 'z') + " " + std::string(70, 'a') + " bbbbbbbbbbbbbbb");
    registro.al_terminar();
    fe.console().set_observer(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{largo, "La única salida es: Norte.",
                                             std::string(100, 'z') + " " + std::string(70, 'a') + " bbbbbbbbbbbbbbb"}));
}

TEST_F(Writer, TwentyTwoLinesDoNotPauseTwentyThreeDo) {
    // No key queued: a pause would end the input.
    EXPECT_NO_THROW(escribir_texto(lineas(22)));
    EXPECT_THROW(escribir_texto(lineas(23)), plat::FinDeEntrada);
    fe.teclas().tecla(13);
    EXPECT_NO_THROW(escribir_texto(lineas(23)));
}

TEST_F(Writer, SixtyLinesPauseBeforeTheTwentyThirdAndFortySixth) {
    fe.teclas().tecla(13);
    EXPECT_THROW(escribir_texto(lineas(60)), plat::FinDeEntrada);
    fe.teclas().tecla(13);
    fe.teclas().tecla(13);
    EXPECT_NO_THROW(escribir_texto(lineas(60)));
}

TEST_F(Writer, SpaceAtThePausePausesBeforeEveryLineUntilReturn) {
    // Space at line 23, then one pause per line: lines 24 and 25 take a key
    // each; Return there goes back to pages, whose next stop is 23 later.
    fe.teclas().teclas("  ");
    fe.teclas().tecla(13);
    EXPECT_NO_THROW(escribir_texto(lineas(40)));
    EXPECT_TRUE(fe.teclas().vacio());
}

TEST_F(Writer, ThePausePromptIsShownAndTheRowPutBack) {
    fe.console().gotoxy(60, 25);
    fe.console().cputs("abcdefghijklmnopqrstu");  // wraps past column 80
    fe.console().gotoxy(10, 5);
    fe.teclas().extendida(plat::tecla::ABAJO);
    // Down arrow gives 0 and Return gives 1. In both cases the cursor must end where it stood
    // before the prompt on the last row.
    EXPECT_EQ(mas(), 0);
    EXPECT_EQ(fe.console().wherex(), 10);
    EXPECT_EQ(fe.console().wherey(), 5);
    fe.teclas().teclas("xP");
    EXPECT_EQ(mas(), 0);
    fe.teclas().tecla(13);
    EXPECT_EQ(mas(), 1);
}

TEST_F(Writer, CtrlCAtAnyOfTheseWaitsEndsTheProgramAt130) {
    const std::pair<const char*, std::function<void()>> esperas[] = {
        {"mas", [] { mas(); }},
        {"si_no", [] { si_no(); }},
        {"num", [] { num(3); }},
        {"esperar_tecla", [] { esperar_tecla(); }},
        {"pedir_linea", [] { pedir_linea(20); }},
        {"a page of text", [this] { escribir_texto(lineas(30)); }},
    };
    for (const auto& [nombre, esperar] : esperas) {
        fe.teclas().tecla(plat::TECLA_CTRL_C);
        // Stays at -1 if the wait returns normally, so a swallowed Ctrl-C fails the comparison
        // below.
        int estado = -1;
        try {
            esperar();
        } catch (const plat::SalidaDelPrograma& s) {
            estado = s.estado;
        }
        EXPECT_EQ(estado, plat::SALIDA_CTRL_C) << nombre;
        EXPECT_TRUE(fe.teclas().vacio()) << nombre;
    }
    // The scan code after a 0 that happens to be 3 is not Ctrl-C.
    fe.teclas().extendida(3);
    fe.teclas().tecla(13);
    // The 1 comes from the Return: the extended key was passed over.
    EXPECT_EQ(mas(), 1);
}

TEST_F(Writer, PauseIsNotShownInPlainMode) {
    fe.set_plano(true);
    EXPECT_EQ(mas(), 1);
    // The queue is empty, so a single pause in these 100 lines would throw.
    EXPECT_NO_THROW(escribir_texto(lineas(100)));
    EXPECT_EQ(fe.salida().find("MÁS"), std::string::npos);
}

TEST_F(Writer, YesNoAndDigitsIgnoreOtherKeys) {
    fe.teclas().teclas("xyS");
    EXPECT_EQ(si_no(), 1);
    fe.teclas().teclas("qn");
    EXPECT_EQ(si_no(), 0);
    // With a limit of 3, the 0, the letter and the 4 are skipped and 3 is the first key accepted.
    fe.teclas().teclas("0a43");
    EXPECT_EQ(num(3), 3);
}

// An extended key is one key: its scan code is not a letter or a digit of
// the answer (Delete's is an "S", Alt-M's a "2").  The key of DESHACER is
// answered that it must wait for the answer.
TEST_F(Writer, AnExtendedKeyIsNoAnswerAndDeshacerWaitsForOne) {
    fe.teclas().extendida(plat::tecla::SUPRIMIR);
    fe.teclas().teclas("n");
    EXPECT_EQ(si_no(), 0);
    fe.teclas().extendida(plat::tecla::ALT_M);
    fe.teclas().teclas("3");
    EXPECT_EQ(num(3), 3);
    fe.limpiar_salida();
    fe.teclas().extendida(plat::tecla::ALT_U);
    fe.teclas().teclas("s");
    EXPECT_EQ(si_no(), 1);
    EXPECT_EQ(fe.salida(), "No puedes deshacer antes de responder.\n");
    fe.limpiar_salida();
    fe.teclas().extendida(plat::tecla::ALT_U);
    fe.teclas().teclas("1");
    EXPECT_EQ(num(2), 1);
    EXPECT_EQ(fe.salida(), "No puedes deshacer antes de responder.\n");
}

TEST_F(Writer, CentredWriters) {
    escribir(3, color::AMARILLO, "TALVINO");
    // Seven letters in 80 columns leave 73, halved down to 36, and the text starts in that column
    // after 35 blanks.
    EXPECT_EQ(fe.console().fila(3), std::string(35, ' ') + "TALVINO");
    EXPECT_EQ(fe.console().celda(37, 3).attr & 0x0F, color::AMARILLO);
    // The slashes switch blinking on and off and do not count for centring: the six visible
    // characters start in column 37. Bit 0x80 is the blink bit, set on the F and clear on the y in
    // column 41.
    escribir2(5, color::BLANCO, "/FIN/ ya");
    EXPECT_EQ(fe.console().fila(5), std::string(36, ' ') + "FIN ya");
    EXPECT_TRUE(fe.console().celda(37, 5).attr & 0x80);
    EXPECT_FALSE(fe.console().celda(41, 5).attr & 0x80);
    escribir3(7, color::ROJO, "x");
    EXPECT_EQ(fe.console().fila(7), std::string(38, ' ') + "x");
    // Column 1 has the colour as well, although the letter stands in column 39.
    EXPECT_EQ(fe.console().celda(1, 7).attr & 0x0F, color::ROJO);
}

}  // namespace
}  // namespace tlv
