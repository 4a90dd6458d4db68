// Arrivals in Srinik's house, in the forest and on the road north of it:
// the warrior tree, the tribe's capture, the thieves at the forest's edge.
#include <string>

#include "characters/combat.hpp"
#include "characters/hero.hpp"
#include "screen/text_output.hpp"
#include "story/events_scenes.hpp"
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

// Srinik's house: one room, told on walking in from the door or when
// looked at again, with or without the witch at home.
constexpr std::string_view CASA_ENTRANDO = "Entras cuidadosamente en la casa. ";
// Ends with a space, like the entering variant, because CASA follows it directly. The two pieces
// after CASA carry their space in front instead.
constexpr std::string_view CASA_DENTRO = "Estás dentro de la casa de Srinik. ";
constexpr std::string_view CASA =
    "Por dentro es una sola estancia, bastante más amplia de lo que parecía desde fuera, iluminada por una "
    "luz blanca y potente que parece brotar del mismo techo. Contra las paredes se alzan unos muebles "
    "enormes y unas estanterías repletas de libros y de frascos, y en el centro hay una gigantesca mesa de "
    "estudio cubierta de pergaminos. En el suelo, un poco manchado, hay un gato tendido cuan largo es.";
// Optional piece: it goes between CASA and CASA_SALIDA, and the description reads on correctly
// without it.
constexpr std::string_view CASA_SIN_BRUJA =
    " De Srinik no hay ni rastro, y todo está algo desordenado, como si la bruja se hubiera marchado con "
    "prisa.";
constexpr std::string_view CASA_SALIDA = " La puerta es la única salida.";

constexpr std::string_view ARBOL_GUERRERO =
    "Te abres paso entre la maleza, apartando las ramas que se te enganchan en la ropa. De pronto, un "
    "crujido seco rompe el silencio: uno de los arbolillos que tienes delante arranca sus raíces del suelo, "
    "las sacude como si fueran piernas y sale de la espesura directo hacia ti. Su corteza es del color de "
    "la tierra, y sus ramas se agitan como brazos dispuestos a golpear. ¡Es un árbol guerrero!";

// The tribe: the capture, the chief's question when the necklace of his
// forefathers is found on the hero, and the night in the tent.
constexpr std::string_view CAPTURA =
    "Apenas pones un pie en el poblado, dos guerreros saltan sobre ti desde detrás de una choza, te "
    "sujetan los brazos a la espalda y te arrastran hasta la gran hoguera. En un momento, hombres, mujeres "
    "y niños se arremolinan a tu alrededor, señalándote y gritando en una lengua que no comprendes.";
// The numbers offered here are the ones the switch in captura_de_la_tribu acts on. Changing the
// order of the answers means changing its cases as well.
constexpr std::string_view CAPTURA_COLLAR =
    "Uno de los guerreros repara en el collar que llevas al cuello y te lo arranca de un tirón. Lo alza "
    "para que todos lo vean, y la multitud enmudece de golpe. Entre la gente se abre paso un anciano de "
    "cabeza rapada, con el cuerpo cubierto de tatuajes: el jefe de la tribu. Toma el collar entre sus "
    "manos, lo contempla largamente y después clava sus ojos en ti.\n"
    "El jefe de la tribu te dice en tu lengua: \"Este collar perteneció a mi tatarabuelo. Quien lo trae "
    "merece ser escuchado antes de ser juzgado. Dime, hombre blanco, ¿qué has venido a buscar a nuestras "
    "tierras?\"\n"
    "¿Qué contestarás (1/2/3)?\n"
    "(1) Que te has perdido.\n"
    "(2) Que quieres comerciar con ellos.\n"
    "(3) Toda la verdad, sin ocultarle nada.";
// Promises two things that the code of this answer has to carry out: the flask in the hero's hands
// and his leaving by the north side of the village.
constexpr std::string_view RESPUESTA_PERDIDO =
    "[TÚ]   Me he perdido, gran jefe. Sólo busco la manera de salir de este bosque.\n"
    "El jefe te observa en silencio durante un buen rato. Después dice unas palabras a los suyos, y los "
    "guerreros te sueltan.\n"
    "[JEFE] Quien trae de vuelta el collar de mis antepasados no puede ser nuestro enemigo. Te perdonamos, "
    "hombre blanco. Y para que no vuelvas a perderte, toma esto: es Laths, la luz con la que mi pueblo "
    "caza de noche. Cuídalo bien.\n"
    "El jefe pone en tus manos un frasco de vidrio lleno de un líquido que brilla con luz propia. Después, "
    "dos guerreros te acompañan hasta la salida norte del poblado y te dejan marchar.";
// Ends with the hero held again, so that TIENDA can follow directly, just as it follows CAPTURA
// when there was no necklace to find.
constexpr std::string_view RESPUESTA_COMERCIO =
    "[TÚ]   He venido a comerciar con vosotros. Seguro que podemos llegar a un acuerdo que...\n"
    "[JEFE] ¡Basta! - el jefe te corta con un gesto brusco -. Mi pueblo no comercia con los hombres "
    "blancos. Sólo traen desgracias.\n"
    "A una señal suya, los guerreros vuelven a sujetarte.";
constexpr std::string_view RESPUESTA_VERDAD =
    "[TÚ]   Te diré toda la verdad: busco al ogro alado que se llevó a Dina, y no descansaré hasta "
    "atravesarle el corazón.\n"
    "Un murmullo de espanto recorre la multitud. El rostro del jefe se ensombrece y, por primera vez, ves "
    "miedo en sus ojos.\n"
    "[JEFE] ¡Nadie amenaza al Señor Alado en la tierra de mis padres!\n"
    "Los guerreros te obligan a arrodillarte junto a la hoguera. Lo último que ves es el brillo de un hacha "
    "que desciende hacia tu cuello.";
// Does not mention the necklace or the talk with the chief, because it is reached both with and
// without them.
constexpr std::string_view TIENDA =
    "Los guerreros te atan las manos y te encierran en una tienda de pieles, a las afueras del poblado, "
    "con dos centinelas armados con lanzas vigilando la entrada. Al caer la tarde entra una anciana con un "
    "cuenco de gachas y una jarra de agua, y los centinelas te desatan las manos el tiempo justo de comer. "
    "Comes con ganas: al menos no parecen querer matarte de hambre. Luego vuelven a atarte, y la anciana se "
    "marcha sin decir palabra.";
constexpr std::string_view MEDIANOCHE =
    "A medianoche te despierta el redoble de los tambores. Los centinelas te desatan y te llevan a "
    "empujones hasta la gran hoguera, donde toda la tribu forma un círculo a la luz de las llamas. En el "
    "centro te espera un indígena corpulento, con el pecho pintado de rojo, que blande por encima de su "
    "cabeza un hacha enorme. Está claro que sólo saldrás de aquí si lo vences.";

// The forest's north edge, reached from the rock figure: the thieves wait
// in the last tree.
constexpr std::string_view LINDE_DEL_BOSQUE =
    "Dejas a tu espalda la figura de piedra del ser alado. Poco a poco los árboles se van separando hasta "
    "que, por fin, el bosque queda atrás y ante ti se extienden campos abiertos bajo un cielo azul que "
    "ninguna nube surca. A lo lejos, un camino se aleja hacia el norte en dirección a unas montañas. Al "
    "volver la vista, el bosque se levanta como una muralla verde y sombría.";
// Begins with a line break because it is written right after LINDE_DEL_BOSQUE, to set the ambush
// apart. Only the bald man attacks while the other waits, which matches the single opponent the
// scene starts the fight with.
constexpr std::string_view LADRONES =
    "\nDe repente, dos hombres se dejan caer desde las ramas del último árbol y aterrizan a tu lado. Uno es "
    "alto y calvo; el otro, más bajo, lleva una barba descuidada. \"¡La bolsa o la vida, amigo!\", gruñe "
    "el calvo. Sin esperar respuesta, desenvaina una espada corta y se lanza sobre ti, mientras su "
    "compañero se queda atrás, aguardando su turno.";

// The road north of the forest, from the forest or from the crossroads.
constexpr std::string_view CAMINO_DESDE_EL_BOSQUE =
    "Sigues el camino que se aleja del bosque hacia el norte. El terreno empieza a subir poco a poco y, a "
    "tu espalda, los árboles van quedando atrás hasta convertirse en una mancha oscura en el horizonte. "
    "Ante ti, cada vez más cerca, se alzan unas montañas de cumbres grises. El camino continúa hacia el "
    "norte, hacia un cruce que se adivina a lo lejos, y hacia el sur vuelve al bosque.";
// Also serves when the place is looked at again, so it describes the road without telling of a
// walk along it.
constexpr std::string_view CAMINO_HACIA_EL_BOSQUE =
    "Estás en el camino que baja desde el cruce, al pie de las montañas, en dirección al bosque. Sus copas "
    "oscuras se extienden hacia el sur hasta donde alcanza la vista, y a ambos lados del camino sólo hay "
    "campos abiertos y alguna que otra roca. Hacia el norte, el camino sube de nuevo hacia el cruce.";

}  // namespace

// Builds one text from a beginning chosen by the way in, the fixed room, the witch's absence if it
// applies, and the exit. Coming from 4 with Srinik elsewhere, for example, gives CASA_ENTRANDO,
// CASA, CASA_SIN_BRUJA and CASA_SALIDA.
void llegada_casa_srinik(int anterior) {
    std::string t(anterior == 4 ? CASA_ENTRANDO : CASA_DENTRO);
    t += CASA;
    // The house is place 5, the one whose arrival this is, so any other value means that the witch
    // is not at home.
    if (movil(pj::SRINIK).loc != 5) t += CASA_SIN_BRUJA;
    t += CASA_SALIDA;
    escribir_texto(t);
}

// Its case in the arrival table asks for SEMILLA to be out of play and for no fight to be going
// on. The second condition matters because this ends by starting one.
void llegada_arbol_guerrero() {
    escribir_texto(ARBOL_GUERRERO);
    mas();
    ini_combate(pj::ARBOL);
}

// There are two ways on from the capture. Answering 1 with the necklace on frees the hero at 16
// without a fight; having no necklace on, or answering 2, leads through the tent to the fight with
// INDIGENA. The arrival table plays the scene only while INDIGENA has life left and FRASCO_LATHS
// is out of play, so either getting the flask or killing him puts an end to it.
void captura_de_la_tribu() {
    escribir_texto(CAPTURA);
    // Only a necklace being worn counts. One carried in the backpack goes unnoticed, and the hero
    // is taken to the tent without being asked anything.
    if (codigo(ob::COLLAR) == VESTIDO) {
        escribir_texto(CAPTURA_COLLAR);
        // Done before the answer is read: the chief keeps the necklace whatever the hero says.
        codigo(ob::COLLAR) = DESAPARECIDO;
        switch (num(3)) {
        case 1:
            // The flask put in the backpack here is also what keeps the tribe from capturing the
            // hero again, since the arrival table requires it to be out of play.
            escribir_texto(RESPUESTA_PERDIDO);
            puntuar(ev::PERDIDO);
            puntuar(ev::FRASCO_LATHS);
            codigo(ob::FRASCO_LATHS) = EN_MOCHILA;
            // Led out of the village to the north: that is where the
            // hero now stands.
            localidad() = 16;
            escribir_texto("");
            // The arrival at 15 counts as told once this scene returns, so nobody else would
            // describe 16. The place has to be changed first, because the description is looked up
            // by localidad().
            escribir_texto(descripcion[localidad()]);
            return;
        // Leaves the switch, not the function: the scene goes on into the tent as if there had
        // been no necklace.
        case 2: escribir_texto(RESPUESTA_COMERCIO); break;
        default:
            escribir_texto(RESPUESTA_VERDAD);
            final_juego(true);
        }
    }
    escribir_texto(TIENDA);
    recupera(2);
    mas();
    escribir_texto(MEDIANOCHE);
    // The fight comes last, after the whole night has been told. The hero is still in 15, as only
    // the first answer moves him.
    ini_combate(pj::INDIGENA);
}

// Its case takes only 18 reached from 17, so the thieves cannot surprise a hero who comes back
// from the road to the north.
void llegada_linde_del_bosque() {
    escribir_texto(LINDE_DEL_BOSQUE);
    // The flag is read here and not changed. While it stays at LADRONES_NO_VISTOS, each arrival
    // from 17 brings the ambush; otherwise only the landscape is told.
    if (flag(fl::LADRONES) == fl::LADRONES_NO_VISTOS) {
        escribir_texto(LADRONES);
        mas();
        ini_combate(pj::LADRON_1);
    }
}

// Coming from 18 the hero is walking away from the forest. The other text covers the crossroads
// and also 0, after a load or a second look, when no direction is known.
void llegada_camino_del_norte(int anterior) {
    escribir_texto(anterior == 18 ? CAMINO_DESDE_EL_BOSQUE : CAMINO_HACIA_EL_BOSQUE);
}

}  // namespace tlv
