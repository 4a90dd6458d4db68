#pragma once
// What a place's rules see of a command: the action and the rest of the
// line (the tests of `Orden`), the object the rest names, and the reply
// buffer.  Region files hold one chain of these rules per location.

#include <span>
#include <string>
#include <string_view>

#include "commands/actions.hpp"
#include "screen/text_output.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/rules.hpp"
#include "world/state.hpp"

namespace tlv {

struct Lugar : Orden {
    std::string* respuesta = nullptr;
    int objeto = -1;       // the object the rest names, -1 for none
    bool llevado = false;  // ... and it is carried
    bool a_mano = false;   // ... and it is carried, worn, wielded or lying here

    bool nombra(int o) const { return objeto == o; }
    bool nombra_llevado(int o) const { return objeto == o && llevado; }
    bool nombra_a_mano(int o) const { return objeto == o && a_mano; }

    // The reply the turn writes once the rules are done.
    Fin responde(std::string_view t) const {
        *respuesta = t;
        return Fin::sigue;
    }
    // Printed at once, before any reply.
    void imprime(std::string_view t) const { escribir_texto(t); }
    // The player walks to another place; the turn describes it and prints
    // nothing more for this command.
    Fin ir_a(int loc) const {
        localidad() = static_cast<u8>(loc);
        return Fin::sigue;
    }
    Fin para() const { return Fin::para; }
};

using ReglaLugar = Regla<Lugar>;
using Cadena = std::span<const ReglaLugar>;

// Object states, read and written by name.
inline u8 aqui_mismo() { return static_cast<u8>(EN_LOCALIDAD + localidad()); }

}  // namespace tlv
