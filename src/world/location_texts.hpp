#pragma once
#include <array>
#include <string_view>

namespace tlv {

// Arrival text of each location, by location number (0 is not a location).
// An empty text marks a place whose arrival is always told by the special
// arrival scenes instead. The texts describe only the fixed scenery: whatever
// can be found, moved or opened is left out, so that no text turns false later.
inline constexpr std::array<std::string_view, 76> descripcion = {
    "",  // 0
    // 1 Salida norte de Wina
    "Estás junto a la vieja arcada de madera que marca la salida norte de "
    "Wina, el pueblo que te vio nacer. La madera, carcomida y agujereada "
    "por muchos sitios, aún muestra unas letras bien grandes pintadas en "
    "negro que dicen 'Wina'. Al sur quedan las casas de "
    "tu pueblo, del que saliste una noche sin despedirte de nadie.\n"
    "Hacia el norte parte un camino de tierra que se aleja entre campos "
    "yermos; más allá empieza un mundo que "
    "muy pocos en Wina se han atrevido a recorrer.",
    // 2 Bifurcación
    "Te encuentras en una bifurcación del camino, a poca distancia de "
    "Wina. Hacia el norte, un sendero mal cuidado conduce a la casa de "
    "Srinik, aquella bruja que fue expulsada de tu pueblo hace ya algunos "
    "años. Hacia el este, el camino se adentra en la llanura y, muy a lo "
    "lejos, se vislumbra la línea oscura del bosque. Al sur queda tu "
    "pueblo natal, con sus tejados apiñados alrededor del campanario.",
    // 3 Sendero
    "Caminas por un sendero muy descuidado, lleno de matorrales, de "
    "piedras de todas clases y tamaños y de irregularidades del terreno "
    "que te obligan a mirar bien dónde pisas. Por aquí pasa muy poca "
    "gente, y no es de extrañar: el sendero sólo lleva, hacia el norte, a "
    "la casa de la bruja Srinik. Hacia el sur vuelve a la bifurcación.",
    // 4 Casa de Srinik
    "Estás frente a la casa de Srinik, una extraña construcción de "
    "aspecto exterior algo descuidado, pero que a simple vista parece "
    "confortable. Del tejado sobresale una chimenea de piedra un tanto "
    "torcida. La puerta, de madera gruesa, está abierta, y por una "
    "ventana, también abierta, se adivina el interior de un apacible "
    "hogar.\n"
    "Resulta extraño que alrededor de la casa no crezca ni una sola "
    "hierba. Hacia el oeste parte un sendero tapizado de musgo, y hacia "
    "el sur el camino regresa entre matorrales.",
    "",  // 5 Dentro de la casa de Srinik
    // 6 Cruce de la Roja Llanura
    "Te encuentras en un cruce de caminos en medio de la Roja Llanura, "
    "una extensa planicie de tierra rojiza donde apenas crece nada. "
    "Cuentan los ancianos de Wina que, hace muchos siglos, en este lugar "
    "se libraron las más terribles batallas contra las Hordas Muertas, y "
    "que fue tanta la sangre derramada que la tierra quedó teñida de rojo "
    "para siempre. Dicen también que en las noches sin luna todavía se "
    "oye el entrechocar de las espadas y el lamento de los caídos, aunque "
    "nadie que tú conozcas lo ha oído jamás.\n"
    "El Camino Viejo parte de aquí hacia el norte, en dirección a Jattan. "
    "Hacia el este, otro camino se dirige al bosque, y hacia el oeste se "
    "vuelve a la bifurcación cercana a tu pueblo.",
    // 7 Camino
    "Sigues un camino de tierra que cruza la Roja Llanura de oeste a "
    "este. A medida que avanzas, la tierra rojiza va cediendo el paso a "
    "la hierba y el bosque se hace cada vez más cercano. Al este ya se "
    "distingue una casita de madera junto a los primeros árboles, y hacia "
    "el oeste el camino regresa al cruce.",
    // 8 Frente a la cabaña de Höltz
    "Estás delante de una pequeña casa de madera, muy bonita y bien "
    "cuidada, levantada en el mismo límite del bosque. De su chimenea "
    "sale una columna de humo que huele a leña quemada, señal de que "
    "alguien vive en ella. La puerta, también de madera, está cerrada.\n"
    "Hacia el norte se abre la espesura del bosque, y hacia el oeste el "
    "camino vuelve a la llanura.",
    // 9 En el bosque
    "Te encuentras en el interior del bosque. Los árboles son tan grandes "
    "y sus ramas tan pobladas que apenas dejan traspasar la luz del sol, "
    "y el suelo está cubierto de una tupida hierba que amortigua tus "
    "pasos. Hacia el oeste, entre los troncos, se adivina un claro; hacia "
    "el este la espesura se va cerrando, aunque todavía se puede avanzar "
    "entre los arbustos. Un sendero se "
    "interna hacia el norte, y hacia el sur queda la casa del leñador.",
    // 10 Claro del bosque
    "Estás en un claro del bosque, un espacio abierto donde los árboles "
    "han sido talados. En el suelo hay varios troncos bastante gordotes, "
    "a medio partir, y algún que otro resto de grandes hogueras, apagadas "
    "hace ya mucho tiempo. La luz del sol entra aquí sin obstáculos, y "
    "resulta agradable después de la penumbra de la espesura. Sólo puedes "
    "regresar hacia el este, al interior del bosque.",
    // 11 En el bosque
    "Estás en un rincón del bosque donde la vegetación se vuelve casi "
    "impenetrable. El suelo está sembrado de ramas destrozadas, y algunas "
    "de ellas presentan unas extrañas manchas negras. Reina un silencio "
    "inquietante, como si el propio bosque contuviera el aliento. La "
    "espesura te cierra el paso en todas direcciones, salvo hacia el "
    "oeste, por donde has venido.",
    // 12 Centro del bosque
    "Estás en el centro del bosque. En medio del sendero se alza una "
    "estatua de unos tres metros de altura, negra como la hulla, que "
    "parece guardar el paso hacia el norte. Su forma te recuerda a la del "
    "ogro alado que te arrebató a Dina: las alas desplegadas, los brazos "
    "poderosos y unos ojos que parecen seguirte allí donde vas.\n"
    "A su alrededor la espesura es tan densa que sólo puedes seguir "
    "hacia el norte, más allá de la estatua, o hacia el sur.",
    // 13 Sendero perdido en el bosque
    "Sigues un sendero casi perdido entre la vegetación. Los matorrales y "
    "el sotabosque han ido recuperando, a lo largo de los siglos, el "
    "terreno que en su día les fuera arrebatado, y los árboles crecen "
    "aquí apelotonados unos con otros, buscando desesperadamente la luz "
    "del sol. Avanzas con dificultad, apartando ramas a cada paso. El "
    "rastro del sendero continúa hacia el norte y, hacia el sur, regresa "
    "al centro del bosque.",
    // 14 En el bosque
    "Un escalofrío te recorre la espalda. El suelo de esta parte del "
    "bosque está sembrado de esqueletos humanos, y de las ramas de los "
    "árboles penden decenas de cráneos que se balancean lentamente con la "
    "brisa. Es, sin duda, una advertencia para los intrusos. Un poco más "
    "al norte se elevan varias columnas de humo por encima de las copas. "
    "El sendero sigue hacia el norte y hacia el sur.",
    // 15 Poblado aborigen
    "Estás en el poblado de una tribu aborigen: un puñado de chozas de "
    "ramas y pieles dispuestas alrededor de una gran hoguera, de la que "
    "se elevan columnas de humo hacia el cielo. Los pobladores, con el "
    "cuerpo cubierto de pinturas, te observan con desconfianza desde la "
    "entrada de sus chozas. Es evidente que les disgusta tu presencia, y "
    "será mejor que te largues de aquí cuanto antes. El sendero sale del "
    "poblado hacia el norte y hacia el sur.",
    // 16 En el bosque
    "El bosque empieza a clarear. Los árboles están aquí más separados y "
    "la luz del sol llega hasta el suelo, donde crecen helechos y flores "
    "silvestres. El aire es más fresco y se oye el canto de los pájaros. "
    "Hacia el sur, tras las copas, aún se distingue el humo del poblado; "
    "hacia el norte, el sendero continúa entre los troncos, y parece que "
    "el final del bosque ya no está lejos.",
    // 17 En el bosque
    "Junto al sendero se alza un gran bloque formado por rocas de un tipo "
    "que no aciertas a reconocer. Alguien lo talló hace mucho tiempo con "
    "la figura de un enorme ser alado que empuña un hacha, también de "
    "roca, de unos dos metros de longitud. El musgo y los años han "
    "suavizado sus rasgos, pero la figura conserva todavía un aspecto "
    "amenazador. El sendero sigue hacia el norte y hacia el sur.",
    // 18 Extremo norte del bosque
    "Estás en el extremo norte del bosque, donde los últimos árboles dan "
    "paso a la llanura. Hacia el norte, un camino se pierde en dirección "
    "a las montañas; al sur, la espesura vuelve a cerrarse en torno al "
    "sendero.",
    "",  // 19 Camino al norte del bosque
    // 20 Camino Viejo
    "Caminas por el Camino Viejo, una antigua calzada que une la Roja "
    "Llanura con Jattan. Las losas que un día la pavimentaron están rotas "
    "y medio enterradas en el polvo, y a ambos lados se extiende una "
    "llanura descubierta donde sopla un viento casi constante. El camino "
    "sigue hacia el norte y, hacia el sur, llega al cruce de la Roja "
    "Llanura.",
    // 21 Camino Viejo
    "El Camino Viejo atraviesa aquí una zona descubierta y polvorienta, "
    "azotada sin descanso por el viento. En el polvo del camino se "
    "distinguen numerosas huellas de viajeros, señal de que, a pesar de "
    "los malos tiempos, aún hay quien transita por aquí. A los lados sólo "
    "crecen algunos matojos resecos. El camino continúa hacia el norte y "
    "hacia el sur.",
    // 22 Camino Viejo
    "Sigues por el Camino Viejo. Hacia el norte, no muy lejos, ya se "
    "distinguen los tejados de Jattan y unas pocas columnas de humo que "
    "se elevan de sus chimeneas. Hacia el sur, la calzada se pierde en "
    "dirección a la Roja Llanura. A los lados del camino sólo hay "
    "matorrales secos y alguna que otra piedra desprendida del viejo "
    "empedrado.",
    // 23 Extremo sur de Jattan
    "Estás en el extremo sur de Jattan, donde el Camino Viejo se "
    "convierte en la calle principal. Un letrero de madera con el nombre "
    "de la ciudad da la bienvenida a los viajeros. Jattan fue en otros "
    "tiempos un lugar próspero, pero la mayoría de sus "
    "edificios son ahora casas medio derruidas y castigadas por el azote "
    "del viento, y apenas se ve gente por las calles.\n"
    "Hacia el norte se llega a la antigua zona comercial; hacia el este "
    "se levanta la posada, y hacia el oeste se abre la calle Fuego del "
    "Sur. El Camino Viejo, por su parte, deja atrás las últimas casas en "
    "dirección sur.",
    // 24 Fuego del Sur
    "Estás en la calle Fuego del Sur, una de las más antiguas de Jattan. "
    "A ambos lados se alinean casas de planta baja con todas las puertas "
    "y ventanas cerradas; algunas tienen incluso tablones clavados en los "
    "marcos, como si sus dueños temieran que algo pudiera entrar de "
    "noche. El silencio es casi total. Hacia el norte, la calle desemboca "
    "frente a la armería, y hacia el este vuelve al extremo sur de la "
    "ciudad.",
    // 25 Zona comercial
    "Te encuentras en la zona comercial de Jattan, donde antes se "
    "instalaba el mercadillo. En otros tiempos la gente solía inundar "
    "estas calles y se podía encontrar casi de todo, y siempre a buen "
    "precio; hoy sólo quedan los armazones vacíos de algunos puestos, "
    "unos toldos rasgados y el recuerdo. Hacia el norte, la calle lleva a "
    "la salida norte de la ciudad; hacia el sur regresa al comienzo de "
    "la calle principal, adonde llega el Camino Viejo, y hacia el oeste "
    "queda la armería.",
    // 26 Frente a la posada
    "Estás frente a la posada de Jattan, un edificio de dos plantas con "
    "las paredes desconchadas y un tejado al que le faltan bastantes "
    "tejas. Sobre la entrada cuelga un letrero escrito a mano, con unas "
    "faltas de ortografía que harían llorar a cualquier maestro de "
    "escuela. Por la puerta sale un agradable olor a cerveza. Puedes "
    "entrar en la posada o volver hacia el oeste, al extremo sur de la "
    "ciudad.",
    // 27 Frente a la armería
    "Te encuentras frente a la armería de Jattan. A diferencia del resto "
    "de la ciudad, el edificio se conserva impecable: su fachada "
    "parece recién encalada y brilla bajo el sol, y hasta los marcos de "
    "las ventanas lucen una mano de pintura nueva. Puedes entrar en la "
    "armería, ir hacia el sur, a la calle Fuego del Sur, o hacia el este, "
    "a la zona comercial.",
    // 28 Salida norte de Jattan
    "Estás en la salida norte de Jattan. Las casas y barracas de este "
    "barrio están muy mal construidas, y da la sensación de que un viento "
    "medianamente fuerte se las podría llevar. Algunas tienen las puertas "
    "abiertas, pero no se ve a nadie ni se oye ruido alguno. Hacia el "
    "norte, un camino se aleja de la ciudad; hacia el sur se vuelve a la "
    "zona comercial.",
    // 29 Bifurcación
    "Estás en una bifurcación en la que se levanta una señal de madera "
    "con indicadores recortados en forma de brazos. Uno apunta al oeste, "
    "donde empieza un pequeño camino hacia Nritis; otro apunta al sur, "
    "hacia Jattan. El brazo que señala al norte, por donde continúa el "
    "Camino Viejo, no lleva nombre alguno: sólo tiene pintada una banda "
    "roja. En el aire flota un leve olor a chamuscado.",
    // 30 Bello camino
    "Recorres un camino realmente bello, flanqueado por árboles de varias "
    "clases, todos ellos muy grandes a causa de su avanzada edad. Sus "
    "copas forman una bóveda verde por la que se filtran los rayos del "
    "sol, y a tus oídos llega el suave y relajante sonido del correr del "
    "agua, no muy lejos de aquí. El camino continúa hacia el oeste y, "
    "hacia el este, regresa a la bifurcación.",
    "",  // 31 Puente
    // 32 Entrada a Nritis
    "Estás en la entrada de Nritis, un pueblo abandonado. Las casas se "
    "encuentran en un estado de conservación pésimo: tejados hundidos, "
    "paredes agrietadas y puertas que cuelgan de sus goznes. No se ve un "
    "alma ni se oye otra cosa que el viento; dicen que sus gentes "
    "desaparecieron de un día para otro, sin dejar rastro.\n"
    "Hacia el norte se distingue una casa extrañamente intacta, al sur un "
    "viejo almacén y al oeste una explanada. Hacia el este, el camino "
    "vuelve al puente sobre el río.",
    // 33 Nritis
    "Te encuentras ante una casa muy extraña, la única de Nritis que "
    "parece intacta. Su fachada, hecha de una sola pieza y sin junta "
    "alguna, reluce con todos los colores del arcoíris según le da la "
    "luz. La puerta está cerrada, y tras las ventanas hay unas cortinas "
    "echadas que impiden ver el interior. Hacia el oeste hay una casa en "
    "ruinas y hacia el sur vuelves a la entrada del pueblo.",
    // 34 En la extraña casa
    "Estás en el interior de la extraña casa. Todo está sorprendentemente "
    "limpio, sin una sola mota de polvo. Hay varios muebles con repisas, "
    "grandes estanterías repletas de libros y dos mesas; sobre una de "
    "ellas se apoyan cuarenta o cincuenta palos de distintas maderas. "
    "Aquí y allá descansan objetos extraños cuya utilidad no alcanzas a "
    "imaginar.\n"
    "Unas delicadísimas cortinas de hilo fino enmarcan las ventanas, y la "
    "puerta, que no tiene cerradura alguna, es la única salida.",
    // 35 Casa en ruinas
    "Te encuentras frente a una casa en ruinas. La madera de sus paredes "
    "está podrida y ennegrecida por la humedad, y el tejado amenaza con "
    "venirse abajo en cualquier momento. La puerta se halla desencajada y "
    "bastante rota, aunque podrías abrirte paso a través de ella; todas "
    "las ventanas están abiertas y el interior está oscuro. Hacia el este "
    "queda la casa intacta, y hacia el sur se extiende una explanada.",
    // 36 Explanada
    "Estás en una amplia explanada que en otros tiempos debió de ser un "
    "campo de cultivo. Ahora todo está cubierto de hierbas altas, "
    "arbustos y maleza, y apenas quedan unos pocos árboles dispersos. "
    "Hace tiempo que nadie trabaja esta tierra. Hacia el norte se ve "
    "una casa en ruinas, al sur se extienden las ruinas de Nritis y al "
    "este queda la entrada del pueblo.",
    // 37 En el interior del pozo
    "Te encuentras en el fondo del pozo, en una estancia mucho más amplia "
    "de lo que cabría esperar. Una extraña niebla de gases luminosos "
    "flota a media altura y lo tiñe todo de tonos cambiantes. Las paredes "
    "están desnudas, totalmente desprovistas de adornos, y justo enfrente "
    "de ti hay una puerta estrecha, con forma de elipse exagerada, que "
    "despide un brillo nada natural. El extremo de la cuerda parece "
    "flotar por encima de tu cabeza.",
    // 38 Sala intemporal
    "Estás en una sala donde el tiempo parece haberse detenido. No se oye "
    "el menor ruido, el aire está inmóvil y la luz no parece venir de "
    "ninguna parte. En el centro se alza un altar de roca negra lleno de "
    "runas grabadas. En las paredes se abren unas ventanas a través de "
    "las cuales se observan parajes muy diferentes entre sí.\n"
    "A tu espalda está la puerta brillante por la que has entrado, la "
    "única salida de la sala.",
    // 39 Ruinas de Nritis
    "Caminas entre las ruinas de Nritis. Los pocos edificios que aún se "
    "mantienen en pie están en muy mal estado, y el resto no son más que "
    "montones de piedras y vigas podridas entre los que crecen las "
    "zarzas. Hacia el norte se extiende la explanada, al sur se ve una "
    "barraca y al este se levanta el viejo almacén del pueblo.",
    // 40 Frente a una barraca
    "Te encuentras frente a una barraca construida con tablones, ramas y "
    "trozos de tela, tan precaria que parece sostenerse de milagro. A "
    "diferencia del resto de Nritis, da la impresión de estar habitada: "
    "en lugar de puerta, una cortina de tela sucia cubre la entrada. "
    "Puedes entrar en la barraca o regresar hacia el norte, a las ruinas.",
    // 41 En la barraca
    "Estás dentro de la barraca. El interior es oscuro y huele a humedad "
    "y a suciedad acumulada durante mucho tiempo. En el suelo hay un "
    "jergón de paja, huesos roídos y un sinfín de trastos que alguien ha "
    "ido recogiendo entre las ruinas del pueblo. La única salida es la "
    "cortina de la entrada.",
    // 42 Almacén
    "Estás ante el almacén de Nritis, un gran edificio de piedra con el "
    "tejado de madera medio hundido. Su ancho portón de carga está "
    "abierto de par en par y permite entrar; en un lateral hay además una "
    "pequeña puerta cerrada. Hacia el norte queda la entrada del pueblo y "
    "hacia el oeste las ruinas.",
    // 43 Dentro del almacén de Nritis
    "Te encuentras en el interior del almacén. Este lugar debió de servir "
    "para guardar el grano en los tiempos de prosperidad, pero aquella "
    "época pasó y ahora todo está muy abandonado. El suelo está "
    "cubierto de cajas de madera, amontonadas en pilas o tiradas de "
    "cualquier manera. Por el portón abierto entra algo de luz desde el "
    "exterior.",
    "",  // 44 Gruta
    // 45 Túnel
    "Avanzas por un túnel muy angosto, excavado por el agua en la roca a "
    "lo largo de los siglos. La luz arranca destellos húmedos de las "
    "paredes, que en este lugar se estrechan hasta límites insospechados; "
    "aun así, puedes avanzar o retroceder. Del norte llega el sonido de "
    "un goteo regular. Hacia el sur, el túnel regresa al pie de la "
    "trampilla.",
    // 46 En la bella cámara de las grutas
    "Estás en una cámara subterránea de una belleza sobrecogedora. Del "
    "techo cuelgan cientos de estalactitas muy alargadas, y bajo ellas se "
    "extiende un pequeño lago de aguas tan transparentes que casi parecen "
    "no existir. La luz se refleja en su superficie y dibuja en la bóveda "
    "destellos temblorosos de mil tonalidades. De vez en cuando una gota "
    "se desprende de alguna estalactita, y el eco de su caída resuena por "
    "toda la gruta.\n"
    "De la cámara parten tres caminos: un corredor hacia el norte, el "
    "estrecho túnel hacia el sur y un pasadizo que se abre hacia el este.",
    // 47 En las grutas
    "Recorres un corredor de las grutas cuyas paredes y suelo están "
    "tapizados de musgo de color pardo. Aquí y allá se forman charcos de "
    "agua estancada, y desde el sur llega el sonido de un goteo regular. "
    "El corredor continúa hacia el norte y, hacia el sur, vuelve a la "
    "cámara del lago.",
    // 48 En las grutas
    "El corredor termina aquí, inundado en parte por el agua que se ha "
    "ido filtrando a través de la roca. El suelo está lleno de charcos y "
    "el aire huele a humedad y a cosas muertas. Las paredes se cierran en "
    "un muro de roca que impide seguir adelante, de modo que sólo "
    "puedes volver hacia el sur.",
    // 49 En las grutas
    "Te encuentras en un túnel que asciende en suave pendiente hacia el "
    "este, de donde llega una tenue claridad que sólo puede ser luz del "
    "día. El suelo es de roca viva, pulida por el paso del agua, y el "
    "aire se nota aquí más fresco y menos húmedo. Hacia el oeste, en "
    "cambio, el túnel desciende hacia la oscuridad de las grutas.",
    // 50 Entrada a las grutas
    "Estás al aire libre, junto a una grieta que se abre en el suelo "
    "entre las rocas y la hierba. Es la entrada a unas grutas: en su "
    "interior sólo se ve oscuridad, aunque el desnivel no parece muy "
    "pronunciado y bajar por ahí no te resultaría difícil. Hacia el norte "
    "se oye el rumor del río, y en esa dirección se adivina un viejo "
    "atracadero.",
    // 51 Atracadero Norte
    "Estás en el Atracadero Norte, a orillas del río Mer, cuyas aguas "
    "bajan caudalosas hacia el sur. Antaño, desde aquí se arrojaban al río "
    "los troncos recién talados y se botaban las barcas, pero hoy las "
    "pocas barcas que quedan yacen medio podridas en el barro o "
    "resquebrajadas sobre la orilla. Los postes del embarcadero se "
    "inclinan peligrosamente sobre la corriente. Por tierra, el único "
    "camino lleva hacia el sur, a la entrada de las grutas.",
    // 52 Atracadero Sur
    "Te encuentras en el Atracadero Sur, en la orilla este del río Mer. "
    "Hace algún tiempo, aquí se recogían los troncos que la corriente "
    "traía río abajo, pero ahora es un paraje desolado, donde sólo quedan "
    "restos de pequeñas embarcaciones hundidos en el barro. Las aguas "
    "siguen raudas hacia el sur, camino del lejano mar. Hacia el este parte "
    "un sendero cubierto de musgo.",
    // 53 Sendero tapizado
    "Caminas por un sendero tapizado de un musgo verde y mullido que "
    "amortigua tus pasos. A un lado y a otro crecen helechos y arbustos, "
    "y se percibe la proximidad de las aguas del Mer. Hacia el "
    "este, un poco más allá, queda la casa de Srinik; hacia el oeste, el "
    "sendero baja hasta la orilla del río.",
    // 54 Camino Viejo
    "El Camino Viejo sigue aquí hacia el norte, entre colinas pedregosas. "
    "A un lado del camino hay un carro medio quemado, abandonado quién "
    "sabe desde cuándo; sus ruedas están carbonizadas y todavía huele "
    "ligeramente a chamuscado. No se ve ni rastro de sus dueños. Hacia el "
    "sur, el camino vuelve a la bifurcación de la señal.",
    // 55 Camino Viejo
    "El Camino Viejo describe aquí una amplia curva y se dirige hacia el "
    "este, bordeando las primeras estribaciones de las montañas que se "
    "alzan al norte. El terreno es árido y pedregoso, y sólo algún "
    "arbusto espinoso rompe la monotonía del paisaje. Hacia el oeste, el "
    "camino regresa en dirección al carro quemado.",
    // 56 Camino Viejo
    "El camino tuerce aquí hacia el sur, entre grandes rocas desprendidas "
    "de las laderas cercanas, y el viento silba al pasar entre ellas. No "
    "hay más vida que la de algún lagarto tomando el sol sobre las "
    "piedras. Hacia el norte, el Camino Viejo se acerca al pie de las "
    "montañas, y hacia el sur desciende en dirección al carro quemado.",
    // 57 Desvío
    "Estás en un desvío del Camino Viejo. Al norte se levantan, "
    "imponentes, las montañas, y hacia ellas parte una estrecha senda que "
    "se pierde entre las rocas en dirección a una gran pared de piedra. "
    "El camino principal sigue hacia el este, rumbo a tierras lejanas, y "
    "hacia el oeste se aleja bordeando la ladera. Sopla un viento frío "
    "que baja de las cumbres.",
    // 58 Camino de Lan Sran
    "Estás en el camino que conduce al lejano reino de Lan Sran, que se "
    "extiende hacia el este, mucho más allá del horizonte. Aquí parte "
    "hacia el sur otro camino que baja en dirección al bosque, cuyas "
    "copas oscuras se distinguen a lo lejos. Hacia el oeste, el camino "
    "regresa al desvío de las montañas.",
    "",  // 59 Entrada a la caverna
    // 60 Estancia circular
    "Te encuentras en una estancia circular excavada en la roca, de techo "
    "bajo y paredes lisas, en la que no hay nada que llame la atención. "
    "La luz del frasco de Laths apenas alcanza a iluminar las bocas de "
    "tres corredores que se abren hacia el norte, el este y el oeste. "
    "Hacia el sur, por la entrada de la caverna, se filtra algo de luz "
    "del exterior.",
    // 61 Laberinto de Corredores
    "Estás en un laberinto de corredores estrechos y tortuosos, excavados "
    "en la roca viva. Todos parecen iguales: las mismas paredes húmedas, "
    "el mismo suelo irregular, la misma oscuridad que la luz del frasco "
    "apenas consigue apartar. Los pasillos se ramifican hacia el norte, el "
    "sur, el este y el oeste, y pronto pierdes el sentido de la "
    "orientación.",
    // 62 Laberinto de Corredores
    "Sigues en el laberinto de corredores. Los pasillos se cruzan y se "
    "retuercen de tal manera que no sabrías decir si ya has pasado antes "
    "por aquí. Del techo caen de vez en cuando unas gotas de agua que "
    "resuenan en el silencio. Hay corredores que parten hacia el norte, "
    "el sur, el este y el oeste.",
    // 63 Laberinto de Corredores
    "Te encuentras en un cruce de corredores del laberinto, idéntico a "
    "tantos otros. En la roca de las paredes se ven marcas de "
    "herramientas, como si alguien hubiera excavado estos pasillos a "
    "propósito para confundir a los intrusos. Puedes seguir hacia el "
    "norte, el sur, el este o el oeste.",
    // 64 Laberinto de Corredores
    "Estás en un tramo del laberinto donde los corredores giran sobre sí "
    "mismos una y otra vez. El aire es pesado y huele a cerrado, y el eco "
    "de tus pasos parece venir de todas partes a la vez. Los pasillos se "
    "abren hacia el norte, el sur, el este y el oeste.",
    // 65 Laberinto de Corredores
    "Te encuentras en otro corredor del laberinto, algo más ancho que los "
    "demás. El suelo está aquí más gastado, como si por él se pasara con "
    "frecuencia, y el aire trae un leve olor a humo. De aquí salen "
    "pasillos en varias direcciones.",
    "",  // 66 Sin salida
    // 67 Gran estancia
    "Estás en una gran estancia de techo altísimo, sostenido por gruesos "
    "pilares de piedra tallada. En las paredes arden antorchas sujetas a "
    "unos extraños mecanismos de hierro, y su luz hace bailar las sombras "
    "de los pilares por todo el suelo. El lugar impone respeto: aquí debe "
    "de ser donde el ogro alado reúne a sus esbirros.\n"
    "Al norte, un pasillo conduce a lo que parecen unos calabozos; al "
    "oeste se abre otra sala, de la que llega olor a comida, y al sur "
    "queda el laberinto de corredores.",
    // 68 Comedor
    "Te encuentras en el comedor de los guardianes de la caverna. En el "
    "centro de la sala hay una gran mesa de madera tosca, rodeada de "
    "bancos y cubierta de abundantes viandas y vino. Huele "
    "a pollo asado y a humo de antorcha. En la pared oeste hay una puerta "
    "de madera con una barra de hierro vertical, y hacia el este se "
    "vuelve a la gran estancia.",
    "",  // 69 Dormitorio
    // 70 Sala del Tesoro
    "Estás en la sala del tesoro del ogro. Unas lámparas de aceite "
    "emplazadas en la pared dan una luz parpadeante que arranca destellos "
    "de las monedas, joyas y gemas que se acumulan por todas partes: "
    "dentro de cofres abiertos, rodando por el suelo, colgando de las "
    "paredes... Una gruesa alfombra cubre buena parte del suelo. La única "
    "salida es la abertura de la pared, hacia el este.",
    "",  // 71 Calabozos
    // 72 En el agua
    "¡Glups! ¡Glups! Estás peleando bajo el agua.",
    // 73 Armería
    "Estás dentro de la armería. Las paredes están cubiertas de armas de "
    "todo tipo, y junto a ellas hay escudos, cascos y armaduras bien "
    "ordenados en sus soportes. Al fondo, detrás del mostrador, se "
    "adivina la trastienda, y en la pared cuelga un cartel bien visible "
    "con una advertencia para los clientes. El olor a hierro, a grasa y a "
    "carbón de fragua te resulta muy familiar. La única salida es la "
    "puerta de la calle.",
    // 74 El Mulo Cojo
    "Estás en El Mulo Cojo, la posada de Jattan. Es una sala amplia y de "
    "techo bajo, con las vigas ennegrecidas por el humo, una larga barra "
    "de madera al fondo y varias mesas rodeadas de viejas sillas, tres o "
    "cuatro por mesa. Ya casi nadie viene a sentarse a ellas, lo cual dice "
    "bastante de la decadencia que vive la ciudad. Huele a cerveza y a "
    "guiso.\n"
    "Una escalera de madera sube al piso de arriba, donde se alquilan las "
    "habitaciones, y la puerta da a la calle.",
    // 75 En una habitación
    "Estás en una pequeña habitación del piso de arriba de la posada. Los "
    "muebles se reducen a un camastro de aspecto pobre y poco más. En las "
    "paredes cuelgan unos cuadros con escenas de caza, y una ventana da a "
    "la calle. Una escalera baja de nuevo a la sala de la posada.",
};

}  // namespace tlv
