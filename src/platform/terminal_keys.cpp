/*
 * Turns raw terminal bytes into keys: definir fills the sequence table, recibir appends to a
 * buffer, and sacar walks that buffer, trying sequences first and giving other bytes to the UTF-8
 * decoder.
 */
#include "platform/terminal_keys.hpp"

namespace plat {

void LectorDeTeclas::definir(std::string_view secuencia, int codigo) {
    if (secuencia.empty()) return;
    for (auto& [s, c] : secuencias_)
        if (s == secuencia) {
            c = codigo;
            return;
        }
    secuencias_.emplace_back(secuencia, codigo);
    inicial_[static_cast<unsigned char>(secuencia[0])] = true;
}

void LectorDeTeclas::recibir(std::string_view bytes) { retenidos_.append(bytes); }

void LectorDeTeclas::sacar(bool todo, std::vector<TeclaLeida>& teclas) {
    std::size_t i = 0;
    while (i < retenidos_.size()) {
        const auto b = static_cast<unsigned char>(retenidos_[i]);
        if (inicial_[b]) {
            const std::string_view resto(retenidos_.data() + i, retenidos_.size() - i);
            std::size_t largo = 0;
            int codigo = 0;
            bool puede_seguir = false;
            for (const auto& [s, c] : secuencias_) {
                if (resto.size() < s.size()) {
                    puede_seguir = puede_seguir || s.starts_with(resto);
                } else if (s.size() > largo && resto.starts_with(s)) {
                    largo = s.size();
                    codigo = c;
                }
            }
            // A longer sequence may still be on its way.
            if (puede_seguir && !todo) break;
            if (largo > 0) {
                teclas.push_back({true, codigo});
                // Drops any half-read character, so its bytes cannot join those after the key.
                utf8_ = Utf8PorBytes{};
                i += largo;
                continue;
            }
        }
        // Only one byte goes, so the next may still begin a sequence.
        ++i;
        if (char32_t c = utf8_.byte(b)) teclas.push_back({false, static_cast<int>(c)});
    }
    // Bytes from i on stay for the next call.
    retenidos_.erase(0, i);
}

}  // namespace plat
