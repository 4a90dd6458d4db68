// The help and credits pages.  Both are drawn over the game's screen and
// put it back as they found it, with the cursor two rows higher: the two
// rows of the command that called them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/display.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/screen_texts.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

struct LineaAyuda {
    std::string_view comando, explicacion;
};

constexpr std::array<LineaAyuda, 21> ayuda_1 = {{
    {"MOVIMIENTO", "(N)orte, (S)ur, (E)ste, (O)este, entrar, salir, subir, y bajar."},
    {"SALIDAS (X)", "Muestra las salidas obvias."},
    {"ABRIR y CERRAR", "Abrir puertas, contenedores..."},
    {"EXAMINAR (EX)", "Uno de los comandos que más utilizarás."},
    {"REGISTRAR", "Para examinar pero más a fondo."},
    {"COGER - DEJAR", "Manipulación de objetos."},
    {"COMER", "Todo el mundo necesita comer."},
    {"BEBER", "Agua, pociones..."},
    {"VESTIR", "Para ponerte vestiduras y objetos y para blandir armas."},
    {"DESVESTIR", "Dejar de utilizar algo."},
    {"PONER - QUITAR", "Cambiar de lugar objetos del escenario."},
    {"USAR", "Objetos cuyo uso sea evidente."},
    {"ROMPER", "Si se te acaba la paciencia..."},
    {"INVENTARIO (I)", "Muestra una lista de todos los objetos que hayas recolectado."},
    {"DECIR", "Decir \"mensaje\" [a alguien]"},
    {"PREGUNTAR", "Preguntar {por | sobre} palabra_clave [a alguien]"},
    {"MATAR", "Y sus sinónimos atacar y luchar."},
    {"DAR", "{Dar | entregar | regalar} objeto [a alguien]"},
    {"MOSTRAR", "{Mostrar | Enseñar} objeto [a alguien]"},
    {"COMPRAR", "Comprar objeto."},
    {"LISTA", "En las tiendas podrás ver lo que tienen en venta."},
}};

constexpr std::array<LineaAyuda, 18> ayuda_2 = {{
    {"ESPERAR", "Consume un turno de juego."},
    {"AGRESIVA", "En el combate te concentrarás más en el ataque."},
    {"NORMAL", "Táctica normal en combate."},
    {"DEFENSIVA", "Táctica más defensiva que las dos anteriores."},
    {"INFO", "Muestra las características de tu personaje."},
    {"STATUS", "Controla el tipo de barra de estado."},
    {"COLOR", "Selecciona uno de entre 9 colores para la barra de estado."},
    {"HISTORIA", "Cómo comenzó todo..."},
    {"HORA", "Visualiza la hora de tu dimensión."},
    {"SISTEMA", "Ejecuta un comando del sistema."},
    {"LOAD - CARGAR", "Recupera una situación anteriormente salvada."},
    {"SAVE - SALVAR", "Graba tu situación actual en el juego en un fichero."},
    {"SCRIPT", "Inicia un script file."},
    {"UNSCRIPT", "Para finalizar el script file actual."},
    {"DILIGENTE", "Activa/desactiva el modo diligente."},
    {"NOTIFICATIVO", "Activa/desactiva el modo notificativo."},
    {"CREDITOS", "Pantalla de créditos."},
    {"FIN - QUIT", "Acabar partida y salir al DOS."},
}};

constexpr int COLUMNA_EXPLICACION = 17;

bool es_plano() { return plat::frontend().plano(); }

// The screen under a page and where the cursor goes back to.
struct PantallaGuardada {
    int columna, fila;
    std::vector<plat::Celda> celdas;
};

PantallaGuardada guardar() {
    auto& con = plat::pantalla();
    return {con.wherex(), con.wherey() - 2, con.gettext(1, 1, 80, 24)};
}

void restaurar(const PantallaGuardada& p) {
    auto& con = plat::pantalla();
    con.puttext(1, 1, 80, 24, p.celdas);
    con.gotoxy(p.columna, p.fila);
}

// The bar between the commands and their explanations.  Plain output has
// no columns to separate; there it would only be a row of bars.
void barra(int desde, int hasta) {
    if (es_plano()) return;
    auto& con = plat::pantalla();
    for (int f = desde; f <= hasta; ++f) {
        con.gotoxy(15, f);
        con.putch(U'│');
    }
}

// Reads one key and forgets it.
void tecla() { esperar_tecla(); }

}  // namespace

void ayuda_aux(std::string_view comando, std::string_view explicacion) {
    auto& con = plat::pantalla();
    con.gotoxy(1, con.wherey() + 1);
    con.textcolor(3);
    con.clreol();
    con.cputs(comando);
    // Blanks up to the explanation's column rather than a jump there, so
    // that plain output keeps the two apart; on the screen they are the
    // same blanks the row was cleared with.
    while (con.wherex() < COLUMNA_EXPLICACION && con.wherex() > 1) con.putch(U' ');
    con.gotoxy(COLUMNA_EXPLICACION, con.wherey());
    con.textcolor(12);
    con.clreol();
    con.cputs(explicacion);
}

void mostrar_ayuda() {
    auto& con = plat::pantalla();
    con.set_cursor(plat::Cursor::oculto);
    PantallaGuardada p = guardar();
    con.clrscr();

    escribir(1, 14, "La Aventura de Talvino (AYUDA 1/2)");
    for (const auto& l : ayuda_1) ayuda_aux(l.comando, l.explicacion);
    barra(2, 24);
    tecla();
    con.clrscr();

    escribir(1, 14, "La Aventura de Talvino (AYUDA 2/2)");
    for (const auto& l : ayuda_2) ayuda_aux(l.comando, l.explicacion);
    barra(2, 21);
    escribir(23, 11, "Recuerda que en TALVINO.DOC encontrarás estos comandos explicados");
    escribir(24, 11, "de una forma más detallada.");
    tecla();

    restaurar(p);
    con.normvideo();
    con.clreol();
    con.set_cursor(plat::Cursor::normal);
}

void mostrar_creditos() {
    auto& con = plat::pantalla();
    auto& kb = plat::teclado();
    auto& reloj = plat::reloj();
    PantallaGuardada p = guardar();
    con.set_cursor(plat::Cursor::oculto);
    con.clrscr();

    escribir(1, 10, "La Aventura de Talvino I");
    escribir(2, 10, "EL PODER DE LA ZELMARION. Versión " + std::string(NUMERO_DE_VERSION));
    escribir(3, 10, creditos_autores);
    escribir(6, 14, "Programador y autor del guión original");
    escribir(7, 12, creditos_programador);
    escribir(9, 14, "Testeadores");
    for (std::size_t i = 0; i < creditos_testeadores.size(); ++i)
        escribir(10 + static_cast<int>(i), 12, creditos_testeadores[i]);
    escribir(20, 14, "Agradecimientos");
    escribir(21, 12, creditos_agradecimientos[0]);
    escribir(22, 12, creditos_agradecimientos[1]);
    tecla();
    con.clrscr();

    escribir2(2, 12, creditos_gratis);
    escribir(3, 12, "Imagínate si encima tuvieras que pagar por esto...");
    escribir(5, 13, creditos_contacto[0]);
    escribir(6, 13, creditos_contacto[1]);
    escribir(9, 12, creditos_segunda_parte[0]);
    escribir(10, 12, creditos_segunda_parte[1]);
    escribir(14, 13, creditos_despedida[0]);
    escribir(15, 13, creditos_despedida[1]);
    escribir(23, 11 + color::PARPADEO, "G R A C I A S   P O R   J U G A R");

    if (interruptores.filigranas && !es_plano()) {
        // The link lines take turns on row 18, about 5.3 seconds each,
        // until a key is pressed.  The first is chosen by the clock, not
        // by the game's dice: a decoration the plain front end does not
        // show must not change the game (a replay in plain mode of a
        // session on the terminal follows the same dice).
        std::size_t actual = reloj.ticks() % creditos_enlaces.size();
        std::uint32_t limite = reloj.ticks() + 1;
        while (!kb.kbhit()) {
            std::uint32_t ahora = reloj.ticks();
            if (ahora > limite || limite - ahora > 95) {
                actual = (actual + 1) % creditos_enlaces.size();
                escribir3(18, 14, creditos_enlaces[actual]);
                limite = ahora + 95;
            }
            plat::frontend().presentar();
            ahora = reloj.ticks();
            std::uint32_t faltan = limite >= ahora ? limite - ahora + 1 : 1;
            kb.esperar(static_cast<int>((static_cast<std::uint64_t>(faltan) * 65536000 + 1193179) / 1193180));
        }
    } else {
        escribir3(18, 14, creditos_enlaces[0]);
    }
    tecla();

    restaurar(p);
    con.set_cursor(plat::Cursor::normal);
}

}  // namespace tlv
