/*
 * Pages through the rows already written, joining those the console keeps with a copy of its
 * screen under one index, oldest first. Opening the view finds the first row with text and sets
 * the end of the page; paging moves only that end, within limits, and drawing works back from it.
 * The view's callbacks share one such state, which has to be opened before it can be drawn or
 * paged.
 */
#include "input/scrollback.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/utf8.hpp"
#include "screen/text_output.hpp"

namespace tlv {

namespace {

// The bottom row in the map's colours: what it says, and the keys.
constexpr std::uint8_t A_ROTULO = color::CIAN;
constexpr std::uint8_t A_TECLAS = color::CIAN_CLARO;

bool en_blanco(const plat::FilaDeCeldas& f) {
    return std::all_of(f.begin(), f.end(), [](const plat::Celda& c) { return c.ch == U' '; });
}

}  // namespace

// The screen rows are copied because dibujar draws over them; the kept ones are still read through
// con_, so the console must outlive the view.
void Retroceso::tomar(const plat::Console& con) {
    con_ = &con;
    guardadas_ = con.lineas_guardadas();
    for (int r = 1; r <= plat::FILAS; ++r) pantalla_[static_cast<std::size_t>(r - 1)] = con.escrita(r);
}

// The console counts kept rows back from the newest: with 3 kept, fila(0) asks for guardada(3),
// fila(2) for guardada(1), and fila(3) is the screen's top row.
const plat::FilaDeCeldas& Retroceso::fila(int i) const {
    if (i < guardadas_) return con_->guardada(guardadas_ - i);
    return pantalla_[static_cast<std::size_t>(i - guardadas_)];
}

bool Retroceso::abrir(const plat::Console& con) {
    tomar(con);
    // The status bar is drawn over the text it covers.
    desde_ = con.cubierta(1) ? 2 : 1;
    const int filas = guardadas_ + plat::FILAS;
    principio_ = 0;
    while (principio_ < filas && en_blanco(fila(principio_))) ++principio_;
    // Nothing above the game's first row of text: nothing to go back to.
    if (principio_ >= inicio_de_la_pantalla()) return false;
    // The first page back ends with the game's first row of text.
    fin_ = std::max(inicio_de_la_pantalla() + 1, principio_ + filas_de_texto());
    return true;
}

void Retroceso::atras() { fin_ = std::max(fin_ - paso(), principio_ + filas_de_texto()); }

// fin_ moves even when the answer is false, so the view must close then; abrir sets it afresh.
bool Retroceso::adelante() {
    fin_ += paso();
    return fin_ <= inicio_de_la_pantalla() + 1;
}

std::string Retroceso::rotulo() const {
    return formato(" Líneas %d-%d de %d", primera_a_la_vista(), ultima_a_la_vista(), total());
}

void Retroceso::dibujar(plat::Console& con) const {
    con.set_cursor(plat::Cursor::oculto);
    std::vector<plat::Celda> filas;
    filas.reserve(static_cast<std::size_t>(filas_de_texto() * plat::COLUMNAS));
    for (int i = fin_ - filas_de_texto(); i < fin_; ++i) {
        const plat::FilaDeCeldas& f = fila(i);
        filas.insert(filas.end(), f.begin(), f.end());
    }
    con.puttext(1, desde_, plat::COLUMNAS, plat::FILAS - 1, filas);

    std::vector<plat::Celda> abajo(static_cast<std::size_t>(plat::COLUMNAS), plat::Celda{U' ', A_ROTULO});
    std::size_t i = 0;
    const auto poner = [&](std::string_view s, std::uint8_t a) {
        // Decoding first gives an accented letter one cell; what passes the right edge is dropped.
        for (char32_t c : plat::decodificar(s))
            if (i < abajo.size()) abajo[i++] = {c, a};
    };
    poner(rotulo(), A_ROTULO);
    poner("   ", A_ROTULO);
    poner("RePág AvPág", A_TECLAS);
    poner(": pasar página   ", A_ROTULO);
    poner("Otra tecla", A_TECLAS);
    poner(": volver", A_ROTULO);
    con.puttext(1, plat::FILAS, plat::COLUMNAS, plat::FILAS, abajo);
}

Vista vista_hacia_atras() {
    auto r = std::make_shared<Retroceso>();
    Vista v;
    v.abre = [r](int scan) { return scan == plat::tecla::REPAG && r->abrir(plat::pantalla()); };
    v.dibujar = [r] {
        r->tomar(plat::pantalla());
        r->dibujar(plat::pantalla());
    };
    v.tecla = [r](int t, bool extendida) {
        if (!extendida) return false;
        if (t == plat::tecla::REPAG)
            r->atras();
        else if (t != plat::tecla::AVPAG || !r->adelante())
            return false;
        // Draws from the copy already taken, as the console now shows the view itself.
        r->dibujar(plat::pantalla());
        return true;
    };
    v.cierra_con_lo_nuevo = [] { return true; };
    return v;
}

}  // namespace tlv
