#include "platform/terminal_painter.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/utf8.hpp"

namespace plat {

namespace {

// Equal cells between two changed ones are written again, instead of
// moving over them, when there are no more than these (a move costs as
// many bytes).
constexpr int HUECO_QUE_SE_ESCRIBE = 4;
// Scrolling pays where at least this many rows of text have moved.
constexpr int FILAS_PARA_DESPLAZAR = 3;
// Blanks at the end of a row are cleared where more than this many of
// them change (the clear and the move to it cost about as much).
constexpr int BLANCOS_PARA_BORRAR = 2;

// Cells have no padding, so two runs of them are equal where their bytes
// are: rows are compared a block at a time, not cell by cell (the painter
// compares many rows, most of them equal).
static_assert(std::has_unique_object_representations_v<CeldaDeTerminal>);
bool iguales(const CeldaDeTerminal* a, const CeldaDeTerminal* b, std::size_t n) {
    // Rows of no columns have no cells to point at (memcmp wants them).
    return n == 0 || std::memcmp(a, b, n * sizeof(CeldaDeTerminal)) == 0;
}
bool iguales(std::span<const CeldaDeTerminal> a, std::span<const CeldaDeTerminal> b) {
    return a.size() == b.size() && iguales(a.data(), b.data(), a.size());
}

bool fila_en_blanco(std::span<const CeldaDeTerminal> fila) {
    return std::all_of(fila.begin(), fila.end(), [](const CeldaDeTerminal& c) { return c.ch == U' '; });
}

}  // namespace

void PintorDeTerminal::olvidar(int filas, int columnas) {
    filas_ = std::max(filas, 0);
    columnas_ = std::max(columnas, 0);
    visto_.assign(static_cast<std::size_t>(filas_ * columnas_), CeldaDeTerminal{});
    borrar_primero_ = true;
    mirar_todas_ = true;
    fila_ = columna_ = -1;
    estilo_conocido_ = false;
}

void PintorDeTerminal::en_blanco(int filas, int columnas) {
    olvidar(filas, columnas);
    borrar_primero_ = false;
    fila_ = columna_ = 0;
    estilo_conocido_ = true;
    estilo_ = Estilo{};
}

void PintorDeTerminal::mover(int fila, int columna, std::string& out) {
    if (fila == fila_ && columna == columna_) return;
    if (fila == fila_ && cap_.ir_a_columna)
        out += cap_.ir_a_columna(columna);
    else
        out += cap_.ir_a(fila, columna);
    fila_ = fila;
    columna_ = columna;
}

void PintorDeTerminal::poner_estilo(const Estilo& e, std::string& out) {
    if (estilo_conocido_ && e == estilo_) return;
    // An attribute can only be taken away by putting all of them back to
    // normal, which takes the colours too.
    const bool de_nuevo = !estilo_conocido_ || (estilo_.negrita && !e.negrita) ||
                          (estilo_.parpadeo && !e.parpadeo) || (estilo_.inverso && !e.inverso) ||
                          (estilo_.texto >= 0 && e.texto < 0) || (estilo_.fondo >= 0 && e.fondo < 0);
    Estilo puesto = de_nuevo ? Estilo{} : estilo_;
    if (de_nuevo) out += cap_.normal;
    if (e.negrita && !puesto.negrita) out += cap_.negrita;
    if (e.parpadeo && !puesto.parpadeo) out += cap_.parpadeo;
    if (e.inverso && !puesto.inverso) out += cap_.inverso;
    if (e.texto >= 0 && e.texto != puesto.texto && cap_.color_texto) out += cap_.color_texto(e.texto);
    if (e.fondo >= 0 && e.fondo != puesto.fondo && cap_.color_fondo) out += cap_.color_fondo(e.fondo);
    estilo_ = e;
    estilo_conocido_ = true;
}

void PintorDeTerminal::escribir(const CeldaDeTerminal* q, int fila, int desde, int hasta, std::string& out) {
    const bool esquina = fila == filas_ - 1 && hasta == columnas_;
    if (esquina && !cap_.esquina_segura) --hasta;
    CeldaDeTerminal* v = &vista(fila, 0);
    for (int i = desde; i < hasta;) {
        // A run of one colour: one move and one colour at most, and after
        // them the letters alone.
        const Estilo& e = q[i].estilo;
        int j = i + 1;
        while (j < hasta && q[j].estilo == e) ++j;
        if (fila != fila_ || i != columna_) mover(fila, i, out);
        if (!estilo_conocido_ || !(e == estilo_)) poner_estilo(e, out);
        for (int x = i; x < j; ++x) {
            // The console holds no control characters; should one come, a
            // blank keeps the terminal's cursor where it is counted.
            const char32_t ch = q[x].ch;
            if (ch >= 0x20 && ch < 0x7F)
                out.push_back(static_cast<char>(ch));
            else
                codificar(ch < 0x20 || ch == 0x7F ? U' ' : ch, out);
        }
        std::copy(q + i, q + j, v + i);
        columna_ = j;
        // After the last column the cursor is where the terminal's wrap
        // rules leave it: the next letter is placed afresh.
        if (columna_ >= columnas_) fila_ = columna_ = -1;
        i = j;
    }
}

bool PintorDeTerminal::se_puede_borrar(const Estilo& e) const {
    return !cap_.borrar_linea.empty() && !e.inverso && (cap_.borra_con_fondo || e.fondo < 0);
}

// Text that went up the screen (the console scrolls its rows when the
// bottom one overflows) is moved there by the terminal, and only the rows
// that came in are written.
void PintorDeTerminal::desplazar_si_conviene(std::span<const CeldaDeTerminal> deseada, int subida,
                                             std::string& out) {
    if (!cap_.region || (cap_.subir_texto.empty() && !cap_.subir_filas) || filas_ < FILAS_PARA_DESPLAZAR + 1) return;
    const auto fila_de = [&](std::span<const CeldaDeTerminal> p, int r) {
        return p.subspan(static_cast<std::size_t>(r * columnas_), static_cast<std::size_t>(columnas_));
    };
    std::vector<char>& posibles = posibles_;
    posibles.assign(static_cast<std::size_t>(filas_), char{0});
    if (subida > 0 && subida < filas_) {
        // Told how far the text went up: nothing to look for.
        posibles[static_cast<std::size_t>(subida)] = 1;
    } else {
        // A quick look first, as most changes move nothing: text that went
        // up shows in one of the first rows with text that changed, which
        // is found lower down on the screen.  How far down it is found are
        // the shifts worth counting.
        int cambiadas = 0, miradas = 0;
        bool movida = false;
        for (int r = 0; r < filas_; ++r) {
            if (!mirar_[static_cast<std::size_t>(r)] || iguales(fila_de(deseada, r), fila_de(visto_, r)))
                continue;
            ++cambiadas;
            if (miradas >= FILAS_PARA_DESPLAZAR || fila_en_blanco(fila_de(deseada, r))) continue;
            ++miradas;
            for (int abajo = r + 1; abajo < filas_; ++abajo)
                if (iguales(fila_de(deseada, r), fila_de(visto_, abajo))) {
                    posibles[static_cast<std::size_t>(abajo - r)] = 1;
                    movida = true;
                }
        }
        if (cambiadas < FILAS_PARA_DESPLAZAR || !movida) return;
    }
    // Blank rows are never counted as brought into place (whether one is
    // blank is only asked of rows that match).
    vacias_.assign(static_cast<std::size_t>(filas_), char{-1});
    const auto coincide = [&](int r, int k) {
        if (!iguales(fila_de(deseada, r), fila_de(visto_, r + k))) return false;
        char& vacia = vacias_[static_cast<std::size_t>(r)];
        if (vacia < 0) vacia = fila_en_blanco(fila_de(deseada, r));
        return vacia == 0;
    };
    // The shift that brings the most rows of text to where they are
    // wanted, if it brings more than staying put does.
    // (With the first and last rows it brings, which bound the region
    // that scrolls.)
    int mejor_k = 0, mejor = 0, quietas = 0, arriba = -1, abajo = -1;
    for (int r = 0; r < filas_; ++r)
        if (coincide(r, 0)) ++quietas;
    for (int k = 1; k < filas_; ++k) {
        if (!posibles[static_cast<std::size_t>(k)]) continue;
        int n = 0, primera = -1, ultima = -1;
        for (int r = 0; r + k < filas_; ++r)
            if (coincide(r, k)) {
                ++n;
                if (primera < 0) primera = r;
                ultima = r + k;
            }
        if (n > mejor) mejor = n, mejor_k = k, arriba = primera, abajo = ultima;
    }
    if (mejor < FILAS_PARA_DESPLAZAR || mejor <= quietas) return;
    const int k = mejor_k;

    // The rows that come in are blank, in the background in force where
    // the terminal clears with it (the one the last of them ends in), and
    // in the normal colours elsewhere.
    Estilo entrante;
    if (cap_.borra_con_fondo) {
        const CeldaDeTerminal& ultima = deseada[static_cast<std::size_t>(abajo * columnas_ + columnas_ - 1)];
        if (ultima.ch == U' ' && !ultima.estilo.inverso) entrante = ultima.estilo;
    }
    poner_estilo(entrante, out);
    out += cap_.region(arriba, abajo);
    fila_ = columna_ = -1;
    if (cap_.subir_filas) {
        out += cap_.subir_filas(k);
    } else {
        mover(abajo, 0, out);
        for (int i = 0; i < k; ++i) out += cap_.subir_texto;
    }
    out += cap_.region(0, filas_ - 1);
    fila_ = columna_ = -1;

    for (int r = arriba; r <= abajo - k; ++r)
        std::copy_n(&vista(r + k, 0), columnas_, &vista(r, 0));
    for (int r = abajo - k + 1; r <= abajo; ++r)
        std::fill_n(&vista(r, 0), columnas_, CeldaDeTerminal{U' ', entrante});
    // What the terminal now shows there is no longer what was asked for
    // before, changed or not.
    std::fill(mirar_.begin() + arriba, mirar_.begin() + abajo + 1, char{1});
}

void PintorDeTerminal::pintar_fila(std::span<const CeldaDeTerminal> deseada, int r, std::string& out) {
    // A row of no columns has no first cell to point at.
    if (columnas_ == 0) return;
    const CeldaDeTerminal* q = &deseada[static_cast<std::size_t>(r * columnas_)];
    CeldaDeTerminal* v = &vista(r, 0);
    const int n = columnas_;
    if (iguales(q, v, static_cast<std::size_t>(n))) return;
    // Some cell differs: the first of them.
    int c0 = 0;
    while (q[c0] == v[c0]) ++c0;

    // The blanks that end the row, all of one colour, are cleared where
    // enough of them change.
    int limite = n;
    const Estilo& final = q[n - 1].estilo;
    if (q[n - 1].ch == U' ' && se_puede_borrar(final)) {
        int t = n;
        while (t > 0 && q[t - 1].ch == U' ' && q[t - 1].estilo == final) --t;
        int desde = std::max(t, c0);
        while (desde < n && q[desde] == v[desde]) ++desde;
        int distintas = 0;
        for (int c = desde; c < n && distintas <= BLANCOS_PARA_BORRAR; ++c)
            if (!(q[c] == v[c])) ++distintas;
        if (distintas > BLANCOS_PARA_BORRAR) limite = desde;
    }

    for (int c = c0; c < limite;) {
        if (q[c] == v[c]) {
            int d = c;
            while (d < limite && q[d] == v[d]) ++d;
            if (d == limite) break;
            bool barato = fila_ == r && columna_ == c && d - c <= HUECO_QUE_SE_ESCRIBE;
            for (int i = c; barato && i < d; ++i) barato = q[i].estilo == estilo_ && q[i].ch < 0x80;
            if (barato) escribir(q, r, c, d, out);
            c = d;
            continue;
        }
        int d = c + 1;
        while (d < limite && !(q[d] == v[d])) ++d;
        escribir(q, r, c, d, out);
        c = d;
    }
    if (limite < n) {
        mover(r, limite, out);
        poner_estilo(final, out);
        out += cap_.borrar_linea;
        std::copy(q + limite, q + n, v + limite);
    }
}

std::string PintorDeTerminal::pintar(std::span<const CeldaDeTerminal> deseada, int fila, int columna,
                                     bool situar_cursor, std::span<const char> cambiadas, int subida) {
    std::string out;
    if (deseada.size() != visto_.size()) return out;
    // Room for a screenful of letters at once.
    out.reserve(visto_.size());
    const bool todas = mirar_todas_ || cambiadas.size() != static_cast<std::size_t>(filas_);
    mirar_.resize(static_cast<std::size_t>(filas_));
    for (std::size_t r = 0; r < mirar_.size(); ++r) mirar_[r] = todas || cambiadas[r];
    mirar_todas_ = false;
    if (borrar_primero_) {
        borrar_primero_ = false;
        if (!cap_.borrar_pantalla.empty()) {
            // Cleared in the terminal's own colours, so that it is known
            // what every cell holds whatever the terminal clears with.
            out += cap_.normal;
            out += cap_.borrar_pantalla;
            estilo_conocido_ = true;
            estilo_ = Estilo{};
            fila_ = columna_ = 0;
            std::fill(visto_.begin(), visto_.end(), CeldaDeTerminal{});
        } else {
            // Nothing known: every cell is written.
            std::fill(visto_.begin(), visto_.end(), CeldaDeTerminal{U'\0', Estilo{}});
        }
    }
    desplazar_si_conviene(deseada, subida, out);
    for (int r = 0; r < filas_; ++r)
        if (mirar_[static_cast<std::size_t>(r)]) pintar_fila(deseada, r, out);
    if (situar_cursor && fila >= 0 && fila < filas_ && columna >= 0 && columna < columnas_)
        mover(fila, columna, out);
    return out;
}

std::string PintorDeTerminal::soltar(int fila, int columna) {
    std::string out = cap_.normal;
    estilo_conocido_ = true;
    estilo_ = Estilo{};
    fila_ = columna_ = -1;
    if (cap_.ir_a) mover(fila, columna, out);
    return out;
}

}  // namespace plat
