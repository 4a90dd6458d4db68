#include "platform/plain_frontend.hpp"

#include <unistd.h>

#include "platform/utf8.hpp"

namespace plat {

void LineasDeConsola::terminar_linea() {
    blancos_.clear();
    contenido_ = false;
    if (suprimir_salto_) {
        suprimir_salto_ = false;
        return;
    }
    salida_("\n");
}

void LineasDeConsola::escrito(int, int row, char32_t ch) {
    if (row != fila_) {
        if (contenido_) terminar_linea();
        fila_ = row;
    }
    suprimir_salto_ = false;
    if (ch == U' ') {
        blancos_.push_back(' ');
        return;
    }
    std::string s = blancos_;
    blancos_.clear();
    codificar(ch, s);
    salida_(s);
    contenido_ = true;
}

void LineasDeConsola::salto_de_linea() {
    terminar_linea();
    if (fila_ < FILAS) ++fila_;
}

void LineasDeConsola::movido(int, int row) {
    if (row != fila_) {
        if (contenido_) terminar_linea();
        blancos_.clear();
        fila_ = row;
    }
}

void LineasDeConsola::borrado() {
    if (contenido_) terminar_linea();
    blancos_.clear();
    fila_ = 1;
}

void LineasDeConsola::linea_ya_terminada() {
    blancos_.clear();
    contenido_ = false;
    suprimir_salto_ = true;
}

int PlainKeyboard::getch() {
    if (pendiente_ >= 0) {
        int k = pendiente_;
        pendiente_ = -1;
        return k;
    }
    std::u32string s = decodificar(leer_linea());
    if (s.empty()) return 13;
    return static_cast<int>(s[0]);
}

std::string PlainKeyboard::leer_linea() {
    if (fin_) throw FinDeEntrada();
    if (antes_de_leer_) antes_de_leer_();
    std::string linea;
    int c;
    bool alguno = false;
    while ((c = std::fgetc(in_)) != EOF) {
        alguno = true;
        if (c == '\n') break;
        linea.push_back(static_cast<char>(c));
    }
    if (!alguno) {
        fin_ = true;
        throw FinDeEntrada();
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return linea;
}

PlainFrontend::PlainFrontend(std::FILE* in, std::FILE* out)
    : out_(out),
      lineas_([out](const std::string& s) { std::fwrite(s.data(), 1, s.size(), out); }),
      teclado_(in, [out] { std::fflush(out); }, !isatty(fileno(in))) {
    console_.set_observer(&lineas_);
}

void PlainFrontend::terminar() {
    if (lineas_.pendiente()) std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace plat
