// What happens every turn, after the place has been described and the
// characters have had their say: the mouse in the backpack, the homecoming
// with Dina, Sator waiting on the roads south, the ring's warnings, the
// great hall reached and the treasure offered.
#include "characters/reactions.hpp"
#include "screen/text_output.hpp"
#include "story/events.hpp"
#include "world/flags.hpp"
#include "world/location_texts.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/saves.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// At Wina's gate with Dina: into the village with her, or farewell.
constexpr std::string_view LLEGADA_CON_DINA =
    "\nAl ver la vieja arcada de madera con las letras de 'Wina', Dina se echa a reír y a llorar al mismo "
    "tiempo.\n"
    "Dina te dice: \"¡Estamos en casa, Talvino! ¡Por fin en casa! Mira, desde aquí ya se ve el "
    "campanario... Vendrás conmigo, ¿verdad?\"\n"
    "¿Entrarás en el pueblo con Dina (S/N)?";
// The three pages of the happy ending, shown in this order by regreso_a_wina() when the player
// agrees to enter the village.
constexpr std::string_view REGRESO_TRIUNFAL =
    "Entráis juntos en Wina, cogidos de la mano. Al principio la gente os mira sin dar crédito a lo que ve; "
    "después alguien grita el nombre de Dina, y en un momento todo el pueblo sale a la calle. Os abrazan, "
    "os besan y os llevan en volandas hasta la plaza, y hasta los viejos del consejo, los mismos que dieron "
    "a Dina por perdida, bajan la cabeza y te estrechan la mano.";
constexpr std::string_view BODA =
    "Un mes más tarde, bajo el campanario de Wina, Dina y tú os casáis. Es la boda más sonada que se "
    "recuerda en la comarca: hay música, baile y comida para todos durante tres días con sus noches, y el "
    "posadero jura que jamás había servido tanta cerveza.";
constexpr std::string_view MALDICION =
    "Durante un tiempo sois felices. Pero hay noches en que te despiertas sobresaltado, con el recuerdo de "
    "una hoja que brillaba con luz fría entre tus manos, y te parece oír una voz que te llama desde muy "
    "lejos. La espada de la Muerte no olvida a quien la ha empuñado... y algún día volverá a reclamarte.";
// Ends in a question, so whoever prints it must read a yes or no straight afterwards; the answer
// chooses between BESO with DINA_LLORANDO and ADIOS.
constexpr std::string_view NO_VUELVES =
    "[TÚ]   No, Dina. Yo no puedo entrar contigo.\n"
    "[DINA] ¿Cómo que no? ¿Después de todo lo que hemos pasado?\n"
    "[TÚ]   En Wina ya no hay sitio para mí. Me marché de noche, sin decir nada a nadie, y he visto "
    "demasiadas cosas ahí fuera para volver a partir leña como si nada hubiera pasado. Tú ya estás en casa; "
    "yo todavía tengo un camino que recorrer.\n"
    "[DINA] Entonces... ¿esto es una despedida?\n"
    "¿Besarás a Dina (S/N)?";
constexpr std::string_view BESO =
    "Tomas a Dina entre tus brazos y la besas despacio, como tantas veces soñaste hacerlo en la oscuridad "
    "de los caminos. Cuando por fin os separáis, ninguno de los dos es capaz de decir nada.";
constexpr std::string_view DINA_LLORANDO =
    "Das media vuelta y te alejas camino arriba. A tu espalda oyes los sollozos de Dina, pero no te vuelves: "
    "sabes que, si lo haces, ya no tendrás fuerzas para marcharte.";
constexpr std::string_view ADIOS =
    "[TÚ]   Adiós, Dina. Cuídate mucho.\n"
    "Le estrechas la mano como a una vieja amiga y te alejas camino arriba sin volver la vista atrás. Dina "
    "se queda un momento junto a la arcada y después entra sola en el pueblo.";

constexpr std::string_view TESOROS =
    "Abres la mochila y la llenas hasta los topes de monedas de oro, collares y gemas de todos los colores; "
    "lo que ya no cabe te lo metes en los bolsillos, que pronto te pesan como piedras. Con todo esto podrías "
    "comprar medio Jattan.";

// For a passage that is followed directly by another one: mas() separates the two.
void texto_y_pausa(std::string_view t) {
    escribir_texto(t);
    mas();
}

// Two questions in a row. Yes to the first ends the game with the wedding; no leads to the
// farewell, where the kiss changes only the words, since both answers then meet in the same
// changes of state and the game goes on.
void regreso_a_wina() {
    escribir_texto(LLEGADA_CON_DINA);
    // Scored before the question is asked, so bringing Dina to the gate counts the same whether or
    // not the hero goes in with her.
    puntuar(ev::DINA_EN_WINA);
    if (si_no()) {
        texto_y_pausa(REGRESO_TRIUNFAL);
        texto_y_pausa(BODA);
        texto_y_pausa(MALDICION);
        // There is no else after this block: the code counts on final_juego() not coming back, or
        // the farewell would follow the wedding. The argument is false here, while the deaths at
        // the river and the meeting with Sator pass true.
        final_juego(false);
    }
    escribir_texto(NO_VUELVES);
    if (si_no()) {
        texto_y_pausa(BESO);
        escribir_texto(DINA_LLORANDO);
    } else {
        escribir_texto(ADIOS);
    }
    // This value matches neither DINA_LIBRE nor DINA_NO_A_CASA, the two states eventos() and the
    // ring look for, so from now on the homecoming, Sator and the warnings about him no longer
    // come up.
    flag(fl::DINA) = fl::DINA_EN_CASA;
    // Location 0 is no place on the map, so she is not found beside the hero any more.
    movil(pj::DINA).loc = 0;
    mas();
    // The hero walks off to location 2. The turn's own description was printed before eventos()
    // ran, so the new place has to be described here.
    localidad() = 2;
    escribir_texto(descripcion[localidad()]);
}

// The ring Srinik gave warns of danger while it is worn, once a turn at
// most.
void avisos_del_anillo() {
    // The ring must be on the finger; in the backpack it stays silent. The tests below form one
    // else-if chain, which is what keeps it to a single warning. The one about the seed needs the
    // step from 8 to 9 and a seed not yet in play; the one at 35 depends on the place alone.
    if (codigo(ob::ANILLO) != VESTIDO) return;
    const int loc = localidad();
    if (loc == 9 && localidad_anterior() == 8 && codigo(ob::SEMILLA) == FUERA_DE_JUEGO)
        escribir_texto("Tu anillo está templado.");
    // Sator waits on the roads south only until the hero has taken Dina home.
    else if ((loc == 23 || loc == 58) && codigo(ob::ESPADA_MUERTE) != FUERA_DE_JUEGO &&
             (flag(fl::DINA) == fl::DINA_LIBRE || flag(fl::DINA) == fl::DINA_NO_A_CASA))
        escribir_texto("\nTu anillo está casi ardiendo, y cuanto más te acercas al sur, más te abrasa el dedo.");
    else if (loc == 35)
        escribir_texto("\nTu anillo te avisa de un peligro próximo.");
}

// Refusing leaves the treasure FUERA_DE_JUEGO, so the offer is made again whenever the test in
// eventos() holds. Accepting moves it to the backpack, which closes that test.
void oferta_del_tesoro() {
    escribir_texto(
        "¿Deseas llenar el poco espacio que te queda en la mochila y los bolsillos con alguno de estos tesoros "
        "(S/N)?");
    if (!si_no()) {
        escribir_texto("Como quieras.");
        return;
    }
    escribir_texto(TESOROS);
    codigo(ob::TESORO) = EN_MOCHILA;
}

}  // namespace

// The tests run in a fixed order and each reads localidad() afresh, because regreso_a_wina() may
// have moved the hero in between.
void eventos() {
    // Shown again on each call until objeto() catches the mouse and sets the flag back to 0.
    if (flag(fl::RATON) != 0) escribir_texto("\nAlgo se remueve dentro de tu mochila...");

    // Only DINA_LIBRE brings the homecoming; with DINA_NO_A_CASA the hero can stand in location 1
    // and nothing happens here. After the farewell he is in 2, and the tests below see that place.
    if (localidad() == 1 && flag(fl::DINA) == fl::DINA_LIBRE) regreso_a_wina();

    // Sator waits on both roads south for the hero coming back from the
    // cavern.
    if ((localidad() == 22 || localidad() == 19) &&
        (flag(fl::DINA) == fl::DINA_LIBRE || flag(fl::DINA) == fl::DINA_NO_A_CASA)) {
        // No question and no fight: once the scene has been shown the game is over.
        mostrar_desenlace_final_con_Sato();
        final_juego(true);
    }

    avisos_del_anillo();

    // Unlike the treasure below, this does not ask where the hero came from, so the call is made
    // on every turn that finds him in 67.
    if (localidad() == 67) puntuar(ev::GRAN_ESTANCIA);

    if (localidad() == 70 && localidad_anterior() == 69 && codigo(ob::TESORO) == FUERA_DE_JUEGO)
        oferta_del_tesoro();
}

}  // namespace tlv
