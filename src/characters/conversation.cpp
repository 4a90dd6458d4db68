// What the characters say on their own, once a turn before the command is
// read: greetings when the hero arrives, idle gestures, requests, and the
// stories told one line a turn.  This file holds the order of the sections
// and those of Wina, the forest and Nritis; Jattan's people are in
// conversation_jattan.cpp.
#include "characters/conversation.hpp"

#include "characters/speech.hpp"
#include "world/flags.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring.hpp"
#include "world/scoring_table.hpp"

namespace tlv {

namespace {

using namespace pj;

// Höltz, who asks after his axe every time the hero comes by, until he
// loses hope.
constexpr u8 HOLTZ_PIERDE_LA_ESPERANZA = 10;
constexpr u8 HOLTZ_PREGUNTA = 2;

void holtz_saluda(const Turno& t) {
    u8& visitas = conv(c2::VISITAS_HOLTZ);
    const bool devuelta = codigo(ob::HACHA) == DESAPARECIDO;
    if (visitas < HOLTZ_PIERDE_LA_ESPERANZA && !devuelta) {
        if (visitas < 255) ++visitas;
        if (visitas == HOLTZ_PREGUNTA)
            t.dice(
                "Höltz te dice: \"Perdona que te moleste, pero es que he perdido mi hacha, ¿por casualidad la has "
                "visto por aquí?\"");
        else if (visitas > HOLTZ_PREGUNTA && numero_aleatorio(2) == 1)
            t.dice("Höltz te dice: \"¿Has encontrado ya mi hacha?\"");
    } else if (devuelta) {
        if (numero_aleatorio(3) == 1) t.dice("Höltz te dice: \"¿Cómo va todo, muchacho?\"");
    } else {
        switch (numero_aleatorio(5)) {
        case 1: t.dice("Höltz murmura para sí mismo: \"¿Dónde habré dejado el hacha?\""); break;
        case 2:
            t.dice(
                "Höltz parece que aún no ha encontrado su hacha, pues está aquí lanzando improperios y maldiciendo "
                "su mala suerte.");
            break;
        default: break;
        }
    }
}

void cervatillo(const Turno& t) {
    switch (numero_aleatorio(40)) {
    case 1: t.dice("El cervatillo clava su mirada en ti."); break;
    case 2: t.dice("El cervatillo levanta la cabeza y empieza a olisquear."); break;
    case 3: t.dice("El pequeño cervatillo se tiende tranquilamente en el suelo."); break;
    default: break;
    }
}

// The man in the hut tells how Nritis was taken, a line a turn, once he
// has been asked about it.
void historia_del_ermitano(const Turno& t) {
    u8& paso = conv(c2::HISTORIA_ERMITANO);
    switch (paso) {
    case 1: break;
    case 2:
        t.dice(
            "El harapiento hombre dice en un tono muy apesadumbrado: \"No pude hacer nada, ¿verdad que no? Se "
            "llevaron a muchos, y a mi Sarah también.\"");
        break;
    case 3:
        t.dice(
            "El hombre te sigue contando: \"Se echaron sobre las espaldas los cadáveres de los pocos que habían "
            "intentado resistirse... y también se los llevaron.\"");
        break;
    case 4:
        t.dice(
            "El hombre que está sentado en el suelo te dice: \"¡Ojalá aquellos malditos seres me hubieran matado a "
            "mí también!\"");
        break;
    case 5: t.dice("El hombre prosigue: \"Después volvieron al pozo del infierno del que habían salido.\""); break;
    case 6:
        t.dice("El hombre grita: \"¡Venid a por mí! ¡No os tengo miedo!\" y rompe en llantos.");
        puntuar(ev::ERMITANO);
        break;
    default: return;  // not asked yet, or the story is over
    }
    ++paso;
}

constexpr std::string_view EL_DRAGON =
    "Dina grita: \"¡Talvino, mira eso!\"\nAlzas la vista justo a tiempo de ver pasar sobre vosotros un enorme "
    "dragón negro que vuela hacia el sureste. Durante un instante su sombra oscurece las copas del bosque, allá "
    "a lo lejos, y después se pierde en la distancia.";

void dina(const Turno& t) {
    switch (numero_aleatorio(50)) {
    case 1: t.dice("Dina se aparta el pelo de la cara."); break;
    case 2: t.dice("Dina intenta arreglarse un poco su enmarañado pelo, aunque sin éxito."); break;
    case 3: t.dice("Dina te mira disimuladamente."); break;
    default: break;
    }
    // Near Wina, on the way home, something flies over them once.
    if ((t.loc == 2 || t.loc == 3) && conv(c2::DRAGON) == 0 && numero_aleatorio(10) == 1) {
        t.dice(EL_DRAGON);
        conv(c2::DRAGON) = 1;
    }
}

void srinik(const Turno& t) {
    static constexpr std::string_view gestos[] = {
        "La bruja se mira su pierna malherida.",
        "Srinik farfulla unas palabras extrañas.",
        "Srinik coge un pergamino de la mesa y lo guarda en uno de los armarios.",
        "Adviertes cómo unos moquillos se le van despeñando a la vieja bruja, y ella al darse cuenta de ello los "
        "absorbe muy sonoramente.",
        "Srinik te observa con atención.",
        "La bruja coge un libro de la estantería y se pone a hojearlo.",
        "La bruja te pellizca cariñosamente la mejilla.",
    };
    const int r = numero_aleatorio(61);
    if (r <= 7) t.dice(gestos[r - 1]);
}

constexpr Seccion secciones[] = {
    {1, [](const Turno& t) { return t.aqui(SRINIK) && t.llega; },
     [](const Turno& t) { t.dice("Srinik te dice: \"¡Hola de nuevo, Talvino!\""); }},
    {2, [](const Turno& t) { return t.aqui(ERMITANO) && t.llega; },
     [](const Turno& t) { t.dice("El hombre dice: \"¡Pasa! ¡Pasa, amigo! ¿Qué te cuentas?\""); }},
    {3, [](const Turno& t) { return t.aqui(HOLTZ) && t.llega; }, holtz_saluda},
    {4, [](const Turno& t) { return t.aqui(MENDIGO) && t.llega; }, saludo_del_mendigo},
    {5, [](const Turno& t) { return t.aqui(CERVATILLO); }, cervatillo},
    {6, [](const Turno& t) { return t.aqui(POSADERO); }, posadero_habla},
    // Brannok's section also withdraws his proposal when he is not here.
    {7, [](const Turno&) { return true; }, brannok_habla},
    {8, [](const Turno& t) { return t.aqui(ERMITANO); }, historia_del_ermitano},
    {9, [](const Turno& t) { return t.aqui(DINA); }, dina},
    {10, [](const Turno& t) { return t.aqui(SRINIK); }, srinik},
    {11, [](const Turno& t) { return t.aqui(ARMERO); }, armero_habla},
    // The soldier's section runs whether he is here or not: what he holds
    // decides.
    {12, [](const Turno&) { return true; }, soldado_habla},
};

constexpr bool secciones_en_orden() {
    int n = 0;
    for (const Seccion& s : secciones)
        if (s.numero != ++n) return false;
    return true;
}
static_assert(secciones_en_orden());

}  // namespace

void conversacion(int loc, int loc_anterior) {
    std::string candidata;
    bool impresa = false;
    Turno t;
    t.loc = loc;
    t.anterior = loc_anterior;
    t.llega = loc != loc_anterior && loc_anterior != 0;
    t.candidata = &candidata;
    t.impresa = &impresa;

    // Brannok's remark on Dina waits for her answer only while they are
    // together; his proposal of a game lapses once the hero has gone.
    if (movil(BRANNOK).loc != movil(DINA).loc && conv(c2::COMENTARIO_DINA) == 1 && conv(c2::DINA_RESPONDE) == 0)
        conv(c2::COMENTARIO_DINA) = 0;
    if (!t.aqui(BRANNOK) && conv(c2::USTORTANOS) == c2::PARTIDA_PROPUESTA) conv(c2::USTORTANOS) = c2::PARTIDA_NINGUNA;

    for (const Seccion& s : secciones)
        if (s.cuando(t)) s.haz(t);

    if (impresa || candidata.empty()) return;
    escribir_texto("");
    escribir_texto(candidata);
}

}  // namespace tlv
