/*
 * Holds the wording of the fixed screens as compile-time constants, with no code of its own. Each
 * text is a view of a string literal, which lives as long as the program, so a view can be kept or
 * passed on without copying. Single lines and running prose are one view; texts that need a row or
 * a pause apiece are arrays, whose order is the order of reading. Part of the layout travels
 * inside the data as line breaks, runs of blanks and slashes, so editing a text can also move it
 * on screen. Widths are counted in letters, never in bytes.
 */
#pragma once
// The long texts of the fixed screens.

#include <array>
#include <string_view>

namespace tlv {

// Title screen, rows 8 and 9.  Row 9 holds the group name in its 5th to
// 15th characters, so that centred it stands at columns 34 to 44.
inline constexpr std::string_view linea_credito_titulo = "Una aventura conversacional escrita y programada";
// The columns follow from the length. The line has 20 letters, so columna_centrada in
// text_output.cpp gives (80 - 20) / 2 = 30; the 5th letter then falls on column 34 and the 15th on
// column 44. Two more letters at the end would start the line at 29 and put the name at 33 to 43,
// so whatever relies on those columns has to change together with this text. The line above has 48
// letters and starts at column 16, independently of this one, so rewording it does not move the
// name.
inline constexpr std::string_view linea_grupo_titulo = "por Sol-Vandera 1998";

// The epigraph: ten lines of verse, rows 6 to 9 and 11 to 16.
inline constexpr std::array<std::string_view, 10> epigrafe_versos = {
    "Cuando el ala de plata cubra el cielo de Wina",
    "y el llanto de una doncella despierte al valle,",
    "un muchacho sin nombre tomará el camino",
    "que ningún viejo se atreve ya a recordar.",
    "Buscará en la piedra, en el agua y en la sombra",
    "la hoja que duerme, olvidada, junto al río;",
    "y si su corazón no tiembla ante el ogro,",
    "la Zelmarion despertará en su mano.",
    "Mas guárdese de mí, que todo lo veo:",
    "no hay espada que corte el hilo del destino.",
};

// The idle text that scrolls along row 20 after five minutes: 82 blanks,
// the text, 79 blanks and the "$" that sends the window back to the start,
// so that the jump back shows only blanks.
inline constexpr std::string_view texto_ocioso =
    "                                        "
    "                                        "
    "  "
    "¡Bienvenido a Las Aventuras de Talvino! Antes que nada, gracias por jugar. "
    "Este juego no habría sido posible sin la ayuda de mucha gente: los testeadores, que se "
    "perdieron una y otra vez por el bosque y volvieron cada vez con una lista de errores "
    "más larga; los amigos que prestaron su ordenador cuando el mío decidió morir una semana "
    "antes de terminar; y todos los que, sin saber muy bien qué era una aventura conversacional, me "
    "escucharon hablar de ogros, ratones y espadas durante meses sin perder la paciencia. A todos "
    "ellos, gracias de corazón. Y ahora hablemos de ti. Sí, de ti. Llevas cinco minutos mirando esta "
    "pantalla sin pulsar la barra espaciadora. ¿Te has dormido? ¿Has ido a por un bocadillo? ¿O es "
    "que te han gustado tanto las chispitas de colores que no te atreves a seguir? Sea como sea, ya "
    "que estás aquí, te contaré algunas cosas sobre cómo se hizo este juego, que para eso tengo "
    "toda la fila para mí solo. La idea de Talvino nació una tarde de lluvia, hace ya "
    "bastante tiempo, jugando a otra aventura y pensando que yo podría hacer algo parecido. "
    "Lo que no sabía entonces es que aquello me iba a costar casi tres años de trabajo, cientos "
    "de tazas de café y más de una discusión sobre si un ogro puede o no puede volar. Al final "
    "decidí que sí, que puede, y así nació el ogro alado que se lleva a Dina. El primer programa "
    "que escribí apenas entendía diez verbos y se colgaba cada vez que alguien intentaba coger "
    "algo que no estaba allí. Poco a poco el analizador fue creciendo hasta entender más de cien "
    "verbos, y con él creció el mundo: primero, Wina y la bruja, después el bosque y la tribu, más "
    "tarde el Camino Viejo, Jattan, Nritis, las grutas y el río, y por último la guarida del ogro. "
    "Cada localidad se escribió, se borró y se volvió a escribir al menos tres veces. El sistema de "
    "combate en tiempo real fue la parte que más dolores de cabeza me dio. En las primeras "
    "versiones los enemigos golpeaban tan rápido que era imposible escribir una orden completa antes "
    "de morir; en otras eran tan lentos que podías ir a la cocina, prepararte la cena y volver sin "
    "que el ladrón te hubiera rozado. Encontrar el punto justo llevó semanas de pruebas y muchas "
    "muertes injustas del pobre héroe. Tampoco fue sencillo el ratón. Durante mucho tiempo "
    "nadie conseguía averiguar qué había que hacer con él, y uno de los testeadores llegó a "
    "escribirme una carta de tres páginas explicando por qué aquel bicho no servía para nada. Le "
    "contesté que tuviera paciencia. Hoy es uno de los momentos favoritos de quienes han jugado, "
    "así que espero que tú también lo disfrutes cuando llegue. Hubo también noches enteras "
    "dedicadas a pelearse con el juego de las piedras de la posada, a decidir cuántas monedas debía "
    "costar una espada o a discutir si el posadero debía ser amable o gruñón. Ganó «amable», por "
    "muy poco. Y hubo un día, que todavía recuerdo con horror, en que un disco estropeado se llevó "
    "por delante dos semanas de trabajo y tuve que reescribir de memoria todas las conversaciones "
    "de Srinik. Otra anécdota: el nombre de la Zelmarion salió de un juego de palabras que ya nadie "
    "recuerda, escrito en una servilleta de la cafetería donde quedaba con los testeadores los sábados. La "
    "servilleta se perdió, pero el nombre se quedó. Algo parecido pasó con el mapa del mundo, que estuvo "
    "meses dibujado a lápiz en el reverso de un calendario y que hubo que pasar a limpio cuando "
    "nadie podía distinguir el bosque del lago. Aún hay quien jura que el Camino Viejo tenía una "
    "curva más que no llegó a la versión final, y quien asegura que el ogro era verde. Si alguna vez "
    "te quedas atascado, no desesperes: examina todo, registra todo, habla con todo el mundo y "
    "pregunta por todo lo que se te ocurra. Los personajes de este mundo saben más de lo que parece, "
    "y casi siempre hay alguien dispuesto a echarte una mano si sabes preguntarle. Y recuerda que "
    "puedes salvar la partida en cualquier momento, cosa muy recomendable antes de meterte en según "
    "qué sitios. Bueno, creo que ya te he contado bastante. Si has leído todo esto de un "
    "tirón, mereces un premio, aunque lo único que puedo ofrecerte es el juego en sí. Y es todo "
    "tuyo: Talvino te está esperando en Wina, Dina te está esperando en algún lugar del norte, y el "
    "ogro, por desgracia, también. Así que deja ya de mirar las chispitas, respira hondo y pulsa la "
    "barra espaciadora para empezar la aventura. ¡Suerte, y que la Zelmarion te acompañe!"
    "                                        "
    "                                       "
    "$";

// The banner of a new game, the line between the title and the hint.
inline constexpr std::string_view linea_credito_inicio = "Una aventura conversacional de Sol-Vandera, 1998\n";

// HISTORIA: how it all began, six paragraphs.
inline constexpr std::string_view texto_historia =
    "   Naciste en Wina, una aldea de casas bajas y tejados de paja cerca de la Roja Llanura, donde "
    "los días se parecen tanto unos a otros que los ancianos los cuentan por cosechas y no por años. "
    "Tu padre, el herrero de la aldea, murió siendo tú un muchacho, y fue el posadero de Wina quien "
    "te enseñó a partir leña, a cuidar del "
    "fuego y a escuchar las historias de los viajeros que pasaban por la posada camino "
    "de Jattan.\n"
    "   De aquellas historias aprendiste más que de cualquier maestro. Hablaban de magos que "
    "habitaban torres de cristal, de tribus que vivían en lo más hondo del bosque, de grutas por "
    "donde corrían ríos sin luz y de una espada antigua, la Zelmarion, forjada, según decían, por "
    "el archimago Flarix para un héroe que nunca llegó a nacer. Tú escuchabas en silencio junto "
    "a la chimenea y soñabas con caminos que jamás pensabas recorrer.\n"
    "   Pero en Wina había algo que te importaba más que todas las leyendas juntas: Dina. Crecisteis "
    "juntos, corriendo entre los árboles y bañándoos en el río cuando el verano apretaba. Con los "
    "años la amistad se convirtió en otra cosa, algo que ninguno de los dos se atrevía a nombrar, "
    "aunque toda la aldea lo sabía y sonreía al veros pasar.\n"
    "   Una noche sin luna, un rugido despertó a la aldea entera. Una sombra enorme, con unas alas "
    "plateadas que tapaban las estrellas, descendió sobre la casa de Dina. Era un ogro alado, una "
    "criatura que nadie en Wina había visto fuera de los cuentos. Cuando los hombres salieron con "
    "antorchas y horcas, ya era tarde: el monstruo se alejaba hacia el norte llevando a Dina entre "
    "sus garras, y sus gritos se perdieron en la oscuridad.\n"
    "   Al día siguiente, el consejo de la aldea se reunió en la posada. Los viejos hablaron mucho y "
    "decidieron poco; nadie quería enfrentarse a algo así, y los más prudentes dijeron que había que "
    "dar a Dina por perdida. Tú callaste. Pasaron los meses sin que nadie moviera un dedo, hasta "
    "que una tarde, mirando el cuchillo de tu padre colgado en la pared, comprendiste que, si nadie "
    "iba a buscarla, tendrías que hacerlo tú.\n"
    "   Esa misma noche esperaste a que la aldea se durmiera. Metiste en la mochila lo poco que "
    "tenías, cerraste la puerta sin hacer ruido y saliste al camino con el corazón en la garganta. "
    "No sabías adónde ibas ni cómo se lucha contra un ogro, pero sabías que no podías quedarte. Y "
    "así, sin más armas que tu valor y sin más guía que las leyendas del posadero, empezó todo...";

// XYZZY: how the game was made.
inline constexpr std::string_view texto_como =
    "Talvino nació con tres objetivos muy sencillos: escribir una aventura conversacional en "
    "castellano que se pudiera jugar de principio a fin sin manual, mezclar con ella un poco de rol "
    "para que los combates no se resolvieran con una sola palabra, y demostrar que en un PC "
    "corriente se podía hacer algo así sin gráficos y sin perder el encanto de las aventuras de "
    "texto de siempre. Este programa se terminó la última noche de 1998, después de casi tres años "
    "de trabajo a ratos sueltos, muchas veces de madrugada y casi siempre con más ganas que "
    "conocimientos. La versión que tienes delante es la 1.9: las anteriores no llegaron nunca a "
    "salir de casa, y es mejor que así sea. El programa ocupa algo más de doscientos kilobytes, de "
    "los que la mayor parte son textos: descripciones, conversaciones y respuestas para casi "
    "cualquier cosa que se te ocurra teclear. El analizador entiende más de cien verbos, el mundo "
    "tiene setenta y cinco localidades, treinta y cuatro objetos y veintiséis personajes, y cada "
    "personaje tiene algo que decir si le preguntas por lo que debes. Durante todo ese tiempo el "
    "trabajo tuvo siempre música de fondo: mucho rock de los setenta para las noches largas de "
    "programación, bandas sonoras de películas de aventuras para escribir las descripciones del "
    "bosque y de las grutas, y algún disco de música celta que acabó metido, sin que nadie lo "
    "pidiera, en el ambiente de Jattan y de su posada. Si has llegado hasta aquí tecleando XYZZY, ya "
    "sabes que eres de los nuestros. Me encantaría conocer tus impresiones sobre el juego: lo que "
    "te ha gustado y lo que no, dónde te has quedado atascado, qué respuestas te han hecho reír y "
    "cuáles te han dejado frío. Cualquier comentario me ayudará a que la segunda parte sea mejor "
    "que ésta. Gracias por jugar, y hasta la próxima aventura.\n                                      "
    "            Sol-Vandera";

// The mouse scene, five texts with a pause after each of the first four.
inline constexpr std::array<std::string_view, 5> escena_raton = {
    "Coges al ratón con cuidado, temiendo que te muerda, pero el animalillo se queda muy quieto en "
    "la palma de tu mano. Te mira fijamente con sus ojillos negros y, para tu sorpresa, empieza a "
    "susurrar algo con una vocecilla aguda, unas palabras extrañas que no entiendes y que parecen "
    "retumbar dentro de tu cabeza.",
    "De pronto tu cuerpo empieza a brillar con una luz blanca y un escalofrío te recorre de arriba "
    "abajo. Todo da vueltas a tu alrededor y, cuando por fin se detiene, el mundo se ha vuelto "
    "enorme: estás encogido en el suelo, cubierto de pelo, con una cola larga y unos bigotes que "
    "tiemblan. Frente a ti, tu propio cuerpo te mira desde lo alto con una sonrisa que no es la "
    "tuya. Antes de que puedas huir, te agarra y te mete en tu propia mochila. A oscuras, zarandeado "
    "a cada paso, pierdes la noción del tiempo y del camino. Cuando por fin la mochila se abre, "
    "estás en la casa de la bruja, y unas manos que son las tuyas te encierran en una jaula de mimbre. Luego tu "
    "cuerpo da un par de pasos vacilantes y se desploma en el suelo como un saco.",
    "Pasan los días. Desde la jaula ves tu cuerpo tendido, respirando despacio, sin moverse. Nadie "
    "viene, y tú sobrevives royendo las migas que encuentras entre los barrotes. Al fin, una mañana, "
    "tu cuerpo se incorpora, se frota los ojos y se acerca a la jaula. \"Lo siento, muchacho\", "
    "dice con tu voz, \"no había otro modo\". Después abre la jaula, cierra los ojos y empieza a "
    "entonar un cántico lento y grave.",
    "Despiertas tumbado en el suelo. Te miras las manos: son tus manos, con sus cinco dedos y sin "
    "rastro de pelo. Te palpas la cara, la nariz, las orejas... todo está en su sitio. A tu lado, "
    "sentada en un taburete, una anciana de pelo blanco y ojos muy vivos te observa con una mezcla "
    "de cariño y de culpa.",
    "\"No te asustes, no voy a hacerte ningún daño\", dice la anciana. \"Me llamo Srinik, y hasta hace "
    "muy poco era yo quien vivía en el cuerpo de ese ratón. Sator, un mago negro más poderoso de lo "
    "que puedas imaginar, me convirtió en ratón cuando descubrió que yo conocía sus planes. "
    "Desde entonces no he podido hacer otra cosa que esconderme y esperar. Necesitaba un cuerpo humano para "
    "lanzar un hechizo de primer orden, el único capaz de devolverme mi forma, y el tuyo llegó a mi "
    "alcance. Te pido perdón por habértelo tomado prestado sin preguntar; créeme, no había otra "
    "manera.\" Srinik se levanta, rebusca en un cofre y vuelve con un anillo de plata entre los "
    "dedos. \"Toma, es para ti\", dice, y te lo pone en el dedo. \"Este anillo se calienta cuando el "
    "peligro anda cerca; hazle caso y quizá llegues a viejo. A cambio te pido un favor: el archimago "
    "Flarix guardaba un libro de magia, y el Concilio del Bien necesita estudiarlo para hacer frente "
    "a Sator. Si lo encuentras, tráemelo. Y ten cuidado: Sator anda buscando una espada "
    "antigua, y no le gusta que nadie se cruce en su camino.\"",
};

// The credits.
inline constexpr std::string_view creditos_autores = "Un juego de Sol-Vandera para todos los aventureros";
// A single view and not an array, because it fills one row. Its 19 letters are an odd count, and
// the centring divides whole numbers: (80 - 19) / 2 is 61 / 2, cut down to 30, so the text covers
// columns 30 to 48 with 29 blank cells on its left and 32 on its right. A name of 20 letters would
// still start at 30, and one of 21 at 29. The line before it, with 50 letters, starts at 15 in the
// same way, so the two rows share an axis and not a margin.
inline constexpr std::string_view creditos_programador = "El Cronista de Wina";
// The size is written out and has to follow the list: a tenth name does not compile until the 9 is
// raised, while a name taken out without lowering it leaves an empty view at the end, which a loop
// over the array still visits as a row. Accented letters take two bytes in UTF-8, so size() is not
// the width: "Höltz, el leñador" has 17 letters in 19 bytes. Centred by letters it starts at
// column 31, by bytes it would start at 30, which is why the writers measure with plat::longitud.
inline constexpr std::array<std::string_view, 9> creditos_testeadores = {
    "Brannok, el bebedor de la posada",
    "Höltz, el leñador",
    "Linua, la mujer del leñador",
    "El armero",
    "Durhy",
    "El jefe de la tribu",
    "El mendigo",
    "El soldado de la guardia de Jattan",
    "Dina",
};
// Two complete entries, one to a row, with no blanks around them. The margin is worked out from
// the length, so padding would be counted as text: the first entry has 30 letters and centres at
// column 25, but with two blanks added at its end it would count 32 and start at 24. The second
// has 39 letters and starts at 20. To move a row, change the column or the writer, not the string.
// The size obeys the same rule as the list of names above.
inline constexpr std::array<std::string_view, 2> creditos_agradecimientos = {
    "Srinik, por prestarme su ratón",
    "Flarix, el archimago, por su biblioteca",
};
// Drawn so that the word between the slashes blinks.
inline constexpr std::string_view creditos_gratis = "Este juego es /GRATIS/: cópialo y regálalo a quien quieras.";
// The first line is the widest of these credits lists, with 66 letters: centred it covers columns
// 7 to 72. The centring still gives a real column up to 78 letters; from 79 on it gives 0 or less,
// and escribir then leaves the cursor where it was, so the row asked for is lost as well. Slashes
// are plain text to escribir and escribir3, but escribir2 takes each one as a switch for blinking
// and does not print it, so a web path or a date in a line drawn that way would lose its slashes.
inline constexpr std::array<std::string_view, 2> creditos_contacto = {
    "Puedes escribir al autor a través del tablón de la posada de Wina.",
    "Toda crítica, buena o mala, será bien recibida.",
};
// Neither line ends in a line break, unlike the banner of a new game, because the row writers look
// after the cursor themselves: escribir adds a break after the text, and escribir3 leaves the
// cursor just past the last letter. A break inside the string would take escribir down two rows
// instead of one. The lines have 52 and 58 letters and centre at columns 14 and 11. Each is a
// sentence that ends on its own row, so either can be reworded without touching the other as long
// as it stays within 78 letters.
inline constexpr std::array<std::string_view, 2> creditos_segunda_parte = {
    "Muy pronto: Las Aventuras de Talvino. Segunda Parte.",
    "Guarda bien tu partida final, porque la aventura continúa.",
};
// One sentence runs across both entries, so they must stay together and in this order. It is
// divided by hand because the row writers do not wrap: in one piece it would need 52 + 1 + 49 =
// 102 letters, more than the 80 of a row. No blank stands at the division, since the new row
// separates "hayas" from "disfrutado"; code that joined the entries would have to put one in. The
// halves centre at columns 14 and 15. When rewording, move words between the halves so that
// neither outgrows the row.
inline constexpr std::array<std::string_view, 2> creditos_despedida = {
    "Ha sido un largo camino hasta aquí. Espero que hayas",
    "disfrutado recorriéndolo tanto como yo creándolo.",
};
// Row 18 of the second page; they take turns.
inline constexpr std::array<std::string_view, 3> creditos_enlaces = {
    "Noticias del juego: en el tablón de anuncios de la posada de Wina",
    "Pistas y soluciones: pregunta al mendigo de Jattan",
    "Otras aventuras: en la biblioteca de la casa de Flarix",
};

// The signature under the fatal error, 37 blanks in.
inline constexpr std::string_view firma_error =
    "                                     "
    "Sol-Vandera";

}  // namespace tlv
