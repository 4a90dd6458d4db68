#pragma once
// The keyboard as the game sees it: a key is a character (its Unicode code
// point) or, for an extended key, 0 followed by the PC scan code.

#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

// Scan codes of the extended keys the game knows.
namespace tecla {
inline constexpr int F1 = 59;   // F1..F10 are 59..68
inline constexpr int F10 = 68;
inline constexpr int INICIO = 71;
inline constexpr int ARRIBA = 72;
inline constexpr int REPAG = 73;
inline constexpr int IZQUIERDA = 75;
inline constexpr int DERECHA = 77;
inline constexpr int FIN = 79;
inline constexpr int ABAJO = 80;
inline constexpr int AVPAG = 81;
inline constexpr int INSERTAR = 82;
inline constexpr int SUPRIMIR = 83;
inline constexpr int F12 = 134;
inline constexpr int ALT_M = 50;
inline constexpr int ALT_U = 22;
inline constexpr int ALT_P = 25;
inline constexpr int RETURN = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int BACKSPACE = 8;
}  // namespace tecla

// The key Ctrl-C gives (its control code), also what an outside SIGINT
// becomes.  At the prompt it is a key, which asks the question of FIN; at
// every other wait for a key it ends the program at once (SALIDA_CTRL_C).
inline constexpr int TECLA_CTRL_C = 3;
// The same for a keyboard of whole lines (plain mode on a terminal, where
// Ctrl-C is a signal): a line of that one character.
inline constexpr std::string_view LINEA_CTRL_C = "\x03";
// The most of one line a keyboard of whole lines hands out: the rest of a
// longer line, up to its line break, is read and dropped.  A line of that
// many bytes has been cut, and the prompt refuses it whatever it holds.
inline constexpr std::size_t BYTES_POR_LINEA = 1024;

// Thrown by any read once the input has ended; the program then closes
// what it has open and leaves with status 0.  (The other ways out are in
// platform/exit.hpp.)
struct FinDeEntrada : std::runtime_error {
    FinDeEntrada() : std::runtime_error("fin de la entrada") {}
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Is a key waiting?
    virtual bool kbhit() = 0;
    // Reads one key, waiting for it; an extended key gives 0 and then its
    // scan code on the next call.
    virtual int getch() = 0;
    // Sleeps until a key is waiting or the time is up; true when a key is
    // waiting.  The caller's clock moves on meanwhile.
    virtual bool esperar(int milisegundos) = 0;

    // Line-oriented front ends (plain standard input) answer questions and
    // prompts with whole lines instead of keys.
    virtual bool por_lineas() const { return false; }
    // Reads one whole line (without its line break); throws FinDeEntrada
    // at the end of the input.  Only for line-oriented front ends.
    virtual std::string leer_linea() { throw FinDeEntrada(); }
    // True when what is read should be written after the prompt, so that
    // the output reads as a session (input that is not a terminal).
    virtual bool eco_de_lineas() const { return false; }

    // A replay (platform/recording.hpp) says itself when the world's time
    // passes: the line editor waits on it as on a real clock.
    virtual bool reproduce_el_tiempo() const { return false; }
    // Where the plain front end makes no pause (a page pause, a pause in a
    // scene): the key the recorded session ended its pause with, -1 when
    // there is none to take.
    virtual int pausa_grabada() { return -1; }
    // In a replay, the world's heartbeat runs only where the recorded
    // session's did something: true then, with the seconds it had been
    // held.
    virtual bool latido_grabado(int& /*segundos_retenidos*/) { return false; }

    // While set (the prompt), getch() hands Ctrl-C out as a key.
    void ctrl_c_como_tecla(bool si) { ctrl_c_como_tecla_ = si; }
    bool ctrl_c_es_tecla() const { return ctrl_c_como_tecla_; }

protected:
    // What getch() hands out, through here: Ctrl-C ends the program unless
    // it is taken as a key.  The scan code after a 0 is never Ctrl-C.
    int entregar(int k);

private:
    bool ctrl_c_como_tecla_ = false;
    bool tras_cero_ = false;
};

// Ctrl-C is a key (or, with `tecla` false, ends the program again) for as
// long as this lives.
class CtrlCComoTecla {
public:
    explicit CtrlCComoTecla(Keyboard& k, bool tecla = true) : k_(k), antes_(k.ctrl_c_es_tecla()) {
        k_.ctrl_c_como_tecla(tecla);
    }
    ~CtrlCComoTecla() { k_.ctrl_c_como_tecla(antes_); }
    CtrlCComoTecla(const CtrlCComoTecla&) = delete;
    CtrlCComoTecla& operator=(const CtrlCComoTecla&) = delete;

private:
    Keyboard& k_;
    bool antes_;
};

}  // namespace plat
