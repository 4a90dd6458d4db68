// Arrivals on the way to Nritis and under it: the river crossing with its
// three choices, the strange house opening its curtains, and the grotto
// under the granary, lit by the Laths flask or dark.
#include "characters/combat.hpp"
#include "screen/text_output.hpp"
#include "story/events_scenes.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr std::string_view RIO =
    "Llegas a la orilla del Mer, que baja por aquí ancho, profundo y tan rápido que arrastra ramas enteras "
    "en su corriente. Lo cruza un viejo puente colgante de tablones carcomidos y cuerdas deshilachadas, que "
    "se balancea a muy poca altura sobre el agua. Bajo él, el río forma remolinos oscuros en los que no se "
    "adivina el fondo.\n"
    "¿Qué harás (1/2/3)?\n"
    "(1) Usar el puente.\n"
    "(2) Cruzar el río a nado.\n"
    "(3) Dar media vuelta y seguir por otro camino.";
constexpr std::string_view SIN_NOVEDAD = "Llegas a la otra banda del río sin novedad.\n";
constexpr std::string_view TENTACULOS =
    "Cuando llegas a la mitad del puente, algo se mueve bajo los tablones. Antes de que puedas reaccionar, "
    "un tentáculo enorme, cubierto de ventosas, surge del agua, se te enrosca en el tobillo y tira de ti con "
    "una fuerza terrible. Pierdes el equilibrio, caes al río y te ves arrastrado hacia el fondo por un pulpo "
    "gigantesco.";
constexpr std::string_view AHOGADO_POR_LA_PIEDRA =
    "Te lanzas al agua decidido a cruzar a nado, pero el peso del pedrusco que llevas en la mochila tira de "
    "ti hacia abajo. Por más que braceas, te hundes sin remedio en las aguas oscuras del Mer, y la corriente "
    "se encarga del resto.";
constexpr std::string_view ARRASTRADO_A_LA_CASCADA =
    "Te lanzas al agua y nadas con todas tus fuerzas, pero estás demasiado débil para luchar contra la "
    "corriente. El río te arrastra, cada vez más deprisa, y su rumor se convierte en un rugido "
    "ensordecedor: una cascada. Lo último que sientes es el vacío bajo tu cuerpo.";

constexpr std::string_view CASA_EXTRANA =
    "Por un instante te quedas en penumbra. Entonces, con un leve susurro, las cortinas de las ventanas se "
    "descorren solas, como si la casa quisiera darte la bienvenida, y la luz del día inunda la estancia. "
    "Todo está sorprendentemente limpio, sin una sola mota de polvo. Hay varios muebles con repisas, "
    "grandes estanterías repletas de libros y dos mesas; sobre una de ellas se apoyan cuarenta o cincuenta "
    "palos de distintas maderas. Aquí y allá descansan objetos extraños cuya utilidad no alcanzas a "
    "imaginar. La puerta, que no tiene cerradura alguna, es la única salida.";

constexpr std::string_view BAJADA_A_LA_GRUTA =
    "Bajas con mucho cuidado los peldaños que se hunden bajo la trampilla, húmedos y resbaladizos, hasta "
    "que por fin pisas suelo firme.";
constexpr std::string_view GRUTA_ILUMINADA =
    "La luz del frasco de Laths ilumina una pequeña gruta de paredes húmedas, excavada por el agua en la roca "
    "viva. Del techo, muy bajo, cuelgan gotas que brillan como chispas. Hacia el norte "
    "se abre la boca de un túnel angosto que se pierde en la oscuridad, y los peldaños suben hasta la "
    "trampilla del almacén.";

}  // namespace

// Location 31: the crossing leads to the bank the hero did not come from.
void cruce_del_rio(int anterior) {
    const int otra_orilla = anterior == 30 ? 32 : 30;
    // Turning back leads to the bank he came from; after a load there is
    // none to go back to, so it is the bank opposite the far one.
    const int vuelta = otra_orilla == 32 ? 30 : 32;

    escribir_texto(RIO);
    switch (num(3)) {
    case 1:
        if (movil(pj::PULPO).pvida == 0 || numero_aleatorio(100) >= 21) {
            escribir_texto(SIN_NOVEDAD);
            mas();
            localidad() = static_cast<u8>(otra_orilla);
        } else {
            escribir_texto(TENTACULOS);
            movil(pj::PULPO).pmov = otra_orilla;  // where the hero comes out if he wins
            localidad() = 72;
            mas();
            ini_combate(pj::PULPO);
        }
        break;
    case 2:
        if (codigo(ob::PEDRUSCO) == EN_MOCHILA) {
            escribir_texto(AHOGADO_POR_LA_PIEDRA);
            final_juego(true);
        }
        // Below four tenths of his life the current wins.
        if (5 * g.jugador[J::pvida] < 2 * g.jugador[J::pvida_max]) {
            escribir_texto(ARRASTRADO_A_LA_CASCADA);
            final_juego(true);
        }
        escribir_texto(SIN_NOVEDAD);
        mas();
        localidad() = static_cast<u8>(otra_orilla);
        break;
    default:
        localidad() = static_cast<u8>(vuelta);
        localidad_anterior() = 31;
        break;
    }
    escribir_texto(descripcion[localidad()]);
}

void llegada_casa_extrana() { escribir_texto(CASA_EXTRANA); }

// Location 44: the Laths flask, carried or lying here, is the only light.
void llegada_gruta(int anterior) {
    if (anterior == 43) escribir_texto(BAJADA_A_LA_GRUTA);
    const bool con_luz = codigo(ob::FRASCO_LATHS) == EN_MOCHILA || codigo(ob::FRASCO_LATHS) == EN_LOCALIDAD + 44;
    escribir_texto(con_luz ? GRUTA_ILUMINADA : "Todo está muy oscuro.");
}

}  // namespace tlv
