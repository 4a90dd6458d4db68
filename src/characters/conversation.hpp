#pragma once
// The characters' own speech, section by section: what each section sees
// of the turn, and the sections of Jattan's people (conversation_jattan.cpp).
// Most lines are only candidates, and a later section's line replaces an
// earlier one, so that at most one character speaks in a turn; a few are
// printed at once, and then no candidate is printed after them.

#include <string>
#include <string_view>

#include "screen/text_output.hpp"
#include "world/moviles_table.hpp"
#include "world/state.hpp"

namespace tlv {

struct Turno {
    int loc = 0;
    int anterior = 0;  // the place described last
    bool llega = false;  // the hero has just arrived from elsewhere
    std::string* candidata = nullptr;
    bool* impresa = nullptr;

    // The line this section would say; a later section may replace it.
    void dice(std::string_view t) const { *candidata = t; }
    // Said at once: nothing else is said this turn.
    void imprime(std::string_view t) const {
        escribir_texto(t);
        *impresa = true;
    }
    bool aqui(int i) const { return movil(i).loc == loc; }
};

// One section: who speaks, and when.  Every section whose condition holds
// has its say, in order.
struct Seccion {
    int numero;
    bool (*cuando)(const Turno&);
    void (*haz)(const Turno&);
};

void saludo_del_mendigo(const Turno& t);
void posadero_habla(const Turno& t);
void brannok_habla(const Turno& t);
void armero_habla(const Turno& t);
void soldado_habla(const Turno& t);

}  // namespace tlv
