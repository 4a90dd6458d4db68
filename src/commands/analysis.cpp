#include "commands/analysis.hpp"

#include <deque>

#include "commands/phrasing.hpp"
#include "commands/verbs.hpp"
#include "input/line_editor.hpp"
#include "screen/text_output.hpp"
#include "screen/transcript.hpp"
#include "words/words.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The commands of the last line typed still to come, and the fight as it
// stood when the last of them was taken.
struct Pendientes {
    std::deque<std::string> ordenes;
    u8 combate = 0;
};
Pendientes g_pendientes;
std::string g_ultima;

}  // namespace

int analizar(std::string linea, std::string& texto) {
    if (!linea.empty() && linea.back() == ' ') linea.pop_back();
    std::string verbo;
    dividir(linea, verbo, texto);
    if (eliminar_pronombres(verbo)) {
        if (g.ult_obj >= 200) g.ult_obj = static_cast<u8>(g.ult_obj - 200);
        if (g.ult_obj == 49 && texto.empty()) texto = g.obj_escen;
    } else if (g.ult_obj <= 49) {
        g.ult_obj = static_cast<u8>(g.ult_obj + 200);
    }
    const int accion = accion_del_verbo(verbo);
    if (accion != ac::DESCONOCIDA) eliminar_articulos(texto);
    return accion;
}

int parser(std::string& texto, const Latido& latido, const Vista& vista, const Completador& completador,
           const OrdenDeTecla& orden_de_tecla) {
    Pendientes& p = g_pendientes;
    // A fight begun by the last command, or by what came of it (an ambush
    // where it led), stops the rest of the line: the player reads the
    // fight before going on.
    if (!p.ordenes.empty() && g.combate != 0 && g.combate != p.combate) p.ordenes.clear();
    if (p.ordenes.empty()) {
        std::string linea = editar_linea(latido, vista, completador, orden_de_tecla);
        if (!linea.empty() && linea.back() == ' ') linea.pop_back();
        // The transcript keeps the line as it was typed, once.
        script_escribir("\nTLV:>" + linea + "\n");
        for (std::string& o : ordenes_de_la_linea(linea)) p.ordenes.push_back(std::move(o));
    } else {
        // The next command of the line: its answer stands apart from what
        // came before, as it would below a prompt.
        escribir_texto("");
    }
    g_ultima = std::move(p.ordenes.front());
    p.ordenes.pop_front();
    p.combate = g.combate;
    return analizar(forma_de_orden(g_ultima), texto);
}

const std::string& ultima_orden() { return g_ultima; }

void olvidar_ordenes_pendientes() { g_pendientes.ordenes.clear(); }

}  // namespace tlv
