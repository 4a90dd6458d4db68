#pragma once
// A front end puts the console, the keyboard and the clock somewhere real:
// the terminal (ncurses), plain standard input and output, or memory for
// tests.  The game reaches them through the functions below and never
// through the operating system.

#include <memory>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace plat {

// The rows a screen keeps behind it for the player to page back through
// (the terminal's and the web page's; plain output is its terminal's own).
inline constexpr int FILAS_PARA_VOLVER_ATRAS = 1000;

class Frontend {
public:
    explicit Frontend(int filas_guardadas = 0) : console_(filas_guardadas) {}
    virtual ~Frontend() = default;
    Console& console() { return console_; }
    virtual Keyboard& keyboard() = 0;
    // Shows the console as it stands now (the terminal repaints; others
    // have nothing to do).
    virtual void presentar() {}
    // Hands the terminal back in its normal state for a program the player
    // runs, and takes it again afterwards.
    virtual void suspender() {}
    virtual void reanudar() {}
    // Between the two: lets the player read what a command wrote before
    // the game's screen covers it again.
    virtual void esperar_tras_comando() {}
    // Whole seconds the game was held (a window too small to play in) since
    // the last call; the world's schedules are put off by as much.
    virtual int tomar_segundos_retenidos() { return 0; }
    // Gives the terminal back for good; safe to call more than once.
    virtual void terminar() {}
    // What the screen shows now is the program's last word (the farewell,
    // the fatal error): it must stay in view after terminar().
    virtual void conservar_pantalla_al_salir() {}
    // A line typed at a real terminal in line mode has been echoed there,
    // line feed included.
    virtual void linea_tecleada_en_terminal() {}
    // True for the plain front end: no status bar, no page pauses, no
    // decorative screens.
    virtual bool plano() const { return false; }
    // True where an ANSI console driver would be in the way; only the
    // memory front end can pretend to have one.
    virtual bool driver_ansi() const { return false; }
    // A front end with room beside the game's screen (the browser's page)
    // shows other views there, kept up to date every turn: a text, and the
    // cell of it (column and row, from 0) to keep in view.
    virtual bool muestra_paneles() const { return false; }
    struct Foco {
        int col = -1, fila = -1;
    };
    virtual void panel(std::string_view /*nombre*/, std::string_view /*titulo*/, std::string_view /*texto*/,
                       Foco /*foco*/) {}

protected:
    Console console_;
};

// The front end and clock in use; set once at start-up (and by tests).
void instalar(Frontend& f, Clock& c);
Frontend& frontend();
Console& pantalla();
Keyboard& teclado();
Clock& reloj();

}  // namespace plat
