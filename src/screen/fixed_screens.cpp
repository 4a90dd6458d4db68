#include "screen/fixed_screens.hpp"

#include "screen/text_output.hpp"
#include "shell/exit.hpp"

namespace tlv {

void presentacion() {}
void mostrar_inicio() {}
void mostrar_ayuda() {}
void mostrar_hora() {}
void mostrar_historia() {}
void mostrar_creditos() {}
void mostrar_version() {}
void mostrar_como() {}
void mostrar_final() {}
void error_fatal() { salir(255); }

}  // namespace tlv
