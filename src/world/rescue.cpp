/*
 * Keeps a copy in memory of the last whole game and writes it out when asked. Marking replaces the
 * copy, forgetting empties it, and saving works from it rather than from the live state, which may
 * be halfway through a command.
 */
#include "world/rescue.hpp"

#include <optional>

#include "platform/files.hpp"
#include "world/save_format.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

struct Punto {
    situacion::Situacion situacion;
    // The modes live in fields of their own in the state, so they are copied beside the situation.
    u8 diligente, notificativo, tranquilo;
};

std::optional<Punto> g_punto;

}  // namespace

void marcar_punto_de_rescate() {
    g_punto = Punto{situacion::desde_estado(g), g.modo_diligente, g.modo_notificativo, g.modo_tranquilo};
}

void olvidar_punto_de_rescate() { g_punto.reset(); }

bool hay_punto_de_rescate() { return g_punto.has_value(); }

bool guardar_rescate() {
    if (!g_punto) return false;
    situacion::Situacion s = g_punto->situacion;
    // Sealed as SALVAR seals a file, so that CARGAR takes it.
    s.ctrl2[C2_DILIGENTE] = static_cast<u8>(g_punto->diligente + 1);
    s.ctrl2[C2_NOTIFICATIVO] = static_cast<u8>(g_punto->notificativo + 1);
    s.ctrl2[C2_TRANQUILO] = static_cast<u8>(g_punto->tranquilo + 1);
    sellar(s.ctrl2, s.jugador);
    return plat::escribir_fichero(FICHERO_RESCATE, situacion::codificar(s));
}

bool hay_rescate() { return plat::buscar_con_extension(NOMBRE_RESCATE, ".SAV").has_value(); }

std::string aviso_de_rescate() {
    return "La última partida se cortó antes de acabar y quedó guardada en " + std::string(FICHERO_RESCATE) +
           ". Para seguirla, teclea CARGAR RESCATE.";
}

}  // namespace tlv
