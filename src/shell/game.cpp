#include "shell/game.hpp"

#include "characters/moviles.hpp"
#include "characters/reactions.hpp"
#include "characters/speech.hpp"
#include "commands/actions.hpp"
#include "commands/analysis.hpp"
#include "commands/completion.hpp"
#include "commands/verbs.hpp"
#include "hints/knowledge.hpp"
#include "input/line_editor.hpp"
#include "input/scrollback.hpp"
#include "map/map.hpp"
#include "platform/exit.hpp"
#include "platform/frontend.hpp"
#include "platform/recording.hpp"
#include "screen/display.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/text_output.hpp"
#include "shell/dispatch.hpp"
#include "shell/heartbeat.hpp"
#include "shell/map_view.hpp"
#include "shell/undo_command.hpp"
#include "story/events.hpp"
#include "words/words.hpp"
#include "world/location_texts.hpp"
#include "world/locations_table.hpp"
#include "world/map_memory.hpp"
#include "world/movement.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/rescue.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/state.hpp"
#include "world/status_line.hpp"
#include "world/undo.hpp"

namespace tlv {

void aplicar_interruptores(const Opciones& o) {
    interruptores.monocromo = 0;
    if (!o.fuentes) interruptores.fuentes_activadas = 0;
    if (o.monocromo) interruptores.monocromo = 1;
    if (!o.filigranas) interruptores.filigranas = 0;
    if (!o.barra) interruptores.no_status_line = 1;
}

void describir_llegada() {
    // The player's map: the place arrived at, and the one a scene of its
    // own has taken him on to (over the bridge, back out of the dead end).
    recorrido().visitar(localidad());
    if (!localizaciones_especiales()) escribir_texto(descripcion[localidad()]);
    recorrido().visitar(localidad());
    salidas_inaccesibles();
    mostrar_moviles();
    mostrar_objetos_visibles(localidad());
    if (g.modo_diligente) {
        escribir_texto("");
        mostrar_salidas(g.salidas[localidad()]);
    }
}

namespace {

void aviso_de_puntos() {
    if (g.modo_notificativo && g.puntos_conseguidos != 0) {
        mostrar_incremento_de_puntos(g.puntos_conseguidos);
        g.puntos_conseguidos = 0;
    }
}

// The command read, carried out.
void obedecer(int accion, std::string& texto);

}  // namespace

void turno() {
    // A game DESHACER has put back stood at its prompt: it is shown where
    // it is, and the world does not take its turn again.
    const bool repuesto = juego_recien_repuesto();
    if (localidad_anterior() != localidad()) describir_llegada();
    if (!repuesto) {
        // What the hero has before his eyes, for the hints.
        pistas::anotar_lo_visto();
        reacciona_objetos_suelo();
        conversacion(localidad(), localidad_anterior());
        eventos();
        aviso_de_puntos();
        comprobar_exceso_de_peso();
    }
    if (!interruptores.no_status_line) dibujar_barra_de_estado();
    // Beside the game in a browser, the map of where the hero has been.
    if (plat::frontend().muestra_paneles()) {
        const mapa::Lienzo l = mapa::dibujar(mapa::plano_del_juego());
        plat::frontend().panel("mapa", "Mapa", mapa::en_texto(l), {l.col_actual, l.fila_actual});
    }

    // The game is whole here: a hang-up from now until the next command
    // keeps it as it stands.
    marcar_punto_de_rescate();
    std::string texto;
    // Over the prompt: the map (F12, Alt-M) and the pages written before (PgUp).
    static const Vista vistas = una_de({vista_del_mapa(), vista_hacia_atras()});
    int accion = parser(texto, latido_del_mundo(), vistas, completador_de_palabras(), teclas_de_ordenes());
    orden_recibida();
    localidad_anterior() = localidad();
    if (accion == ac::DESHACER) {
        orden_deshacer();
        return;
    }
    // The game before the command, for DESHACER.
    antes_de_la_orden(ultima_orden());
    obedecer(accion, texto);
    despues_de_la_orden();
}

namespace {

void obedecer(int accion, std::string& texto) {
    if ((accion == ac::COGE || accion == ac::DEJA) && texto == "todo") {
        despachar_a_todo(accion);
        return;
    }
    if (accion == ac::IR) {
        if (texto == "norte" || texto == "n") accion = ac::NORTE;
        else if (texto == "sur" || texto == "s") accion = ac::SUR;
        else if (texto == "este" || texto == "e") accion = ac::ESTE;
        else if (texto == "oeste" || texto == "o") accion = ac::OESTE;
    }
    if (accion == ac::DECI && codigo(ob::PERGAMINO) != FUERA_DE_JUEGO &&
        (contiene(texto, "jinvoke_da_corde_infinis") || contiene(texto, "jinvoke da corde infinis")))
        accion = ac::CONJURO_CUERDA;
    if (accion == ac::DESCONOCIDA) {
        escribir_texto("No te entiendo...");
        return;
    }
    // A fight never spans two places: going in is refused like any other way
    // out of it.
    if (g.combate != 0 && (ac::es_brujula(accion) || accion == ac::ENTRA || accion == ac::SALI ||
                           accion == ac::SUBI || accion == ac::BAJA)) {
        escribir_texto("IMPOSIBLE. Ahora estás peleando.");
        return;
    }
    const int desde = localidad();
    despachar(accion, texto);
    // A compass move walked, for the map (the maze is drawn as walked); a
    // corridor that led back to itself left the place to be described again.
    if (ac::es_brujula(accion) && (localidad() != desde || localidad_anterior() == 0))
        recorrido().andar(desde, accion, localidad());
}

}  // namespace

void jugar(const Opciones& o) {
    olvidar_punto_de_rescate();
    permitir_deshacer(o.deshacer);
    olvidar_niveles_de_deshacer();
    // What a save cut off by a kill left half written.
    borrar_temporales_abandonados();
    olvidar_ordenes_pendientes();
    borra_pantalla();
    if (ansi_sys()) {
        escribir_texto(
            "¡Se ha detectado el driver ANSI.SYS! Si ejecutas Talvino ahora, quizá notes problemas en el uso de "
            "los colores.\n\n¿Deseas continuar (S/N)?");
        if (!si_no()) {
            escribir_texto(
                "\nSi quieres ejecutar Talvino sin problemas, coloca un REM en la línea del CONFIG.SYS que haga "
                "algo como DEVICE=C:\\DOS\\ANSI.SYS");
            plat::salir(plat::SALIDA_FATAL);
        }
    }
    inicializa_numeros_aleatorios();
    aplicar_interruptores(o);
    presentacion();
    // A recording begins, and a replay takes up, where the game proper
    // does: the title screens before it are the terminal's alone.
    if (plat::Reproduccion* r = plat::reproduccion_en_curso())
        fijar_semilla(r->cabecera().semilla);
    else
        plat::empezar_grabacion(estado_aleatorio(), o.interruptores, o.partida);
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    if (!interruptores.no_status_line) g.ctrl2[C2_ESTILO_BARRA] = 9;
    g.ctrl2[C2_COLOR_BARRA] = static_cast<u8>(numero_aleatorio(6) + 1);
    inicializa_moviles();
    codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 3;
    codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 48;
    if (!o.partida.empty())
        carga(texto_de_orden(o.partida));
    else
        mostrar_inicio();
    // A rescue just loaded is not announced (nor the others beside it).
    if (o.partida.empty() || !fichero_de_rescate(texto_de_orden(o.partida)))
        if (const std::string aviso = aviso_de_rescate(); !aviso.empty()) mensaje_sistema(aviso);
    for (;;) {
        try {
            turno();
        } catch (const OrdenDeshecha&) {
            // The end menu has put back the game before the last command:
            // what was left of the line typed then is not played.
            olvidar_ordenes_pendientes();
        }
    }
}

Opciones preparar_nueva_partida(const plat::NuevaPartida& n) {
    reiniciar_estado();
    reiniciar_historia();
    olvidar_ordenes_pendientes();
    return leer_opciones(n.argumentos);
}

void partidas(Opciones o) {
    for (;;) {
        semilla_fija = o.semilla.has_value();
        if (o.semilla) semilla_elegida = *o.semilla;
        try {
            jugar(o);
        } catch (const plat::NuevaPartida& n) {
            // A recording follows one game.
            plat::terminar_grabacion();
            o = preparar_nueva_partida(n);
        }
    }
}

}  // namespace tlv
