/*
 * Turns door flags between open and closed, and sells the goods of the armoury and the inn. The
 * door functions answer for two flag values and hand back Fin::sigue for the rest. A purchase
 * matches the player's words, then makes its refusals (piece gone, room already paid, purse too
 * light), and takes coins after those tests, so a refusal changes nothing. The price lists are
 * printed text, separate from the prices charged in the code.
 */
#include "locations/common.hpp"

#include <array>

#include "characters/hero.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/random.hpp"

namespace tlv {

// From 10, one call writes 9 and gives al_abrir; a second call finds 9 and gives ya_abierta
// without writing.
Fin abrir_puerta(const Lugar& c, int f, std::string_view al_abrir, std::string_view ya_abierta) {
    if (flag(f) == fl::CERRADA) {
        flag(f) = fl::ABIERTA;
        return c.responde(al_abrir);
    }
    if (flag(f) == fl::ABIERTA) return c.responde(ya_abierta);
    return Fin::sigue;
}

Fin cerrar_puerta(const Lugar& c, int f, std::string_view al_cerrar, std::string_view ya_cerrada) {
    if (flag(f) == fl::ABIERTA) {
        flag(f) = fl::CERRADA;
        return c.responde(al_cerrar);
    }
    if (flag(f) == fl::CERRADA) return c.responde(ya_cerrada);
    return Fin::sigue;
}

namespace {

constexpr std::string_view SIN_DINERO = "No tienes suficiente dinero para permitirte la compra.";

// palabra is a fragment looked for in the player's words, and precio is both the sum tested and
// the sum taken. lista_armeria repeats these prices as text, so the two must be changed together.
struct Articulo {
    std::string_view palabra;
    int objeto;
    int precio;
};

// Tried in this order: the first word the rest contains picks the article.
constexpr std::array<Articulo, 6> armeria = {{
    {"cuero", ob::COTA_CUERO, 3},
    {"mallas", ob::COTA_MALLAS, 42},
    {"escudo", ob::ESCUDO, 4},
    {"daga", ob::DAGA, 3},
    {"maza", ob::MAZA, 7},
    {"martillo", ob::MARTILLO, 17},
}};

}  // namespace

Fin lista_armeria(const Lugar& c) {
    return c.responde(
        "- Cota de cuero       ( 3 mo)\n"
        "- Cota de mallas      (42 mo)\n"
        "- Escudo de madera    ( 4 mo)\n"
        "- Daga                ( 3 mo)\n"
        "- Maza                ( 7 mo)\n"
        "- Martillo de guerra  (17 mo)");
}

Fin compra_armeria(const Lugar& c) {
    for (const Articulo& a : armeria) {
        // The loop returns at the first match: "escudo y daga" buys the shield alone. "cota" by
        // itself matches no row and gets the final reply.
        if (!c.contiene(a.palabra)) continue;
        // Each piece is the only one of its kind: once sold, whatever
        // became of it, there is no other.
        if (codigo(a.objeto) != FUERA_DE_JUEGO) return c.responde("El armero te dice: \"Ya no me quedan.\"");
        if (g.jugador[J::monedas] < a.precio) return c.responde(SIN_DINERO);
        dec_monedas(a.precio);
        poner_mochila(a.objeto);
        return c.responde(numero_aleatorio(2) == 1
                              ? "El armero te dice: \"Seguro que no te arrepentirás de tu compra.\""
                              : "El armero te dice: \"Gracias por comprar en este humilde establecimiento.\"");
    }
    return c.responde("El armero te dice: \"Aquí no vendemos eso, lo siento.\"");
}

Fin lista_posada(const Lugar& c) {
    return c.responde(
        "- Alquiler de una habitación ( 2 mo)\n"
        "- Jarra de cerveza           ( 1 mo)");
}

Fin compra_posada(const Lugar& c) {
    Movil& posadero = movil(pj::POSADERO);
    // The cut word "habitaci" matches with or without the accent in the ending.
    if (c.contiene("habitaci", "alquila")) {
        // A room already paid is no matter of money.
        if (posadero.pmov == marca::HABITACION_PAGADA)
            return c.responde(
                "El posadero te dice: \"Ya has pagado, cuando quieras puedes subir y dormir.\"");
        if (g.jugador[J::monedas] < 2) return c.responde(SIN_DINERO);
        dec_monedas(2);
        posadero.pmov = marca::HABITACION_PAGADA;
        return c.responde(
            "Pagas las dos monedas de oro.\n"
            "El posadero te dice: \"Muy bien, tu habitación está en el piso de arriba.\"");
    }
    if (c.contiene("jarra", "cerveza")) {
        if (codigo(ob::JARRA_CERVEZA) != FUERA_DE_JUEGO)
            return c.responde("El posadero te dice: \"Devuélveme entonces la jarra que te serví antes.\"");
        if (g.jugador[J::monedas] == 0) return c.responde(SIN_DINERO);
        dec_monedas(1);
        // The reply's result is dropped here because the sip counter and the jug are still to be
        // set.
        c.responde("El posadero te sirve una espumosa jarra de cerveza.");
        // The jug is a single object that can be served again, so its count restarts at each
        // serving.
        conv(c2::TRAGOS_CERVEZA) = 0;
        poner_mochila(ob::JARRA_CERVEZA);
        return Fin::sigue;
    }
    if (c.contiene("licor", "ajo"))
        return c.responde(
            "El posadero te dice: \"Lo siento, pero no te puedo servir licor de ajo, ya que me queda menos "
            "de una botella, y me la quiero trincar yo solito.\"");
    return c.responde("El posadero te dice: \"Aquí no vendemos eso, lo siento.\"");
}

}  // namespace tlv
