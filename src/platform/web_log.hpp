#pragma once
// The web page's log: beside the drawn screen, the text the game writes as
// lines of plain text, in the order they are written, for a screen reader
// (and for anyone scrolling back).  It reads the console as it changes:
//
// - a row is told when the text ends it with a line feed, as it then stands
//   on the screen (so what the line editor rubbed out is not there); the
//   rows of a line of text the writer wrapped are told together, as one
//   line, when the line ends (or when the game waits, at a page pause);
// - where the game waits for a key, the row the cursor waits on is told as
//   provisional (the prompt, a question, the page pause): once for each line,
//   and the line's final text replaces it when the row is ended;
// - rows of text written elsewhere without a line feed (parts of the fixed
//   screens) are told at the next wait for a key, or as they scroll away;
// - a row coloured from edge to edge is the status bar: it is told apart,
//   whenever its text changes, and never as a line.
//
// Rows that hold no letter or digit (blanks, frames, the title's sparks)
// are blank lines, and a run of blank lines is told once.

#include <array>
#include <functional>
#include <string>

#include "platform/console.hpp"

namespace plat {

enum class AvisoDeRegistro {
    linea,        // a line of text, final
    provisional,  // the line the game waits on, for now (replaces the last provisional one)
    fijar,        // the provisional line is final, with this text
    barra,        // the status bar now reads so
};

class RegistroDeTexto final : public ConsoleObserver {
public:
    using Salida = std::function<void(AvisoDeRegistro, const std::string&)>;
    RegistroDeTexto(const Console& c, Salida salida) : c_(c), salida_(std::move(salida)) {}

    void escrito(int col, int row, char32_t ch) override;
    void salto_de_linea() override;
    void movido(int col, int row) override;
    void borrado() override;
    void linea_partida(bool blanco) override;

    // The game waits: for a key that nothing but a key ends (`bloqueante`),
    // or for a key or a time (the prompt, the animations).
    void al_esperar(bool bloqueante);
    // The program ends: whatever is still untold.
    void al_terminar();

    // The text of a row as the log gives it: without the blanks around it,
    // and empty when it holds no letter or digit.
    static std::string texto_de(const Console& c, int fila);
    // A row coloured from edge to edge.
    static bool es_barra(const Console& c, int fila);

private:
    void linea(const std::string& texto);
    void dejar_fila(int fila);
    void cerrar_provisional(const std::string& texto);
    void contar_suelta(int fila);
    void soltar_parrafo();

    const Console& c_;
    Salida salida_;
    // The row the cursor is on, as this observer has followed it.
    int fila_ = 1;
    // Which line of the screen the cursor is on: a line feed, a clear or a
    // move to another row starts another.
    unsigned generacion_ = 0;
    // The provisional line: whether one stands in the log now, on which
    // row and with what text, and the line it was last told for.
    bool hay_provisional_ = false;
    int fila_provisional_ = 0;
    std::string provisional_;
    bool provisional_dado_ = false;
    unsigned generacion_provisional_ = 0;
    // Rows written on since the cursor came to them; rows of text the
    // cursor left without a line feed, as they were left (still to be
    // told); and what each row last told, so that a row drawn again the
    // same is not told twice.
    std::array<bool, FILAS + 1> sucia_{};
    std::array<bool, FILAS + 1> suelta_{};
    std::array<std::string, FILAS + 1> texto_suelta_{};
    std::array<std::string, FILAS + 1> contada_{};
    bool ultimo_blanco_ = true;
    std::string barra_;
    // A line of text wrapped over rows, as far as it has come: whether the
    // next line feed wraps it too, and whether the rows join at a blank.
    std::string parrafo_;
    bool partida_ = false;
    bool blanco_partida_ = false;
    bool junta_con_blanco_ = false;
};

}  // namespace plat
