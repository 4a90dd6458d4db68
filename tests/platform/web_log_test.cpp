#include "platform/web_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

// The page's log as it stands after the notices: its lines (the last one
// provisional when marked so) and the status bar.
struct LogDePrueba {
    std::vector<std::string> lineas;
    bool provisional = false;
    std::string barra;

    void aviso(AvisoDeRegistro a, const std::string& t) {
        switch (a) {
        case AvisoDeRegistro::linea:
            ASSERT_FALSE(provisional) << "a line after a provisional one that was never fixed: " << t;
            lineas.push_back(t);
            break;
        case AvisoDeRegistro::provisional:
            ASSERT_FALSE(provisional);
            lineas.push_back(t);
            provisional = true;
            break;
        case AvisoDeRegistro::fijar:
            ASSERT_TRUE(provisional);
            provisional = false;
            if (t.empty())
                lineas.pop_back();
            else
                lineas.back() = t;
            break;
        case AvisoDeRegistro::barra: barra = t; break;
        }
    }
};

class WebLog : public ::testing::Test {
protected:
    WebLog() : registro_(c_, [this](AvisoDeRegistro a, const std::string& t) { log_.aviso(a, t); }) {
        c_.set_observer(&registro_);
        // The game's screen once the title has gone: the cursor at the
        // bottom, where the text scrolls.
        for (int i = 0; i < 33; ++i) c_.putch(U'\n');
    }
    void texto(const std::string& s) { c_.cputs(s + "\n"); }
    void prompt() {
        c_.putch(U'\n');
        c_.textcolor(12);
        c_.clreol();
        c_.cputs("TLV:>");
    }
    void barra(const std::string& s) {
        c_.gotoxy(1, 2);
        c_.textcolor(14);
        c_.textbackground(3);
        c_.clreol();
        c_.cputs(s);
        c_.textbackground(0);
        c_.gotoxy(1, 25);
    }
    std::vector<std::string> sin_blancos() const {
        std::vector<std::string> v;
        for (const auto& l : log_.lineas)
            if (!l.empty()) v.push_back(l);
        return v;
    }

    Console c_;
    LogDePrueba log_;
    RegistroDeTexto registro_;
};

using Lineas = std::vector<std::string>;

TEST_F(WebLog, ATurnIsItsTextThePromptAndTheLineAsTypedWithoutTheBar) {
    texto("Estás junto a la vieja arcada de madera.");
    barra(" Salida norte de Wina                0 puntos de 136");
    prompt();
    registro_.al_esperar(false);
    EXPECT_EQ(sin_blancos(), (Lineas{"Estás junto a la vieja arcada de madera.", "TLV:>"}));
    EXPECT_TRUE(log_.provisional);
    EXPECT_EQ(log_.barra, "Salida norte de Wina                0 puntos de 136");
    // Typing, a slip rubbed out, more waits: the prompt is told once, and
    // the line as it finally stood replaces it.
    for (char32_t k : std::u32string(U"nortx")) {
        c_.putch(k);
        registro_.al_esperar(false);
    }
    c_.gotoxy(10, 25);
    c_.putch(U' ');
    c_.gotoxy(10, 25);
    c_.putch(U'e');
    registro_.al_esperar(false);
    c_.putch(U'\n');
    texto("Bifurcación.");
    EXPECT_EQ(sin_blancos(), (Lineas{"Estás junto a la vieja arcada de madera.", "TLV:>norte", "Bifurcación."}));
    EXPECT_FALSE(log_.provisional);
}

TEST_F(WebLog, ARoundWhileTheLineWaitsComesAfterWhatWasTyped) {
    prompt();
    registro_.al_esperar(false);
    c_.cputs("ata");
    // The heartbeat puts the line aside, writes the round and the bar, and
    // shows the prompt and the typed text again.
    c_.gotoxy(9, 25);
    c_.cputs(" (...) ");
    texto("\nGolpeas al cervatillo.");
    barra(" Bosque             Vida: 08/08");
    prompt();
    c_.cputs("ata");
    registro_.al_esperar(false);
    EXPECT_EQ(sin_blancos(), (Lineas{"TLV:>ata (...)", "Golpeas al cervatillo.", "TLV:>ata"}));
    EXPECT_EQ(log_.barra, "Bosque             Vida: 08/08");
}

TEST_F(WebLog, ThePagePauseIsToldAndGivesWayToTheTextThatFollows) {
    texto("Una línea.");
    c_.gotoxy(67, 25);
    c_.cputs("[MÁS:SPC/RET]");
    registro_.al_esperar(true);
    EXPECT_EQ(sin_blancos().back(), "[MÁS:SPC/RET]");
    EXPECT_TRUE(log_.provisional);
    // The pause's cells are put back and the text goes on on that row.
    c_.gotoxy(67, 25);
    c_.clreol();
    c_.gotoxy(1, 25);
    texto("Otra línea.");
    EXPECT_EQ(sin_blancos(), (Lineas{"Una línea.", "Otra línea."}));
}

TEST_F(WebLog, AFixedScreenIsToldInOrderAndOnceWithItsLooseRowsAtTheWaitForAKey) {
    c_.clrscr();
    struct Fila {
        int fila;
        std::string texto;
        bool salto;  // ended with a line feed, or left as it is
    };
    const std::vector<Fila> pantalla = {
        {3, "Las Aventuras de Talvino", true}, {14, "ADVERTENCIA: ÉSTA ES UNA OBRA DE FICCIÓN.", false},
        {15, "ACONTECIMIENTOS Y LUGARES", true}, {19, "■■■ ■■  ■", false},
        {20, "Pulsa ESPACIO para empezar", true},
    };
    for (int vez = 0; vez < 2; ++vez) {
        for (const Fila& f : pantalla) {
            c_.gotoxy(20, f.fila);
            c_.cputs(f.texto);
            if (f.salto) c_.putch(U'\n');
        }
        // An animation waits for a key or its next step: the rows left
        // loose are kept for the wait that only a key ends.
        registro_.al_esperar(false);
    }
    EXPECT_EQ(sin_blancos(),
              (Lineas{"Las Aventuras de Talvino", "ACONTECIMIENTOS Y LUGARES", "Pulsa ESPACIO para empezar"}));
    registro_.al_esperar(true);
    EXPECT_EQ(sin_blancos(), (Lineas{"Las Aventuras de Talvino", "ACONTECIMIENTOS Y LUGARES",
                                     "Pulsa ESPACIO para empezar", "ADVERTENCIA: ÉSTA ES UNA OBRA DE FICCIÓN."}));
    // Drawing the same screen again tells nothing new.
    for (const Fila& f : pantalla) {
        c_.gotoxy(20, f.fila);
        c_.cputs(f.texto);
        if (f.salto) c_.putch(U'\n');
    }
    registro_.al_esperar(true);
    EXPECT_EQ(sin_blancos().size(), 4u);
}

TEST_F(WebLog, ALooseRowIsToldWhenItScrollsAwayOrTheScreenIsCleared) {
    c_.gotoxy(30, 1);
    c_.cputs("Arriba del todo");
    c_.gotoxy(1, 25);
    c_.putch(U'\n');
    EXPECT_EQ(sin_blancos(), (Lineas{"Arriba del todo"}));
    c_.gotoxy(30, 10);
    c_.cputs("En medio");
    c_.gotoxy(1, 25);
    c_.clrscr();
    EXPECT_EQ(sin_blancos(), (Lineas{"Arriba del todo", "En medio"}));
}

TEST_F(WebLog, BlankLinesAndRowsWithoutLettersAreOneBlankLine) {
    texto("Uno.");
    for (const char* s : {"", "", "═══════", "   ", "-- --"}) texto(s);
    texto("Dos.");
    EXPECT_EQ(log_.lineas, (Lineas{"Uno.", "", "Dos."}));
}

TEST_F(WebLog, TheScrollingTextIsToldEvenWhenALineRepeatsItself) {
    for (int i = 0; i < 3; ++i) texto("Ok.");
    EXPECT_EQ(sin_blancos(), (Lineas{"Ok.", "Ok.", "Ok."}));
}

TEST_F(WebLog, TheRowsOfAWrappedLineAreOneLine) {
    // Wrapped at blanks the writer left out, then at a full row of one word.
    c_.cputs("Estás junto a la vieja arcada");
    c_.partir_linea(true);
    c_.cputs("de madera que marca la salida");
    c_.partir_linea(true);
    c_.cputs(std::string(80, 'x'));
    c_.partir_linea(false);
    texto("yz, el pueblo.");
    texto("La única salida es: Norte.");
    EXPECT_EQ(sin_blancos(), (Lineas{"Estás junto a la vieja arcada de madera que marca la salida " +
                                         std::string(80, 'x') + "yz, el pueblo.",
                                     "La única salida es: Norte."}));
}

TEST_F(WebLog, AWrappedLineIsToldAsFarAsItCameWhereTheGameWaits) {
    // A page pause after the first rows: they are told before it, and the
    // rest after it as a line of its own, the pause gone.
    c_.cputs("Primera parte");
    c_.partir_linea(true);
    c_.cputs("de la frase");
    c_.partir_linea(true);
    c_.gotoxy(67, 25);
    c_.cputs("[MÁS:SPC/RET]");
    registro_.al_esperar(true);
    EXPECT_EQ(sin_blancos(), (Lineas{"Primera parte de la frase", "[MÁS:SPC/RET]"}));
    c_.gotoxy(67, 25);
    c_.clreol();
    c_.gotoxy(1, 25);
    c_.cputs("y su final,");
    c_.partir_linea(true);
    texto("por fin.");
    EXPECT_EQ(sin_blancos(), (Lineas{"Primera parte de la frase", "y su final, por fin."}));
    EXPECT_FALSE(log_.provisional);
    // A screen cleared in the middle of one tells what had come.
    c_.cputs("Antes de borrar");
    c_.partir_linea(true);
    c_.clrscr();
    EXPECT_EQ(sin_blancos().back(), "Antes de borrar");
}

TEST_F(WebLog, AtTheEndWhatIsLeftIsTold) {
    texto("Hasta pronto.");
    c_.cputs("Pulsa una tecla");
    registro_.al_terminar();
    EXPECT_EQ(sin_blancos(), (Lineas{"Hasta pronto.", "Pulsa una tecla"}));
}

}  // namespace
}  // namespace plat
