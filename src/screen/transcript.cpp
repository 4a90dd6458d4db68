#include "screen/transcript.hpp"

#include "platform/files.hpp"

namespace tlv {

int salida_fichero = 0;

namespace {
plat::FicheroTexto id_fichero;
}

void ini_script(std::string) {}

void cierra_script_si_activo() { cerrar_script(); }

void cerrar_script() {
    salida_fichero = 0;
    id_fichero.cerrar();
}

void script_escribir(std::string_view texto) {
    if (salida_fichero == 1) id_fichero.escribir(std::string(texto));
}

}  // namespace tlv
