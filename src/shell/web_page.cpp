// What the page around the game (web/pagina.js) asks of it outside its
// turns, built only for the browser: the game in play kept as the rescue
// when the page is closed, whether leaving now would cut a fight short, and
// the checks of an uploaded file, made by the game's own code so that the
// page refuses exactly what CARGAR would.

#include <emscripten.h>

#include <cstdint>
#include <span>
#include <string>

#include "commands/analysis.hpp"
#include "platform/web_files.hpp"
#include "words/words.hpp"
#include "world/map_memory.hpp"
#include "world/random.hpp"
#include "world/rescue.hpp"
#include "world/save_format.hpp"
#include "world/state.hpp"

extern "C" {

// The page is being closed, reloaded or hidden: the game in play is kept
// as a hang-up keeps it in a terminal.  1 when it was handed to the
// storage; 0 when there was nothing to keep (the title, the end of the
// game) or it could not be.
EMSCRIPTEN_KEEPALIVE int talvino_al_irse() {
    if (!tlv::hay_punto_de_rescate()) return 0;
    // A page only hidden plays on: the dice the rescue's seal draws are put
    // back, so that the game goes as it would have gone without it.
    const std::uint32_t azar = tlv::estado_aleatorio();
    bool guardada;
    {
        plat::MientrasSeCierraLaPagina cierre;
        guardada = tlv::guardar_rescate(true).has_value();
    }
    tlv::fijar_semilla(azar);
    return guardada ? 1 : 0;
}

// A fight is going on: leaving now is asked first.
EMSCRIPTEN_KEEPALIVE int talvino_en_pelea() { return tlv::g.combate != 0 ? 1 : 0; }

// What CARGAR would make of these bytes: 0 a game it loads, 1 a damaged
// or foreign file it refuses, 2 a file whose check record does not match
// (which ends the program when it is loaded).
EMSCRIPTEN_KEEPALIVE int talvino_examinar_partida(const unsigned char* datos, int tam) {
    tlv::situacion::Situacion s;
    switch (tlv::situacion::leer(std::span<const unsigned char>(datos, static_cast<std::size_t>(tam)), s)) {
    case tlv::situacion::Veredicto::valida: return 0;
    case tlv::situacion::Veredicto::incorrecta: return 1;
    case tlv::situacion::Veredicto::trampa: return 2;
    }
    return 1;
}

// 1 when the map is the one saved with that game (CARGAR would draw it).
EMSCRIPTEN_KEEPALIVE int talvino_mapa_de_la_partida(const unsigned char* sav, int tam_sav, const unsigned char* map,
                                                    int tam_map) {
    const auto huella = tlv::huella_de(std::span<const unsigned char>(sav, static_cast<std::size_t>(tam_sav)));
    return tlv::Recorrido::leer(std::span<const unsigned char>(map, static_cast<std::size_t>(tam_map)), huella) ? 1
                                                                                                              : 0;
}

// The name a file uploaded as `nombre` is kept under, without its
// extension: what SALVAR makes of those words, and so the name CARGAR
// finds it by.  Empty when nothing of it can be used.
EMSCRIPTEN_KEEPALIVE const char* talvino_nombre_de_partida(const char* nombre) {
    static std::string limpio;
    limpio = tlv::texto_de_orden(nombre);
    tlv::eliminar_caracteres_raros(limpio);
    return limpio.c_str();
}

}  // extern "C"
