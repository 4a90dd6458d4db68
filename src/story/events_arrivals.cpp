// Which places tell their own arrival: a chain of cases tried in order, the
// first that applies taking the arrival; then, while the freed prisoners
// follow the hero through the falling cavern, a line of its collapse.
#include "screen/text_output.hpp"
#include "story/events.hpp"
#include "story/events_scenes.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/rules.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The place just entered and the one the hero came from (0 after a load
// or when the place is looked at again).
struct Llegada {
    int loc;
    int anterior;
    bool en(int l) const { return loc == l; }
    bool desde(int l) const { return anterior == l; }
};

using ReglaLlegada = Regla<Llegada>;

Fin cuenta(void (*escena)()) {
    escena();
    return Fin::para;
}
Fin cuenta(void (*escena)(int), const Llegada& c) {
    escena(c.anterior);
    return Fin::para;
}

bool sin_pelea() { return g.combate == 0; }

// Every case tells the arrival itself (Fin::para); a place that no case
// takes shows its stored description.
constexpr ReglaLlegada llegadas[] = {
    {1, [](const Llegada& c) { return c.en(5); },
     [](const Llegada& c) { return cuenta(llegada_casa_srinik, c); }},
    {2, [](const Llegada& c) { return c.en(11) && codigo(ob::SEMILLA) == FUERA_DE_JUEGO && sin_pelea(); },
     [](const Llegada&) { return cuenta(llegada_arbol_guerrero); }},
    {3, [](const Llegada& c) {
         return c.en(15) && movil(pj::INDIGENA).pvida != 0 && codigo(ob::FRASCO_LATHS) == FUERA_DE_JUEGO &&
                sin_pelea();
     },
     [](const Llegada&) { return cuenta(captura_de_la_tribu); }},
    {4, [](const Llegada& c) { return c.en(18) && c.desde(17); },
     [](const Llegada&) { return cuenta(llegada_linde_del_bosque); }},
    {5, [](const Llegada& c) { return c.en(19); },
     [](const Llegada& c) { return cuenta(llegada_camino_del_norte, c); }},
    {6, [](const Llegada& c) { return c.en(31); }, [](const Llegada& c) { return cuenta(cruce_del_rio, c); }},
    {7, [](const Llegada& c) { return c.en(34) && c.desde(33); },
     [](const Llegada&) { return cuenta(llegada_casa_extrana); }},
    {8, [](const Llegada& c) { return c.en(44); }, [](const Llegada& c) { return cuenta(llegada_gruta, c); }},
    {9, [](const Llegada& c) { return c.en(57) && c.desde(59); },
     [](const Llegada&) { return cuenta(llegada_al_camino_viejo); }},
    {10, [](const Llegada& c) { return c.en(59); },
     [](const Llegada& c) { return cuenta(llegada_pared_de_roca, c); }},
    {11, [](const Llegada& c) { return c.en(66); },
     [](const Llegada& c) { return cuenta(callejon_sin_salida, c); }},
    {12, [](const Llegada& c) { return c.en(69); }, [](const Llegada&) { return cuenta(llegada_dormitorio); }},
    {13, [](const Llegada& c) { return c.en(71); },
     [](const Llegada& c) { return cuenta(llegada_calabozos, c); }},
};
static_assert(bien_numerada(std::span<const ReglaLlegada>(llegadas)));

constexpr std::string_view DERRUMBE_1 =
    "Toda la caverna se está viniendo abajo. Caen pedruscos, piedras y polvo, y las paredes se resquebrajan. "
    "Date prisa o quedarás sepultado.\n";
constexpr std::string_view DERRUMBE_2 =
    "La caverna se viene abajo. Todo tiembla y entre tus seguidores cada vez hay más confusión.\n";

}  // namespace

int localizaciones_especiales() {
    const Llegada c{localidad(), localidad_anterior()};
    const Actuo a = ejecutar(std::span<const ReglaLlegada>(llegadas), c);

    // While Dina and the prisoners follow the hero out of their cells, the
    // cavern collapses around them all the way to its door.  Once they are
    // out nobody follows him, and the lines about his followers would be
    // false if he went back in.
    if (localidad() >= 60 && localidad() <= 65 && flag(fl::DINA) == fl::DINA_LIBRE)
        escribir_texto(numero_aleatorio(2) == 1 ? DERRUMBE_1 : DERRUMBE_2);

    return a.fin == Fin::para ? 1 : 0;
}

// Location 66: a corridor of the maze that ends in rock.
void callejon_sin_salida(int anterior) {
    escribir_texto("El corredor que acabas de coger no tiene salida; debes volver sobre tus pasos.\n");
    // Only the maze leads here; a place to come back from that is not in
    // the map (a game loaded here) sends the hero back to the maze's hall.
    const bool valida = anterior >= 1 && anterior <= NUM_LOCALIDADES && anterior != 66;
    localidad() = static_cast<u8>(valida ? anterior : 60);
    mas();
    escribir_texto(descripcion[localidad()]);
}

}  // namespace tlv
