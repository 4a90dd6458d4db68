#include "screen/transcript.hpp"

#include <cerrno>

#include "platform/files.hpp"
#include "platform/frontend.hpp"
#include "platform/utf8.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"

namespace tlv {

int salida_fichero = 0;
const std::string SEPARADOR = std::string(79, '-') + "\n";

namespace {

plat::FicheroTexto id_fichero;
std::string g_nombre;  // of the open transcript

// Written on the screen in whatever colour is current.
void en_pantalla(const std::string& s) { plat::pantalla().cputs(s); }

// The text as the file keeps it: DOS line ends, a tab as a blank, and no
// other control character, which would drive the terminal of whoever
// shows the file; each leaves a mark in its place.
std::string para_el_fichero(std::string_view texto) {
    std::string s;
    s.reserve(texto.size() + 8);
    for (char32_t c : plat::decodificar(texto)) {
        if (c == U'\n') {
            s += "\r\n";
            continue;
        }
        if (c == U'\t')
            c = U' ';
        else if (plat::es_de_control(c))
            c = plat::MARCA_DE_CONTROL;
        plat::codificar(c, s);
    }
    return s;
}

// A write that failed (a full disk) is told at once, and the transcript is
// closed: what follows would have a hole in it.
void escritura_fallida() {
    const std::string por_que = plat::motivo_del_error(errno);
    const std::string nombre = g_nombre;
    cerrar_script();
    if (plat::pantalla().wherex() != 1) en_pantalla("\n");
    mensaje_sistema("ERROR: No se ha podido escribir en el script " + nombre + " (" + por_que +
                    "); el script queda cerrado.");
    plat::notar_escritura_fallida("el script " + nombre + " quedó incompleto: " + por_que);
}

}  // namespace

void ini_script(std::string texto) {
    if (texto.empty()) {
        en_pantalla("Sintaxis: SCRIPT + nombre_fichero.\n");
        return;
    }
    if (eliminar_caracteres_raros(texto) == 0) {
        en_pantalla("El nombre de fichero contiene caracteres incorrectos.\n");
        return;
    }
    std::string nombre = texto + ".SCR";
    if (!id_fichero.abrir_para_anadir(nombre)) {
        en_pantalla("ERROR: No se ha podido inicializar script " + nombre + "\n");
        return;
    }
    en_pantalla("Iniciando script: " + nombre + "\n");
    salida_fichero = 1;
    g_nombre = nombre;
    plat::Hora h = plat::reloj().hora();
    plat::Fecha f = plat::reloj().fecha();
    script_escribir("\n" + SEPARADOR +
                    formato("     El Poder de la Zelmarion (Script File) %02d:%02d:%02d del día %02d/%02d/%04d\n",
                            h.horas, h.minutos, h.segundos, f.dia, f.mes, f.anio) +
                    SEPARADOR);
    // Only a header that is in the file opens the transcript.
    if (salida_fichero) en_pantalla("Ok.\n");
}

void cierra_script_si_activo() {
    if (salida_fichero == 0) return;
    // Sent before cerrar_script, after which script_escribir would drop it.
    escribir_texto("\n-- Fin de script.");
    cerrar_script();
}

void cerrar_script() {
    salida_fichero = 0;
    id_fichero.cerrar();
}

void script_escribir(std::string_view texto) {
    if (salida_fichero != 1 || !id_fichero.abierto()) return;
    if (!id_fichero.escribir(para_el_fichero(texto))) escritura_fallida();
}

}  // namespace tlv
