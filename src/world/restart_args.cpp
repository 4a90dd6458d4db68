/*
 * Collects the options a new run needs and starts that run through a replaceable launcher. The
 * start-up arguments are the first source for the options; the state of the program is used only
 * when they were not handed over.
 */
#include "world/restart_args.hpp"

#include <cstdio>
#include <optional>

#include "platform/clock.hpp"
#include "platform/frontend.hpp"
#include "platform/programs.hpp"
#include "world/random.hpp"

namespace tlv {

namespace {

// Being optional, it tells "never handed over" from "handed over but empty": an empty list repeats
// no options.
std::optional<std::vector<std::string>> argumentos_de_inicio;
Lanzador lanzador_propio;
bool en_proceso = true;

bool lanzar_de_verdad(const std::vector<std::string>& argumentos) {
    // Text still in the buffer would be lost when the new run takes the place of this process.
    std::fflush(stdout);
    // The plain front end reads its input without reading ahead, so the new
    // run goes on from the very next line, whatever standard input is.
    plat::reejecutar(argumentos);
    return false;
}

}  // namespace

void fijar_argumentos_de_inicio(std::vector<std::string> argumentos) { argumentos_de_inicio = std::move(argumentos); }

std::vector<std::string> opciones_a_repetir() {
    std::vector<std::string> o;
    if (argumentos_de_inicio) {
        for (const std::string& a : *argumentos_de_inicio)
            if (a == "--plain" || a == "--virtual-clock" || a == "--map" || a.rfind("--seed=", 0) == 0)
                o.push_back(a);
        return o;
    }
    // Worked out from what can be observed, which leaves --map out.
    if (plat::frontend().plano()) o.push_back("--plain");
    if (semilla_fija) o.push_back("--seed=" + std::to_string(semilla_elegida));
    if (plat::reloj().virtual_()) o.push_back("--virtual-clock");
    return o;
}

void fijar_lanzador(Lanzador lanzador) { lanzador_propio = std::move(lanzador); }

bool lanzar_de_nuevo(const std::vector<std::string>& argumentos) {
    if (lanzador_propio) return lanzador_propio(argumentos);
    return lanzar_de_verdad(argumentos);
}

void permitir_reinicio_en_proceso(bool permitir) { en_proceso = permitir; }
bool reinicio_en_proceso_permitido() { return en_proceso; }

}  // namespace tlv
