// talvino: start the game on the terminal, or on plain standard input and
// output when there is no terminal or --plain asks for it.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "characters/random.hpp"
#include "platform/clock.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/plain_frontend.hpp"
#include "platform/terminal_frontend.hpp"
#include "screen/transcript.hpp"
#include "shell/exit.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "shell/restart_args.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tlv::Opciones o = tlv::leer_opciones(args);
    tlv::fijar_argumentos_de_inicio(args);
    if (!o.error.empty()) {
        std::fprintf(stderr, "talvino: %s\nPrueba 'talvino --help' para más información.\n", o.error.c_str());
        return 2;
    }
    if (o.ayuda) {
        std::fputs(tlv::texto_de_uso().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::fputs(tlv::texto_de_version().c_str(), stdout);
        return 0;
    }
    if (o.semilla) {
        tlv::semilla_fija = true;
        tlv::semilla_elegida = *o.semilla;
    }

    plat::RealClock reloj_real;
    plat::VirtualClock reloj_virtual;
    plat::Clock& reloj = o.reloj_virtual ? static_cast<plat::Clock&>(reloj_virtual) : reloj_real;

    std::unique_ptr<plat::Frontend> fe;
    bool plano = o.plano || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    if (!plano) {
        std::string error;
        fe = plat::crear_terminal(o.monocromo, reloj, error);
        if (!fe) {
            std::fprintf(stderr, "talvino: %s\n", error.c_str());
            return 1;
        }
    }
    if (!fe) fe = std::make_unique<plat::PlainFrontend>(stdin, stdout);
    plat::instalar(*fe, reloj);

    int estado = 0;
    try {
        tlv::jugar(o);
    } catch (const tlv::SalidaDelPrograma& s) {
        estado = s.estado;
    } catch (const plat::FinDeEntrada&) {
        // The input ended (or a signal said so): the transcript is closed as
        // it stands; only a confirmed FIN writes its closing line.
        tlv::cerrar_script();
        estado = 0;
    }
    fe->terminar();
    return estado;
}
