/*
 * Writes the game's fixed texts to the shared console, from the opening lines to the farewell and
 * the fatal error. The longer texts go through escribir_texto, while the coloured screens set
 * console attributes themselves and put them back with normvideo. The two closing screens start
 * from modo(3), present what they drew and then ask the front end to keep it on exit.
 */
#include "screen/fixed_screens.hpp"

#include "platform/exit.hpp"
#include "platform/frontend.hpp"
#include "screen/display.hpp"
#include "screen/screen_texts.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

// Clears the rest of the row in the colour and writes the text there.
void linea(int color, std::string_view texto) {
    // The colour is set before clreol so that the cleared cells take it; callers restore the
    // normal attribute.
    auto& con = plat::pantalla();
    con.textcolor(color);
    con.clreol();
    con.cputs(texto);
}

}  // namespace

void mostrar_inicio() {
    auto& con = plat::pantalla();
    con.textcolor(15);
    con.textbackground(7);
    con.clreol();
    con.cputs("El Poder de la Zelmarion\n");
    con.cputs(linea_credito_inicio);
    con.cputs("(Teclea HISTORIA para saber cómo empezó todo y AYUDA para cómo jugar.)\n");
    con.normvideo();
    con.clreol();
    con.cputs("\n\n");
}

void mostrar_historia() { escribir_texto(texto_historia); }

void mostrar_hora() {
    plat::Hora h = plat::reloj().hora();
    // Two digits with leading zeros: 9, 5 and 3 read 09:05:03.
    escribir_texto(formato("La hora del sistema es %02d:%02d:%02d.", h.horas, h.minutos, h.segundos));
}

std::string version_con_fecha() {
    return std::string(NUMERO_DE_VERSION) + " (" + std::string(FECHA_DE_VERSION) + ")";
}

void mostrar_version() { escribir_texto("Versión " + version_con_fecha()); }

void mostrar_como() { escribir_texto(texto_como); }

void mostrar_coge_raton() {
    for (std::size_t i = 0; i < escena_raton.size(); ++i) {
        escribir_texto(escena_raton[i]);
        // Pauses only between pieces, so the last one returns straight to the caller; with three
        // pieces there are two pauses.
        if (i + 1 < escena_raton.size()) mas();
    }
}

void mostrar_final() {
    modo(3);
    linea(3, "\n");
    linea(3, "De acuerdo. Volviendo a la REALIDAD...\n\n");
    linea(11, "   Talvino Parte I: El Poder de la Zelmarion\n");
    linea(11, "   Versión " + version_con_fecha() + "\n\n");
    linea(3, "Si encuentras algún error, si tienes alguna sugerencia o si simplemente quieres\n");
    // No line feed here: the first one written below ends this line.
    linea(3, "comentar algo, el autor agradecería que te pusieras en contacto con él.");
    // The line feeds push the farewell up the screen on the terminal;
    // plain output would only get a run of empty lines.
    if (!plat::frontend().plano())
        for (int i = 0; i < 15; ++i) plat::pantalla().putch(U'\n');
    else
        plat::pantalla().putch(U'\n');
    plat::pantalla().normvideo();
    plat::pantalla().clreol();
    plat::frontend().presentar();
    plat::frontend().conservar_pantalla_al_salir();
}

void error_fatal() {
    modo(3);
    linea(3, "Unrecoverable Error: I'm sorry for this...\n\n");
    linea(11, firma_error);
    plat::pantalla().putch(U'\n');
    plat::pantalla().normvideo();
    plat::frontend().presentar();
    plat::frontend().conservar_pantalla_al_salir();
    // Comes last because it must not return: error_fatal is declared [[noreturn]].
    plat::salir(plat::SALIDA_FATAL);
}

}  // namespace tlv
