#include "shell/dispatch.hpp"

#include "locations/trata.hpp"
#include "screen/text_output.hpp"

namespace tlv {

void despachar(int accion, std::string& texto) {
    std::string respuesta = "No te entiendo...";
    if (!trata(accion, texto, respuesta)) escribir_texto(respuesta);
}

}  // namespace tlv
