#pragma once
// A recording of a session (--record) and its replay (--replay): what the
// game read and when, so that a replay in plain mode on a virtual clock
// plays the same game, fights and wanderers included.
//
// The file is text, one line each:
//
//     talvino-grabacion 1
//     semilla 2876543210            the generator's state as the game begins
//     inicio 1718000000123 7200     calendar ms then, and the local offset (s)
//     interruptores /S /M           optional: the display switches
//     partida nombre                optional: the saved game loaded at start
//     1520 L 5a3f09c1 norte         then one event a line: ms since inicio,
//     4311 H 0d22e817 0             its kind, the generator's state as it
//     4400 T 0d22e817 115           was read (hex), and what it carries
//
// Kinds: L a line (the text after one blank, with \\ and control bytes
// written \xHH), T a key read alone (its code), P the key that ended a
// page pause or a pause in a scene (which the plain front end does not
// make), H a turn of the world's heartbeat that did something (the whole
// seconds it had been held, by a small window or Ctrl-Z, put off first).
// Heartbeats that found nothing due are not written: a replay runs the
// world only where the recorded session's world did something.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"

namespace plat {

inline constexpr int VERSION_GRABACION = 1;

enum class Suceso : char { linea = 'L', tecla = 'T', pausa = 'P', latido = 'H' };

struct Cabecera {
    std::uint32_t semilla = 0;
    std::int64_t inicio_ms = 0;
    std::int32_t desfase_s = 0;
    std::vector<std::string> interruptores;
    std::string partida;
};

struct Evento {
    std::int64_t ms = 0;
    Suceso tipo = Suceso::linea;
    std::uint32_t azar = 0;
    std::string texto;  // L
    int valor = 0;      // T, P: the key; H: the seconds held
    int linea = 0;      // its line in the file, for the messages
};

struct Grabacion {
    Cabecera cabecera;
    std::vector<Evento> eventos;
};

// The file's text, or nullopt with the reason ("línea 4: ...").
std::optional<Grabacion> leer_grabacion(const std::string& texto, std::string& error);
std::string texto_de_cabecera(const Cabecera& c);
std::string texto_de_evento(const Evento& e);

// The state of the game's random numbers, which every event carries: set
// once by the game (platform knows nothing of it).
void fijar_testigo_del_azar(std::function<std::uint32_t()> testigo);

// Recording.  The file is opened at start-up, so that a name that cannot
// be written is refused before the game; the header goes in when the game
// begins, and every event is flushed as it is written, so that a crash or
// a hang-up loses nothing.
bool abrir_grabacion(const std::string& fichero, std::string& error);
void empezar_grabacion(std::uint32_t semilla, const std::vector<std::string>& interruptores,
                       const std::string& partida);
// The recording follows one game: a new game ends it.
void terminar_grabacion();
// What the game read; nothing happens unless a recording has begun.
void anotar_linea(const std::string& linea);
void anotar_tecla(int k);
void anotar_pausa(int k);
void anotar_latido(int segundos_retenidos);

// The clock of a replay: calendar time from the recorded start, moved only
// to the times of the events; the game's own waits do not move it.
class ReplayClock final : public Clock {
public:
    ReplayClock(std::int64_t inicio_ms, std::int32_t desfase_s) : inicio_(inicio_ms), desfase_(desfase_s) {}
    std::int32_t segundos() override;
    Hora hora() override;
    Fecha fecha() override;
    std::uint32_t ticks() override;
    std::int64_t milisegundos() override { return inicio_ + ms_; }
    std::int32_t desfase_local() override { return desfase_; }
    bool virtual_() const override { return true; }
    // Never back.
    void poner(std::int64_t ms_desde_inicio) {
        if (ms_desde_inicio > ms_) ms_ = ms_desde_inicio;
    }

private:
    std::int64_t inicio_, ms_ = 0;
    std::int32_t desfase_;
};

class Reproduccion;
// The replay being played, if any (set by main).
void instalar_reproduccion(Reproduccion* r);
Reproduccion* reproduccion_en_curso();

// The keyboard of a replay: the recorded lines and keys, each at its time,
// and the recorded session's pauses and heartbeats where the game asks for
// them.  A read the recording does not have next (the game has parted from
// it) ends the program with a message and SALIDA_USO; the end of the
// recording is the end of the input.
class Reproduccion final : public Keyboard {
public:
    Reproduccion(Grabacion g, ReplayClock& reloj, std::string fichero)
        : g_(std::move(g)), reloj_(reloj), fichero_(std::move(fichero)) {}
    const Cabecera& cabecera() const { return g_.cabecera; }
    bool kbhit() override { return false; }
    int getch() override;
    bool esperar(int milisegundos) override;
    bool por_lineas() const override { return true; }
    std::string leer_linea() override;
    bool eco_de_lineas() const override { return true; }
    bool reproduce_el_tiempo() const override { return true; }
    int pausa_grabada() override;
    bool latido_grabado(int& segundos_retenidos) override;

private:
    const Evento* siguiente() const { return pos_ < g_.eventos.size() ? &g_.eventos[pos_] : nullptr; }
    // Takes the next event, which must be of this kind.
    const Evento& tomar(Suceso tipo, const char* que);
    [[noreturn]] void apartada(const std::string& por_que) const;
    Grabacion g_;
    ReplayClock& reloj_;
    std::string fichero_;
    std::size_t pos_ = 0;
};

}  // namespace plat
