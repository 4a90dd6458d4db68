/*
 * Starts the program again and works out which options a restart should repeat. A launcher set
 * with fijar_lanzador takes the place of the real one, which re-executes the program. The start
 * arguments, the launcher and the in-process permission are file-level state shared by these
 * functions.
 */
#include "shell/restart_args.hpp"

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "characters/random.hpp"
#include "platform/clock.hpp"
#include "platform/frontend.hpp"
#include "platform/programs.hpp"

namespace tlv {

namespace {

std::optional<std::vector<std::string>> argumentos_de_inicio;
Lanzador lanzador_propio;
bool en_proceso = true;

bool lanzar_de_verdad(const std::vector<std::string>& argumentos) {
    std::fflush(stdout);
    // Must come before the re-execution: the new program inherits the descriptor's position, and
    // input already buffered here would be lost to it.
    if (!devolver_entrada_no_leida(stdin)) return false;
    plat::reejecutar(argumentos);
    return false;
}

}  // namespace

void fijar_argumentos_de_inicio(std::vector<std::string> argumentos) { argumentos_de_inicio = std::move(argumentos); }

std::vector<std::string> opciones_a_repetir() {
    std::vector<std::string> o;
    // Recorded arguments win even when none of them qualifies; the live state is consulted only if
    // none were ever set.
    if (argumentos_de_inicio) {
        for (const std::string& a : *argumentos_de_inicio)
            if (a == "--plain" || a == "--virtual-clock" || a.rfind("--seed=", 0) == 0) o.push_back(a);
        return o;
    }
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

bool devolver_entrada_no_leida(std::FILE* entrada) {
    const int fd = ::fileno(entrada);
    if (fd < 0 || ::isatty(fd)) return true;
    // ftell counts what the stream has handed out, not what it has read
    // from the file; on a pipe it fails, and what sits in the stream's
    // buffer cannot be given back.
    const long leido = std::ftell(entrada);
    if (leido < 0) return false;
    // If the stream has buffered 4096 bytes and handed out 120, the descriptor goes back to 120.
    return ::lseek(fd, static_cast<off_t>(leido), SEEK_SET) == static_cast<off_t>(leido);
}

void permitir_reinicio_en_proceso(bool permitir) { en_proceso = permitir; }
bool reinicio_en_proceso_permitido() { return en_proceso; }

}  // namespace tlv
