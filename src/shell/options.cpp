/*
 * Turns the command line into an Opciones, and holds the help and version texts. leer_opciones
 * goes through the arguments from left to right and stops at the first fault, which it leaves as
 * text in o.error; nothing here prints or exits, so the caller must look at o.error before using
 * the rest. The same reader serves a recording's switches, through opciones_de_la_grabacion. In
 * the other direction, opciones_para_otra_partida writes parsed options back as arguments.
 */
#include "shell/options.hpp"

#include <cerrno>
#include <cstdlib>

#include "screen/fixed_screens.hpp"

namespace tlv {

namespace {
std::optional<std::uint32_t> numero(const std::string& s) {
    // Ten digits are enough for 4294967295 and far too few to overflow strtoull. Leading zeros
    // count towards the ten, so "00000000001" is refused.
    if (s.empty() || s.size() > 10) return std::nullopt;
    // Digits alone are let through because strtoull would also accept leading blanks and a sign,
    // and stop quietly at the first other character.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    // Ten digits can still exceed 32 bits: 4294967296 gets this far and is refused here instead of
    // being cut down to 0.
    if (v > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}
}  // namespace

Opciones leer_opciones(const std::vector<std::string>& args) {
    Opciones o;
    bool solo_nombres = false;  // after "--" every argument is the game's name
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        // An empty argument and a lone "-" count as names, and after "--" so does "/F" or "--map".
        // The last name wins: "uno dos" leaves "dos". The test for empty must come before a[0] is
        // read.
        if (solo_nombres || a.empty() || (a[0] != '/' && a[0] != '-') || a == "-") {
            o.partida = a;
            continue;
        }
        if (a[0] == '/') {
            // Just the first character after the slash decides, so "/Mono" acts as "/M". A lone
            // "/" gives the null character, which falls to the default.
            char c = a.size() > 1 ? a[1] : '\0';
            switch (c) {
            case 'f': case 'F': o.fuentes = false; break;
            case 'm': case 'M': o.monocromo = true; break;
            case 'p': case 'P': o.filigranas = false; break;
            case 's': case 'S': o.barra = false; break;
            case 'u': case 'U': o.deshacer = false; break;
            default: break;  // other switches are ignored
            }
            // Kept whole, as typed, even when the letter had no effect above; the check on
            // --replay at the end therefore counts ignored switches too.
            o.interruptores.push_back(a);
            continue;
        }
        if (a == "--") {
            solo_nombres = true;
            continue;
        }
        // GNU form: "--name=value", or "--name value" for the options that
        // take one.
        const std::size_t igual = a.find('=');
        // Without "=" igual is npos and the name is the whole argument. "--seed=7" gives the name
        // "--seed" and the value "7"; "--seed=" gives a value that is present but empty.
        const std::string nombre = a.substr(0, igual);
        std::optional<std::string> valor;
        if (igual != std::string::npos) valor = a.substr(igual + 1);
        const bool lleva_valor =
            nombre == "--seed" || nombre == "--record" || nombre == "--replay";
        // The next argument is taken whatever it looks like: "--record --plain" records to a file
        // called "--plain". Moving i on keeps the loop from reading it again as an option.
        if (lleva_valor && !valor && i + 1 < args.size()) valor = args[++i];
        if (nombre == "--seed") {
            if (!valor) {
                o.error = "falta el número de --seed";
            } else {
                o.semilla = numero(*valor);
                if (!o.semilla)
                    o.error = "la semilla de --seed debe ser un número entre 0 y 4294967295: " + *valor;
            }
        } else if (nombre == "--record" || nombre == "--replay") {
            std::string& fichero = nombre == "--record" ? o.grabar : o.reproducir;
            fichero = valor.value_or("");
            // No value and an empty one end alike here, whereas for --seed a missing value and an
            // empty one get different messages.
            if (fichero.empty()) o.error = "falta el nombre del fichero de " + nombre;
        } else if (nombre == "--plain" || nombre == "--virtual-clock" || nombre == "--map" ||
                   nombre == "--sin-deshacer" || nombre == "--help" || nombre == "--version") {
            // These options never take the following argument, so a value can come from "=" alone:
            // "--map=1" is an error, while in "--map uno" the second word is the saved game's
            // name.
            if (valor) {
                o.error = "la opción " + nombre + " no lleva valor: " + a;
            } else if (nombre == "--sin-deshacer") {
                // The same as /U, and so kept as /U in a recording.
                o.deshacer = false;
                o.interruptores.push_back("/U");
            } else if (nombre == "--plain") {
                o.plano = true;
            } else if (nombre == "--virtual-clock") {
                o.reloj_virtual = true;
            } else if (nombre == "--map") {
                o.mapa = true;
            } else if (nombre == "--help") {
                o.ayuda = true;
            } else {
                o.version = true;
            }
        } else if (a == "-h") {
            // The whole argument is compared, not the part before "=", so "-h=1" goes on to the
            // unknown option error, as do other single-dash letters.
            o.ayuda = true;
        } else {
            o.error = "opción desconocida: " + a;
        }
    }
    // A replay is the recorded game: its seed, switches and saved game are
    // the recording's.
    if (o.error.empty() && !o.reproducir.empty()) {
        // Done after the loop, so the order of the arguments does not matter. --sin-deshacer is
        // caught as well, having left "/U" among the switches.
        if (!o.grabar.empty())
            o.error = "--replay y --record no van juntas";
        else if (o.semilla || !o.partida.empty() || !o.interruptores.empty())
            o.error = "con --replay, la semilla, las opciones /F /M /P /S /U y la partida son las de la grabación";
    }
    return o;
}

// The result is in the form leer_opciones reads, with the seed and its value in one argument. "/U
// --seed 7 --map" gives "--seed=7", "--map" and "--sin-deshacer". The saved game's name, the
// recording files and the other slash switches are left out, so a new game that needs them must
// get them by another way.
std::vector<std::string> opciones_para_otra_partida(const Opciones& o) {
    std::vector<std::string> a;
    if (o.plano) a.push_back("--plain");
    if (o.semilla) a.push_back("--seed=" + std::to_string(*o.semilla));
    if (o.reloj_virtual) a.push_back("--virtual-clock");
    if (o.mapa) a.push_back("--map");
    if (!o.deshacer) a.push_back("--sin-deshacer");
    return a;
}

Opciones opciones_de_la_grabacion(const std::vector<std::string>& interruptores, const std::string& partida) {
    // The switches are "/" and a letter (the reader of recordings checks
    // them); the name goes in whole, never read as an option.
    Opciones o = leer_opciones(interruptores);
    o.partida = partida;
    // The switches of a recording do not include --plain, so it is set here; main then skips
    // opening the terminal and replays through the plain front end.
    o.plano = true;
    return o;
}

// Written by hand, apart from the code it describes: an option added to leer_opciones, or a change
// to the exit statuses, needs its line here too. The adjacent literals join into one string, so
// each line must bring its own line end.
std::string texto_de_uso() {
    return "Uso: talvino [/F] [/M] [/P] [/S] [/U] [opciones] [partida]\n"
           "\n"
           "Aventura conversacional con combates en tiempo real.\n"
           "\n"
           "  /F                no cargar la fuente de pantalla\n"
           "  /M                pantalla monocroma (sin colores)\n"
           "  /P                sin efectos decorativos (sin presentación)\n"
           "  /S                sin barra de estado\n"
           "  /U                sin DESHACER (también --sin-deshacer)\n"
           "  partida           carga la situación partida.SAV al empezar\n"
           "\n"
           "  --plain           entrada y salida estándar, por líneas y sin colores\n"
           "                    (se elige sola cuando no hay terminal)\n"
           "  --seed=N          empieza los números aleatorios en N\n"
           "  --virtual-clock   reloj virtual: el tiempo sólo pasa esperando en el\n"
           "                    indicador; en modo plano, cada línea vacía es un segundo\n"
           "  --map             al terminar, escribe el mapa de los lugares visitados\n"
           "  --record=FICHERO  graba la sesión (el azar y cada línea o tecla, con su\n"
           "                    momento) para reproducirla o enviarla con un fallo\n"
           "  --replay=FICHERO  reproduce una grabación en modo plano: la misma partida\n"
           "  --help            muestra esta ayuda\n"
           "  --version         muestra la versión\n"
           "\n"
           "En el juego, PISTAS (o PISTA, HINT, o Alt-P) da una pista sobre lo que tienes\n"
           "entre manos, cada vez más clara y sin nombrar nada que no hayas visto; PUNTOS\n"
           "dice cuántas has usado.  En el indicador TLV:>, Tab completa la palabra que\n"
           "escribes (órdenes, lo que tienes a la vista, quien está contigo) y un segundo\n"
           "Tab muestra las opciones; RePág y AvPág (o Mayús+RePág y Mayús+AvPág) pasan\n"
           "las páginas de lo ya escrito, y cualquier otra tecla vuelve al juego.\n"
           "\n"
           "Órdenes: las del juego (AYUDA) y otras formas de decirlas: toma, suelta,\n"
           "observa, lee, empuña, ponerse, quitarse, mastica, tómate, golpea, rebusca,\n"
           "ofrece, aguarda, z, l, inv; 've al norte', 'camina hacia el sur', 'adentro',\n"
           "'vete fuera'; 'hola', 'habla con Brannok', 'di hola a Srinik', 'pregunta a\n"
           "Srinik acerca de la espada'; 'qué llevo', 'qué salidas hay', 'guarda la\n"
           "partida nombre'; 'coge todo', 'deja todo'; y varias en una línea, cada una\n"
           "un turno: 'coge la llave y abre la puerta', 'norte, norte, este'.\n"
           "DESHACER (o UNDO, o Alt-U) vuelve a antes de la última orden, hasta cincuenta\n"
           "veces; tras una muerte, también desde el menú del final.  CARGAR a secas\n"
           "muestra las situaciones guardadas; SALVAR pregunta antes de sustituir una.\n"
           "\n"
           "Estado de salida:\n"
           "  0                 tras FIN, o al acabarse la entrada\n"
           "  1                 al salir desde el menú del final de la partida\n"
           "  2                 la línea de órdenes, o la grabación de --replay, no sirve\n"
           "  3                 el terminal no sirve para mostrar el juego\n"
           "  4                 como 0 o 1, pero una transcripción o la grabación no se\n"
           "                    pudo escribir entera (el juego lo dijo en el momento)\n"
           "  130               Ctrl-C o SIGINT (en el indicador TLV:> del terminal se\n"
           "                    pregunta antes si quieres acabar)\n"
           "  128 + N           tras la señal N: 143 con SIGTERM, 129 con SIGHUP (o el\n"
           "                    terminal perdido, o la salida del modo plano cortada);\n"
           "                    la partida queda en rescate-N.SAV\n"
           "  255               tras un error fatal (una situación que no es válida deja\n"
           "                    antes la partida en curso en rescate-N.SAV)\n"
           "\n"
           "CARGAR RESCATE sigue la última partida rescatada.\n";
}

// The line end belongs to the text because main prints it with fputs, which adds none.
std::string texto_de_version() { return "talvino " + version_con_fecha() + "\n"; }

}  // namespace tlv
