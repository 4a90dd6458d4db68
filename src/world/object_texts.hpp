#pragma once
#include <array>
#include <string_view>

namespace tlv {

// What EXAMINAR tells of each object, by object number.
//
// Every text has to stay true in every state the object can be in: lying
// on the floor, carried, worn or wielded. That is why none of them says
// where the object is, and why the beer jug says nothing of how full it
// is (the examining code adds its fill note right after the text).
inline constexpr std::array<std::string_view, 34> descr_objetos = {
    // 0 pedrusco
    "Un pedrusco grande, redondeado y muy pesado, de la misma piedra gris "
    "que abunda por los caminos de la comarca. No tiene nada de especial, "
    "salvo lo mucho que pesa: cargar con él no es buena idea si piensas "
    "mojarte.",
    // 1 pergamino rojo
    "Es un pergamino de un rojo intenso, mucho mejor conservado que los "
    "que lo acompañaban en la mesa de Srinik. Tiene escrito, con una "
    "caligrafía muy cuidada, un conjuro titulado 'De la cuerda sin fin' "
    "que dice así: \"jinvoke da corde infinis\". Al pie, en letra más "
    "pequeña, puede leerse: 'Sólo obedecerá a quien tenga poder "
    "suficiente para invocarlo'.",
    // 2 anillo
    "Es el anillo que te regaló Srinik: un aro de plata vieja con una "
    "piedra oscura engastada, en la que a veces parece moverse una luz "
    "muy tenue. Según la bruja, se calienta cuando hay algún mal cerca, "
    "y quizá tenga otros poderes que aún desconoces.",
    // 3 piñones en una bolsita
    "Una bolsita de tela, atada con un cordel, llena de piñones "
    "gigantes del bosque. Te la preparó con mucho cariño la mujer del "
    "leñador. Son sabrosos y alimentan bastante.",
    // 4 hacha
    "Una gran hacha de leñador, de mango largo y gastado por el uso, y "
    "con la hoja recién afilada. Pesa lo suyo y está hecha para partir "
    "troncos, no para la guerra. En el mango alguien ha grabado con "
    "una navaja una pequeña H.",
    // 5 semilla
    "Una semilla pequeña y dura, de color pardo rojizo y "
    "cubierta de pequeñas vetas. Salió del interior de un árbol "
    "guerrero y, aunque parezca extraño, está tibia y da la impresión "
    "de latir débilmente, como si esperara su momento para echar "
    "raíces.",
    // 6 flecha
    "Una flecha de madera ligera, con la punta de piedra afilada y "
    "unas plumas de colores en el otro extremo. Por su factura parece "
    "de las que usan las gentes que viven en el bosque.",
    // 7 cuerda
    "Una cuerda de fibras vegetales trenzadas, resistente y bastante "
    "flexible, de las que colgaban los cráneos en el bosque. Aunque es "
    "la más larga que había, no mide más de unos pocos metros.",
    // 8 frasco de Laths
    "Un pequeño frasco de vidrio grueso, bien tapado, que contiene Laths, un "
    "líquido espeso que desprende una luz verdosa y constante. Las "
    "gentes del bosque lo consideran sagrado y lo usan para cazar de "
    "noche. Con él podrías alumbrar tus pasos en el lugar más oscuro.",
    // 9 jarra de cerveza
    "Una jarra grande de barro cocido, con el asa algo desportillada, "
    "en la que el posadero de El Mulo Cojo sirve la cerveza. "
    "Huele a cebada y a lúpulo, y su dueño no está dispuesto a "
    "dejar que te la lleves de la posada.",
    // 10 yelmo de plata
    "Un yelmo de plata finamente labrado, que perteneció a Brannok. Sobre "
    "la frente lleva la figura de un búho con los ojos muy abiertos, "
    "tan bien hecho que cuesta creer que no vaya a echar a volar de un "
    "momento a otro. Es una pieza sólida, forjada para durar.",
    // 11 cota de cuero
    "Una cota de cuero curtido, reforzada con tachuelas en los hombros "
    "y en el pecho. Es ligera y práctica, y no estorba al moverse, "
    "aunque no detendría un golpe realmente fuerte.",
    // 12 cota de mallas
    "Una magnífica cota de mallas, hecha de miles de pequeñas anillas "
    "de acero entrelazadas con gran maestría. Pesa bastante, pero "
    "protege como pocas armaduras. Según el armero, perteneció a un "
    "gran guerrero de otros tiempos.",
    // 13 escudo de madera
    "Un escudo redondo de madera, algo pequeño y reforzado con un aro "
    "de hierro. Está lleno de marcas y arañazos, y no parece muy "
    "resistente, pero algo te protegerá.",
    // 14 daga
    "Una daga de hoja corta y estrecha, con la punta muy fina y la "
    "empuñadura de hueso. No es gran cosa como arma, pero nunca está de "
    "más llevar una encima, por si las moscas.",
    // 15 maza
    "Una maza de hierro de mango corto, con la cabeza erizada de "
    "gruesos pinchos. Es pesada y poco elegante, pero un buen golpe con "
    "ella puede hacer mucho daño.",
    // 16 martillo de guerra
    "Un martillo de guerra de factura enana, con la cabeza de acero "
    "grabada con runas y el mango largo, forrado de cuero. Es pesado, "
    "pero está tan bien equilibrado que se maneja con soltura. Toda una "
    "obra de arte.",
    // 17 jarrón
    "Un jarrón de cerámica azul, decorado con estrellas y lunas "
    "doradas. Tiene la boca tan estrecha que no se distingue bien qué "
    "hay en su interior. Parece delicado, pero al tocarlo notas que es "
    "extraordinariamente sólido.",
    // 18 frasco
    "Un pequeño frasco de cristal tallado, de cuello estrecho, que "
    "perteneció al archimago Flarix. Tiene pegada en un costado una "
    "etiqueta escrita con letra elegante.",
    // 19 tapón
    "Un tapón de corcho pequeño y redondo, de los que se usan para cerrar "
    "frascos. Es del tamaño justo para tapar un agujero de un par de "
    "centímetros.",
    // 20 concha
    "Una gran concha de molusco, de nácar rosado y enroscada en "
    "espiral. Es muy bonita y, como todas las caracolas, parece guardar "
    "en su interior un rumor lejano. Quizá valga la pena acercarla al "
    "oído.",
    // 21 estatua
    "Una estatuilla de bronce que representa a un mago anciano "
    "con túnica y báculo. En la frente lleva engastada una esmeralda "
    "que brilla con luz propia.",
    // 22 llaves del jarrón
    "Dos llavecitas de plata unidas por una anilla, con los dientes muy "
    "finos. Son demasiado pequeñas para una puerta; más bien parecen "
    "hechas para abrir algún cofre o alguna caja.",
    // 23 vara de Flarix
    "Un palo nudoso y retorcido, de más de medio metro, realmente feo. "
    "Nadie diría que es la vara mágica del archimago Flarix, pero al "
    "sostenerla notas un leve cosquilleo en la mano, como si el poder "
    "que guarda esperara a alguien capaz de usarlo.",
    // 24 espada de la Muerte
    "Es la Zelmarion, la espada de la Muerte. Su hoja, enorme y negra "
    "como la roca del altar, no refleja la luz, y en la empuñadura hay "
    "grabados unos símbolos extraños que no comprendes. Al tocarla "
    "sientes un frío que te llega hasta los huesos, y una voz interior "
    "te dice que su poder no es para tomarlo a la ligera.",
    // 25 collar
    "Un collar algo rústico, hecho con un cordel del que cuelgan dos "
    "pequeños huesos y una figurilla de metal con alas. La figurilla "
    "se parece mucho a la gran estatua que hay en el bosque.",
    // 26 llave dorada
    "Una llave dorada de buen tamaño, con el ojo en forma de sol y los "
    "dientes labrados con esmero. Brilla como si fuera nueva. A saber "
    "qué cerradura podrá abrir.",
    // 27 bicho seco
    "Un escarabajo muerto y completamente seco, de caparazón negro y "
    "duro como la piedra. Es largo y estrecho, con las patas recogidas "
    "bajo el vientre, y su extraña forma recuerda un poco a la de una "
    "llave.",
    // 28 espadón
    "Un espadón de doble filo, largo y pesado, que hay que empuñar con "
    "ambas manos. Es el arma que te legó con su último aliento el jefe "
    "de los saqueadores, y es de una calidad magnífica: con él podrías "
    "herir al enemigo más duro.",
    // 29 ropa del guardián
    "La ropa del guardián goblin: un jubón de cuero grasiento y unos "
    "calzones raídos, todo lleno de manchas. Huele fatal, pero con ella "
    "puesta, de lejos, cualquiera te tomaría por uno de ellos.",
    // 30 llave oxidada
    "Una llave de hierro grande y tosca, cubierta de óxido. Es de las "
    "que abren cerrojos pesados, como los de una puerta de prisión.",
    // 31 tesoros varios
    "Un buen puñado de los tesoros del Ogro: monedas de oro, gemas de "
    "todos los colores y alguna que otra joya. Con todo esto serías "
    "rico, aunque pesa una barbaridad.",
    // 32 libro de Flarix
    "El libro de Flarix, un grueso volumen encuadernado en piel azul "
    "con cierres de plata. En sus páginas, escritas en una lengua que "
    "no entiendes, el archimago recogió sus descubrimientos. Srinik "
    "estará deseando tenerlo en sus manos.",
    // 33 tronco
    "Un tronco grueso y recto, recién talado y limpio de ramas. Pesa "
    "muchísimo y cuesta arrastrarlo, pero seguro que flotaría en el "
    "agua.",
};

}  // namespace tlv
