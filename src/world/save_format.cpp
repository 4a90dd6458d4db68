/*
 * Turns the game's state into the bytes of a saved file and back, and decides whether a file may
 * be loaded. To save, desde_estado copies the live game into a Situacion, the caller sets the mode
 * bytes and seals ctrl2, and codificar lays the blocks end to end. To load, leer unpacks the bytes
 * and puts them through valor_imposible and control_correcto before aplicar may use the result.
 * The layout version inside ctrl2 steers both ways: it sets the length, the offsets and which
 * checks apply.
 */
#include "world/save_format.hpp"

#include <algorithm>

#include "world/flags.hpp"
#include "world/hero_table.hpp"
#include "world/locations_table.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/scoring_table.hpp"

namespace tlv::situacion {

namespace {

constexpr std::size_t OBJETOS_MAX = NUM_OBJETOS;

// The check record as the writer computes it, bytes 261..271 (byte 260 is
// the random value it starts from).
std::array<u8, 11> control_calculado(const std::array<u8, 300>& c2, const std::array<u8, 11>& j, u8 azar) {
    const int nivel = j[J::nivel], exp = j[J::experiencia], ha = j[J::hab_armas];
    const int def = j[J::def_adicional], pv = j[J::pvida], pvm = j[J::pvida_max];
    const int arma = j[J::arma], monedas = j[J::monedas], loc = j[J::localidad];
    // Keeps the low eight bits, so sums above 255 and differences below zero wrap: with 250
    // monedas, 211 - 250 = -39 is stored as 217.
    const auto b = [](int v) { return static_cast<u8>(v & 0xFF); };
    return {
        b(nivel + exp + ha + azar),
        // arma + 1 is taken in full width: an 8-bit sum would make 255 a
        // division by zero.
        b(def + monedas % (arma + 1) + pvm - pv),
        b((monedas + loc) % CONTROL.modulo),
        b(CONTROL.bases[0] - monedas),
        b(CONTROL.bases[1] - nivel),
        b(CONTROL.bases[2] - ha),
        b(CONTROL.bases[3] - exp),
        CONTROL.marca1,
        b(c2[C2_VERSION] + CONTROL.desplazamiento_version),
        CONTROL.marca2,
        sumatorio(c2),
    };
}

// The codes an object can have: out of play, in the scenery, carried or
// gone, lying in any place; worn if it can be worn, wielded if it is a
// weapon.
bool codigo_de_objeto_valido(int objeto, u8 codigo) {
    if (codigo == VESTIDO) return es_vestible(objeto);
    if (codigo == ARMA_ACTIVA) return es_arma(objeto);
    // EN_LOCALIDAD + n is place n, counted from 1, so EN_LOCALIDAD alone is refused.
    return codigo <= DESAPARECIDO || (codigo > EN_LOCALIDAD && codigo <= EN_LOCALIDAD + NUM_LOCALIDADES);
}

// The file holds the live mode plus 1, so a byte left at 0 is refused.
bool modo_valido(u8 v) { return v == 1 || v == 2; }

bool es_lugar(u8 l) { return l >= 1 && l <= NUM_LOCALIDADES; }

// Bytes of ctrl2 that no game uses, and so always 0.
bool sin_uso(std::size_t i) { return (i > c2::REGALO_BRANNOK && i < C2_VERSION) || (i > C2_TRANQUILO && i < C2_CONTROL); }

}  // namespace

const char* valor_imposible(const Situacion& s) {
    const u8 version = s.version();
    // This goes first because the tests below, and objetos_para_version, would treat a higher
    // version like the newest known layout.
    if (version > VERSION_SITUACION) return "a layout newer than this game's";
    if (version >= VERSION_CON_MODOS && (!modo_valido(s.ctrl2[C2_DILIGENTE]) || !modo_valido(s.ctrl2[C2_NOTIFICATIVO])))
        return "a mode that is neither on nor off";
    if (version >= VERSION_CON_TRANQUILO && !modo_valido(s.ctrl2[C2_TRANQUILO])) return "a calm mode neither on nor off";
    if (s.ctrl2[C2_ESTILO_BARRA] > 9 || s.ctrl2[C2_COLOR_BARRA] > 8) return "a status bar there is not";

    for (std::size_t i = 0; i < s.ctrl.size(); ++i)
        if (!admite(fl::valores_posibles[i], s.ctrl[i])) return "a flag at a value no game gives it";
    for (std::size_t i = 0; i < c2::valores_posibles.size(); ++i)
        if (!admite(c2::valores_posibles[i], s.ctrl2[i])) return "a conversation byte at a value no game gives it";
    // A byte given a new use must leave sin_uso, or files that hold it are refused here.
    for (std::size_t i = 0; i < s.ctrl2.size(); ++i)
        if (sin_uso(i) && s.ctrl2[i] != 0) return "a byte no game uses";
    // Every save draws its filler anew; files before the saved modes had
    // their own.
    if (version >= VERSION_CON_MODOS)
        for (std::size_t i = C2_RELLENO; i < s.ctrl2.size(); ++i)
            if (s.ctrl2[i] < 1 || s.ctrl2[i] > 50) return "filler out of its range";

    const std::size_t objetos = objetos_para_version(version);
    int blandidas = 0;
    for (std::size_t i = 0; i < objetos; ++i) {
        if (!codigo_de_objeto_valido(static_cast<int>(i), s.inventario[i])) return "an object code that object cannot have";
        if (s.inventario[i] == ARMA_ACTIVA) ++blandidas;
    }
    // One weapon wielded at most, and it is the player's weapon.
    const u8 arma = s.jugador[J::arma];
    if (arma >= OBJETOS_MAX || blandidas > 1) return "more than one weapon wielded";
    // With arma 0 no object may be marked as wielded. Otherwise the player's own weapon must carry
    // the mark, and as at most one mark was counted, no other object has it: arma 5 with the mark
    // on object 7 is refused. The test against objetos comes before the index, so a code the file
    // does not hold is not looked up.
    if (arma == 0 ? blandidas != 0 : (arma >= objetos || s.inventario[arma] != ARMA_ACTIVA))
        return "a weapon not wielded, or one wielded that is not the player's";

    const auto& j = s.jugador;
    if (!es_lugar(j[J::localidad]) || j[J::localidad_anterior] > NUM_LOCALIDADES) return "a place there is not";
    if (j[J::nivel] < 1 || j[J::nivel] > NIVEL_MAXIMO) return "a level there is not";
    if (j[J::pvida_max] != pvida_max_del_nivel(j[J::nivel], jugador_inicial[J::pvida_max]))
        return "a maximum of life points not the level's";
    // The lowest life accepted is 1, so a dead hero cannot be loaded.
    if (j[J::pvida] < 1 || j[J::pvida] > j[J::pvida_max]) return "life points out of their range";
    if (j[J::tactica] != TACTICA_AGRESIVA && j[J::tactica] != TACTICA_NORMAL && j[J::tactica] != TACTICA_DEFENSIVA)
        return "a tactic there is not";

    for (std::size_t i = 0; i < NUM_PUNTOS; ++i) {
        const u8 v = s.puntos[i], inicial = puntos_iniciales[i];
        // An entry holds its initial value or that plus 100, and one that starts at 0 stays at 0:
        // from 5, only 5 or 105 will do. The sum is an int, so it cannot wrap round to a small
        // value that would match.
        if (v != inicial && (inicial == 0 || v != inicial + 100)) return "a score entry changed";
    }
    for (std::size_t i = 0; i < NUM_MOVILES; ++i) {
        const MovilGuardado& m = s.moviles[i];
        if (m.loc > NUM_LOCALIDADES) return "a character in a place there is not";
        if (m.pvida > moviles_iniciales[i].pvida_max) return "a character with more life than he has";
    }
    return nullptr;
}

u8 sumatorio(const std::array<u8, 300>& ctrl2) {
    // Wraps at 256: seventeen bytes of 20 add up to 340, kept as 84. The check record lies outside
    // the bytes summed, so writing it does not alter its own sum.
    u8 suma = 0;
    for (int i = 1; i <= 17; ++i) suma = static_cast<u8>(suma + ctrl2[static_cast<std::size_t>(i)]);
    return suma;
}

// The version byte, bytes 1 to 17 and the player record must have their final values before this
// call, since the record is worked out from them.
void escribir_control(std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador, u8 azar) {
    ctrl2[C2_CONTROL] = azar;
    const auto resto = control_calculado(ctrl2, jugador, azar);
    std::copy(resto.begin(), resto.end(), ctrl2.begin() + C2_CONTROL + 1);
}

bool control_correcto(const std::array<u8, 300>& ctrl2, const std::array<u8, 11>& jugador) {
    const u8 azar = ctrl2[C2_CONTROL];
    if (azar < 1 || azar > CONTROL.cota_azar) return false;
    const auto esperado = control_calculado(ctrl2, jugador, azar);
    return std::equal(esperado.begin(), esperado.end(), ctrl2.begin() + C2_CONTROL + 1);
}

// The live modes are not copied into ctrl2 here, nor is the check record computed: the saver does
// both before codificar, as guardar does in rescue.cpp.
Situacion desde_estado(const Estado& e) {
    Situacion s;
    s.ctrl = e.ctrl;
    s.ctrl2 = e.ctrl2;
    s.inventario = e.inventario;
    s.jugador = e.jugador;
    s.puntos = e.puntos;
    for (std::size_t i = 0; i < NUM_MOVILES; ++i)
        s.moviles[i] = {e.moviles[i].loc, e.moviles[i].pvida, e.moviles[i].pmov};
    return s;
}

std::vector<u8> codificar(const Situacion& s) {
    const std::size_t objetos = objetos_para_version(s.version());
    std::vector<u8> d;
    d.reserve(TAMANO);
    d.insert(d.end(), s.ctrl.begin(), s.ctrl.end());
    d.insert(d.end(), s.ctrl2.begin(), s.ctrl2.end());
    d.insert(d.end(), s.inventario.begin(), s.inventario.begin() + static_cast<std::ptrdiff_t>(objetos));
    d.insert(d.end(), s.jugador.begin(), s.jugador.end());
    d.insert(d.end(), s.puntos.begin(), s.puntos.end());
    for (const MovilGuardado& m : s.moviles) {
        // Shifted as unsigned, so a negative value goes out in two's complement, lowest byte
        // first: 300 becomes 44, 1, 0, 0 and -2 becomes 254, 255, 255, 255.
        const auto p = static_cast<std::uint32_t>(m.pmov);
        d.push_back(m.loc);
        d.push_back(m.pvida);
        for (int k = 0; k < 4; ++k) d.push_back(static_cast<u8>(p >> (8 * k)));
    }
    return d;
}

Veredicto leer(std::span<const u8> datos, Situacion& salida) {
    // The version byte lies in ctrl2, so these 320 bytes must be there before the exact length can
    // be worked out.
    if (datos.size() < OFS_INVENTARIO) return Veredicto::incorrecta;
    // Decoded into a local copy, so that a refused file leaves salida untouched.
    Situacion s;
    std::copy_n(datos.begin() + OFS_CTRL, s.ctrl.size(), s.ctrl.begin());
    std::copy_n(datos.begin() + OFS_CTRL2, s.ctrl2.size(), s.ctrl2.begin());
    const u8 version = s.version();
    // A file is exactly as long as its layout says: anything shorter lacks
    // a block, anything longer was not written by this game.
    if (datos.size() != tamano_para_version(version)) return Veredicto::incorrecta;

    const std::size_t objetos = objetos_para_version(version);
    std::copy_n(datos.begin() + OFS_INVENTARIO, objetos, s.inventario.begin());
    std::copy_n(datos.begin() + static_cast<std::ptrdiff_t>(ofs_jugador(objetos)), s.jugador.size(), s.jugador.begin());
    std::copy_n(datos.begin() + static_cast<std::ptrdiff_t>(ofs_puntos(objetos)), s.puntos.size(), s.puntos.begin());
    // The records start at byte 440 with 34 codes and at 439 with 33; the length test above
    // guarantees that all of them are there.
    std::size_t p = ofs_moviles(objetos);
    for (MovilGuardado& m : s.moviles) {
        m.loc = datos[p];
        m.pvida = datos[p + 1];
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(datos[p + 2 + static_cast<std::size_t>(k)]) << (8 * k);
        m.pmov = static_cast<std::int32_t>(v);
        p += TAM_MOVIL;
    }

    if (valor_imposible(s) != nullptr) return Veredicto::incorrecta;
    if (version >= VERSION_CON_MODOS && !control_correcto(s.ctrl2, s.jugador)) return Veredicto::trampa;
    salida = s;
    return Veredicto::valida;
}

void aplicar(const Situacion& s, Estado& e) {
    const u8 version = s.version();
    e.ctrl = s.ctrl;
    e.ctrl2 = s.ctrl2;
    if (version >= VERSION_CON_MODOS) {
        // Takes off the 1 added for the file. A 0 would wrap to 255, but valor_imposible refuses
        // it for these layouts.
        e.modo_diligente = static_cast<u8>(s.ctrl2[C2_DILIGENTE] - 1);
        e.modo_notificativo = static_cast<u8>(s.ctrl2[C2_NOTIFICATIVO] - 1);
        // A layout below 18 says nothing of the calm mode, so the one in force stays.
        if (version >= VERSION_CON_TRANQUILO) e.modo_tranquilo = static_cast<u8>(s.ctrl2[C2_TRANQUILO] - 1);
    }
    e.puntos_conseguidos = 0;
    const std::size_t objetos = objetos_para_version(version);
    std::copy_n(s.inventario.begin(), objetos, e.inventario.begin());
    e.jugador = s.jugador;
    e.puntos = s.puntos;
    for (std::size_t i = 0; i < NUM_MOVILES; ++i) {
        e.moviles[i].loc = s.moviles[i].loc;
        e.moviles[i].pvida = s.moviles[i].pvida;
        e.moviles[i].pmov = s.moviles[i].pmov;
    }
    // Has to follow the loop above, which would put back the place the file gives her.
    if (version < VERSION_CON_MODOS && e.ctrl[fl::ENTRADA_CAVERNA] != fl::CAVERNA_CERRADA) e.moviles[pj::SRINIK].loc = 0;

    // The exits revealed in this run belong to this run; the loaded flags
    // reveal them again as their locations are described.
    e.salidas = salidas_iniciales;
    e.combate = 0;
    e.preparadoSiguienteAsalto = 0;
    e.jugador[J::localidad_anterior] = 0;
    e.pnj = 100;
    e.ult_obj = 100;
}

}  // namespace tlv::situacion
