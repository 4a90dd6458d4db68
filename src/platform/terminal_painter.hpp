#pragma once
// What the terminal front end sends to bring the terminal's screen to what
// the game shows: only the cells that changed since the last time, a
// colour set once for a run of letters that share it and kept from one
// paint to the next, blanks at the end of a row cleared instead of
// written, and text that moved up the screen scrolled there instead of
// written again.  A typed letter costs the letter alone.
//
// The painter only builds the bytes, from the terminal's own control
// strings (which the front end looks up in its description); it knows the
// screen as it left it, and is told when something else may have changed
// it.

#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace plat {

// How a cell is drawn, in the terminal's own colour numbers (-1 for the
// terminal's default colour).
struct Estilo {
    std::int16_t texto = -1;
    std::int16_t fondo = -1;
    bool negrita = false;
    bool parpadeo = false;
    bool inverso = false;
    // Fills the eighth byte, so that two styles compare as one number: the
    // painter compares every cell of every row it looks at.
    bool relleno_ = false;
    bool operator==(const Estilo& o) const {
        return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(o);
    }
};
static_assert(sizeof(Estilo) == sizeof(std::uint64_t) && std::has_unique_object_representations_v<Estilo>);

struct CeldaDeTerminal {
    char32_t ch = U' ';
    Estilo estilo;
    bool operator==(const CeldaDeTerminal& o) const { return ch == o.ch && estilo == o.estilo; }
};

// The terminal's control strings; an empty one (or an empty function) is
// one the terminal lacks.  Rows and columns count from 0.
struct Capacidades {
    std::function<std::string(int fila, int columna)> ir_a;   // cup
    std::function<std::string(int columna)> ir_a_columna;     // hpa
    std::function<std::string(int arriba, int abajo)> region; // csr
    std::function<std::string(int color)> color_texto;        // setaf
    std::function<std::string(int color)> color_fondo;        // setab
    std::string normal;          // sgr0
    std::string negrita;         // bold
    std::string parpadeo;        // blink
    std::string inverso;         // rev
    std::string borrar_pantalla; // clear: blank screen, cursor home
    std::string borrar_linea;    // el
    std::string subir_texto;     // ind, at the bottom of the scrolling region
    // The scrolling region up by so many rows, in one string, where the
    // cursor is (indn).  Preferred to ind, which is mostly a line feed:
    // the terminal driver turns each line feed into a write of its own.
    std::function<std::string(int filas)> subir_filas;
    // Clearing fills with the background colour set at the time (bce).
    bool borra_con_fondo = false;
    // Writing the bottom right cell leaves the screen where it is: the
    // terminal does not wrap, or waits for the next letter to (xenl).  One
    // that wraps at once would scroll, and that cell is left alone there.
    bool esquina_segura = true;
};

class PintorDeTerminal {
public:
    explicit PintorDeTerminal(Capacidades c) : cap_(std::move(c)) {}

    // The screen is of this size and nothing is known of what it shows:
    // the next paint clears it first.
    void olvidar(int filas, int columnas);
    // The screen has just been cleared to the terminal's own colours, the
    // colours put back to normal and the cursor sent home.
    void en_blanco(int filas, int columnas);

    // The bytes that make the screen show `deseada` (filas x columnas,
    // row after row).  The cursor is left at (fila, columna) when
    // `situar_cursor`; a hidden cursor need not be taken anywhere.
    // `cambiadas`, where given, has a flag for each row: the rows without
    // it are as the last paint was asked for, and are not looked at.
    // `subida`, where not 0, is how many rows the text went up since then,
    // as the caller knows it: that shift is the only one tried (still only
    // where it brings rows that the terminal shows into place).
    std::string pintar(std::span<const CeldaDeTerminal> deseada, int fila, int columna, bool situar_cursor,
                       std::span<const char> cambiadas = {}, int subida = 0);

    // The bytes that put the colours back to normal and the cursor at
    // (fila, columna): before the terminal is handed back.
    std::string soltar(int fila, int columna);

    int filas() const { return filas_; }
    int columnas() const { return columnas_; }

private:
    void mover(int fila, int columna, std::string& out);
    void poner_estilo(const Estilo& e, std::string& out);
    // Writes the cells [desde, hasta) of a row, all of which are to be
    // written (the bottom right one left alone where it would scroll).
    void escribir(const CeldaDeTerminal* q, int fila, int desde, int hasta, std::string& out);
    bool se_puede_borrar(const Estilo& e) const;
    void desplazar_si_conviene(std::span<const CeldaDeTerminal> deseada, int subida, std::string& out);
    void pintar_fila(std::span<const CeldaDeTerminal> deseada, int fila, std::string& out);
    CeldaDeTerminal& vista(int fila, int columna) {
        return visto_[static_cast<std::size_t>(fila * columnas_ + columna)];
    }

    Capacidades cap_;
    int filas_ = 0;
    int columnas_ = 0;
    bool borrar_primero_ = true;
    // What the screen shows, as far as this painter has drawn it.
    std::vector<CeldaDeTerminal> visto_;
    // The cursor (-1: not known, after the last column or a region set)
    // and the colours in force (not known after `olvidar`).
    int fila_ = -1;
    int columna_ = -1;
    bool estilo_conocido_ = false;
    Estilo estilo_;
    // The rows this paint looks at: those that changed, and those the
    // terminal has scrolled.  All of them until a paint has been made of a
    // screen of this size.
    std::vector<char> mirar_;
    bool mirar_todas_ = true;
    // The shifts worth counting and the blank rows, kept from one paint
    // to the next only for their room.
    std::vector<char> posibles_;
    std::vector<char> vacias_;
};

}  // namespace plat
