#pragma once
// The 80 x 25 text screen the game writes to.  It behaves like the PC
// console: rows and columns count from 1, text wraps at column 80 and the
// whole screen scrolls when the bottom row overflows.  Like a terminal it
// defers the wrap: a character written in column 80 leaves the cursor
// there, and the move to the next row waits for the next character, so a
// line that fills the row and then ends takes one row, not two.  The front
// ends watch it through a ConsoleObserver: the terminal renders the cells,
// the plain front end turns what is written into lines of standard output.
//
// The rows are kept in a ring: scrolling takes the top row out of the
// screen and brings a blank one in at the bottom without moving any cell.
// The rows that went up stay in the ring behind the screen, as many as the
// console was made to keep (none by default), for a scrollback to read.
// The status bar is drawn over the oldest row of text on the screen, and
// scrolls up with the text: a row it covers keeps, for what is read back,
// the text it held, so that the rows kept are the text and only the text.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int COLUMNAS = 80;
inline constexpr int FILAS = 25;

// Attribute byte as on the PC: bits 0-3 foreground, 4-6 background, 7 blink.
inline constexpr std::uint8_t ATRIBUTO_NORMAL = 0x07;
inline constexpr int BLINK = 128;

enum class Cursor { oculto, normal, solido };

// A letter needs 21 bits and the attribute 8: a cell fits in four bytes,
// which halves the memory of the rows kept for paging back and of every
// row the console copies, clears or compares.
struct Celda {
    char32_t ch : 24 = U' ';
    char32_t attr : 8 = ATRIBUTO_NORMAL;
    bool operator==(const Celda&) const = default;
};
static_assert(sizeof(Celda) == 4);

class ConsoleObserver {
public:
    virtual ~ConsoleObserver() = default;
    // A printable character was stored at (col,row) by the writer.
    virtual void escrito(int col, int row, char32_t ch) = 0;
    // The cursor went to the start of the next row because of a line feed
    // or because the previous row filled up.
    virtual void salto_de_linea() = 0;
    // The cursor was placed explicitly on (col,row).
    virtual void movido(int col, int row) = 0;
    // The whole screen was cleared.
    virtual void borrado() = 0;
    // The line feed that follows wraps a line of text: it goes on on the
    // next row, after a blank the writer left out when `blanco`.
    virtual void linea_partida(bool /*blanco*/) {}
};

using FilaDeCeldas = std::array<Celda, COLUMNAS>;

class Console {
public:
    // Keeps the last `lineas_guardadas` rows that go up off the screen.
    explicit Console(int lineas_guardadas = 0);

    void set_observer(ConsoleObserver* o) { observer_ = o; }

    // Cursor placement, 1-based; out-of-range positions are ignored as the
    // PC console does.
    void gotoxy(int col, int row);
    int wherex() const { return col_; }
    int wherey() const { return row_; }

    void textcolor(int color);          // 0..15, +128 blinks
    void textbackground(int color);     // 0..7
    void textattr(std::uint8_t attr) { attr_ = attr; }
    std::uint8_t attr() const { return attr_; }
    void normvideo() { attr_ = ATRIBUTO_NORMAL; }

    void clrscr();
    void clreol();

    // Writes one character at the cursor.  '\n' moves to column 1 of the
    // next row, '\r' to column 1 of this row, '\b' one column back, '\t' to
    // the next of the tab stops every eight columns; every
    // other character is stored and the cursor advances, wrapping and
    // scrolling as needed.  After column 80 the wrap is pending: the next
    // printable character or '\n' takes the cursor to the next row (once),
    // and a cursor placement, '\r' or '\b' cancels it.  Clearing to the
    // end of the row while it is pending clears the row the wrap leads to.
    void putch(char32_t c);
    // A character stands in column 80 and the move to the next row waits.
    bool salto_pendiente() const { return pendiente_; }
    // UTF-8 text through putch.
    void cputs(std::string_view utf8);
    // The same as putch for each letter in turn, a row's run of letters at
    // a time: the text the game writes comes through here.
    void escribir(std::u32string_view letras);
    // A line feed where the writer wraps a line of text (at a blank it
    // leaves out, when `blanco`): the same on the screen, and the observer
    // is told that the line goes on.
    void partir_linea(bool blanco);

    // Saves or restores the cells of a rectangle (inclusive, 1-based).
    std::vector<Celda> gettext(int left, int top, int right, int bottom) const;
    void puttext(int left, int top, int right, int bottom, const std::vector<Celda>& cells);

    void set_cursor(Cursor c) { cursor_ = c; }
    Cursor cursor() const { return cursor_; }

    const Celda& celda(int col, int row) const { return en(row)[static_cast<std::size_t>(col - 1)]; }
    const FilaDeCeldas& celdas(int row) const { return en(row); }
    // The text of a row as UTF-8, trailing blanks removed.
    std::string fila(int row) const;
    // A number that the row shows for as long as its cells stay as they
    // are: it changes when one of them is written, cleared or scrolled
    // away, and no two rows ever show the same one.  A renderer draws again
    // only the rows whose number it has not drawn.
    std::uint64_t sello(int row) const { return anillo_[hueco(row)].sello; }

    // The rows that went up off the screen and are still kept: 1 is the
    // last to go, the one that stood on row 1 before it.  Each as the text
    // had it (see cubrir_fila).
    int lineas_guardadas() const { return guardadas_; }
    const FilaDeCeldas& guardada(int n) const;
    // Something that is not the text (the status bar) is about to be
    // written over the row: what the row holds now stays its text for the
    // rows kept, whatever is written on it until it comes in again at the
    // bottom of the screen.  A row already covered keeps what it had first.
    // Nothing to do on a console that keeps no rows.
    void cubrir_fila(int row);
    // A row of the screen as the text had it: what cubrir_fila kept of it,
    // else its cells.
    const FilaDeCeldas& escrita(int row) const;
    bool cubierta(int row) const { return static_cast<bool>(anillo_[hueco(row)].cubierta); }
    // The screen starts afresh (a new text mode): what its rows covered is
    // forgotten with them.
    void olvidar_lo_cubierto();

    // Incremented on every change, so a renderer knows when to repaint.
    std::uint64_t version() const { return version_; }

private:
    // The ring's slot of a screen row (1..FILAS).
    std::size_t hueco(int row) const {
        std::size_t i = arriba_ + static_cast<std::size_t>(row - 1);
        return i >= anillo_.size() ? i - anillo_.size() : i;
    }
    const FilaDeCeldas& en(int row) const { return anillo_[hueco(row)].celdas; }
    // A row about to change: it takes a new number.
    FilaDeCeldas& cambiar(std::size_t hueco) {
        anillo_[hueco].sello = ++sellos_;
        return anillo_[hueco].celdas;
    }
    FilaDeCeldas& cambiar(int row) { return cambiar(hueco(row)); }
    void nueva_linea();
    void scroll();

    struct Hueco {
        FilaDeCeldas celdas;
        std::uint64_t sello;
        // The text the row held when the status bar was drawn over it.
        std::unique_ptr<FilaDeCeldas> cubierta;
        const FilaDeCeldas& escrita() const { return cubierta ? *cubierta : celdas; }
    };
    // The screen's rows from the slot `arriba_` on, round the ring, and
    // the kept ones before it.  It grows to its full size as rows go up.
    std::vector<Hueco> anillo_;
    std::uint64_t sellos_ = 0;
    std::size_t capacidad_;
    std::size_t arriba_ = 0;
    int guardadas_ = 0;
    int col_ = 1;
    int row_ = 1;
    bool pendiente_ = false;
    // A clear to the end of the row asked for while the wrap was pending,
    // with the attribute it asked for: done on the row the wrap leads to.
    bool limpiar_tras_salto_ = false;
    std::uint8_t attr_limpieza_ = ATRIBUTO_NORMAL;
    std::uint8_t attr_ = ATRIBUTO_NORMAL;
    Cursor cursor_ = Cursor::normal;
    ConsoleObserver* observer_ = nullptr;
    std::uint64_t version_ = 0;
};

// The row a window of 24 rows leaves out of the 25: the bottom row when it
// is empty and the cursor is elsewhere (the fixed screens leave it so),
// otherwise row 2, the oldest row of the scrolling text, just under the
// status bar and the next to scroll away.  The prompt keeps the bottom row.
int fila_prescindible(const Console& c);

}  // namespace plat
