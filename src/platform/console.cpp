#include "platform/console.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/utf8.hpp"

namespace plat {

namespace {

// Blanks in an attribute from a column (0-based) to the end of the row,
// two cells to a store: a cell is four bytes of no padding, and the rows
// are cleared all the time (every line of text starts by clearing its row).
void en_blanco(FilaDeCeldas& f, std::size_t desde, std::uint8_t attr) {
    static_assert(std::is_trivially_copyable_v<Celda> && std::has_unique_object_representations_v<Celda>);
    const Celda blanco{U' ', attr};
    std::uint32_t uno;
    std::memcpy(&uno, &blanco, sizeof uno);
    const std::uint64_t dos = static_cast<std::uint64_t>(uno) << 32 | uno;
    auto* p = reinterpret_cast<unsigned char*>(f.data() + desde);
    std::size_t n = f.size() - desde;
    for (; n >= 2; n -= 2, p += sizeof dos) std::memcpy(p, &dos, sizeof dos);
    if (n != 0) std::memcpy(p, &uno, sizeof uno);
}

FilaDeCeldas en_blanco(std::uint8_t attr) {
    FilaDeCeldas f;
    en_blanco(f, 0, attr);
    return f;
}

}  // namespace

Console::Console(int lineas_guardadas)
    : capacidad_(static_cast<std::size_t>(FILAS + (lineas_guardadas > 0 ? lineas_guardadas : 0))) {
    // Room for all of it at once, so that no row moves as it grows; the
    // memory is only touched as the rows come in.
    anillo_.reserve(capacidad_);
    for (int r = 0; r < FILAS; ++r) anillo_.push_back(Hueco{en_blanco(ATRIBUTO_NORMAL), ++sellos_, nullptr});
}

void Console::gotoxy(int col, int row) {
    if (col < 1 || col > COLUMNAS || row < 1 || row > FILAS) return;
    pendiente_ = limpiar_tras_salto_ = false;
    col_ = col;
    row_ = row;
    ++version_;
    if (observer_) observer_->movido(col, row);
}

// Keeps the background in bits 4 to 6 and replaces the rest, including bit 7. With attribute 0x1F,
// colour 4 gives 0x14.
void Console::textcolor(int color) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x8F));
}

void Console::textbackground(int color) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void Console::clrscr() {
    for (int r = 1; r <= FILAS; ++r) en_blanco(cambiar(r), 0, attr_);
    col_ = row_ = 1;
    pendiente_ = limpiar_tras_salto_ = false;
    ++version_;
    if (observer_) observer_->borrado();
}

void Console::clreol() {
    ++version_;
    if (pendiente_) {
        limpiar_tras_salto_ = true;
        attr_limpieza_ = attr_;
        return;
    }
    FilaDeCeldas& f = cambiar(row_);
    en_blanco(f, static_cast<std::size_t>(col_ - 1), attr_);
}

// The top row stays where it is, now behind the screen, and the slot after
// the bottom row comes in blank: a new one at the end while the ring grows
// (the screen is then its last rows), else the oldest kept row's.
void Console::scroll() {
    if (anillo_.size() < capacidad_) {
        anillo_.push_back(Hueco{en_blanco(attr_), ++sellos_, nullptr});
    } else {
        std::size_t abajo = arriba_ + FILAS;
        if (abajo >= anillo_.size()) abajo -= anillo_.size();
        en_blanco(cambiar(abajo), 0, attr_);
        anillo_[abajo].cubierta.reset();
    }
    if (++arriba_ == anillo_.size()) arriba_ = 0;
    if (static_cast<std::size_t>(guardadas_) < capacidad_ - FILAS) ++guardadas_;
}

const FilaDeCeldas& Console::guardada(int n) const {
    std::size_t i = arriba_ + anillo_.size() - static_cast<std::size_t>(n);
    return anillo_[i >= anillo_.size() ? i - anillo_.size() : i].escrita();
}

void Console::cubrir_fila(int row) {
    if (capacidad_ == FILAS || row < 1 || row > FILAS) return;
    Hueco& h = anillo_[hueco(row)];
    if (!h.cubierta) h.cubierta = std::make_unique<FilaDeCeldas>(h.celdas);
}

const FilaDeCeldas& Console::escrita(int row) const { return anillo_[hueco(row)].escrita(); }

void Console::olvidar_lo_cubierto() {
    for (int r = 1; r <= FILAS; ++r) anillo_[hueco(r)].cubierta.reset();
}

void Console::nueva_linea() {
    col_ = 1;
    pendiente_ = false;
    if (row_ == FILAS)
        scroll();
    else
        ++row_;
    if (limpiar_tras_salto_) {
        en_blanco(cambiar(row_), 0, attr_limpieza_);
        limpiar_tras_salto_ = false;
    }
    if (observer_) observer_->salto_de_linea();
}

void Console::putch(char32_t c) {
    ++version_;
    switch (c) {
    case U'\n':
        nueva_linea();
        return;
    case U'\r':
        col_ = 1;
        pendiente_ = limpiar_tras_salto_ = false;
        return;
    case U'\b':
        // With the wrap pending the cursor is still on column 80, which is
        // the column a backspace there means.
        if (pendiente_)
            pendiente_ = limpiar_tras_salto_ = false;
        else if (col_ > 1)
            --col_;
        return;
    case U'\a':
        return;
    case U'\t':
        // To the next tab stop, every eight columns, as the console driver
        // expands it; the last stop is the end of the row.
        if (pendiente_) nueva_linea();
        do putch(U' ');
        while ((col_ - 1) % 8 != 0 && !pendiente_);
        return;
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F) c = U' ';
    if (pendiente_) nueva_linea();
    cambiar(row_)[static_cast<std::size_t>(col_ - 1)] = Celda{c, attr_};
    if (observer_) observer_->escrito(col_, row_, c);
    if (col_ == COLUMNAS)
        pendiente_ = true;
    else
        ++col_;
}

void Console::cputs(std::string_view utf8) { escribir(decodificar(utf8)); }

void Console::escribir(std::u32string_view letras) {
    // Watched, each letter is told as it is stored: putch does that.
    if (observer_) {
        for (char32_t c : letras) putch(c);
        return;
    }
    std::size_t i = 0;
    while (i < letras.size()) {
        const char32_t c = letras[i];
        if (c < 0x20 || c == 0x7F) {
            putch(c);
            ++i;
            continue;
        }
        if (pendiente_) nueva_linea();
        // The letters up to the end of the row, or to a control character;
        // the run ends at the end of the row at the latest, where the wrap
        // waits.
        std::size_t n = static_cast<std::size_t>(COLUMNAS - col_ + 1);
        if (n > letras.size() - i) n = letras.size() - i;
        std::size_t k = 0;
        while (k < n && letras[i + k] >= 0x20 && letras[i + k] != 0x7F) ++k;
        Celda* d = cambiar(row_).data() + (col_ - 1);
        for (std::size_t j = 0; j < k; ++j) d[j] = Celda{letras[i + j], attr_};
        const int ultima = col_ + static_cast<int>(k) - 1;
        if (ultima == COLUMNAS) {
            col_ = COLUMNAS;
            pendiente_ = true;
        } else {
            col_ = ultima + 1;
        }
        ++version_;
        i += k;
    }
}

void Console::partir_linea(bool blanco) {
    if (observer_) observer_->linea_partida(blanco);
    putch(U'\n');
}

std::vector<Celda> Console::gettext(int left, int top, int right, int bottom) const {
    std::vector<Celda> out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (c >= 1 && c <= COLUMNAS && r >= 1 && r <= FILAS) out.push_back(celda(c, r));
    return out;
}

void Console::puttext(int left, int top, int right, int bottom, const std::vector<Celda>& cells) {
    std::size_t k = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (c >= 1 && c <= COLUMNAS && r >= 1 && r <= FILAS && k < cells.size())
                cambiar(r)[static_cast<std::size_t>(c - 1)] = cells[k++];
    ++version_;
}

std::string Console::fila(int row) const {
    std::u32string s;
    for (const Celda& c : en(row)) s.push_back(c.ch);
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return codificar(s);
}

// Offers the bottom row if it is blank and the cursor is elsewhere, otherwise row 2.
int fila_prescindible(const Console& c) {
    if (c.wherey() != FILAS && c.fila(FILAS).empty()) return FILAS;
    return 2;
}

}  // namespace plat
