// Random lines through the phrasing layer, the command analysis, the word
// helpers and the text writer: none of them may crash, loop or read out of
// bounds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "commands/analysis.hpp"
#include "commands/phrasing.hpp"
#include "platform/memory_frontend.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/state.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static plat::MemoryFrontend* fe = [] {
        auto* f = new plat::MemoryFrontend();
        f->set_plano(true);
        f->instalar();
        return f;
    }();
    fe->limpiar_salida();
    std::string entrada(reinterpret_cast<const char*>(data), size);

    // The writer takes any text at all, line breaks included.
    tlv::escribir_texto(entrada);
    tlv::mensaje_sistema(entrada.substr(0, 200));

    std::size_t inicio = 0;
    while (inicio <= entrada.size()) {
        std::size_t fin = entrada.find('\n', inicio);
        if (fin == std::string::npos) fin = entrada.size();
        std::string linea = entrada.substr(inicio, fin - inicio);
        if (linea.size() > 73) linea.resize(73);
        std::string texto;
        tlv::analizar(linea, texto);
        for (const std::string& orden : tlv::ordenes_de_la_linea(linea)) {
            tlv::analizar(tlv::forma_de_orden(orden), texto);
            tlv::dicho_a_alguien(orden);
        }
        std::string v, r;
        tlv::dividir(linea, v, r);
        tlv::eliminar_pronombres(v);
        tlv::eliminar_articulos(r);
        std::string n = linea;
        tlv::eliminar_caracteres_raros(n);
        if (!linea.empty()) {
            std::string p = linea;
            tlv::plural(p);
        }
        tlv::comparar2(linea, r);
        tlv::busca(linea, r);
        inicio = fin + 1;
    }
    return 0;
}
