// Arrivals in the mountains and the ogre's cavern: back on the Old Road
// from the rock wall, the wall and the cave door (with Dina's question once
// the prisoners are out), the guards' dormitory and the cells.
#include <string>

#include "screen/text_output.hpp"
#include "story/events_scenes.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr std::string_view VUELTA_AL_CAMINO =
    "Dejas atrás la pared de roca y bajas por la estrecha senda, entre peñascos, hasta volver al Camino "
    "Viejo. El viento frío que baja de las cumbres te empuja por la espalda. Al este, el camino principal "
    "se pierde rumbo a tierras lejanas; al oeste se aleja bordeando la ladera, y al norte queda la senda que "
    "acabas de recorrer.";

// Used whole when the hero steps out from 60. It already tells of the open entrance and of the
// path south, so none of the tails below is added to it.
constexpr std::string_view PARED_DESDE_LA_CAVERNA =
    "Sales de la caverna y la luz del día te obliga a entornar los ojos. A tu espalda, la entrada sigue "
    "abierta en la gran pared de roca, como una boca oscura en la montaña. La estrecha senda baja hacia el "
    "sur, de vuelta al desvío del Camino Viejo.";
// Start of the description for the other ways of arriving, such as from the road or with 0 when
// the place is looked at again. Whether there is an entrance is left to one of the next two
// pieces.
constexpr std::string_view PARED =
    "Estás al final de la estrecha senda que sube desde el Camino Viejo, al pie de una inmensa pared de "
    "roca parda que se alza vertical hasta perderse entre las cumbres.";
// This tail and the next one exclude each other. Both begin with a space because they are appended
// straight after the full stop of PARED.
constexpr std::string_view PARED_CERRADA = " Por aquí no parece haber manera de seguir adelante.";
constexpr std::string_view PARED_ABIERTA =
    " En ella se abre ahora la entrada de una caverna, oscura como la boca de un lobo.";
constexpr std::string_view PARED_SALIDA = " La senda baja hacia el sur, de vuelta al desvío.";

// Out of the cavern with the prisoners: Dina asks to be taken home.
constexpr std::string_view PRISIONEROS_FUERA =
    "Uno tras otro, los prisioneros salen de la caverna detrás de ti, parpadeando bajo una luz que muchos "
    "no veían desde hacía meses. Algunos lloran, otros se abrazan, y un anciano se arrodilla para besar la "
    "tierra. Después, con mil muestras de agradecimiento, se despiden de ti y emprenden en pequeños grupos "
    "el camino de vuelta a sus hogares.";
constexpr std::string_view PALABRAS_DE_DINA =
    "Dina se queda a tu lado, mirando cómo se alejan. Después se vuelve hacia ti con los ojos brillantes.\n"
    "Dina te dice: \"Nunca pensé que volvería a ver el sol. En aquella celda me juraba cada noche que no "
    "perdería la esperanza... y tú has venido a buscarme, Talvino. Has cruzado medio mundo por mí.\"";
constexpr std::string_view PREGUNTA_DE_DINA =
    "Dina te coge las manos y, mirándote a los ojos, te dice: \"Ahora sólo quiero volver a casa. Te lo "
    "preguntaré una sola vez, Talvino: ¿me llevarás contigo a Wina? ¿Qué contestarás (S/N)?\"";
constexpr std::string_view PROMESA =
    "[TÚ]   Claro que sí, Dina. Te prometo que te llevaré a Wina sana y salva, aunque sea lo último que "
    "haga.\n"
    "[DINA] Sabía que dirías eso. - Dina sonríe y te da un beso en la mejilla -. Entonces, ¡en marcha!";
constexpr std::string_view NEGATIVA =
    "[TÚ]   Lo siento, Dina. No puedo volver a Wina: allí nadie me espera, y todavía me queda algo por "
    "hacer.\n"
    "[DINA] ¿Me has sacado de esa celda para dejarme aquí? - los ojos se le llenan de lágrimas -. Está "
    "bien, Talvino. Me iré con los demás. Adiós.\n"
    "Dina da media vuelta y corre tras los prisioneros sin volver la vista atrás.";

constexpr std::string_view DORMITORIO_DORMIDOS =
    "Estás en un dormitorio amplio, excavado en la roca y con el suelo cubierto de tablones. "
    "Sobre unas mantas tiradas por el suelo duermen cinco guardias del ogro, con las armas al alcance de "
    "la mano, y sus ronquidos retumban contra el techo. Más vale que no hagas el menor ruido. Al este queda "
    "la puerta del comedor.";
constexpr std::string_view DORMITORIO_MUERTOS =
    "Estás en el dormitorio de los guardias del ogro, una sala amplia excavada en la roca y con el suelo "
    "cubierto de tablones. Sobre las mantas tiradas por el suelo yacen los cinco guardias, tal como los "
    "sorprendió la muerte, con un hilillo de sangre resbalándoles por la comisura de los labios. Al este "
    "queda la puerta del comedor.";
constexpr std::string_view DORMITORIO_PASO = " En la pared oeste se abre ahora un paso hacia otra habitación.";

constexpr std::string_view CALABOZOS_LLENOS =
    "Estás en los calabozos de la caverna: un corredor húmedo y maloliente flanqueado de celdas con gruesos "
    "barrotes de hierro. Tras ellos se apiñan hombres y mujeres de todas las edades, sucios y demacrados, "
    "que se acercan a mirarte. Y entre todos esos rostros hay uno que conoces muy bien: ¡Dina! Está más "
    "delgada y el pelo le ha crecido mucho, pero es ella, sin ninguna duda. Hacia el sur se vuelve a la gran "
    "estancia.";
// Says nothing of where Dina is, so it fits both after she is freed and after the hero has refused
// to take her home.
constexpr std::string_view CALABOZOS_VACIOS =
    "Estás en los calabozos de la caverna. Las puertas de las celdas están abiertas de par en par, y dentro "
    "ya sólo quedan la paja sucia, unos cuencos vacíos y el hedor de muchos meses de encierro. Hacia el sur "
    "se vuelve a la gran estancia.";

// The answer is kept in the same state that llegada_pared_de_roca tests before calling this: a yes
// changes pmov, a no changes the flag. Either change is enough to keep the question from being
// asked again on the next arrival.
void pregunta_de_dina() {
    escribir_texto(PRISIONEROS_FUERA);
    mas();
    escribir_texto(PALABRAS_DE_DINA);
    mas();
    escribir_texto(PREGUNTA_DE_DINA);
    if (si_no()) {
        escribir_texto(PROMESA);
        // After a yes the flag stays at DINA_LIBRE, so this value is what marks the promise as
        // given. Without it the prisoners would say goodbye again on the next visit to the wall.
        movil(pj::DINA).pmov = 1;
    } else {
        escribir_texto(NEGATIVA);
        // With the flag no longer at DINA_LIBRE the question is over, and the collapse lines of
        // localizaciones_especiales stop too. The cells still read as empty, since they compare
        // only with DINA_CAUTIVA.
        flag(fl::DINA) = fl::DINA_NO_A_CASA;
        movil(pj::DINA).loc = 0;  // she goes home with the others
    }
}

}  // namespace

// Its case in the arrival table takes only 57 reached from 59. By any other way the Old Road shows
// its stored description, so this text can speak of the wall just left behind.
void llegada_al_camino_viejo() { escribir_texto(VUELTA_AL_CAMINO); }

// Writes the view of the wall first and then, whichever way the hero came, sees whether Dina's
// question is due.
void llegada_pared_de_roca(int anterior) {
    if (anterior == 60) {
        escribir_texto(PARED_DESDE_LA_CAVERNA);
    } else {
        // The pieces are joined in a string of its own and written in one call. With the cave
        // still closed, for example, the text is PARED, PARED_CERRADA and PARED_SALIDA, in that
        // order.
        std::string t(PARED);
        t += flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ABIERTA ? PARED_ABIERTA : PARED_CERRADA;
        t += PARED_SALIDA;
        escribir_texto(t);
    }
    // Depends on the state alone and not on anterior, so it also holds when the place is entered
    // with no previous one. It comes last because the farewell happens in front of the wall just
    // described.
    if (flag(fl::DINA) == fl::DINA_LIBRE && movil(pj::DINA).pmov == 0) pregunta_de_dina();
}

void llegada_dormitorio() {
    // Any value other than GUARDIAS_DORMIDOS is told as the guards being dead. The return also
    // leaves out the passage, whatever the lever's state, while they sleep.
    if (flag(fl::GUARDIAS) == fl::GUARDIAS_DORMIDOS) {
        escribir_texto(DORMITORIO_DORMIDOS);
        return;
    }
    std::string t(DORMITORIO_MUERTOS);
    if (flag(fl::PALANCA) == fl::PALANCA_MOVIDA) t += DORMITORIO_PASO;
    escribir_texto(t);
}

void llegada_calabozos(int anterior) {
    // Compared with DINA_CAUTIVA rather than DINA_LIBRE, so that the cells stay empty for every
    // later state of the flag, DINA_NO_A_CASA included.
    if (flag(fl::DINA) != fl::DINA_CAUTIVA) {
        escribir_texto(CALABOZOS_VACIOS);
        escribir_texto(anterior == 67 ? "Dina dice: \"¡Otra vez aquí! ¡Odio este lugar!\""
                                      : "Dina dice: \"Mis días aquí han sido los peores de mi vida.\"");
        return;
    }
    escribir_texto(CALABOZOS_LLENOS);
    // Only on walking in from 67. Looking at the cells again gives 0 as the previous place, and
    // the cry of surprise is not repeated.
    if (anterior == 67) escribir_texto("Dina exclama a sus compañeros de celda: \"¡Es Talvino! ¡Él nos liberará!\"");
}

}  // namespace tlv
