/*
 * Answers where each compass move leads and which exit letters a place shows, and writes those
 * letters out as a Spanish sentence. Destinations come straight from the conexion table. Hidden
 * exits depend on flags: salidas_halladas works them out afresh on each call, salidas_conocidas
 * prefers its answer to the letters stored in g.salidas, and salidas_inaccesibles copies it into
 * g.salidas for the current place.
 */
#include "world/movement.hpp"

#include <string>

#include "platform/frontend.hpp"
#include "screen/text_output.hpp"
#include "screen/transcript.hpp"
#include "world/flags.hpp"
#include "world/locations_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {
// A number outside 0 to NUM_LOCALIDADES reads entry 0, so the four lookups below never index past
// that range.
const Conexion& destinos(int loc) {
    if (loc < 0 || loc > NUM_LOCALIDADES) return conexion[0];
    return conexion[static_cast<std::size_t>(loc)];
}

std::string_view palabra_salida(char letra) {
    switch (letra) {
        case 'B': return "Subir";
        case 'E': return "Este";
        case 'J': return "Bajar";
        case 'N': return "Norte";
        case 'O': return "Oeste";
        case 'R': return "Salir";
        case 'S': return "Sur";
        case 'T': return "Entrar";
        default: return "";
    }
}
}  // namespace

int norte(int loc) { return destinos(loc).n; }
int sur(int loc) { return destinos(loc).s; }
int este(int loc) { return destinos(loc).e; }
int oeste(int loc) { return destinos(loc).o; }
bool tiene_salida_nseo(int loc) { return norte(loc) || sur(loc) || este(loc) || oeste(loc); }

std::string linea_de_salidas(std::string_view letras) {
    // A trailing blank keeps the place of an exit not found yet.
    std::size_t cuenta = letras.size();
    // Only one blank is dropped: "NS " counts 2 and gives "Las salidas son: Norte y Sur", while a
    // lone blank counts 0 and gives an empty line.
    if (cuenta > 0 && letras.back() == ' ') --cuenta;
    if (cuenta == 0) return "";
    std::string linea = cuenta == 1 ? "La única salida es: " : "Las salidas son: ";
    for (std::size_t i = 0; i < cuenta; ++i) {
        // With "NSE", i = 1 adds a comma and i = 2, the last, adds " y ".
        if (i > 0) linea += i + 1 < cuenta ? ", " : " y ";
        linea += palabra_salida(letras[i]);
    }
    return linea;
}

void mostrar_salidas(std::string_view letras) {
    auto& con = plat::pantalla();
    con.textcolor(color::AMARILLO);
    std::string linea = linea_de_salidas(letras);
    // The colour is already yellow here, so this early return must restore it too.
    if (linea.empty()) {
        con.normvideo();
        return;
    }
    con.cputs(linea);
    con.normvideo();
    // The transcript gets the list without its closing full stop.
    if (salida_fichero) script_escribir(linea + "\n");
    con.cputs(".");
    con.putch(U'\n');
}

std::string_view salidas_halladas(int loc) {
    switch (loc) {
    case 36: return flag(fl::POZO) != fl::POZO_OCULTO ? "NSEJ" : "";
    case 43: return flag(fl::TRAMPILLA_ALMACEN) != fl::NO_HALLADA ? "RJ" : "";
    case 59: return flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ABIERTA ? "ST" : "";
    // The trapdoor alone is no way out; the wall the lever opens is.
    case 69:
        return flag(fl::TRAMPILLA_DORMITORIO) != fl::NO_HALLADA && flag(fl::PALANCA) == fl::PALANCA_MOVIDA ? "EO"
                                                                                                          : "";
    default: return "";
    }
}

std::string_view salidas_conocidas(int loc) {
    if (loc < 1 || loc > NUM_LOCALIDADES) return "";
    const std::string_view halladas = salidas_halladas(loc);
    // The found letters replace the stored ones whole, so each set in salidas_halladas must also
    // list the place's ordinary exits.
    return halladas.empty() ? g.salidas[static_cast<std::size_t>(loc)] : halladas;
}

void salidas_inaccesibles() {
    const int loc = localidad();
    if (const std::string_view halladas = salidas_halladas(loc); !halladas.empty())
        g.salidas[static_cast<std::size_t>(loc)] = halladas;
    switch (loc) {
        case 36:
            if (flag(fl::POZO) != fl::POZO_OCULTO)
                escribir_texto("\nPuedes ver un pozo, parcialmente oculto por la maleza.");
            break;
        case 43:
            if (flag(fl::TRAMPILLA_ALMACEN) != fl::NO_HALLADA) escribir_texto("\nPuedes ver una trampilla que desciende.");
            break;
        case 69:
            // This depends on the trapdoor alone, so the text can appear while g.salidas is still
            // unchanged because the lever has not been moved.
            if (flag(fl::TRAMPILLA_DORMITORIO) != fl::NO_HALLADA)
                escribir_texto(
                    "En el suelo, junto a la pared oeste y al lado de uno de los cadáveres, hay una pequeña "
                    "trampilla.");
            break;
        default:
            break;
    }
}

}  // namespace tlv
