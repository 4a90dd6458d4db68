#include "commands/analysis.hpp"

#include "commands/verbs.hpp"
#include "input/line_editor.hpp"
#include "platform/utf8.hpp"
#include "screen/transcript.hpp"
#include "words/words.hpp"
#include "world/state.hpp"

namespace tlv {

int analizar(std::string linea, std::string& texto) {
    if (!linea.empty() && linea.back() == ' ') linea.pop_back();
    std::string verbo;
    dividir(linea, verbo, texto);
    script_escribir("\nTLV:>" + linea + "\n");
    if (eliminar_pronombres(verbo)) {
        if (g.ult_obj >= 200) g.ult_obj = static_cast<u8>(g.ult_obj - 200);
        if (g.ult_obj == 49 && texto.empty()) texto = g.obj_escen;
    } else if (g.ult_obj <= 49) {
        g.ult_obj = static_cast<u8>(g.ult_obj + 200);
    }
    for (const auto& v : acciones)
        if (v.palabra == verbo) {
            eliminar_articulos(texto);
            return v.accion;
        }
    return ac::DESCONOCIDA;
}

int parser(std::string& texto, const Latido& latido, const Vista& vista) {
    return analizar(editar_linea(latido, vista), texto);
}

}  // namespace tlv
