#pragma once
#include <array>
#include <string_view>

namespace tlv {

// What the hero sees when he examines a character, by character number.
//
// Only characters standing beside the hero can be examined, so a text may
// take for granted that the character is alive and there; it must not
// depend on anything else that changes (Dina's is read only once she has
// been freed, the fighters' only in the middle of a fight).
inline constexpr std::array<std::string_view, 26> descr_moviles = {
    // 0 srinik
    "Srinik es una anciana menuda y encorvada, de nariz ganchuda y "
    "piel arrugada como una pasa, con una maraña de cabellos blancos que "
    "parece no haber visto nunca un peine. Cojea de una pierna "
    "malherida, pero sus ojos, vivos y brillantes, delatan una mente "
    "mucho más despierta que la de cualquier joven.",
    // 1 höltz
    "Es el leñador, un hombretón de espaldas anchas y brazos como "
    "troncos, con la barba castaña y las manos llenas de callos. "
    "Vive con su mujer en una casita del extremo sur del bosque, y "
    "tiene la mirada franca de la gente sencilla.",
    // 2 cervatillo
    "Es un cervatillo precioso, de pelaje castaño salpicado de manchas "
    "blancas, patas finas y grandes ojos negros. Mueve las orejas al "
    "menor ruido, pero no parece tenerte miedo.",
    // 3 posadero
    "El posadero es un hombre rechoncho y completamente calvo, con un "
    "delantal que algún día fue blanco y un trapo siempre al hombro. "
    "Tiene la cara redonda y colorada, y una sonrisa bonachona que no "
    "se le borra ni cuando las cosas van mal.",
    // 4 brannok
    "Brannok es un joven alto y musculoso, de melena negra y mirada "
    "desafiante. Una cicatriz le cruza la frente de lado a lado, "
    "recuerdo sin duda de alguna aventura. Viste ropas de viaje y lleva "
    "al cinto una espada que parece haber visto mucho mundo.",
    // 5 armero
    "El armero es un hombre ya entrado en años, pero fornido y de "
    "espalda recta. Por sus cicatrices y su forma de moverse se adivina "
    "que fue guerrero antes que comerciante. Lleva un mandil de cuero "
    "lleno de quemaduras y no pierde de vista su mercancía.",
    // 6 árbol guerrero
    "Es un árbol guerrero, una extraña especie de color terroso que "
    "se desplaza sobre sus raíces y golpea con sus ramas como si "
    "fueran mazas. Por fortuna, éste es de los pequeños: apenas te "
    "saca dos cabezas.",
    // 7 indígena
    "Es un indígena del bosque, un hombre fuerte y de músculos "
    "recios, con el cuerpo pintado y el pelo recogido con plumas. "
    "Empuña una gran hacha y te mira sin pestañear.",
    // 8 jefe de la tribu
    "El jefe de la tribu es un anciano de cabeza rapada y porte "
    "solemne, con el cuerpo cubierto de tatuajes. A pesar de su edad se "
    "mantiene muy erguido, y todos en el poblado bajan la mirada a su "
    "paso.",
    // 9 ladrón
    "Es un ladrón muy alto y flaco, con la cabeza completamente calva "
    "y brillante. Tiene la mirada huidiza y una sonrisa a la que le "
    "faltan varios dientes, y maneja su espada con una soltura que no "
    "te gusta nada.",
    // 10 ladrón
    "Es un ladrón bajito y nervudo, con una barba espesa y "
    "desaliñada que casi le tapa la cara. Se mueve con rapidez y no "
    "deja de buscar un hueco en tu guardia.",
    // 11 ser encapuchado
    "Es un ser envuelto en una capa negra, con la capucha tan echada "
    "que no se le ve el rostro; sólo se distinguen dos puntos de luz "
    "donde deberían estar sus ojos. Se mueve en silencio y lucha con "
    "una ferocidad que no parece humana.",
    // 12 ser encapuchado
    "Es un ser encapuchado, más alto que su compañero y mucho más "
    "hábil con la espada. Bajo la capucha asoma un rostro de reptil, "
    "cubierto de escamas verdosas, con unos ojos amarillos que no "
    "parpadean jamás.",
    // 13 mendigo
    "Es un pobre mendigo de barba rala y cara sucia, vestido con unos "
    "harapos que apenas lo protegen del frío. Está muy delgado y tiene "
    "las manos huesudas, pero sus ojos siguen con mucha atención todo "
    "lo que pasa a su alrededor.",
    // 14 pulpo
    "Es un pulpo gigantesco, de piel viscosa y de un color rojo "
    "oscuro. Sus enormes tentáculos, cubiertos de ventosas, se te "
    "enroscan por todo el cuerpo intentando arrastrarte hacia el fondo "
    "del río.",
    // 15 ser
    "Es una criatura corpulenta de piel verde-anaranjada, de hombros "
    "enormes y brazos larguísimos. De su boca salen tres colmillos "
    "amarillentos, y en la mano empuña una cimitarra de aspecto "
    "siniestro. No parece de este mundo.",
    // 16 hombre
    "Es un hombre de aspecto salvaje, con una melena enmarañada que "
    "le llega hasta las rodillas y una barba descuidada. Va vestido con "
    "harapos y tiene la mirada perdida, la de quien ha visto algo "
    "terrible y no consigue olvidarlo.",
    // 17 saqueador
    "Es un saqueador de aspecto desagradable, con la cara marcada por "
    "viejas peleas y un hacha corta en la mano. Se ve a la legua que "
    "no tiene ningún escrúpulo y que mataría por unas pocas monedas.",
    // 18 saqueador
    "Es un saqueador corpulento y mal afeitado, con una espada mellada "
    "y una sonrisa cruel. Como sus compañeros, vive de asaltar a la "
    "gente indefensa en los caminos, y se le nota que disfruta con "
    "ello.",
    // 19 jefe saqueador
    "Es el jefe de la banda, un hombre de mediana edad, curtido y de "
    "mirada fría, con una armadura de cuero reforzada. Empuña con ambas "
    "manos un espadón magnífico, demasiado bueno para un vulgar "
    "salteador de caminos.",
    // 20 guardia goblin
    "Es el capitán de la guardia personal del ogro, un goblin flaco y "
    "encorvado de piel verdosa, orejas puntiagudas y dientes afilados. "
    "Lleva un látigo en el cinturón y unas ropas tan sucias que se "
    "huelen antes de verse.",
    // 21 guardia goblin
    "Es uno de los guardianes de los prisioneros, un goblin enorme, "
    "tan alto y ancho como un hombre fornido, con los brazos llenos de "
    "cicatrices. Tiene las manos y la boca pringadas de la grasa de la "
    "carne asada.",
    // 22 guardia goblin
    "Es el guardián encargado de las celdas, un goblin gigantesco, de "
    "cuello de toro y mirada estúpida. "
    "Viste un jubón de cuero con los bolsillos abultados.",
    // 23 dina
    "Dina es una joven de Wina, de piel morena y ojos oscuros, a la "
    "que conoces desde siempre. Los meses de cautiverio le han dejado "
    "el pelo largo y enmarañado y la ropa hecha jirones, pero no han "
    "logrado borrar la belleza de su rostro ni la dulzura de su "
    "sonrisa.",
    // 24 ogro
    "Es el terrorífico ogro alado, un monstruo de más de dos metros "
    "con el cuerpo cubierto de escamas negruzcas. Sus alas de reflejos "
    "plateados lo mantienen suspendido sobre el suelo; de su cabeza "
    "salen dos cuernos de plata y blande una enorme maza de guerra. "
    "Sólo verlo te hiela la sangre.",
    // 25 soldado
    "Es uno de los últimos soldados de la guardia de Jattan, un hombre "
    "joven y de aire despreocupado. Lleva una coraza algo abollada "
    "con el símbolo real grabado en el pecho y una lanza que sujeta "
    "con firmeza.",
};

}  // namespace tlv
