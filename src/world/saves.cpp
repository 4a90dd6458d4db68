#include "world/saves.hpp"

#include <cctype>
#include <optional>

#include "platform/exit.hpp"
#include "platform/files.hpp"
#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/recording.hpp"
#include "screen/display.hpp"
#include "screen/fixed_screens.hpp"
#include "screen/text_output.hpp"
#include "screen/transcript.hpp"
#include "words/words.hpp"
#include "world/map_memory.hpp"
#include "world/random.hpp"
#include "world/rescue.hpp"
#include "world/restart_args.hpp"
#include "world/save_format.hpp"
#include "world/saved_games.hpp"
#include "world/schedule.hpp"
#include "world/scoring.hpp"
#include "world/undo.hpp"

namespace tlv {

namespace {

// Written straight on the console, in the colour that is current.
void en_consola(std::string_view texto) { plat::pantalla().cputs(texto); }

// The player's name for a file, cleaned; empty when nothing usable is left
// (and the player has been told).
std::string nombre_limpio(std::string texto) {
    if (eliminar_caracteres_raros(texto) == 0)
        mensaje_sistema("El nombre de fichero contiene caracteres incorrectos.");
    return texto;
}

// Starts a new run of the program, loading `partida` if it is not empty:
// the program's own executable if it can be started again, else a new game
// in this process, which main plays once this one has unwound.  Returns
// only when neither can be.
void nueva_ejecucion(const std::string& partida) {
    // A transcript ends with the game, without its closing line.
    if (salida_fichero) cerrar_script();
    const std::vector<std::string> args = argumentos_de_reinicio(partida);
    if (lanzar_de_nuevo(args)) return;
    if (!reinicio_en_proceso_permitido()) return;
    throw plat::NuevaPartida{args};
}

// The player's map goes beside the saved game, in a file of the same name
// (partida.MAP beside partida.SAV); one of that name whose extension is in
// another case is the same file.
std::string fichero_del_mapa(const std::string& fichero_sav) {
    const std::string base = fichero_sav.substr(0, fichero_sav.size() - 4);
    return plat::buscar_con_extension(base, ".MAP").value_or(base + ".MAP");
}

// Written once the saved game is in place, carrying its fingerprint: a map
// that could not be written leaves the old one, which no longer matches
// the saved game and is not taken for its map.  False when it could not.
bool guardar_mapa(const std::string& fichero_sav, const std::vector<std::uint8_t>& situacion) {
    return plat::escribir_fichero(fichero_del_mapa(fichero_sav), recorrido().codificar(huella_de(situacion)));
}

// The map of the saved game just loaded; without one that matches it (the
// file was given on its own, or is another game's), only the place the
// hero stands in, and a map file there that is not its map is named.
void cargar_mapa(const std::string& fichero_sav, const std::vector<std::uint8_t>& situacion) {
    const std::string fichero = fichero_del_mapa(fichero_sav);
    const auto datos = plat::leer_fichero(fichero);
    const auto leido = datos ? Recorrido::leer(*datos, huella_de(situacion)) : std::nullopt;
    if (leido) {
        recorrido() = *leido;
    } else {
        recorrido().solo_la_actual();
        if (plat::existe_nombre(fichero))
            mensaje_sistema(formato("El fichero %s no es el mapa de esta situación: el mapa empieza de nuevo en el "
                                    "lugar donde estás.",
                                    fichero.c_str()));
    }
    recorrido().visitar(localidad());
}

bool termina_en_sav(const std::string& s) {
    if (s.size() < 4) return false;
    std::string ext = s.substr(s.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".SAV";
}

// The menu's three choices and, where a death can be undone, a fourth
// below them.
void mostrar_menu(bool con_deshacer) {
    auto& con = plat::pantalla();
    const auto inicial = [&](char32_t letra, std::string_view resto) {
        con.textcolor(color::CIAN_CLARO);
        con.putch(letra);
        con.textcolor(color::CIAN);
        con.cputs(resto);
    };
    con.putch(U'\n');
    inicial(U'N', "ueva partida - ");
    inicial(U'C', "argar situación - ");
    inicial(U'V', "olver al DOS\n");
    if (con_deshacer) inicial(U'D', " - Deshacer la última orden\n");
    con.set_cursor(plat::Cursor::oculto);
}

// The menu's fourth choice: the game as it was before the last command,
// taken up by the turn loop at its prompt.
[[noreturn]] void volver_atras() {
    auto& con = plat::pantalla();
    con.set_cursor(plat::Cursor::normal);
    con.normvideo();
    con.putch(U'\n');
    if (const auto orden = deshacer()) decir_orden_deshecha(*orden);
    throw OrdenDeshecha{};
}

}  // namespace

std::vector<std::string> argumentos_de_reinicio(const std::string& partida) {
    std::vector<std::string> a = opciones_a_repetir();
    if (!interruptores.filigranas) a.push_back("/P");
    if (interruptores.no_status_line) a.push_back("/S");
    if (interruptores.monocromo) a.push_back("/M");
    if (!interruptores.fuentes_activadas) a.push_back("/F");
    if (!partida.empty()) a.push_back(partida);
    return a;
}

u8 sumatorio() { return situacion::sumatorio(g.ctrl2); }

void garbage(int desde) {
    for (int i = desde; i < static_cast<int>(g.ctrl2.size()); ++i)
        g.ctrl2[static_cast<std::size_t>(i)] = static_cast<u8>(numero_aleatorio(50));
}

void sellar(std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador) {
    const u8 azar = static_cast<u8>(numero_aleatorio(situacion::CONTROL.cota_azar));
    situacion::escribir_control(ctrl2, jugador, azar);
    for (std::size_t i = situacion::C2_RELLENO; i < ctrl2.size(); ++i)
        ctrl2[i] = static_cast<u8>(numero_aleatorio(50));
}

void encripta() { sellar(g.ctrl2, g.jugador); }

bool comprueba_trampas() { return !situacion::control_correcto(g.ctrl2, g.jugador); }

void salva(std::string texto) {
    const std::string nombre = nombre_limpio(std::move(texto));
    if (nombre.empty()) return;
    // A file of this name with the extension in another case is the same
    // saved game: write over it, or loading would find the older one.
    const std::string fichero = fichero_de_situacion(nombre).value_or(nombre + ".SAV");

    g.ctrl2[C2_DILIGENTE] = static_cast<u8>(g.modo_diligente + 1);
    g.ctrl2[C2_NOTIFICATIVO] = static_cast<u8>(g.modo_notificativo + 1);
    g.ctrl2[C2_TRANQUILO] = static_cast<u8>(g.modo_tranquilo + 1);
    encripta();

    // The file is written beside the old one and put in its place only
    // when complete, so a failure never leaves a half-written situation.
    const std::vector<std::uint8_t> datos = situacion::codificar(situacion::desde_estado(g));
    if (!plat::escribir_fichero(fichero, datos)) {
        en_consola("Ocurrió algún error durante la creación del archivo.");
        return;
    }
    const bool con_mapa = guardar_mapa(fichero, datos);
    mensaje_sistema(formato("De acuerdo. Situación %s salvada.", fichero.c_str()));
    if (!con_mapa)
        mensaje_sistema(formato("Pero no se pudo guardar su mapa en %s: al cargarla, el mapa empezará de nuevo en "
                                "el lugar donde estés.",
                                fichero_del_mapa(fichero).c_str()));
}

void salva_preguntando(std::string texto) {
    const std::string nombre = nombre_limpio(std::move(texto));
    if (nombre.empty()) return;
    if (const auto fichero = fichero_de_situacion(nombre); fichero && plat::existe_fichero(*fichero)) {
        const Contenido c = contenido_de_situacion(*fichero);
        const auto momento = plat::momento_de_escritura(*fichero);
        const std::string de_cuando = momento ? ", " + fecha_de_situacion(*momento) : "";
        escribir_texto(formato("Ya existe %s (%s%s). ¿Quieres sustituirla (S/N)?", fichero->c_str(), c.lugar.c_str(),
                               de_cuando.c_str()));
        if (!si_no()) {
            escribir_texto(formato("De acuerdo: %s queda como estaba.", fichero->c_str()));
            return;
        }
    }
    salva(nombre);
}

void carga(std::string texto) {
    // A rescue's name is none that the cleaning leaves.
    auto fichero = fichero_de_rescate(texto);
    if (!fichero) {
        const std::string nombre = nombre_limpio(std::move(texto));
        if (nombre.empty()) return;
        fichero = fichero_de_situacion(nombre);
        if (!fichero) {
            // The saved games there are, to choose from.
            mensaje_sistema(formato("No existe la situación %s.SAV.", nombre.c_str()));
            mostrar_situaciones_guardadas();
            return;
        }
    }
    const auto datos = plat::leer_fichero(*fichero);
    if (!datos) {
        en_consola("Ocurrió algún error durante la carga del archivo.\n");
        return;
    }

    // The whole file is checked before anything of the game changes.
    situacion::Situacion s;
    switch (situacion::leer(*datos, s)) {
    case situacion::Veredicto::incorrecta:
        mensaje_sistema("ERROR: Situación incorrecta.");
        return;
    case situacion::Veredicto::trampa:
        // The program ends here: the game in play is kept first, and the
        // farewell says where.
        guardar_rescate();
        plat::pantalla().textcolor(color::CIAN);
        mensaje_sistema(formato("ERROR CRÍTICO: La situación %s no es válida. En un 99%% de casos esto se debe a "
                                "la utilización de algún programa 'cheat' o similar.",
                                fichero->c_str()));
        esperar_tecla();
        error_fatal();
    case situacion::Veredicto::valida:
        break;
    }
    situacion::aplicar(s, g);
    // Another game: what was played before it cannot be undone into it.
    olvidar_niveles_de_deshacer();
    situacion_cargada(*fichero, *datos);
    cargar_mapa(*fichero, *datos);
    mensaje_sistema("Ok.\n");
    inicializa_moviles();
}

void reiniciar() {
    partida_terminada();
    nueva_ejecucion("");
    en_consola("ERROR: No se ha podido reiniciar...\n");
    plat::salir(plat::SALIDA_FATAL);
}

void cargar_partida() {
    auto& con = plat::pantalla();
    con.set_cursor(plat::Cursor::normal);
    mostrar_situaciones_guardadas();
    con.textcolor(color::MAGENTA_CLARO);
    con.cputs("Nombre del fichero [.SAV]: ");
    con.textcolor(color::ROJO_CLARO);
    const std::string t = pedir_linea(60);
    con.normvideo();
    if (t.empty()) return;

    // The name is cleaned as CARGAR cleans it (which also drops an
    // extension typed with it), so that the same words reach the same file
    // here, at the prompt and on the command line of the new run.
    std::string limpio = texto_de_orden(t);
    // A rescue goes by its own name, which the cleaning would change.
    if (!fichero_de_rescate(limpio)) eliminar_caracteres_raros(limpio);
    if (limpio.empty() || !(fichero_de_rescate(limpio) || fichero_de_situacion(limpio))) {
        if (plat::existe_fichero(t) && !termina_en_sav(t))
            en_consola("ERROR: Ese fichero no es una situación.\n");
        else
            en_consola("ERROR: Ese fichero no existe.\n");
        return;
    }
    nueva_ejecucion(limpio);
    // The menu that follows starts with its own line break.
    en_consola("ERROR: No se ha podido reiniciar...");
}

void final_juego(bool muerto) {
    auto& con = plat::pantalla();
    // A death can be undone from the menu: a hang-up from here on keeps the
    // game that would give back.  Otherwise the game is over, and there is
    // nothing to keep.
    const Instantanea* atras = muerto ? ultimo_nivel() : nullptr;
    if (atras)
        marcar_punto_de_rescate(atras->estado, atras->mapa);
    else
        olvidar_punto_de_rescate();
    if (muerto) {
        escribir_texto("\nY aquí finaliza la vida de Talvino...");
        mostrar_puntos_aventura();
    } else {
        mostrar_puntos_aventura();
        con.putch(U'\n');
        mas();
        con.textcolor(color::CIAN_CLARO);
        con.cputs("¿Deseas grabar el juego para poder continuarlo en la segunda parte (S/N)?\n");
        if (si_no()) {
            salva("FINALTLV");
            con.putch(U'\n');
            con.textcolor(color::AMARILLO);
            con.cputs("¡Acuérdate de conservar el fichero FINALTLV.SAV!");
        }
        con.putch(U'\n');
        con.textcolor(color::ROJO_CLARO);
        con.cputs("Nos volveremos a ver en...\n");
        escribir(con.wherey(), color::ROJO_CLARO, "Talvino Parte II: La Sombra de Sator");
    }
    mostrar_menu(atras != nullptr);
    for (;;) {
        plat::frontend().presentar();
        int k = plat::teclado().getch();
        plat::anotar_tecla(k);
        if (k == 0) {
            const int scan = plat::teclado().getch();
            plat::anotar_tecla(scan);
            if (scan == plat::tecla::ALT_U && atras) volver_atras();
            continue;
        }
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
        if (k == 'D' && atras) {
            volver_atras();
        } else if (k == 'C') {
            cargar_partida();
            mostrar_menu(atras != nullptr);
        } else if (k == 'N') {
            reiniciar();
        } else if (k == 'V') {
            con.set_cursor(plat::Cursor::normal);
            mostrar_final();
            partida_terminada();
            plat::salir(plat::SALIDA_MENU_FINAL);
        }
    }
}

}  // namespace tlv
