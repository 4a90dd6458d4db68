#include "shell/map_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "platform/utf8.hpp"
#include "support/partida.hpp"
#include "world/map_memory.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace tk = plat::tecla;

class VistaDelMapa : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
        fe.console().gotoxy(1, 24);
        vista = vista_del_mapa();
    }
    plat::Console& con() { return fe.console(); }
    // Edits with the map's key at hand until the keys run out, the screen
    // left as the last of them left it.
    void hasta_el_final() { EXPECT_THROW(editar_linea({}, vista), plat::FinDeEntrada); }
    // The column (1-based) of the first cell of a row that shows the text,
    // with the row; {0, 0} when the screen does not show it.
    std::pair<int, int> donde(std::string_view texto) {
        for (int f = 1; f <= plat::FILAS; ++f) {
            const std::string s = con().fila(f);
            const auto p = s.find(texto);
            if (p != std::string::npos)
                return {static_cast<int>(plat::longitud(std::string_view(s).substr(0, p))) + 1, f};
        }
        return {0, 0};
    }
    Vista vista;
};

TEST_F(VistaDelMapa, F12AndAltMShowTheMapOnTheCurrentPlace) {
    for (int l : {1, 2, 6}) recorrido().visitar(l);
    en(2);
    for (int tecla : {tk::F12, tk::ALT_M}) {
        SCOPED_TRACE(tecla);
        fe.teclas().teclas("mira");
        fe.teclas().extendida(tecla);
        hasta_el_final();
        EXPECT_EQ(con().fila(1).rfind(" Mapa de los lugares visitados", 0), 0u) << con().fila(1);
        EXPECT_NE(con().fila(1).find("Bifurcación"), std::string::npos);
        EXPECT_NE(con().fila(25).find("Esc: volver"), std::string::npos) << con().fila(25);
        // The current place in its double frame, the others in single ones,
        // the roads between them.
        const auto [c, f] = donde("║  Bifurcación ╟────┤  Cruce de la │");
        std::string pantalla;
        for (int r = 1; r <= plat::FILAS; ++r) pantalla += con().fila(r) + "\n";
        ASSERT_NE(f, 0) << pantalla;
        EXPECT_EQ(con().celda(c, f).attr & 0x0F, 14);
        EXPECT_NE(donde("│ Salida norte │").second, 0);
        EXPECT_EQ(con().cursor(), plat::Cursor::oculto);
    }
}

TEST_F(VistaDelMapa, ArrowsPanAMapLargerThanTheScreenAndEscGivesTheGameBack) {
    for (int l = 1; l <= NUM_LOCALIDADES; ++l) recorrido().visitar(l);
    en(23);
    fe.teclas().extendida(tk::F12);
    hasta_el_final();
    const auto centro = donde("╢Extremo sur de╟");
    ASSERT_NE(centro.second, 0);

    fe.teclas().extendida(tk::F12);
    fe.teclas().extendida(tk::IZQUIERDA);
    fe.teclas().extendida(tk::ABAJO);
    hasta_el_final();
    const auto movido = donde("╢Extremo sur de╟");
    EXPECT_EQ(movido.first, centro.first + 20);
    EXPECT_EQ(movido.second, centro.second - 5);

    // Far to the east the map ends where its last place does.
    for (int i = 0; i < 20; ++i) fe.teclas().extendida(tk::DERECHA);
    hasta_el_final();
    int ultima = 0;
    for (int c = 1; c <= plat::COLUMNAS; ++c)
        for (int f = 2; f < plat::FILAS; ++f)
            if (con().celda(c, f).ch != U' ') ultima = c;
    EXPECT_GE(ultima, plat::COLUMNAS - 2);

    // Esc gives the game back as it was.
    con().clrscr();
    con().gotoxy(1, 24);
    con().cputs("Un texto de antes.");
    fe.teclas().teclas("norte");
    fe.teclas().extendida(tk::F12);
    fe.teclas().extendida(tk::DERECHA);
    fe.teclas().tecla(tk::ESCAPE);
    hasta_el_final();
    EXPECT_EQ(con().fila(24), "Un texto de antes.");
    EXPECT_EQ(con().fila(25), "TLV:>norte");
    EXPECT_EQ(donde("Mapa de los lugares").second, 0);
    EXPECT_EQ(con().cursor(), plat::Cursor::normal);
}

}  // namespace
}  // namespace tlv
