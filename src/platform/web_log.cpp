#include "platform/web_log.hpp"

#include "platform/utf8.hpp"

namespace plat {

namespace {

// A letter or a digit, of the alphabets the game writes in (not a frame, a
// block or a sign).
bool es_letra(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

std::string RegistroDeTexto::texto_de(const Console& c, int fila) {
    std::u32string s;
    bool letras = false;
    for (int k = 1; k <= COLUMNAS; ++k) {
        const char32_t ch = c.celda(k, fila).ch;
        s.push_back(ch);
        letras = letras || es_letra(ch);
    }
    // A letter is never a blank, so past this test both searches below find something.
    if (!letras) return {};
    const std::size_t a = s.find_first_not_of(U' ');
    const std::size_t b = s.find_last_not_of(U' ');
    return codificar(std::u32string_view(s).substr(a, b - a + 1));
}

bool RegistroDeTexto::es_barra(const Console& c, int fila) {
    for (int k = 1; k <= COLUMNAS; ++k)
        if ((c.celda(k, fila).attr & 0x70) == 0) return false;
    return true;
}

void RegistroDeTexto::linea(const std::string& texto) {
    if (texto.empty()) {
        if (ultimo_blanco_) return;
        ultimo_blanco_ = true;
    } else {
        ultimo_blanco_ = false;
    }
    salida_(AvisoDeRegistro::linea, texto);
}

// Noting the text as told for its row keeps the same row from being told again when it is redrawn
// or left. The row number can fall below 1 by scrolling, hence the test.
void RegistroDeTexto::cerrar_provisional(const std::string& texto) {
    hay_provisional_ = false;
    salida_(AvisoDeRegistro::fijar, texto);
    if (texto.empty()) return;
    ultimo_blanco_ = false;
    if (fila_provisional_ >= 1) contada_[static_cast<std::size_t>(fila_provisional_)] = texto;
}

// Tells the text saved when the cursor left the row, not what the cells hold now. A row redrawn
// several times between waits is told once, with its last text.
void RegistroDeTexto::contar_suelta(int fila) {
    const auto f = static_cast<std::size_t>(fila);
    if (!suelta_[f]) return;
    suelta_[f] = false;
    const std::string& t = texto_suelta_[f];
    if (t.empty() || t == contada_[f]) return;
    contada_[f] = t;
    linea(t);
}

// Must run while the console still holds the row's text. A row with a background colour in every
// cell is a bar, told only when its text changes.
void RegistroDeTexto::dejar_fila(int fila) {
    const auto f = static_cast<std::size_t>(fila);
    if (hay_provisional_ && fila == fila_provisional_) cerrar_provisional(texto_de(c_, fila));
    if (!sucia_[f]) return;
    sucia_[f] = false;
    if (es_barra(c_, fila)) {
        std::string t = texto_de(c_, fila);
        if (t != barra_) {
            barra_ = t;
            salida_(AvisoDeRegistro::barra, barra_);
        }
        return;
    }
    suelta_[f] = true;
    texto_suelta_[f] = texto_de(c_, fila);
}

void RegistroDeTexto::escrito(int, int row, char32_t) {
    if (row != fila_) {
        dejar_fila(fila_);
        fila_ = row;
        ++generacion_;
    }
    sucia_[static_cast<std::size_t>(row)] = true;
}

void RegistroDeTexto::movido(int, int row) {
    if (row == fila_) return;
    soltar_parrafo();
    dejar_fila(fila_);
    fila_ = row;
    ++generacion_;
}

void RegistroDeTexto::salto_de_linea() {
    // On the bottom row the line feed has scrolled the screen: the top row
    // has gone and the line just ended is one row up.
    const bool subio = fila_ == FILAS;
    if (subio) {
        contar_suelta(1);
        for (std::size_t r = 1; r < FILAS; ++r) {
            sucia_[r] = sucia_[r + 1];
            suelta_[r] = suelta_[r + 1];
            texto_suelta_[r] = std::move(texto_suelta_[r + 1]);
            contada_[r] = std::move(contada_[r + 1]);
        }
        sucia_[FILAS] = suelta_[FILAS] = false;
        texto_suelta_[FILAS].clear();
        contada_[FILAS].clear();
        --fila_provisional_;
    }
    const int terminada = subio ? FILAS - 1 : fila_;
    const auto f = static_cast<std::size_t>(terminada);
    const std::string t = texto_de(c_, terminada);
    if (partida_ || !parrafo_.empty()) {
        // A wrapped line: its rows are told together once it ends (where the
        // game waited on one of them, the provisional line gives way).
        const bool sigue = partida_;
        partida_ = false;
        if (hay_provisional_) cerrar_provisional({});
        if (!t.empty()) {
            if (!parrafo_.empty() && junta_con_blanco_) parrafo_ += ' ';
            parrafo_ += t;
            contada_[f] = t;
        }
        junta_con_blanco_ = blanco_partida_;
        if (!sigue) soltar_parrafo();
    } else if (hay_provisional_) {
        // The provisional line is always on the cursor's row.
        cerrar_provisional(t);
    } else if (subio || t.empty() || t != contada_[f]) {
        // A row of a fixed screen drawn again the same is not told again;
        // the scrolling text always is.
        if (!t.empty()) contada_[f] = t;
        linea(t);
    }
    sucia_[f] = suelta_[f] = false;
    fila_ = c_.wherey();
    ++generacion_;
}

void RegistroDeTexto::linea_partida(bool blanco) {
    partida_ = true;
    blanco_partida_ = blanco;
}

void RegistroDeTexto::soltar_parrafo() {
    partida_ = false;
    if (parrafo_.empty()) return;
    std::string p = std::move(parrafo_);
    parrafo_.clear();
    linea(p);
}

void RegistroDeTexto::borrado() {
    soltar_parrafo();
    for (int r = 1; r <= FILAS; ++r) contar_suelta(r);
    if (hay_provisional_) cerrar_provisional(provisional_);
    sucia_.fill(false);
    suelta_.fill(false);
    for (auto& s : contada_) s.clear();
    fila_ = 1;
    ++generacion_;
}

void RegistroDeTexto::al_esperar(bool bloqueante) {
    // What is on the screen so far is told before the line waited on.
    soltar_parrafo();
    if (bloqueante)
        for (int r = 1; r <= FILAS; ++r) contar_suelta(r);
    if (hay_provisional_ || (provisional_dado_ && generacion_provisional_ == generacion_)) return;
    const int fila = c_.wherey();
    std::string t = texto_de(c_, fila);
    if (t.empty()) return;
    hay_provisional_ = provisional_dado_ = true;
    generacion_provisional_ = generacion_;
    fila_provisional_ = fila;
    provisional_ = t;
    ultimo_blanco_ = false;
    salida_(AvisoDeRegistro::provisional, t);
}

void RegistroDeTexto::al_terminar() {
    soltar_parrafo();
    for (int r = 1; r <= FILAS; ++r) contar_suelta(r);
    const std::string t = texto_de(c_, c_.wherey());
    if (hay_provisional_)
        cerrar_provisional(t);
    else if (sucia_[static_cast<std::size_t>(c_.wherey())] && !t.empty())
        linea(t);
}

}  // namespace plat
