#include "platform/terminal_painter.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/utf8.hpp"

namespace plat {
namespace {

// ANSI control strings, as an xterm-like terminal's description gives them.
Capacidades ansi(bool bce) {
    Capacidades c;
    // The painter counts rows and columns from 0 and the sequences count from 1, so each position
    // gets one added: row 4, column 22 becomes "\033[5;23H".
    c.ir_a = [](int f, int col) { return "\033[" + std::to_string(f + 1) + ";" + std::to_string(col + 1) + "H"; };
    c.ir_a_columna = [](int col) { return "\033[" + std::to_string(col + 1) + "G"; };
    c.region = [](int a, int b) { return "\033[" + std::to_string(a + 1) + ";" + std::to_string(b + 1) + "r"; };
    c.color_texto = [](int n) { return "\033[38;5;" + std::to_string(n) + "m"; };
    c.color_fondo = [](int n) { return "\033[48;5;" + std::to_string(n) + "m"; };
    c.normal = "\033[m";
    c.negrita = "\033[1m";
    c.parpadeo = "\033[5m";
    c.inverso = "\033[7m";
    c.borrar_pantalla = "\033[H\033[2J";
    c.borrar_linea = "\033[K";
    // A line feed scrolls only when the cursor stands on the bottom row of the scroll region;
    // anywhere else it just moves down a row, as Terminal::bajar does.
    c.subir_texto = "\n";
    c.borra_con_fondo = bce;
    return c;
}

// The same, with the string that scrolls the region by several rows at once.
Capacidades ansi_con_indn(bool bce) {
    Capacidades c = ansi(bce);
    c.subir_filas = [](int n) { return "\033[" + std::to_string(n) + "S"; };
    return c;
}

// A terminal that understands the strings above: what a player would see.
// With `bce` clearing takes the background in force, without it the
// terminal's own; after the last column the wrap waits for the next letter,
// or (`salta_ya`) happens at once, scrolling at the bottom.
class Terminal {
public:
    Terminal(int filas, int columnas, bool bce, bool salta_ya = false)
        : filas_(filas), columnas_(columnas), bce_(bce), salta_ya_(salta_ya),
          celdas_(static_cast<std::size_t>(filas * columnas)), abajo_(filas - 1) {}

    // Decoding first makes one element one cell, so a two-byte ñ takes a single column. secuencia
    // returns the index of the sequence's last letter and the loop's own step moves past it.
    void recibir(const std::string& bytes) {
        std::u32string s = decodificar(bytes);
        for (std::size_t i = 0; i < s.size(); ++i) {
            char32_t ch = s[i];
            if (ch == U'\033') {
                i = secuencia(s, i);
            } else if (ch == U'\n') {
                bajar();
            } else {
                ASSERT_GE(ch, U' ') << "control character " << static_cast<int>(ch);
                letra(ch);
            }
        }
    }
    const CeldaDeTerminal& celda(int f, int c) const { return celdas_[static_cast<std::size_t>(f * columnas_ + c)]; }
    // Fills the screen with a letter and a style that the tests never ask for, so a cell the
    // painter wrongly takes as already drawn shows up in muestra.
    void ensuciar() {
        for (auto& c : celdas_) c = CeldaDeTerminal{U'#', Estilo{3, 5, true, false, false}};
    }

    // What the screen shows is what was asked for; a blank shows its
    // background only.
    ::testing::AssertionResult muestra(const std::vector<CeldaDeTerminal>& deseada) const {
        for (int f = 0; f < filas_; ++f)
            for (int c = 0; c < columnas_; ++c) {
                const CeldaDeTerminal& v = celda(f, c);
                const CeldaDeTerminal& q = deseada[static_cast<std::size_t>(f * columnas_ + c)];
                // A blank matches whatever its letter colour, bold or blink, since none of them
                // can be seen. A reversed blank does show its letter colour, so it goes through
                // the full comparison.
                const bool igual = q.ch == U' ' && !q.estilo.inverso
                                       ? v.ch == U' ' && v.estilo.fondo == q.estilo.fondo && !v.estilo.inverso
                                       : v == q;
                if (!igual)
                    return ::testing::AssertionFailure()
                           << "cell " << f << "," << c << " shows '" << codificar(std::u32string(1, v.ch))
                           << "' fg " << v.estilo.texto << " bg " << v.estilo.fondo << ", not '"
                           << codificar(std::u32string(1, q.ch)) << "' fg " << q.estilo.texto << " bg "
                           << q.estilo.fondo;
            }
        return ::testing::AssertionSuccess();
    }

private:
    CeldaDeTerminal& en(int f, int c) { return celdas_[static_cast<std::size_t>(f * columnas_ + c)]; }
    // What a cleared or newly scrolled-in cell holds. The letter colour is always -1, the default;
    // the background is the one in force when bce_ is set and -1 when it is not.
    CeldaDeTerminal blanco() const { return CeldaDeTerminal{U' ', Estilo{-1, bce_ ? estilo_.fondo : std::int16_t{-1}}}; }

    void subir_region() {
        for (int f = arriba_; f < abajo_; ++f)
            for (int c = 0; c < columnas_; ++c) en(f, c) = en(f + 1, c);
        for (int c = 0; c < columnas_; ++c) en(abajo_, c) = blanco();
    }
    void bajar() {
        pendiente_ = false;
        if (fila_ == abajo_)
            subir_region();
        else if (fila_ < filas_ - 1)
            ++fila_;
    }
    void letra(char32_t ch) {
        if (pendiente_) {
            pendiente_ = false;
            columna_ = 0;
            bajar();
        }
        en(fila_, columna_) = CeldaDeTerminal{ch, estilo_};
        if (columna_ < columnas_ - 1)
            ++columna_;
        else if (salta_ya_) {
            columna_ = 0;
            bajar();
        } else
            pendiente_ = true;
    }
    std::size_t secuencia(const std::u32string& s, std::size_t i) {
        EXPECT_LT(i + 1, s.size());
        EXPECT_EQ(s[i + 1], U'[');
        std::size_t j = i + 2;
        std::vector<int> p;
        int n = -1;
        for (; j < s.size() && ((s[j] >= U'0' && s[j] <= U'9') || s[j] == U';'); ++j) {
            if (s[j] == U';') {
                p.push_back(n < 0 ? 0 : n);
                n = -1;
            } else {
                n = (n < 0 ? 0 : n * 10) + static_cast<int>(s[j] - U'0');
            }
        }
        if (n >= 0) p.push_back(n);
        auto arg = [&](std::size_t k, int def) { return k < p.size() && p[k] > 0 ? p[k] : def; };
        pendiente_ = pendiente_ && s[j] == U'm';
        switch (s[j]) {
        case U'H':
            fila_ = arg(0, 1) - 1;
            columna_ = arg(1, 1) - 1;
            break;
        case U'G': columna_ = arg(0, 1) - 1; break;
        case U'J':
            for (auto& c : celdas_) c = blanco();
            break;
        case U'K':
            for (int c = columna_; c < columnas_; ++c) en(fila_, c) = blanco();
            break;
        case U'S':
            for (int k = arg(0, 1); k > 0; --k) subir_region();
            break;
        case U'r':
            arriba_ = arg(0, 1) - 1;
            abajo_ = arg(1, filas_) - 1;
            fila_ = columna_ = 0;
            break;
        case U'm':
            if (p.empty()) p.push_back(0);
            for (std::size_t k = 0; k < p.size(); ++k) {
                if (p[k] == 0) estilo_ = Estilo{};
                if (p[k] == 1) estilo_.negrita = true;
                if (p[k] == 5) estilo_.parpadeo = true;
                if (p[k] == 7) estilo_.inverso = true;
                if ((p[k] == 38 || p[k] == 48) && k + 2 < p.size() && p[k + 1] == 5) {
                    (p[k] == 38 ? estilo_.texto : estilo_.fondo) = static_cast<std::int16_t>(p[k + 2]);
                    k += 2;
                }
            }
            break;
        default: ADD_FAILURE() << "unknown sequence ending in " << static_cast<char>(s[j]);
        }
        return j;
    }

    int filas_, columnas_;
    bool bce_, salta_ya_;
    std::vector<CeldaDeTerminal> celdas_;
    int fila_ = 0, columna_ = 0, arriba_ = 0, abajo_;
    bool pendiente_ = false;
    Estilo estilo_;
};

constexpr int FILAS = 25;
constexpr int COLUMNAS = 80;
// These three styles share background 16, so going from one to another needs a new letter colour
// only; the colour test counts on that.
const Estilo GRIS{248, 16};
const Estilo ROJO{203, 16};
const Estilo VERDE{34, 16};

std::vector<CeldaDeTerminal> pantalla_de(Estilo e = GRIS) {
    return std::vector<CeldaDeTerminal>(FILAS * COLUMNAS, CeldaDeTerminal{U' ', e});
}

// Text that reaches the last column is cut there and does not go on to the next row.
void poner(std::vector<CeldaDeTerminal>& p, int f, int c, std::u32string_view texto, Estilo e) {
    for (char32_t ch : texto) {
        if (c >= COLUMNAS) return;
        p[static_cast<std::size_t>(f * COLUMNAS + c++)] = CeldaDeTerminal{ch, e};
    }
}

// The search resumes one byte after each match, so overlapping matches would count too.
int veces(const std::string& s, const std::string& que) {
    int n = 0;
    for (std::size_t i = s.find(que); i != std::string::npos; i = s.find(que, i + 1)) ++n;
    return n;
}

// The painter's bytes, through the terminal, give the screen asked for:
// a long run of random changes of every kind the game makes (letters in
// many colours, blinking and reversed ones, rows cleared, the text going
// up the screen by some rows with the status bar kept), with and without a
// terminal that clears in the background colour, and with one that wraps
// at once after the last column.
// Told which rows changed, it looks at those only, and still gives it; and
// so when told how far the text went up, even where that was not so.  With
// a terminal that scrolls a region by several rows at once, the same.
TEST(TerminalPainter, TheScreenShowsWhatWasAskedAfterEveryKindOfChange) {
    struct Caso {
        bool bce, salta_ya, con_cambiadas, indn, con_subida;
    } casos[] = {{true, false, false, false, false}, {false, false, false, false, false},
                 {true, true, false, false, false},  {true, false, true, false, false},
                 {false, false, true, false, false}, {true, true, true, false, false},
                 {true, false, true, true, false},   {false, true, false, true, false},
                 {true, false, true, true, true},    {false, true, true, false, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << "bce " << caso.bce << " wraps at once " << caso.salta_ya
                                          << " told the rows changed " << caso.con_cambiadas << " indn "
                                          << caso.indn << " told how far the text went up " << caso.con_subida);
        Capacidades cap = caso.indn ? ansi_con_indn(caso.bce) : ansi(caso.bce);
        cap.esquina_segura = !caso.salta_ya;
        PintorDeTerminal pintor(cap);
        Terminal t(FILAS, COLUMNAS, caso.bce, caso.salta_ya);
        t.ensuciar();
        pintor.olvidar(FILAS, COLUMNAS);
        std::mt19937 azar(19);
        auto al_azar = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
        const Estilo estilos[] = {GRIS, ROJO, VERDE, Estilo{231, 130}, Estilo{-1, -1},
                                  Estilo{227, 16, false, true}, Estilo{-1, -1, true, false, true}};
        auto estilo = [&] { return estilos[al_azar(7)]; };
        std::vector<CeldaDeTerminal> p = pantalla_de();
        std::vector<CeldaDeTerminal> anterior = p;
        int desplazamientos = 0;
        for (int paso = 0; paso < 400; ++paso) {
            int subida = 0;
            switch (al_azar(5)) {
            case 0: {
                const Estilo e = estilo();
                std::u32string texto;
                for (int i = al_azar(90); i > 0; --i) texto.push_back(U"abcñá ■Z"[al_azar(8)]);
                poner(p, al_azar(FILAS), al_azar(COLUMNAS), texto, e);
                break;
            }
            case 1: {
                const int f = al_azar(FILAS), c = al_azar(COLUMNAS);
                poner(p, f, c, std::u32string(static_cast<std::size_t>(COLUMNAS - c), U' '), estilo());
                break;
            }
            case 2: {
                // The text goes up by k rows under a status bar that stays.
                const int k = 1 + al_azar(12);
                subida = k;
                const Estilo e = estilo();
                for (int f = 1; f + k < FILAS; ++f)
                    std::copy_n(&p[static_cast<std::size_t>((f + k) * COLUMNAS)], COLUMNAS,
                                &p[static_cast<std::size_t>(f * COLUMNAS)]);
                for (int f = FILAS - k; f < FILAS; ++f) {
                    poner(p, f, 0, std::u32string(COLUMNAS, U' '), GRIS);
                    poner(p, f, 0, U"Una línea nueva " + std::u32string(1, U"0123456789"[f % 10]), e);
                }
                break;
            }
            case 3:
                p[static_cast<std::size_t>(al_azar(FILAS * COLUMNAS))] = CeldaDeTerminal{U'x', estilo()};
                break;
            default:
                if (al_azar(20) == 0) {
                    pintor.olvidar(FILAS, COLUMNAS);
                    t.ensuciar();
                }
                break;
            }
            std::vector<char> cambiadas;
            if (caso.con_cambiadas)
                for (int f = 0; f < FILAS; ++f)
                    cambiadas.push_back(!std::equal(p.begin() + f * COLUMNAS, p.begin() + (f + 1) * COLUMNAS,
                                                    anterior.begin() + f * COLUMNAS));
            // Told of the shift, or now and then of one that did not
            // happen, which must do no harm.
            if (!caso.con_subida)
                subida = 0;
            else if (al_azar(4) == 0)
                subida = al_azar(FILAS + 1);
            const std::string salida =
                pintor.pintar(p, al_azar(FILAS), al_azar(COLUMNAS), true, cambiadas, subida);
            anterior = p;
            if (salida.find("\033[1;25r") != std::string::npos) ++desplazamientos;
            t.recibir(salida);
            if (caso.salta_ya) {
                // The corner is left alone where writing it would scroll.
                p.back() = t.celda(FILAS - 1, COLUMNAS - 1);
            }
            ASSERT_TRUE(t.muestra(p)) << "step " << paso;
        }
        EXPECT_GT(desplazamientos, 10);
    }
}

TEST(TerminalPainter, ATypedLetterCostsTheLetterAlone) {
    PintorDeTerminal pintor(ansi(false));
    pintor.olvidar(FILAS, COLUMNAS);
    std::vector<CeldaDeTerminal> p = pantalla_de();
    poner(p, 24, 0, U"TLV:>", ROJO);
    // Its output is dropped: this paint only brings the painter's memory to a known screen with
    // the cursor just after the prompt.
    pintor.pintar(p, 24, 5, true);
    // The first letter may need the prompt's colour again (the blanks after
    // the prompt were the last thing drawn); the others have it.
    int col = 5;
    for (char32_t letra : std::u32string(U"coge la espada ñ")) {
        poner(p, 24, col, std::u32string(1, letra), ROJO);
        // The cursor asked for is one past the letter, where writing it already leaves the
        // terminal, so no move is expected. col is raised here, which is why the first letter is
        // the pass with col at 6.
        const std::string s = pintor.pintar(p, 24, ++col, true);
        if (col == 6) {
            EXPECT_EQ(s, "\033[38;5;203mc");
        } else {
            EXPECT_EQ(s, codificar(std::u32string(1, letra)));
        }
    }
    // Nothing changed, nothing sent.
    EXPECT_EQ(pintor.pintar(p, 24, col, true), "");
    // The cursor taken back over the line costs a move only.
    EXPECT_EQ(pintor.pintar(p, 24, 5, true), "\033[6G");
}

TEST(TerminalPainter, AColourIsSetOncePerRunAndKeptFromOnePaintToTheNext) {
    PintorDeTerminal pintor(ansi(true));
    pintor.olvidar(FILAS, COLUMNAS);
    std::vector<CeldaDeTerminal> p = pantalla_de();
    pintor.pintar(p, 0, 0, false);
    poner(p, 3, 0, U"Estás junto a la vieja arcada", VERDE);
    // The green text is 29 letters long, so the red one starts right after it and no cursor move
    // parts the two runs.
    poner(p, 3, 29, U" de madera.", ROJO);
    poner(p, 4, 0, U"Las salidas son: Norte", VERDE);
    const std::string s = pintor.pintar(p, 5, 0, true);
    // Green is needed twice, for the start of row 3 and again for row 4, because the red run comes
    // between them.
    EXPECT_EQ(veces(s, "\033[38;5;34m"), 2) << s;
    EXPECT_EQ(veces(s, "\033[38;5;203m"), 1) << s;
    EXPECT_EQ(veces(s, "\033[48;5;"), 0) << s;  // the background stayed black
    EXPECT_EQ(veces(s, "\033[m"), 0) << s;
    // The next paint starts from the colour the last one left.
    poner(p, 4, 22, U".", VERDE);
    // Row 4, column 22 is "5;23" counted from 1. No colour comes before the dot as green was the
    // last one set, and the second move puts the cursor at row 5, column 0.
    EXPECT_EQ(pintor.pintar(p, 5, 0, true), "\033[5;23H.\033[6;1H");
}

TEST(TerminalPainter, BlanksAtTheEndOfARowAreClearedWhereTheTerminalClearsInTheirColour) {
    struct Caso {
        bool bce;
        Estilo blancos;
        bool se_borran;
    } casos[] = {
        {true, GRIS, true},            // the black of the game, where clearing takes it
        {false, GRIS, false},          // written, where clearing would show the terminal's own
        {false, Estilo{-1, -1}, true}, // the terminal's own colour clears anywhere
        {true, Estilo{-1, -1, false, false, true}, false},  // reversed blanks show a colour
    };
    for (const Caso& c : casos) {
        PintorDeTerminal pintor(ansi(c.bce));
        pintor.olvidar(FILAS, COLUMNAS);
        std::vector<CeldaDeTerminal> p = pantalla_de(c.blancos);
        // Every cell gets a letter, so the blanks put in row 7 afterwards are all changes and the
        // painter has to choose between clearing and writing them.
        for (int f = 0; f < FILAS; ++f) poner(p, f, 0, std::u32string(COLUMNAS, U'w'), VERDE);
        pintor.pintar(p, 0, 0, false);
        poner(p, 7, 4, std::u32string(COLUMNAS - 4, U' '), c.blancos);
        const std::string s = pintor.pintar(p, 0, 0, false);
        EXPECT_EQ(veces(s, "\033[K"), c.se_borran ? 1 : 0) << s;
        // Complements the count above: six blanks in a row in the output mean the 76 were written
        // out, which may happen only where no clear is expected.
        EXPECT_EQ(s.find("      ") == std::string::npos, c.se_borran) << s;
    }
}

TEST(TerminalPainter, TextThatWentUpTheScreenIsScrolledNotWrittenAgain) {
    for (bool indn : {false, true}) {
        SCOPED_TRACE(indn ? "with indn" : "with ind");
        PintorDeTerminal pintor(indn ? ansi_con_indn(true) : ansi(true));
        Terminal t(FILAS, COLUMNAS, true);
        pintor.olvidar(FILAS, COLUMNAS);
        std::vector<CeldaDeTerminal> p = pantalla_de();
        poner(p, 0, 0, U" Salida norte de Wina       0 puntos de 136", Estilo{231, 130});
        for (int f = 1; f < FILAS; ++f) poner(p, f, 0, U"Fila de texto " + std::u32string(1, U'A' + f), VERDE);
        t.recibir(pintor.pintar(p, 24, 0, true));
        // Three rows up under the status bar, and three new ones.
        for (int f = 1; f + 3 < FILAS; ++f)
            std::copy_n(&p[static_cast<std::size_t>((f + 3) * COLUMNAS)], COLUMNAS,
                        &p[static_cast<std::size_t>(f * COLUMNAS)]);
        for (int f = FILAS - 3; f < FILAS; ++f) {
            poner(p, f, 0, std::u32string(COLUMNAS, U' '), GRIS);
            poner(p, f, 0, U"nueva", ROJO);
        }
        const std::string s = pintor.pintar(p, 24, 5, true);
        t.recibir(s);
        EXPECT_TRUE(t.muestra(p));
        EXPECT_NE(s.find("\033[2;25r"), std::string::npos) << s;
        // Line feeds are what ind is; with indn there is none, as the terminal
        // driver would make each one a write of its own.
        EXPECT_EQ(veces(s, "\n"), indn ? 0 : 3) << s;
        EXPECT_EQ(veces(s, "\033[3S"), indn ? 1 : 0) << s;
        EXPECT_EQ(veces(s, "nueva"), 3) << s;
        EXPECT_EQ(s.find("Fila de texto"), std::string::npos) << s;
        EXPECT_LT(s.size(), 80u) << s;
    }
}

TEST(TerminalPainter, AScreenWithRowsButNoColumnsSendsNothing) {
    // A window shrunk to nothing across: rows whose cells do not exist.
    for (int filas : {1, 3, 25}) {
        PintorDeTerminal pintor(ansi(true));
        pintor.olvidar(filas, 0);
        const std::vector<CeldaDeTerminal> vacia;
        pintor.pintar(vacia, 0, 0, true);
        EXPECT_EQ(pintor.pintar(vacia, 0, 0, true), "");
    }
}

}  // namespace
}  // namespace plat
