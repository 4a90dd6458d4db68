#include "platform/console.hpp"

#include "platform/utf8.hpp"

namespace plat {

Console::Console() { cells_.fill(Celda{}); }

void Console::gotoxy(int col, int row) {
    if (col < 1 || col > COLUMNAS || row < 1 || row > FILAS) return;
    pendiente_ = limpiar_tras_salto_ = false;
    col_ = col;
    row_ = row;
    ++version_;
    if (observer_) observer_->movido(col, row);
}

void Console::textcolor(int color) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x8F));
}

void Console::textbackground(int color) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void Console::clrscr() {
    for (auto& c : cells_) c = Celda{U' ', attr_};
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
    for (int c = col_; c <= COLUMNAS; ++c) cells_[index(c, row_)] = Celda{U' ', attr_};
}

void Console::scroll() {
    for (int r = 1; r < FILAS; ++r)
        for (int c = 1; c <= COLUMNAS; ++c) cells_[index(c, r)] = cells_[index(c, r + 1)];
    for (int c = 1; c <= COLUMNAS; ++c) cells_[index(c, FILAS)] = Celda{U' ', attr_};
}

void Console::nueva_linea() {
    col_ = 1;
    pendiente_ = false;
    if (row_ == FILAS)
        scroll();
    else
        ++row_;
    if (limpiar_tras_salto_) {
        for (int c = 1; c <= COLUMNAS; ++c) cells_[index(c, row_)] = Celda{U' ', attr_limpieza_};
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
    cells_[index(col_, row_)] = Celda{c, attr_};
    if (observer_) observer_->escrito(col_, row_, c);
    if (col_ == COLUMNAS)
        pendiente_ = true;
    else
        ++col_;
}

void Console::cputs(std::string_view utf8) {
    for (char32_t c : decodificar(utf8)) putch(c);
}

void Console::partir_linea(bool blanco) {
    if (observer_) observer_->linea_partida(blanco);
    putch(U'\n');
}

std::vector<Celda> Console::gettext(int left, int top, int right, int bottom) const {
    std::vector<Celda> out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (c >= 1 && c <= COLUMNAS && r >= 1 && r <= FILAS) out.push_back(cells_[index(c, r)]);
    return out;
}

void Console::puttext(int left, int top, int right, int bottom, const std::vector<Celda>& cells) {
    std::size_t k = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (c >= 1 && c <= COLUMNAS && r >= 1 && r <= FILAS && k < cells.size())
                cells_[index(c, r)] = cells[k++];
    ++version_;
}

std::string Console::fila(int row) const {
    std::u32string s;
    for (int c = 1; c <= COLUMNAS; ++c) s.push_back(cells_[index(c, row)].ch);
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return codificar(s);
}

int fila_prescindible(const Console& c) {
    if (c.wherey() != FILAS && c.fila(FILAS).empty()) return FILAS;
    return 2;
}

}  // namespace plat
