#include "hints/knowledge.hpp"

#include "world/map_memory.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv::pistas {

namespace {

constexpr DefCosa lugar(int desde, int hasta, std::string_view que) {
    return {Tipo::lugar, static_cast<std::uint8_t>(desde), static_cast<std::uint8_t>(hasta), que};
}
constexpr DefCosa objeto(int o, std::string_view que) {
    return {Tipo::objeto, static_cast<std::uint8_t>(o), static_cast<std::uint8_t>(o), que};
}
constexpr DefCosa persona(int p, std::string_view que) {
    return {Tipo::persona, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p), que};
}

// An object lying in a place the hero may never have been to: the stone
// and the beetle where the game starts them, the seed that flew off from
// Jattan, the log Höltz leaves on the road.  Anything else lying somewhere
// was put there before the hero's eyes.
bool puesto_sin_el_heroe(int o, u8 c) {
    return (o == ob::PEDRUSCO && c == EN_LOCALIDAD + 3) || (o == ob::BICHO_SECO && c == EN_LOCALIDAD + 48) ||
           (o == ob::SEMILLA && c == EN_LOCALIDAD + 58) || o == ob::TRONCO;
}

bool objeto_conocido(int o) {
    if (recorrido().objeto_visto(o) || a_la_vista(o)) return true;
    const u8 c = codigo(o);
    // Discovered, carried, worn, wielded, or gone for good: eaten, given
    // away, used up; every one of them through the hero's hands.
    if (c >= EN_ESCENARIO && c <= DESAPARECIDO) return true;
    return c > EN_LOCALIDAD && !puesto_sin_el_heroe(o, c);
}

// Beside the hero now or once; or dead, which none of them dies but at
// his hands or before his eyes.
bool persona_conocida(int p) {
    if (recorrido().persona_vista(p) || movil(p).loc == localidad()) return true;
    return moviles_iniciales[static_cast<std::size_t>(p)].pvida > 0 && movil(p).pvida == 0;
}

bool lugar_conocido(int desde, int hasta) {
    for (int l = desde; l <= hasta; ++l)
        if (recorrido().visitada(l) || localidad() == l) return true;
    return false;
}

bool hecho(int e) { return g.puntos[static_cast<std::size_t>(e)] > 100; }

}  // namespace

const std::array<DefCosa, NUM_COSAS> cosas = {{
    {Tipo::nada, 0, 0, ""},
    lugar(4, 5, "la casa de Srinik"),
    lugar(6, 6, "el Cruce de la Roja Llanura"),
    lugar(8, 8, "la cabaña de Höltz"),
    lugar(9, 18, "el bosque"),
    lugar(10, 10, "el claro del bosque"),
    lugar(14, 14, "los árboles de los cráneos"),
    lugar(15, 15, "el poblado de la tribu"),
    lugar(20, 22, "el Camino Viejo al sur de Jattan"),
    lugar(21, 21, "las huellas del Camino Viejo"),
    lugar(23, 28, "Jattan"),
    lugar(24, 24, "la calle Fuego del Sur"),
    lugar(25, 25, "el viejo mercado de Jattan"),
    lugar(74, 75, "la posada"),
    lugar(73, 73, "la armería"),
    lugar(32, 43, "Nritis"),
    lugar(33, 34, "la casa de Flarix"),
    lugar(36, 36, "la explanada del pozo"),
    lugar(38, 38, "la sala intemporal"),
    lugar(40, 41, "la barraca"),
    lugar(42, 43, "el almacén de Nritis"),
    lugar(44, 50, "las grutas"),
    lugar(46, 46, "el lago de las grutas"),
    lugar(51, 51, "el atracadero norte"),
    lugar(54, 54, "el carro quemado"),
    lugar(58, 58, "el camino de Lan Sran"),
    lugar(59, 59, "la pared de roca de la caverna"),
    lugar(60, 65, "los corredores de la caverna"),
    lugar(67, 67, "la gran estancia"),
    lugar(68, 68, "el comedor de los guardias"),
    lugar(69, 69, "el dormitorio de los guardias"),
    lugar(70, 70, "la sala del tesoro"),
    lugar(71, 71, "los calabozos"),
    objeto(ob::PERGAMINO, "el pergamino rojo"),
    objeto(ob::ANILLO, "el anillo"),
    objeto(ob::PINONES, "los piñones"),
    objeto(ob::HACHA, "el hacha"),
    objeto(ob::SEMILLA, "la semilla"),
    objeto(ob::CUERDA, "la cuerda"),
    objeto(ob::FRASCO_LATHS, "el frasco de Laths"),
    objeto(ob::YELMO, "el yelmo de plata"),
    objeto(ob::JARRON, "el jarrón"),
    objeto(ob::FRASCO_FLARIX, "el frasco de Flarix"),
    objeto(ob::TAPON, "el tapón"),
    objeto(ob::CONCHA, "la concha"),
    objeto(ob::ESTATUA, "la estatuilla"),
    objeto(ob::LLAVES_JARRON, "las llaves del jarrón"),
    objeto(ob::VARA, "la vara de Flarix"),
    objeto(ob::ESPADA_MUERTE, "la espada de la Muerte"),
    objeto(ob::COLLAR, "el collar"),
    objeto(ob::LLAVE_DORADA, "la llave dorada"),
    objeto(ob::BICHO_SECO, "el bicho seco"),
    objeto(ob::ESPADON, "el espadón"),
    objeto(ob::ROPA_GUARDIAN, "la ropa del guardián"),
    objeto(ob::LLAVE_OXIDADA, "la llave oxidada"),
    objeto(ob::LIBRO, "el libro de Flarix"),
    persona(pj::SRINIK, "Srinik"),
    persona(pj::HOLTZ, "Höltz"),
    persona(pj::POSADERO, "el posadero"),
    persona(pj::BRANNOK, "Brannok"),
    persona(pj::ARMERO, "el armero"),
    persona(pj::JEFE_TRIBU, "el jefe de la tribu"),
    persona(pj::MENDIGO, "el mendigo"),
    persona(pj::SER_DEL_POZO, "el ser de la sala intemporal"),
    persona(pj::ERMITANO, "el hombre de la barraca"),
    persona(pj::GUARDIAN_GOBLIN, "el guardia goblin"),
    {Tipo::tema, 0, 0, "Sator, de quien habla Srinik"},
}};

bool conocida(Cosa c, const Conocidas& deducidas) {
    if (c == NADA) return true;
    if (deducidas.test(c)) return true;
    const DefCosa& d = cosas[c];
    switch (d.tipo) {
        case Tipo::lugar: return lugar_conocido(d.desde, d.hasta);
        case Tipo::objeto: return objeto_conocido(d.desde);
        case Tipo::persona: return persona_conocida(d.desde);
        // Srinik tells of Sator when she is herself again, the mouse caught.
        case Tipo::tema: return hecho(ev::RATON);
        case Tipo::nada: break;
    }
    return false;
}

void anotar_lo_visto() {
    Recorrido& r = recorrido();
    for (int o = 0; o < NUM_OBJETOS; ++o)
        if (a_la_vista(o)) r.ver_objeto(o);
    for (int p = 0; p < NUM_MOVILES; ++p)
        if (movil(p).loc == localidad()) r.ver_persona(p);
}

}  // namespace tlv::pistas
