/*
 * Answers the undo command at the prompt, testing both grounds for refusal before deshacer() is
 * called, and gives the line editor the words that two Alt keys stand for.
 */
#include "shell/undo_command.hpp"

#include "platform/keyboard.hpp"
#include "screen/text_output.hpp"
#include "world/state.hpp"
#include "world/undo.hpp"

namespace tlv {

void orden_deshacer() {
    if (!deshacer_permitido())
        escribir_texto("Esta partida se juega sin deshacer.");
    else if (g.combate != 0)
        escribir_texto("No puedes deshacer en mitad de una pelea.");
    else if (const auto orden = deshacer())
        decir_orden_deshecha(*orden);
    else
        escribir_texto("No hay nada que deshacer.");
}

OrdenDeTecla teclas_de_ordenes() {
    return [](int scan) {
        if (scan == plat::tecla::ALT_U) return std::string("deshacer");
        if (scan == plat::tecla::ALT_P) return std::string("pistas");
        // Other scan codes give an empty string, no command.
        return std::string();
    };
}

}  // namespace tlv
