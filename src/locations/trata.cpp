#include "locations/trata.hpp"

#include "commands/resolve.hpp"
#include "locations/regions.hpp"
#include "world/objects.hpp"

namespace tlv {

namespace {

constexpr Cadena (*regiones[])(int) = {reglas_wina,  reglas_bosque, reglas_jattan, reglas_nritis,
                                       reglas_grutas, reglas_norte,  reglas_pozo,   reglas_guarida};

int regla_que_actuo = 0;

}  // namespace

Cadena cadena_de(int loc) {
    for (auto region : regiones)
        if (Cadena c = region(loc); !c.empty()) return c;
    return {};
}

int ultima_regla() { return regla_que_actuo; }

int trata(int accion, std::string& texto, std::string& respuesta) {
    regla_que_actuo = 0;
    // The rest may name an object; when the player has just been asked
    // which one was meant, that question was the whole answer.
    const int id = id_objeto(texto);
    if (id == 100) return 1;

    Lugar c;
    c.accion = accion;
    c.resto = texto;
    c.respuesta = &respuesta;
    if (id != 0) {
        c.objeto = id - 1;
        c.llevado = lleva(c.objeto);
        c.a_mano = accesible(c.objeto);
    }

    const Actuo a = ejecutar(cadena_de(localidad()), c);
    regla_que_actuo = a.regla;
    return a.fin == Fin::para ? 1 : 0;
}

}  // namespace tlv
