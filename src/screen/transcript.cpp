#include "screen/transcript.hpp"

#include "platform/files.hpp"
#include "platform/frontend.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"

namespace tlv {

int salida_fichero = 0;
const std::string SEPARADOR = std::string(79, '-') + "\n";

namespace {

plat::FicheroTexto id_fichero;

// Written on the screen in whatever colour is current.
void en_pantalla(const std::string& s) { plat::pantalla().cputs(s); }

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
    plat::Hora h = plat::reloj().hora();
    plat::Fecha f = plat::reloj().fecha();
    script_escribir("\n" + SEPARADOR +
                    formato("     El Poder de la Zelmarion (Script File) %02d:%02d:%02d del día %02d/%02d/%04d\n",
                            h.horas, h.minutos, h.segundos, f.dia, f.mes, f.anio) +
                    SEPARADOR);
    en_pantalla("Ok.\n");
}

void cierra_script_si_activo() {
    if (salida_fichero == 0) return;
    escribir_texto("\n-- Fin de script.");
    cerrar_script();
}

void cerrar_script() {
    salida_fichero = 0;
    id_fichero.cerrar();
}

void script_escribir(std::string_view texto) {
    if (salida_fichero != 1 || !id_fichero.abierto()) return;
    // The file keeps the DOS line ends of the game's transcripts.
    std::string s;
    s.reserve(texto.size() + 8);
    for (char c : texto) {
        if (c == '\n') s.push_back('\r');
        s.push_back(c);
    }
    id_fichero.escribir(s);
}

}  // namespace tlv
