/*
 * Queued keys, pauses and lines stand in for a player, and time moves only as reads and waits use
 * up the pauses. What is written to the console also gathers as text in salida_ through the
 * observer.
 */
#include "platform/memory_frontend.hpp"

#include <algorithm>

#include "platform/utf8.hpp"

namespace plat {

void MemoryKeyboard::teclas(std::string_view utf8) {
    for (char32_t c : decodificar(utf8)) cola_.push_back(static_cast<int>(c == U'\n' ? 13 : c));
}

// A pause at the front hides the keys queued behind it until a wait or a read has used it up.
bool MemoryKeyboard::kbhit() { return !cola_.empty() && std::holds_alternative<int>(cola_.front()); }

int MemoryKeyboard::getch() {
    if (por_lineas_) {
        std::u32string s = decodificar(leer_linea());
        return s.empty() ? 13 : static_cast<int>(s[0]);
    }
    for (;;) {
        if (cola_.empty()) throw FinDeEntrada();
        if (auto* k = std::get_if<int>(&cola_.front())) {
            int v = *k;
            cola_.pop_front();
            return entregar(v);
        }
        // A blocking read lets a queued pause go by whole.
        clock_.avanzar(std::get<Pausa>(cola_.front()).ms);
        cola_.pop_front();
    }
}

bool MemoryKeyboard::esperar(int milisegundos) {
    if (cola_.empty()) throw FinDeEntrada();
    if (std::holds_alternative<int>(cola_.front())) return true;
    auto& p = std::get<Pausa>(cola_.front());
    // At least 1 ms passes, so repeated waits of zero still get through a pause. Waiting 30 on a
    // pause of 100 leaves 70; waiting 50 on one of 20 advances only 20.
    int paso = std::min(p.ms, std::max(milisegundos, 1));
    clock_.avanzar(paso);
    p.ms -= paso;
    if (p.ms <= 0) cola_.pop_front();
    return kbhit();
}

std::string MemoryKeyboard::leer_linea() {
    if (lineas_.empty()) throw FinDeEntrada();
    std::string s = std::move(lineas_.front());
    lineas_.pop_front();
    return s;
}

// The screen keeps its rows as the terminal's does.
MemoryFrontend::MemoryFrontend()
    : Frontend(FILAS_PARA_VOLVER_ATRAS),
      teclado_(clock_), lineas_([this](const std::string& s) { salida_ += s; }) {
    console_.set_observer(&lineas_);
}

void MemoryFrontend::instalar() { plat::instalar(*this, clock_); }

}  // namespace plat
