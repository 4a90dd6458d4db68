#include "world/restart_args.hpp"

#include <cstdio>
#include <optional>

#include "platform/clock.hpp"
#include "platform/frontend.hpp"
#include "platform/programs.hpp"
#include "world/random.hpp"

namespace tlv {

namespace {

std::optional<std::vector<std::string>> opciones_de_inicio;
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

void fijar_opciones_de_inicio(std::vector<std::string> opciones) { opciones_de_inicio = std::move(opciones); }

std::vector<std::string> opciones_a_repetir() {
    if (opciones_de_inicio) return *opciones_de_inicio;
    std::vector<std::string> o;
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
