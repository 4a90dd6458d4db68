// talvino: start the game on the terminal, or on plain standard input and
// output when there is no terminal or --plain asks for it; every way out
// (platform/exit.hpp) unwinds to here, which closes what is open and gives
// the terminal back before leaving with the status.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/map.hpp"
#include "platform/clock.hpp"
#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/plain_frontend.hpp"
#include "platform/programs.hpp"
#include "platform/recording.hpp"
#include "platform/terminal_frontend.hpp"
#include "screen/transcript.hpp"
#include "shell/game.hpp"
#include "shell/options.hpp"
#include "world/random.hpp"
#include "world/rescue.hpp"
#include "world/restart_args.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tlv::Opciones o = tlv::leer_opciones(args);
    tlv::fijar_opciones_de_inicio(tlv::opciones_para_otra_partida(o));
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

    // Every event of a recording carries the state of chance, which a
    // replay checks as it goes.
    plat::fijar_testigo_del_azar(tlv::estado_aleatorio);
    if (!o.grabar.empty()) {
        std::string error;
        if (!plat::abrir_grabacion(o.grabar, error)) {
            std::fprintf(stderr, "talvino: %s\n", error.c_str());
            return plat::SALIDA_USO;
        }
    }
    std::optional<plat::ReplayClock> reloj_grabado;
    std::unique_ptr<plat::Reproduccion> reproduccion;
    if (!o.reproducir.empty()) {
        // A recording of a long session is far larger than a saved game.
        const auto datos = plat::leer_fichero(o.reproducir, 64u << 20);
        if (!datos) {
            std::fprintf(stderr, "talvino: no se puede leer la grabación %s\n", o.reproducir.c_str());
            return plat::SALIDA_USO;
        }
        std::string error;
        auto grabacion = plat::leer_grabacion(std::string(datos->begin(), datos->end()), error);
        if (!grabacion) {
            std::fprintf(stderr, "talvino: la grabación %s no sirve: %s\n", o.reproducir.c_str(), error.c_str());
            return plat::SALIDA_USO;
        }
        const std::string fichero = o.reproducir;
        o = tlv::opciones_de_la_grabacion(grabacion->cabecera.interruptores, grabacion->cabecera.partida);
        o.reproducir = fichero;
        reloj_grabado.emplace(grabacion->cabecera.inicio_ms, grabacion->cabecera.desfase_s);
        reproduccion = std::make_unique<plat::Reproduccion>(std::move(*grabacion), *reloj_grabado, fichero);
        plat::instalar_reproduccion(reproduccion.get());
        // The recording ends with its game: a new one from the end menu,
        // or a program to run, would not be the recording's.
        tlv::fijar_lanzador([](const std::vector<std::string>&) -> bool { throw plat::FinDeEntrada(); });
        tlv::permitir_reinicio_en_proceso(false);
        plat::prohibir_comandos();
    }

    plat::RealClock reloj_real;
    plat::VirtualClock reloj_virtual;
    plat::Clock& reloj = reloj_grabado ? static_cast<plat::Clock&>(*reloj_grabado)
                         : o.reloj_virtual ? static_cast<plat::Clock&>(reloj_virtual)
                                           : reloj_real;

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
        plano->vigilar_senales(!o.reloj_virtual && !reproduccion);
        if (reproduccion) plano->usar_teclado(*reproduccion);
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
    // (A replay is not the player's game: it keeps nothing.)
    const bool rescatable = plat::es_corte(estado) && tlv::hay_punto_de_rescate() && !reproduccion;
    if (rescatable) tlv::guardar_rescate();
    // A transcript still open (the input ended, Ctrl-C, a signal) is closed
    // as it stands: only a confirmed FIN writes its closing line.
    tlv::cerrar_script();
    plat::terminar_grabacion();
    fe->terminar();
    // The map of the places visited, after everything else the game wrote,
    // in lines wider than the screen if need be.
    if (o.mapa) {
        std::fputs("\nMapa de los lugares visitados:\n\n", stdout);
        std::fputs(tlv::mapa::mapa_en_texto().c_str(), stdout);
    }
    // Also the game kept when a cheat's saved game ended the program.
    if (const auto rescate = tlv::rescate_guardado())
        std::fprintf(stderr, "talvino: la partida quedó guardada en %s; para seguirla, teclea CARGAR RESCATE.\n",
                     rescate->c_str());
    else if (rescatable)
        std::fprintf(stderr, "talvino: no se pudo guardar la partida, ni en el directorio actual ni en %s.\n",
                     plat::carpeta_de_estado().value_or("la carpeta del usuario").c_str());
    // A transcript or a recording that lost text: said on the screen when
    // it happened, and here again for whoever runs the game from a script.
    for (const std::string& que : plat::escrituras_fallidas()) std::fprintf(stderr, "talvino: %s.\n", que.c_str());
    if (!plat::escrituras_fallidas().empty() && (estado == plat::SALIDA_NORMAL || estado == plat::SALIDA_MENU_FINAL))
        estado = plat::SALIDA_ESCRITURA;
    return estado;
}
