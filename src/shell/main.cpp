// talvino: start the game on the terminal, or on plain standard input and
// output when there is no terminal or --plain asks for it; every way out
// (platform/exit.hpp) unwinds to here, which closes what is open and gives
// the terminal back before leaving with the status.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/exit.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/plain_frontend.hpp"
#include "platform/terminal_frontend.hpp"
#include "screen/transcript.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "world/rescue.hpp"
#include "world/restart_args.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tlv::Opciones o = tlv::leer_opciones(args);
    tlv::fijar_argumentos_de_inicio(args);
    if (!o.error.empty()) {
        std::fprintf(stderr, "talvino: %s\nPrueba 'talvino --help' para más información.\n", o.error.c_str());
        return plat::SALIDA_USO;
    }
    if (o.ayuda) {
        std::fputs(tlv::texto_de_uso().c_str(), stdout);
        return plat::SALIDA_NORMAL;
    }
    if (o.version) {
        std::fputs(tlv::texto_de_version().c_str(), stdout);
        return plat::SALIDA_NORMAL;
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
            return plat::SALIDA_SIN_TERMINAL;
        }
    }
    if (!fe) {
        auto plano = std::make_unique<plat::PlainFrontend>(stdin, stdout);
        plano->vigilar_senales(!o.reloj_virtual);
        fe = std::move(plano);
    }
    plat::instalar(*fe, reloj);

    int estado = plat::SALIDA_NORMAL;
    try {
        tlv::partidas(o);
    } catch (const plat::SalidaDelPrograma& s) {
        estado = s.estado;
    } catch (const plat::FinDeEntrada&) {
        estado = plat::SALIDA_NORMAL;
    }
    // A session cut off keeps the game in play, before the terminal is
    // given back: a closed terminal may not let the program run for long.
    const bool rescatable = plat::es_corte(estado) && tlv::hay_punto_de_rescate();
    const bool rescatada = rescatable && tlv::guardar_rescate();
    // A transcript still open (the input ended, Ctrl-C, a signal) is closed
    // as it stands: only a confirmed FIN writes its closing line.
    tlv::cerrar_script();
    fe->terminar();
    if (rescatada)
        std::fprintf(stderr, "talvino: la partida quedó guardada en %s; para seguirla, teclea CARGAR RESCATE.\n",
                     tlv::FICHERO_RESCATE);
    else if (rescatable)
        std::fprintf(stderr, "talvino: no se pudo guardar la partida en %s.\n", tlv::FICHERO_RESCATE);
    return estado;
}
