// Any bytes at all as a recording: the reader refuses them with a reason or
// reads them, and what it read is written back to a file that reads the
// same.  Nothing may crash, loop or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/recording.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto g = plat::leer_grabacion(texto, error);
    if (!g) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string otra = plat::texto_de_cabecera(g->cabecera);
    for (const plat::Evento& e : g->eventos) otra += plat::texto_de_evento(e) + "\n";
    const auto de_nuevo = plat::leer_grabacion(otra, error);
    if (!de_nuevo || de_nuevo->eventos.size() != g->eventos.size()) std::abort();
    for (std::size_t i = 0; i < g->eventos.size(); ++i)
        if (de_nuevo->eventos[i].texto != g->eventos[i].texto || de_nuevo->eventos[i].valor != g->eventos[i].valor ||
            de_nuevo->eventos[i].ms != g->eventos[i].ms || de_nuevo->eventos[i].azar != g->eventos[i].azar)
            std::abort();
    return 0;
}
