#pragma once
// The keyboard as the game sees it: a key is a character (its Unicode code
// point) or, for an extended key, 0 followed by the PC scan code.

#include <stdexcept>
#include <string>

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
inline constexpr int RETURN = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int BACKSPACE = 8;
}  // namespace tecla

// Thrown by any read once the input has ended; the program then closes
// what it has open and leaves with status 0.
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
};

}  // namespace plat
