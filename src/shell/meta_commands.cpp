/*
 * Answers the commands about the session by switching on the action code. A case does its work in
 * place or hands it to a helper, then returns true; a code with no case changes nothing and
 * returns false, so the caller can look elsewhere. Modes, tactics and bar settings are kept in the
 * shared state g, where other code finds them: the heartbeat, for one, reads the calm mode and the
 * "ok" flag set here. A confirmed FIN does not come back, as it ends in plat::salir.
 */
#include "shell/meta_commands.hpp"

#include <cstdio>

#include "characters/hero.hpp"
#include "commands/actions.hpp"
#include "hints/hints.hpp"
#include "input/line_editor.hpp"
#include "platform/exit.hpp"
#include "platform/frontend.hpp"
#include "platform/programs.hpp"
#include "platform/utf8.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/text_output.hpp"
#include "screen/transcript.hpp"
#include "words/words.hpp"
#include "world/random.hpp"
#include "world/rescue.hpp"
#include "world/saved_games.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Whatever is not 0 counts as on and becomes 0; 0 becomes 1. The message is picked after the flip,
// so it tells the new state.
void alternar(u8& modo, std::string_view activado, std::string_view desactivado) {
    modo = modo ? 0 : 1;
    escribir_texto(modo ? activado : desactivado);
}

void orden_status(const std::string& texto) {
    // Past this test there is one character, so texto[0] can be read. An empty text or "12" gets
    // the long help, "x" the short syntax line at the end.
    if (plat::longitud(texto) != 1) {
        mensaje_sistema(
            "Sintaxis: Status 0..9\nControla la barra de estado: 0   --> Desactivada.\n"
            "                             1-9 --> Modalidades para todos los gustos.");
    } else if (texto[0] >= '0' && texto[0] <= '9') {
        int estilo = texto[0] - '0';
        g.ctrl2[C2_ESTILO_BARRA] = static_cast<u8>(estilo);
        mensaje_sistema(formato("Activada barra de estado %d.", estilo));
    } else {
        mensaje_sistema("Sintaxis: Status 0..9");
    }
}

void orden_color(const std::string& texto) {
    if (plat::longitud(texto) != 1) {
        mensaje_sistema("Sintaxis: Color 1..9\nSelecciona el color de la barra de estado.");
    } else if (texto[0] >= '1' && texto[0] <= '9') {
        int c = texto[0] - '0';
        // The player counts colours from 1 and the state from 0: "1" is stored as 0 and "9" as 8,
        // while the message repeats the player's own number.
        g.ctrl2[C2_COLOR_BARRA] = static_cast<u8>(c - 1);
        mensaje_sistema(formato("Activado color %d para la barra de estado.", c));
    } else {
        mensaje_sistema("Sintaxis: Color 1..9");
    }
}

// The command text has been lower-cased, its accents made plain and a
// leading article dropped for the game's own words, but the shell tells
// $HOME from $home, canción from cancion and "la" from nothing.  When the
// last line typed gives this command text, SISTEMA hands the shell the rest
// of that line, after the verb and its blanks, exactly as it was typed.
std::string como_se_tecleo(const std::string& texto) {
    // The typed line is put through the same steps that shaped the command text, so that the two
    // can be compared. For "SISTEMA echo $HOME" the remainder becomes "echo $home"; if texto is
    // that too, the line is its source and the untouched characters can be used.
    const std::u32string tecleada = plat::decodificar(linea_tal_cual());
    std::u32string guardada;
    for (char32_t c : tecleada) guardada.push_back(caracter_guardado(c));
    std::string linea = plat::codificar(guardada);
    if (!linea.empty() && linea.back() == ' ') linea.pop_back();
    std::string verbo, resto;
    dividir(linea, verbo, resto);
    eliminar_articulos(resto);
    // The command text is not the whole remainder of the last line, so no stretch of that line can
    // be matched to it, and the text goes on as the game has it.
    if (resto != texto) return texto;
    // The same split on the line as typed (a tab stands for a blank).
    const auto blanco = [](char32_t c) { return c == U' ' || c == U'\t'; };
    // Skips leading blanks, the verb and the blanks after it; in "SISTEMA echo $HOME" i stops at
    // 8. The article is not skipped, so a leading "la" reaches the shell. With nothing after the
    // verb i equals the size, and substr gives an empty string.
    std::size_t i = 0;
    while (i < tecleada.size() && blanco(tecleada[i])) ++i;
    while (i < tecleada.size() && !blanco(tecleada[i])) ++i;
    while (i < tecleada.size() && blanco(tecleada[i])) ++i;
    return plat::codificar(tecleada.substr(i));
}

void orden_sistema(const std::string& texto) {
    // Whatever the game has written must be out before the program's own
    // output follows it.
    plat::frontend().presentar();
    std::fflush(stdout);
    plat::ejecutar_comando(como_se_tecleo(texto));
}

void orden_fin() {
    escribir_texto("¿Estás seguro (S/N)?");
    if (si_no()) {
        mostrar_final();
        // This has to come while the transcript is still open: the cerrar_script that main calls
        // on the way out adds no closing line.
        cierra_script_si_activo();
        partida_terminada();
        // Control must not return from here, or the relief messages below, meant for a player who
        // answered no, would follow the ending.
        plat::salir(plat::SALIDA_NORMAL);
    }
    static constexpr std::string_view alivio[6] = {
        "Sabía que no me fallarías.",
        "Estaba seguro de que se podía confiar en ti.",
        "Estupendo.",
        "Así me gusta.",
        "Ya sabía yo que no me traicionarías.",
        "Estaba convencido de que no me dejarías así.",
    };
    // The draw has to lie between 1 and 6; less one, it indexes the six lines from 0 to 5. A
    // change in the number of lines must change the 6 here as well.
    escribir_texto(alivio[numero_aleatorio(6) - 1]);
}

}  // namespace

bool orden_meta(int accion, std::string& texto) {
    auto& j = g.jugador;
    switch (accion) {
        case ac::INFO:
            mostrar_info(j[J::nivel], j[J::experiencia], j[J::pvida], j[J::pvida_max], j[J::hab_armas],
                         j[J::tactica]);
            return true;
        case ac::PUNTOS:
            mostrar_puntos_aventura();
            // The hints used are told, and cost nothing.
            if (const std::string usadas = pistas::pistas_usadas(); !usadas.empty()) escribir_texto(usadas);
            return true;
        case ac::PISTA: pistas::dar_pista(); return true;
        case ac::AGRESIVA:
            escribir_texto("Táctica agresiva.");
            j[J::tactica] = TACTICA_AGRESIVA;
            return true;
        case ac::NORMAL:
            escribir_texto("Táctica normal.");
            j[J::tactica] = TACTICA_NORMAL;
            return true;
        case ac::DEFENSIVA:
            escribir_texto("Táctica defensiva.");
            j[J::tactica] = TACTICA_DEFENSIVA;
            return true;
        case ac::ESPERA: return true;
        case ac::AYUDA: mostrar_ayuda(); return true;
        case ac::HORA: mostrar_hora(); return true;
        case ac::SISTEMA: orden_sistema(texto); return true;
        case ac::SALVA:
            // The fight is tested before the name, so during one nothing is saved, whether or not
            // a name was given.
            if (g.combate != 0)
                escribir_texto("Acaba antes la pelea.");
            else if (texto.empty())
                escribir_texto("Sintaxis: SALVAR + nombre_fichero.");
            else
                salva_preguntando(texto);
            return true;
        case ac::CARGA:
            if (texto.empty()) {
                escribir_texto("Sintaxis: CARGAR + nombre_fichero.");
                mostrar_situaciones_guardadas();
            } else {
                carga(texto);
            }
            return true;
        case ac::HISTORIA: mostrar_historia(); return true;
        case ac::CREDITOS: mostrar_creditos(); return true;
        case ac::VERSION: mostrar_version(); return true;
        case ac::STATUS: orden_status(texto); return true;
        case ac::COLOR: orden_color(texto); return true;
        case ac::DILIGENTE:
            alternar(g.modo_diligente, "Modo diligente ACTIVADO: las salidas serán mostradas automáticamente.",
                     "Modo diligente DESACTIVADO.");
            return true;
        case ac::NOTIFICATIVO:
            alternar(g.modo_notificativo,
                     "Modo notificativo ACTIVADO: serás informado cuando tu puntuación suba.",
                     "Modo notificativo DESACTIVADO.");
            // Only what is gained from now on is announced.
            if (g.modo_notificativo) g.puntos_conseguidos = 0;
            return true;
        case ac::TRANQUILO:
            alternar(g.modo_tranquilo,
                     "Modo tranquilo ACTIVADO: será necesario entrar 'ok' para dar comienzo a un asalto de combate.",
                     "Modo tranquilo DESACTIVADO.");
            return true;
        case ac::OK:
            // In calm mode asalto_pendiente in the heartbeat holds the round back until this is
            // set, and asalto_si_toca clears it once the round is fought, so each round needs its
            // own "ok". With calm mode off, that test passes without it.
            g.preparadoSiguienteAsalto = 1;
            escribir_texto("Ok.");
            return true;
        case ac::FIN: orden_fin(); return true;
        case ac::SCRIPT:
            // A non-null salida_fichero means that a transcript is open. SCRIPT refuses to start
            // another over it, and UNSCRIPT needs it to have something to close.
            if (salida_fichero)
                mensaje_sistema("ERROR: Ya estamos con un script...");
            else
                ini_script(texto);
            return true;
        case ac::UNSCRIPT:
            if (!salida_fichero) {
                mensaje_sistema("Pero... ¡si no estás realizando ningún script!");
            } else {
                // UNSCRIPT closes without the closing line that the end of
                // the game writes.
                cerrar_script();
                mensaje_sistema("Ok.");
            }
            return true;
        case ac::XYZZY: mostrar_como(); return true;
        default: return false;
    }
}

}  // namespace tlv
