#include "shell/dispatch.hpp"

#include <vector>

#include "characters/combat.hpp"
#include "characters/moviles.hpp"
#include "characters/speech.hpp"
#include "commands/actions.hpp"
#include "commands/analysis.hpp"
#include "commands/resolve.hpp"
#include "locations/trata.hpp"
#include "screen/text_output.hpp"
#include "shell/default_replies.hpp"
#include "shell/meta_commands.hpp"
#include "story/objects_actions.hpp"
#include "words/words.hpp"
#include "world/movement.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Shouting for the woodcutter along the Old Road and in Jattan brings him
// (or reminds the player he is already there).
bool llamar_a_holtz(const std::string& texto) {
    Movil& holtz = movil(pj::HOLTZ);
    int loc = localidad();
    bool zona = (loc >= 21 && loc <= 26) || loc == 30;
    if (!tiene_salida_nseo(loc) || !zona || !(contiene(texto, "holtz") || contiene(texto, "leñador")) ||
        holtz.pvida == 0 || g.combate != 0)
        return false;
    if (holtz.loc == loc) {
        escribir_texto("Höltz te dice: \"¿Pero qué quieres?\"");
    } else {
        escribir_texto("Llamas a Höltz...");
        mas();
        escribir_texto("\nEl leñador ha llegado.\nHöltz te dice: \"¿Qué es lo que quieres, muchacho?\"");
        holtz.loc = static_cast<u8>(loc);
    }
    return true;
}

// The handlers that may claim a command before anyone else; true when one
// of them answered it.
bool manejadores_especiales(int accion, std::string& texto, bool vacio) {
    if (accion == ac::COGE || accion == ac::DEJA)
        if (objeto(accion, texto)) return true;
    if (accion == ac::EXAMINA && !vacio && pronombre_usado() == 0)
        if (ex_movil(texto)) return true;
    if (accion == ac::REGISTRA && !vacio)
        if (registra_movil(texto)) return true;
    if (accion == ac::SALIDAS) {
        mostrar_salidas(g.salidas[localidad()]);
        return true;
    }
    if (accion == ac::COME || accion == ac::BEBE || accion == ac::VISTE || accion == ac::DESVISTE ||
        accion == ac::REGISTRA)
        if (objeto(accion, texto)) return true;
    if (accion == ac::INVENTARIO) {
        mostrar_inventario();
        return true;
    }
    if (accion == ac::DECI && dice(texto)) return true;
    if (accion == ac::PREGUNTA && pregunta(texto)) return true;
    if (accion == ac::GRITA && llamar_a_holtz(texto)) return true;
    if (accion == ac::MUESTRA && muestra(texto)) return true;
    return false;
}

int destino(int accion, int loc) {
    switch (accion) {
        case ac::NORTE: return norte(loc);
        case ac::SUR: return sur(loc);
        case ac::ESTE: return este(loc);
        default: return oeste(loc);
    }
}

}  // namespace

void despachar(int accion, std::string& texto) {
    const bool vacio = texto.empty();
    bool movido = false;

    if (manejadores_especiales(accion, texto, vacio)) return;
    if (orden_meta(accion, texto)) return;

    std::string respuesta(NO_TE_ENTIENDO);
    bool manejado = trata(accion, texto, respuesta) != 0;
    // What the place answered about becomes "it" for the next command.
    if (respuesta != NO_TE_ENTIENDO) escenario(texto);

    if (!manejado) {
        // A place that has answered the attack itself has said all there
        // is to say: the attack command would answer a second time.
        if (accion == ac::MATA && respuesta == NO_TE_ENTIENDO) {
            manejado = matar_movil(texto) != 0;
        } else if (ac::es_brujula(accion) && localidad() == localidad_anterior()) {
            // (A compass word that the place has already walked is the
            // whole walk: moving on from the new place would take the hero
            // two steps for one.)
            int d = destino(accion, localidad());
            if (d != 0) {
                localidad() = static_cast<u8>(d);
                movido = true;
                // A corridor that leads back to itself is still a walk:
                // the place is described again.
                if (d == localidad_anterior()) localidad_anterior() = 0;
            } else {
                respuesta = "No puedes ir en esa dirección.";
            }
        } else if (accion == ac::IR) {
            respuesta = numero_aleatorio(2) == 1
                            ? "Sólo puedes ir a uno de los cuatro puntos cardinales básicos: norte, sur, este y oeste."
                            : "Indica a qué dirección (entre los cuatro puntos cardinales básicos) deseas ir: "
                              "norte, sur, este u oeste.";
        }
    }

    const bool sin_cambio = localidad() == localidad_anterior() && !movido;
    if (sin_cambio && !manejado && respuesta == NO_TE_ENTIENDO)
        manejado = respuesta_por_defecto(accion, texto, vacio, respuesta);

    if (localidad() == localidad_anterior() && !movido && !manejado) escribir_texto(respuesta);

    if (g.modo_notificativo && g.puntos_conseguidos != 0) {
        mostrar_incremento_de_puntos(g.puntos_conseguidos);
        g.puntos_conseguidos = 0;
    }
}

void despachar_a_todo(int accion) {
    const bool coger = accion == ac::COGE;
    const auto a_la_vista = [coger](int o) { return codigo(o) == (coger ? EN_LOCALIDAD + localidad() : EN_MOCHILA); };
    std::vector<int> cuales;
    for (int o = 0; o < NUM_OBJETOS; ++o)
        if (a_la_vista(o)) cuales.push_back(o);
    if (cuales.empty()) {
        escribir_texto(coger ? "Aquí no hay nada que puedas coger." : "No llevas nada que puedas dejar.");
        return;
    }
    const u8 combate = g.combate;
    for (int o : cuales) {
        // Something one of them set off (another place, a fight) ends it;
        // one that is gone meanwhile is passed over.
        if (localidad() != localidad_anterior() || g.combate != combate) break;
        if (!a_la_vista(o)) continue;
        std::string texto;
        const std::string orden = (coger ? "coge " : "deja ") + texto_de_orden(nombr_objetos[static_cast<std::size_t>(o)]);
        despachar(analizar(orden, texto), texto);
    }
}

}  // namespace tlv
