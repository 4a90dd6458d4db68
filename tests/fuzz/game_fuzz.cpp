// Random command lines through whole turns of the game: whatever a player
// types, in whatever order, the game answers without crashing, looping or
// touching memory it should not, and after every turn it is in a state a
// saved game may hold: one saved there would load.  SISTEMA runs nothing
// here, whatever the text (the target is linked with the tests' stand-in
// for programs), and the game never starts a new run of itself.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/exit.hpp"
#include "platform/keyboard.hpp"
#include "platform/memory_frontend.hpp"
#include "shell/game.hpp"
#include "support/programas_de_ensayo.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/restart_args.hpp"
#include "world/save_format.hpp"
#include "world/state.hpp"
#include "world/undo.hpp"

namespace {

// The game as a save would write it here: if it could not be loaded, the
// loader refuses what the game comes to, or the game comes to what no
// game should.
void se_podria_cargar() {
    if (tlv::g.combate != 0 || tlv::g.jugador[tlv::J::pvida] == 0) return;
    tlv::situacion::Situacion s = tlv::situacion::desde_estado(tlv::g);
    s.ctrl2[tlv::C2_DILIGENTE] = static_cast<tlv::u8>(tlv::g.modo_diligente + 1);
    s.ctrl2[tlv::C2_NOTIFICATIVO] = static_cast<tlv::u8>(tlv::g.modo_notificativo + 1);
    s.ctrl2[tlv::C2_TRANQUILO] = static_cast<tlv::u8>(tlv::g.modo_tranquilo + 1);
    for (std::size_t i = tlv::situacion::C2_RELLENO; i < s.ctrl2.size(); ++i) s.ctrl2[i] = 1;
    if (const char* imposible = tlv::situacion::valor_imposible(s)) {
        std::fprintf(stderr, "a save here would not load: %s\n", imposible);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static plat::MemoryFrontend* fe = [] {
        auto* f = new plat::MemoryFrontend();
        f->set_plano(true);
        f->instalar();
        tlv::fijar_lanzador([](const std::vector<std::string>&) { return false; });
        tlv::permitir_reinicio_en_proceso(false);
        return f;
    }();
    if (size < 2) return 0;
    tlv::reiniciar_estado();
    tlv::g.ctrl2[tlv::C2_VERSION] = tlv::VERSION_SITUACION;
    tlv::fijar_semilla(data[0]);
    fe->limpiar_salida();
    plat::ensayo::olvidar_ordenes();

    // The first byte seeds the dice, the second picks where the hero
    // starts, so that every place's rules get their share of commands; its
    // high bit has the witch at home and Dina freed, following the hero,
    // so that the two characters who start nowhere can be talked to.
    tlv::localidad() = static_cast<tlv::u8>(1 + (data[1] & 0x7F) % tlv::NUM_LOCALIDADES);
    tlv::g.inventario[tlv::ob::PEDRUSCO] = tlv::EN_LOCALIDAD + 3;
    tlv::g.inventario[tlv::ob::BICHO_SECO] = tlv::EN_LOCALIDAD + 48;
    if (data[1] & 0x80) {
        tlv::movil(tlv::pj::SRINIK).loc = 5;
        tlv::flag(tlv::fl::DINA) = tlv::fl::DINA_LIBRE;
    }
    std::string entrada(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t inicio = 0;
    int lineas = 0;
    while (inicio < entrada.size() && lineas < 64) {
        std::size_t fin = entrada.find('\n', inicio);
        if (fin == std::string::npos) fin = entrada.size();
        std::string linea = entrada.substr(inicio, fin - inicio);
        inicio = fin + 1;
        fe->teclas().linea(linea);
        ++lineas;
    }
    try {
        for (;;) {
            // The end menu's DESHACER takes the game back to the turn loop,
            // as the game's own loop takes it up.
            try {
                tlv::turno();
            } catch (const tlv::OrdenDeshecha&) {
            }
            se_podria_cargar();
        }
    } catch (const plat::FinDeEntrada&) {
    } catch (const plat::SalidaDelPrograma&) {
    }
    // Drain what a question left unread.
    while (!fe->teclas().vacio()) {
        try {
            fe->teclas().leer_linea();
        } catch (const plat::FinDeEntrada&) {
            break;
        }
    }
    return 0;
}
