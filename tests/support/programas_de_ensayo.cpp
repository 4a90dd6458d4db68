// SISTEMA in the tests, the fuzz targets and the game the transcripts play:
// nothing is run.  A line on the game's screen says what would have run, so
// that a transcript can check the text whole, and the front end is handed
// the terminal and takes it back as for a real program.

#include "support/programas_de_ensayo.hpp"

#include "platform/frontend.hpp"
#include "platform/programs.hpp"

namespace plat {

namespace {
bool g_prohibidos = false;
std::vector<std::string> g_ordenes;
}  // namespace

void prohibir_comandos() { g_prohibidos = true; }

int ejecutar_comando(const std::string& texto) {
    if (g_prohibidos) return -1;
    g_ordenes.push_back(texto);
    // The text on a line of its own, where a command of the longest line
    // the prompt takes still fits.
    if (texto.empty())
        pantalla().cputs("(ensayo: el intérprete de órdenes no se arranca)\n");
    else
        pantalla().cputs("(ensayo: esta orden no se ejecuta)\n" + texto + "\n");
    frontend().suspender();
    if (!texto.empty()) frontend().esperar_tras_comando();
    frontend().reanudar();
    return 0;
}

namespace ensayo {
const std::vector<std::string>& ordenes() { return g_ordenes; }
void olvidar_ordenes() { g_ordenes.clear(); }
}  // namespace ensayo

}  // namespace plat
