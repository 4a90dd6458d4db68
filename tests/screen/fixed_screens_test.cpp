// The fixed screens: the title sequence with its timings on the virtual
// clock, the help and credits pages over the game's screen, and the short
// screens and their texts.

#include "screen/fixed_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/exit.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/display.hpp"
#include "screen/screen_texts.hpp"
#include "screen/text_output.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "support/partida.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

using plat::Celda;

// A copy of the screen as it stood when a key was read.
struct Foto {
    std::vector<Celda> celdas;
    std::int64_t ms;
    plat::Cursor cursor;
    int x = 1, y = 1;
    const Celda& celda(int col, int row) const { return celdas[static_cast<std::size_t>((row - 1) * 80 + col - 1)]; }
    std::string fila(int row) const {
        std::u32string s;
        for (int c = 1; c <= 80; ++c) s.push_back(celda(c, row).ch);
        while (!s.empty() && s.back() == U' ') s.pop_back();
        return plat::codificar(s);
    }
    int color(int col, int row) const { return celda(col, row).attr & 0x8F; }
};

// The shared game's keyboard and virtual clock, with a look at the screen
// each time a key is read and each time the game sleeps.
class TecladoEspia final : public plat::Keyboard {
public:
    TecladoEspia(plat::MemoryKeyboard& k, plat::Console& c, plat::VirtualClock& r) : k_(k), c_(c), r_(r) {}
    bool kbhit() override { return k_.kbhit(); }
    int getch() override {
        fotos.push_back({c_.gettext(1, 1, 80, 25), r_.ms(), c_.cursor(), c_.wherex(), c_.wherey()});
        return k_.getch();
    }
    bool esperar(int ms) override {
        if (al_esperar) al_esperar();
        return k_.esperar(ms);
    }
    std::vector<Foto> fotos;
    std::function<void()> al_esperar;

private:
    plat::MemoryKeyboard& k_;
    plat::Console& c_;
    plat::VirtualClock& r_;
};

class FrontendEspia final : public plat::Frontend {
public:
    explicit FrontendEspia(plat::MemoryFrontend& m) : m_(m), espia_(m.teclas(), console_, m.clock()) {}
    plat::Keyboard& keyboard() override { return espia_; }
    void instalar() { plat::instalar(*this, m_.clock()); }
    TecladoEspia& espia() { return espia_; }

private:
    plat::MemoryFrontend& m_;
    TecladoEspia espia_;
};

// Time from the start of the title screen to halfway between the n-th
// step of the animation and the next (a step every 3 ticks).
int ms_hasta_paso(int n) { return static_cast<int>((3.0 * n + 1.5) * 65536000.0 / 1193180.0); }

bool parpadea(const Foto& f, int col, int row) { return f.celda(col, row).attr & 0x80; }

// The row a window of 24 rows would leave out of this screen.
int fila_oculta(const Foto& f) {
    plat::Console c;
    c.puttext(1, 1, 80, 25, f.celdas);
    c.gotoxy(f.x, f.y);
    return plat::fila_prescindible(c);
}

bool tiene_letras(const std::string& fila) {
    for (char32_t ch : plat::decodificar(fila))
        if (ch != U' ' && ch != U'│' && ch != U'■') return true;
    return false;
}

// The shared game on a screen watched by the spy: keys are queued with
// fe.teclas() and time is fe.clock(), as in the other screen tests.
class Screens : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
        pantalla_espiada.instalar();
    }
    TecladoEspia& espia() { return pantalla_espiada.espia(); }
    // The screens that need no spy go to the shared game's own front end,
    // plain or on the screen.
    plat::MemoryFrontend& sin_espia(bool plano) {
        fe.set_plano(plano);
        fe.instalar();
        return fe;
    }
    // Runs the title sequence; returns the screen as it stood when the
    // space bar left the title (the last key read before the epigraph's).
    Foto titulo_tras(int ms_de_espera, std::string teclas_antes = "") {
        if (!teclas_antes.empty()) fe.teclas().teclas(teclas_antes);
        if (ms_de_espera > 0) fe.teclas().pausa(ms_de_espera);
        fe.teclas().teclas(" ");
        fe.teclas().teclas("z");  // the epigraph's key
        presentacion();
        EXPECT_TRUE(fe.teclas().vacio());
        auto& f = espia().fotos;
        EXPECT_GE(f.size(), 2u);
        epigrafe = f.back();
        return f[f.size() - 2];
    }
    FrontendEspia pantalla_espiada{fe};
    Foto epigrafe;
};

TEST_F(Screens, TheTitleScreenHasItsRowsAndColours) {
    Foto t = titulo_tras(0);
    struct Fila { int row, color; const char* texto; } filas[] = {
        {3, 11, "Las Aventuras de Talvino. Primera Parte"},
        {5, 11, "EL PODER DE LA ZELMARION"},
        {6, 3, "Versión 1.9"},
        {9, 12, "por Sol-Vandera 1998"},
        {20, 14, "Pulsa ESPACIO para empezar"},
        {14, 15, "ADVERTENCIA: ÉSTA ES UNA OBRA DE FICCIÓN. TODOS LOS PERSONAJES,"},
        {15, 15, "ACONTECIMIENTOS Y LUGARES SON FICTICIOS, Y CUALQUIER PARECIDO CON PERSONAS"},
        {16, 15, "REALES, SUCESOS O PARAJES DE ESTA DIMENSIÓN ES MERA COINCIDENCIA."},
    };
    for (const auto& f : filas) {
        std::size_t largo = plat::longitud(f.texto);
        int col = static_cast<int>(80 - largo) / 2;
        EXPECT_EQ(t.fila(f.row), std::string(static_cast<std::size_t>(col - 1), ' ') + f.texto) << f.row;
        EXPECT_EQ(t.color(col + 1, f.row) & 0x0F, f.color) << f.row;
    }
    EXPECT_EQ(t.color(30, 8), 12);
    EXPECT_FALSE(t.fila(8).empty());
    // The group name stands at columns 34 to 44.
    EXPECT_EQ(t.fila(9).substr(33, 11), "Sol-Vandera");
    // Only the word ADVERTENCIA blinks (it starts at column 8).
    for (int c = 8; c <= 18; ++c) EXPECT_TRUE(parpadea(t, c, 14)) << c;
    EXPECT_FALSE(parpadea(t, 7, 14));
    EXPECT_FALSE(parpadea(t, 19, 14));
    EXPECT_FALSE(parpadea(t, 20, 20));
    // The space bar left at once, before the first step.
    EXPECT_EQ(t.ms, 0);
    // No cursor blinking over the title or the epigraph.
    EXPECT_EQ(t.cursor, plat::Cursor::oculto);
    EXPECT_EQ(epigrafe.cursor, plat::Cursor::oculto);
}

TEST_F(Screens, TheSpaceBarLeavesAndOtherKeysAreSwallowed) {
    int antes = posicion_efecto();
    fe.teclas().teclas("a\rx");
    fe.teclas().extendida(72);
    Foto t = titulo_tras(0);
    // Five codes read on the title, then the space bar, then the epigraph's
    // key: had any other key left the title, the epigraph would have taken
    // the next one and keys would be left over.
    EXPECT_EQ(espia().fotos.size(), 7u);
    EXPECT_NE(t.fila(3).find("Las Aventuras de Talvino"), std::string::npos);
    EXPECT_NE(epigrafe.fila(18).find("Sator"), std::string::npos);
    EXPECT_EQ(posicion_efecto(), antes);  // no time went by, no step ran
}

TEST_F(Screens, AnExtendedKeyIsSwallowedWhole) {
    fe.teclas().extendida(59);
    fe.teclas().extendida(32);  // its second code is a blank: still not the space bar
    Foto t = titulo_tras(0);
    EXPECT_EQ(espia().fotos.size(), 6u);
    EXPECT_NE(t.fila(5).find("ZELMARION"), std::string::npos);
}

TEST_F(Screens, TheEpigraphFollowsWithItsVerseAndSignature) {
    titulo_tras(0);
    for (std::size_t i = 0; i < epigrafe_versos.size(); ++i) {
        int row = i < 4 ? 6 + static_cast<int>(i) : 7 + static_cast<int>(i);
        EXPECT_NE(epigrafe.fila(row).find(epigrafe_versos[i]), std::string::npos) << row;
        int col = static_cast<int>(80 - plat::longitud(epigrafe_versos[i])) / 2;
        EXPECT_EQ(epigrafe.color(col, row), 12);
    }
    EXPECT_EQ(epigrafe.fila(10), "");
    EXPECT_NE(epigrafe.fila(18).find("Sator, Crónicas de Ella."), std::string::npos);
    EXPECT_EQ(epigrafe.color(40, 18), 13);
    // The game's font is asked for last; the screen is left for the game.
    const auto& fuentes = fuentes_pedidas();
    ASSERT_GE(fuentes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(fuentes.end() - 3, fuentes.end()),
              (std::vector<std::string>{"/2", "/1", "/3"}));
    EXPECT_EQ(plat::pantalla().cursor(), plat::Cursor::normal);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(plat::pantalla().fila(r), "") << r;
}

TEST_F(Screens, TheDarkRedLetterRunsAlongTheGroupName) {
    int antes = posicion_efecto();
    Foto t = titulo_tras(ms_hasta_paso(5));
    int pos = (antes - 1 + 5) % 11 + 1;
    EXPECT_EQ(posicion_efecto(), pos);
    const std::u32string grupo = U"Sol-Vandera";
    for (int p = 1; p <= 11; ++p) {
        EXPECT_EQ(t.celda(33 + p, 9).ch, grupo[static_cast<std::size_t>(p - 1)]);
        EXPECT_EQ(t.color(33 + p, 9), p == pos ? 4 : 12) << p;
    }
}

TEST_F(Screens, TheLetterGoesBackToTheStartAfterTheLastOne) {
    auto& con = plat::pantalla();
    for (int i = 0; i < 11 && posicion_efecto() != 11; ++i) efecto_Sol_Vandera();
    ASSERT_EQ(posicion_efecto(), 11);
    efecto_Sol_Vandera();
    EXPECT_EQ(posicion_efecto(), 1);
    EXPECT_EQ(con.celda(44, 9).ch, U'a');
    EXPECT_EQ(con.celda(44, 9).attr & 0x8F, 12);
    EXPECT_EQ(con.celda(34, 9).ch, U'S');
    EXPECT_EQ(con.celda(34, 9).attr & 0x8F, 4);
    // Eleven steps make a full round.
    for (int i = 0; i < 11; ++i) efecto_Sol_Vandera();
    EXPECT_EQ(posicion_efecto(), 1);
    EXPECT_EQ(con.celda(34, 9).attr & 0x8F, 4);
    EXPECT_EQ(con.celda(44, 9).attr & 0x8F, 12);
}

TEST_F(Screens, ThePromptBlinksFromStep61) {
    Foto t60 = titulo_tras(ms_hasta_paso(60));
    EXPECT_TRUE(parpadea(t60, 8, 14));
    EXPECT_EQ(t60.color(30, 20), 14);
    espia().fotos.clear();
    Foto t61 = titulo_tras(ms_hasta_paso(61));
    for (int c = 1; c <= 80; ++c) EXPECT_FALSE(parpadea(t61, c, 14)) << c;
    EXPECT_NE(t61.fila(14).find("ADVERTENCIA: ÉSTA ES"), std::string::npos);
    EXPECT_NE(t61.fila(20).find("Pulsa ESPACIO para empezar"), std::string::npos);
    int col = (80 - 26) / 2;
    for (int c = col; c < col + 26; ++c) EXPECT_EQ(t61.color(c, 20), 14 + 128) << c;
}

TEST_F(Screens, SparklesFallOnRows19And21) {
    Foto t = titulo_tras(ms_hasta_paso(40));
    int chispas = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            if (t.celda(c, r).ch == U'■') {
                EXPECT_TRUE(r == 19 || r == 21) << r;
                int color = t.color(c, r);
                EXPECT_TRUE(color >= 2 && color <= 15) << color;
                ++chispas;
            }
    EXPECT_GT(chispas, 10);
}

// However long the title is looked at, its sparkles leave the game's dice
// where the seed put them: a seed gives the same game as in plain mode.
TEST_F(Screens, TheTitleLeavesTheGamesDiceWhereTheSeedPutThem) {
    fijar_semilla(1234);
    const std::uint16_t primero = numero_aleatorio(30000);
    for (int ms : {0, ms_hasta_paso(7), ms_hasta_paso(1818 + 3)}) {
        fijar_semilla(1234);
        titulo_tras(ms);
        EXPECT_EQ(numero_aleatorio(30000), primero) << ms;
        espia().fotos.clear();
    }
}

TEST_F(Screens, ThePromptIsWipedAndTheIdleTextScrollsAfterFiveMinutes) {
    // Just before the wipe the prompt is still there.
    Foto antes = titulo_tras(ms_hasta_paso(1697));
    EXPECT_NE(antes.fila(20).find("Pulsa ESPACIO"), std::string::npos);
    espia().fotos.clear();
    // Steps 1698 to 1818: a row of blanks in many colours, nothing scrolls.
    std::uint16_t d0 = desplazamiento_carrousel();
    Foto borrada = titulo_tras(ms_hasta_paso(1818));
    EXPECT_EQ(borrada.fila(20), "");
    EXPECT_EQ(desplazamiento_carrousel(), d0);
    int distintos = 0;
    for (int c = 2; c <= 79; ++c) {
        int color = borrada.color(c, 20);
        EXPECT_TRUE(color >= 2 && color <= 15) << c;
        if (color != borrada.color(c - 1, 20)) ++distintos;
    }
    EXPECT_GT(distintos, 20);
    // From step 1819 on, one character a step; the sparkles now are red.
    espia().fotos.clear();
    Foto t = titulo_tras(ms_hasta_paso(1818 + 60));
    std::uint16_t d = desplazamiento_carrousel();
    EXPECT_EQ(d, static_cast<std::uint16_t>(d0 + 60));
    // The last window shown, read from the offset it was taken at (the
    // offset lives for the whole run, so it need not start at 0 here).
    std::u32string todo = plat::decodificar(texto_ocioso);
    std::size_t o = static_cast<std::size_t>(d - 1);
    std::u32string esperado;
    for (std::size_t k = 0; k < 79; ++k) {
        if (todo[o + k] == U'$') o = 0;
        esperado.push_back(todo[o + k]);
    }
    while (!esperado.empty() && esperado.back() == U' ') esperado.pop_back();
    EXPECT_EQ(t.fila(20), plat::codificar(esperado));
    if (d0 == 0) {
        EXPECT_NE(t.fila(20).find("¡Bienvenido"), std::string::npos);
    }
    // The letters take the colours the wipe left in their cells.
    for (int c = 1; c <= 79; ++c) {
        int color = t.color(c, 20);
        EXPECT_TRUE(color >= 2 && color <= 15) << c;
    }
    // Nearly five hundred steps after step 1400, every sparkle left on
    // rows 19 and 21 is one of the late red ones.
    int chispas = 0;
    for (int r : {19, 21})
        for (int c = 1; c <= 80; ++c)
            if (t.celda(c, r).ch == U'■') {
                EXPECT_TRUE(t.color(c, r) == 12 || t.color(c, r) == 13) << c << "," << r;
                ++chispas;
            }
    EXPECT_GT(chispas, 100);
}

TEST_F(Screens, TheIdleTextWrapsWithoutASeam) {
    auto& con = plat::pantalla();
    std::u32string previo;
    bool visto_texto = false, visto_vuelta = false;
    std::uint16_t anterior = desplazamiento_carrousel();
    for (int i = 0; i < 2 * 4625; ++i) {
        carrousel();
        std::u32string fila;
        for (int c = 1; c <= 80; ++c) fila.push_back(con.celda(c, 20).ch);
        ASSERT_EQ(fila.find(U'$'), std::u32string::npos) << i;
        ASSERT_EQ(fila[79], U' ');
        if (!previo.empty()) {
            // Every step moves the window by exactly one character.
            ASSERT_EQ(previo.substr(1, 78), fila.substr(0, 78)) << i;
        }
        if (fila.find_first_not_of(U' ') != std::u32string::npos) visto_texto = true;
        if (desplazamiento_carrousel() < anterior) visto_vuelta = true;
        anterior = desplazamiento_carrousel();
        ASSERT_LT(desplazamiento_carrousel(), 4625);
        previo = fila;
    }
    EXPECT_TRUE(visto_texto);
    EXPECT_TRUE(visto_vuelta);
}

TEST_F(Screens, WithoutDecorationsNothingIsShownAndNothingWaited) {
    auto antes = fuentes_pedidas().size();
    interruptores.filigranas = 0;
    presentacion();  // no key queued: any read would end the input
    EXPECT_TRUE(espia().fotos.empty());
    EXPECT_EQ(fe.clock().ms(), 0);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(plat::pantalla().fila(r), "") << r;
    EXPECT_EQ(std::vector<std::string>(fuentes_pedidas().begin() + static_cast<long>(antes), fuentes_pedidas().end()),
              (std::vector<std::string>{"/2", "/3"}));
    // With /F no font at all.
    interruptores.fuentes_activadas = 0;
    antes = fuentes_pedidas().size();
    presentacion();
    EXPECT_EQ(fuentes_pedidas().size(), antes);
}

// The help and the credits over a screen full of the game's text.
class Pages : public Screens {
protected:
    void SetUp() override {
        Screens::SetUp();
        auto& con = plat::pantalla();
        for (int r = 1; r <= 25; ++r) {
            con.gotoxy(1, r);
            con.textcolor(r % 15 + 1);
            con.cputs("fila " + std::to_string(r) + " del juego");
        }
        con.gotoxy(7, 15);
        con.textcolor(2);
        bajo = con.gettext(1, 1, 80, 24);
    }
    // The rows come back as they were; the help clears the rest of the
    // row the cursor goes back to.
    void restaurada(bool fila_limpia = false) {
        auto& con = plat::pantalla();
        std::vector<Celda> esperado = bajo;
        if (fila_limpia)
            for (int c = 7; c <= 80; ++c) esperado[static_cast<std::size_t>(12 * 80 + c - 1)] = Celda{};
        EXPECT_EQ(con.gettext(1, 1, 80, 24), esperado);
        EXPECT_EQ(con.wherex(), 7);
        EXPECT_EQ(con.wherey(), 13);
        EXPECT_EQ(con.cursor(), plat::Cursor::normal);
    }
    std::vector<Celda> bajo;
};

TEST_F(Pages, HelpShowsTwoPagesAndPutsTheScreenBack) {
    fe.teclas().teclas("a");
    fe.teclas().extendida(80);
    mostrar_ayuda();
    ASSERT_EQ(espia().fotos.size(), 3u);
    const Foto& p1 = espia().fotos[0];
    const Foto& p2 = espia().fotos[2];
    EXPECT_EQ(p1.cursor, plat::Cursor::oculto);
    EXPECT_EQ(p2.cursor, plat::Cursor::oculto);
    EXPECT_NE(p1.fila(1).find("La Aventura de Talvino (AYUDA 1/2)"), std::string::npos);
    EXPECT_EQ(p1.color(40, 1), 14);
    EXPECT_EQ(p1.fila(3), "MOVIMIENTO    │ (N)orte, (S)ur, (E)ste, (O)este, entrar, salir, subir, y bajar.");
    EXPECT_EQ(p1.color(1, 3), 3);
    EXPECT_EQ(p1.color(17, 3), 12);
    EXPECT_EQ(p1.fila(23), "LISTA         │ En las tiendas podrás ver lo que tienen en venta.");
    EXPECT_EQ(p1.fila(18), "PREGUNTAR     │ Preguntar {por | sobre} palabra_clave [a alguien]");
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(p1.celda(15, r).ch, U'│') << r;
    EXPECT_EQ(p1.celda(15, 1).ch, U' ');

    EXPECT_NE(p2.fila(1).find("La Aventura de Talvino (AYUDA 2/2)"), std::string::npos);
    EXPECT_EQ(p2.fila(3), "ESPERAR       │ Consume un turno de juego.");
    EXPECT_EQ(p2.fila(20), "FIN - QUIT    │ Acabar partida y salir al DOS.");
    for (int r = 2; r <= 21; ++r) EXPECT_EQ(p2.celda(15, r).ch, U'│') << r;
    EXPECT_EQ(p2.celda(15, 22).ch, U' ');
    EXPECT_NE(p2.fila(23).find("Recuerda que en TALVINO.DOC encontrarás estos comandos explicados"), std::string::npos);
    EXPECT_NE(p2.fila(24).find("de una forma más detallada."), std::string::npos);
    EXPECT_EQ(p2.color(40, 23), 11);
    restaurada(true);
    EXPECT_EQ(plat::pantalla().attr(), plat::ATRIBUTO_NORMAL);
    EXPECT_TRUE(fe.teclas().vacio());
}

TEST_F(Pages, CreditsShowTwoPagesAndPutTheScreenBack) {
    interruptores.filigranas = 0;
    fe.teclas().teclas("ab");
    mostrar_creditos();
    ASSERT_EQ(espia().fotos.size(), 2u);
    const Foto& p1 = espia().fotos[0];
    const Foto& p2 = espia().fotos[1];
    EXPECT_EQ(p1.cursor, plat::Cursor::oculto);
    EXPECT_EQ(p2.cursor, plat::Cursor::oculto);
    EXPECT_NE(p1.fila(1).find("La Aventura de Talvino I"), std::string::npos);
    EXPECT_NE(p1.fila(2).find("EL PODER DE LA ZELMARION. Versión 1.9"), std::string::npos);
    EXPECT_EQ(p1.color(40, 2), 10);
    EXPECT_NE(p1.fila(6).find("Programador y autor del guión original"), std::string::npos);
    EXPECT_NE(p1.fila(9).find("Testeadores"), std::string::npos);
    EXPECT_NE(p1.fila(20).find("Agradecimientos"), std::string::npos);
    EXPECT_EQ(p1.color(40, 9), 14);
    for (int r : {7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22}) {
        EXPECT_FALSE(p1.fila(r).empty()) << r;
        EXPECT_EQ(p1.color(static_cast<int>(p1.fila(r).find_first_not_of(' ')) + 1, r), 12) << r;
    }
    // Every line of both pages, centred, in its colour.
    auto centrada = [](const Foto& f, int r, int color) {
        std::string texto = f.fila(r);
        std::size_t i = texto.find_first_not_of(' ');
        ASSERT_NE(i, std::string::npos) << r;
        EXPECT_EQ(static_cast<int>(i), (80 - static_cast<int>(plat::longitud(texto.substr(i)))) / 2 - 1) << r;
        EXPECT_EQ(f.color(static_cast<int>(i) + 1, r), color) << r;
    };
    for (auto [r, color] : {std::pair{1, 10}, {2, 10}, {3, 10}, {6, 14}, {9, 14}, {20, 14}}) centrada(p1, r, color);
    for (auto [r, color] : {std::pair{3, 12}, {5, 13}, {6, 13}, {9, 12}, {10, 12}, {14, 13}, {15, 13}, {18, 14}})
        centrada(p2, r, color);
    EXPECT_NE(p2.fila(3).find("Imagínate si encima tuvieras que pagar por esto..."), std::string::npos);
    EXPECT_NE(p2.fila(23).find("G R A C I A S   P O R   J U G A R"), std::string::npos);
    EXPECT_EQ(p2.color(40, 23), 11 + 128);
    // Row 2: the key word between the slashes blinks, nothing else.
    std::string f2 = p2.fila(2);
    std::size_t i = f2.find("GRATIS");
    ASSERT_NE(i, std::string::npos);
    EXPECT_TRUE(parpadea(p2, static_cast<int>(i) + 1, 2));
    EXPECT_FALSE(parpadea(p2, static_cast<int>(i), 2));
    EXPECT_FALSE(parpadea(p2, static_cast<int>(i) + 7, 2));
    // Without decorations the first link line is shown and nothing waits.
    EXPECT_NE(p2.fila(18).find(creditos_enlaces[0]), std::string::npos);
    EXPECT_EQ(p2.color(40, 18), 14);
    EXPECT_EQ(fe.clock().ms(), 0);
    restaurada();
}

TEST_F(Pages, TheCreditLinksTakeTurnsEveryFiveSeconds) {
    std::vector<std::pair<std::string, std::int64_t>> vistas;
    espia().al_esperar = [&] {
        std::string f = plat::pantalla().fila(18);
        if (!f.empty() && (vistas.empty() || vistas.back().first != f)) vistas.push_back({f, fe.clock().ms()});
    };
    fe.teclas().teclas("a");
    fe.teclas().pausa(20000);
    fe.teclas().teclas("b");
    mostrar_creditos();
    ASSERT_GE(vistas.size(), 4u);
    auto indice = [](const std::string& f) {
        for (std::size_t k = 0; k < creditos_enlaces.size(); ++k)
            if (f.find(creditos_enlaces[k]) != std::string::npos) return static_cast<int>(k);
        return -1;
    };
    for (std::size_t k = 1; k < vistas.size(); ++k) {
        EXPECT_EQ(indice(vistas[k].first), (indice(vistas[k - 1].first) + 1) % 3);
        double segundos = static_cast<double>(vistas[k].second - vistas[k - 1].second) / 1000.0;
        EXPECT_NEAR(segundos, 96.0 * 65536.0 / 1193180.0, 0.1);
    }
    EXPECT_TRUE(fe.teclas().vacio());
    restaurada();
}

TEST_F(Screens, TheAnsiQuestionAnsweredNoEndsWithStatus255) {
    auto& m = sin_espia(false);
    m.set_driver_ansi(true);
    m.teclas().teclas("xn");
    Opciones o;
    o.filigranas = false;
    int estado = -1;
    try {
        jugar(o);
    } catch (const plat::SalidaDelPrograma& s) {
        estado = s.estado;
    }
    EXPECT_EQ(estado, 255);
    EXPECT_NE(m.salida().find("¡Se ha detectado el driver ANSI.SYS!"), std::string::npos);
    EXPECT_NE(m.salida().find("¿Deseas continuar (S/N)?"), std::string::npos);
    EXPECT_NE(m.salida().find("DEVICE=C:\\DOS\\ANSI.SYS"), std::string::npos);
    // Nothing after the refusal: no banner.
    EXPECT_EQ(m.salida().find("El Poder de la Zelmarion"), std::string::npos);
}

TEST_F(Screens, TheAnsiQuestionAnsweredYesGoesOn) {
    auto& m = sin_espia(false);
    m.set_driver_ansi(true);
    m.teclas().teclas("S");
    Opciones o;
    o.filigranas = false;
    EXPECT_THROW(jugar(o), plat::FinDeEntrada);  // at the first prompt
    EXPECT_NE(m.salida().find("El Poder de la Zelmarion"), std::string::npos);
    EXPECT_EQ(m.salida().find("Si quieres ejecutar Talvino sin problemas"), std::string::npos);
}

TEST_F(Screens, TheFarewellLeavesAStandardScreenWithItsLines) {
    auto& m = sin_espia(false);
    auto& con = m.console();
    con.textcolor(12 + 128);
    con.cputs("algo del juego");
    mostrar_final();
    EXPECT_EQ(con.fila(1), "");
    EXPECT_EQ(con.fila(2), "De acuerdo. Volviendo a la REALIDAD...");
    EXPECT_EQ(con.fila(4), "   Talvino Parte I: El Poder de la Zelmarion");
    EXPECT_EQ(con.fila(5), "   Versión 1.9 (Dec 31 1998)");
    EXPECT_EQ(con.fila(7), "Si encuentras algún error, si tienes alguna sugerencia o si simplemente quieres");
    EXPECT_EQ(con.fila(8), "comentar algo, el autor agradecería que te pusieras en contacto con él.");
    EXPECT_EQ(con.celda(1, 2).attr, 3);
    EXPECT_EQ(con.celda(4, 4).attr, 11);
    EXPECT_EQ(con.celda(1, 7).attr, 3);
    EXPECT_EQ(con.wherey(), 23);
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
    EXPECT_EQ(con.cursor(), plat::Cursor::normal);
}

TEST_F(Screens, TheFarewellInPlainOutputHasNoRunOfEmptyLines) {
    auto& m = sin_espia(true);
    mostrar_final();
    EXPECT_EQ(m.salida(),
              "\nDe acuerdo. Volviendo a la REALIDAD...\n\n"
              "   Talvino Parte I: El Poder de la Zelmarion\n"
              "   Versión 1.9 (Dec 31 1998)\n\n"
              "Si encuentras algún error, si tienes alguna sugerencia o si simplemente quieres\n"
              "comentar algo, el autor agradecería que te pusieras en contacto con él.\n");
}

TEST_F(Screens, TheFatalErrorSaysSorryAndEndsWith255) {
    auto& m = sin_espia(false);
    int estado = -1;
    try {
        error_fatal();
    } catch (const plat::SalidaDelPrograma& s) {
        estado = s.estado;
    }
    EXPECT_EQ(estado, 255);
    auto& con = m.console();
    EXPECT_EQ(con.fila(1), "Unrecoverable Error: I'm sorry for this...");
    EXPECT_EQ(con.celda(1, 1).attr, 3);
    std::string firma = con.fila(3);
    EXPECT_EQ(firma.find_first_not_of(' '), 37u);
    EXPECT_EQ(con.celda(38, 3).attr, 11);
}

TEST_F(Screens, TimeAndVersion) {
    auto& m = sin_espia(true);
    mostrar_hora();
    EXPECT_EQ(m.salida(), "La hora del sistema es 12:00:00.\n");
    m.limpiar_salida();
    m.clock().avanzar((3600 + 2 * 60 + 3) * 1000 + 990);
    mostrar_hora();
    EXPECT_EQ(m.salida(), "La hora del sistema es 13:02:03.\n");
    m.limpiar_salida();
    m.clock().avanzar(11 * 3600 * 1000);
    mostrar_hora();
    EXPECT_EQ(m.salida(), "La hora del sistema es 00:02:03.\n");
    m.limpiar_salida();
    mostrar_version();
    EXPECT_EQ(m.salida(), "Versión 1.9 (Dec 31 1998)\n");
}

TEST_F(Screens, TheBannerOfANewGame) {
    auto& m = sin_espia(false);
    mostrar_inicio();
    auto& con = m.console();
    EXPECT_EQ(con.fila(1), "El Poder de la Zelmarion");
    EXPECT_EQ(con.fila(3), "(Teclea HISTORIA para saber cómo empezó todo y AYUDA para cómo jugar.)");
    EXPECT_FALSE(con.fila(2).empty());
    // White on light grey across the whole first row.
    EXPECT_EQ(con.celda(1, 1).attr, 0x7F);
    EXPECT_EQ(con.celda(80, 1).attr, 0x7F);
    EXPECT_EQ(con.celda(1, 3).attr, 0x7F);
    // Then normal colours and two empty lines.
    EXPECT_EQ(con.celda(1, 4).attr, plat::ATRIBUTO_NORMAL);
    EXPECT_EQ(con.wherey(), 6);
    EXPECT_EQ(con.attr(), plat::ATRIBUTO_NORMAL);
}

TEST_F(Screens, TheMouseScenePausesAfterEachOfItsFirstFourTexts) {
    fe.teclas().teclas("  \r ");
    mostrar_coge_raton();
    EXPECT_EQ(espia().fotos.size(), 4u);
    EXPECT_TRUE(fe.teclas().vacio());

    auto& m = sin_espia(true);
    mostrar_coge_raton();  // plain output does not stop
    for (const char* s : {"ratón", "jaula", "Srinik", "Sator", "anillo", "Flarix"})
        EXPECT_NE(m.salida().find(s), std::string::npos) << s;
}

TEST_F(Screens, StoryAndMakingOfArePagedText) {
    auto& m = sin_espia(true);
    mostrar_historia();
    for (const char* s : {"Wina", "Dina", "ogro", "noche"}) EXPECT_NE(m.salida().find(s), std::string::npos) << s;
    m.limpiar_salida();
    mostrar_como();
    EXPECT_NE(m.salida().find("1998"), std::string::npos);
    EXPECT_NE(m.salida().find("Sol-Vandera"), std::string::npos);
}

// On the screen these are narrative text, not system lines: green, and a
// long one stops for the page pause before its 23rd line.
TEST_F(Screens, TheAnswersAreGreenNarrativeTextAndTheLongOnesArePaged) {
    struct Caso {
        const char* nombre;
        void (*mostrar)();
        const char* comienzo;
        bool pausa;
    } casos[] = {
        {"historia", mostrar_historia, "   Naciste en Wina", true},
        {"como", mostrar_como, "Talvino nació con tres objetivos", true},
        {"hora", mostrar_hora, "La hora del sistema es 12:00:00.", false},
        {"version", mostrar_version, "Versión 1.9 (Dec 31 1998)", false},
    };
    auto& con = plat::pantalla();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        con.normvideo();
        con.clrscr();
        espia().fotos.clear();
        if (c.pausa) fe.teclas().teclas("\r");
        c.mostrar();
        EXPECT_TRUE(fe.teclas().vacio());
        ASSERT_EQ(espia().fotos.size(), c.pausa ? 1u : 0u);
        if (c.pausa) {
            const Foto& f = espia().fotos[0];
            EXPECT_EQ(f.fila(1).rfind(c.comienzo, 0), 0u) << f.fila(1);
            EXPECT_EQ(f.color(4, 1), color::VERDE);
            EXPECT_EQ(f.fila(25).substr(66), "[MÁS:SPC/RET]");
            EXPECT_FALSE(f.fila(22).empty());
            EXPECT_EQ(f.fila(23), "");
        } else {
            EXPECT_EQ(con.fila(1), c.comienzo);
            EXPECT_EQ(con.celda(1, 1).attr, color::VERDE);
        }
    }
}

// In a window of 24 rows every fixed screen keeps all of its text: the row
// left out holds none of it, at every wait for a key and at the end.
TEST_F(Pages, OnTwentyFourRowsNoFixedScreenLosesAnyText) {
    struct Caso {
        const char* nombre;
        std::function<void()> mostrar;
        const char* teclas;
    };
    const Caso casos[] = {
        {"titulo y epigrafe", [] { presentacion(); }, " z"},
        {"ayuda", [] { mostrar_ayuda(); }, "ab"},
        {"creditos", [] { mostrar_creditos(); }, "ab"},
        {"despedida", [] { mostrar_final(); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        espia().fotos.clear();
        fe.teclas().teclas(c.teclas);
        c.mostrar();
        auto& con = plat::pantalla();
        espia().fotos.push_back({con.gettext(1, 1, 80, 25), 0, con.cursor(), con.wherex(), con.wherey()});
        for (const Foto& f : espia().fotos) {
            const int oculta = fila_oculta(f);
            EXPECT_FALSE(tiene_letras(f.fila(oculta))) << "row " << oculta << ": " << f.fila(oculta);
        }
    }
    // The fatal error leaves by unwinding, with its screen standing.
    try {
        error_fatal();
    } catch (const plat::SalidaDelPrograma&) {
    }
    plat::Console& con = plat::pantalla();
    EXPECT_FALSE(tiene_letras(con.fila(plat::fila_prescindible(con))));
}

// The mouse scene is written over the game's text: each of its lines must
// be in view (not in the row left out) at one of its pauses or at its end.
TEST_F(Pages, OnTwentyFourRowsTheMouseSceneShowsEveryLine) {
    auto& con = plat::pantalla();
    con.gotoxy(1, 25);
    fe.teclas().teclas("    ");
    mostrar_coge_raton();
    espia().fotos.push_back({con.gettext(1, 1, 80, 25), 0, con.cursor(), con.wherex(), con.wherey()});
    ASSERT_EQ(espia().fotos.size(), 5u);
    std::vector<std::string> vistas, todas;
    for (const Foto& f : espia().fotos) {
        const int oculta = fila_oculta(f);
        EXPECT_EQ(oculta, 2);
        for (int r = 1; r <= 25; ++r) {
            const std::string t = f.fila(r);
            if (!tiene_letras(t) || t.find("del juego") != std::string::npos || t.find("[MÁS") != std::string::npos)
                continue;
            todas.push_back(t);
            if (r != oculta) vistas.push_back(t);
        }
    }
    for (const std::string& t : todas)
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), t), vistas.end()) << t;
}

TEST(ScreenTexts, HaveTheirShapes) {
    std::u32string ocioso = plat::decodificar(texto_ocioso);
    EXPECT_EQ(ocioso.size(), 4551u);
    EXPECT_EQ(ocioso.find_first_not_of(U' '), 82u);
    EXPECT_EQ(ocioso.back(), U'$');
    EXPECT_EQ(ocioso.find(U'$'), 4550u);
    EXPECT_EQ(ocioso.find_last_not_of(U' ', 4549), 4549u - 79u);
    EXPECT_NE(texto_ocioso.find("barra espaciadora"), std::string::npos);

    std::u32string historia = plat::decodificar(texto_historia);
    EXPECT_NEAR(static_cast<double>(historia.size()), 2370.0, 40.0);
    std::size_t parrafos = 0;
    for (std::size_t i = 0; i < historia.size(); ++i)
        if (i == 0 || historia[i - 1] == U'\n') {
            ++parrafos;
            EXPECT_EQ(historia[i], U' ') << i;
        }
    EXPECT_EQ(parrafos, 6u);
    EXPECT_NEAR(static_cast<double>(plat::longitud(texto_como)), 1858.0, 10.0);

    std::u32string grupo = plat::decodificar(linea_grupo_titulo);
    EXPECT_EQ(grupo.size(), 20u);
    EXPECT_EQ(grupo.substr(4, 11), U"Sol-Vandera");
    for (auto v : epigrafe_versos) EXPECT_LT(plat::longitud(v), 79u);
    for (auto l : creditos_enlaces) EXPECT_LT(plat::longitud(l), 79u);
    EXPECT_EQ(std::count(creditos_gratis.begin(), creditos_gratis.end(), '/'), 2);
    EXPECT_EQ(plat::decodificar(firma_error).find_first_not_of(U' '), 37u);
}

}  // namespace
}  // namespace tlv
