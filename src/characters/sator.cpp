// The meeting with Sator on the way home: whether the hero carries the
// sword decides how he dies, and whether Dina is with him, what becomes of
// her.  The scene is told in pieces, with a pause after most of them.
#include <string_view>

#include "characters/reactions.hpp"
#include "screen/text_output.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// Tells the hero's end as a fixed sequence of paragraphs, without altering any game state itself.
// The arrival and first spell are common to all endings; Dina's line and the glowing ring are
// added when they apply. Reach of the sword then picks the branch, and on the sword's side Dina's
// presence picks between two deaths. The texts lean on one another, so their order has to be kept.
constexpr std::string_view LLEGA_SATOR =
    "De repente, una figura encapuchada te cierra el paso en medio del camino. Viste una larga túnica negra, "
    "empuña un bastón retorcido y encaja a la perfección con la descripción que te dio Srinik: es Sator, el "
    "siervo de la Muerte. A su alrededor flota un aura negra que parece tragarse la luz del día.";

constexpr std::string_view PRIMER_CONJURO =
    "Sator alza su bastón y pronuncia tres palabras en una lengua que jamás habías oído: \"¡Morth ulakh "
    "sedrai!\". La punta del bastón se enciende con un resplandor violáceo y se levanta un viento helado que "
    "arrastra el polvo del camino y te azota la cara.";

constexpr std::string_view MIEDO_DE_DINA = "Dina te dice: \"Tengo miedo, Talvino.\"";

// The ring burns wherever it is within reach: on the finger, in the
// backpack, in the hand or on the ground at the hero's feet.
constexpr std::string_view ANILLO_EN_EL_DEDO =
    "El anillo que llevas en el dedo está al rojo vivo, pero estás tan fascinado por aquella figura que ni "
    "siquiera lo notas.";
constexpr std::string_view ANILLO_EN_LA_MOCHILA =
    "Dentro de tu mochila, el anillo se ha puesto al rojo vivo, pero estás tan fascinado por aquella figura "
    "que ni siquiera lo notas.";
constexpr std::string_view ANILLO_EN_LA_MANO =
    "El anillo que sostienes en la mano está al rojo vivo, pero estás tan fascinado por aquella figura que ni "
    "siquiera lo notas.";
// Has no location of its own to name: it speaks of the ground at the hero's feet, which is right
// only when the ring lies where he stands.
constexpr std::string_view ANILLO_EN_EL_SUELO =
    "A tus pies, el anillo brilla en el suelo al rojo vivo, pero estás tan fascinado por aquella figura que ni "
    "siquiera lo ves.";

// Call it only once accesible(ob::ANILLO) has held, since it does not test that itself. The views
// it returns point at constants that last for the whole program.
std::string_view anillo_ardiendo() {
    switch (codigo(ob::ANILLO)) {
    case VESTIDO: return ANILLO_EN_EL_DEDO;
    case EN_MOCHILA: return ANILLO_EN_LA_MOCHILA;
    case ARMA_ACTIVA: return ANILLO_EN_LA_MANO;
    // An object on the floor has a code that varies with the location, so it cannot be a case
    // label. With the ring known to be within reach and the other three places ruled out, the
    // ground is what remains.
    default: return ANILLO_EN_EL_SUELO;
    }
}

constexpr std::string_view SATOR_HALLA_LA_ESPADA =
    "Bajo la capucha asoma una sonrisa helada. \"¡Por fin! ¡La Zelmarion!\", exclama Sator con una alegría "
    "terrible. Con un leve gesto de su mano, la espada sale flotando de su vaina y queda suspendida en el aire, "
    "ante él.";

// Brings the darkness that the scream and the heavy steps both take for granted, so it must come
// before either of them.
constexpr std::string_view ALGO_SALE_DE_LA_TIERRA =
    "La tierra empieza a temblar bajo tus pies. Algo enorme se abre paso desde las profundidades, levantando "
    "piedras y terrones a su alrededor. Sator pronuncia un segundo conjuro, \"¡Drakh ezzem nur!\", y todo se "
    "vuelve oscuridad.";

// Has to be followed by TE_LLEVAN, whose opening "Después" refers back to this scream.
constexpr std::string_view GRITO_DE_DINA =
    "En medio de las tinieblas oyes el grito desgarrador de Dina, que se apaga de golpe.";

// Carried off, he does not live to be of use.
constexpr std::string_view TE_LLEVAN =
    "Después, la voz fría de Sator ordena: \"Llevaos al muchacho. Puede que aún me sea útil.\"\nUnas garras "
    "te aferran por el pecho con tanta fuerza que te hunden las costillas, y te arrastran hacia el fondo de la "
    "tierra. Mucho antes de llegar adonde te llevan, has dejado de respirar.";

// This and the next three texts form the death of a hero who has the sword but not Dina. They are
// separate constants so that a pause can fall between them.
constexpr std::string_view PASOS = "Oyes unos pasos pesados que se acercan hacia ti en la oscuridad.";
constexpr std::string_view JADEO = "Algo jadea junto a ti; su aliento, caliente y fétido, te da en plena cara.";
constexpr std::string_view GARRAS =
    "Unas garras enormes se te clavan en los costados y te levantan del suelo como si fueras un muñeco.";
// Opens with "Lo último que oyes", so nothing may be told after it.
constexpr std::string_view MORDISCO =
    "Lo último que oyes, mientras unas fauces descomunales te arrancan de un mordisco casi todo el cráneo, es "
    "la voz de Sator: \"Luego te daré sus sesos, mi fiel servidor.\"";

constexpr std::string_view SIN_ESPADA =
    "Sator da un paso hacia ti y grita: \"¿Dónde está la espada? ¿Dónde está la Zelmarion?\" Al ver que no la "
    "llevas, maldice en su extraña lengua. Entonces pronuncia un tercer conjuro, \"¡Vorh kesh amaat!\", y tu "
    "cuerpo queda paralizado.";

constexpr std::string_view MANO_EN_LA_CABEZA =
    "Sator se acerca, te pone la mano sobre la cabeza y, al instante, empiezas a notar cómo te arde el pelo.";

// Leaves him alive at first, but the hyenas finish him, so this ending too is a death, as the
// caller expects.
constexpr std::string_view VACIADO =
    "Miles de imágenes cruzan tu mente a toda velocidad: Wina, el bosque, las grutas, el rostro de Dina... "
    "Sator te está vaciando por dentro, y cuando por fin te suelta ya no recuerdas ni tu propio nombre. De una "
    "patada te manda rodando a la cuneta. Te deja con vida, pero sin mente, y unas horas más tarde las hienas "
    "dan buena cuenta de ti.";

// For paragraphs the player should take in before the next one appears. Texts printed with
// escribir_texto alone run straight on to whatever follows.
void parrafo_y_pausa(std::string_view t) {
    escribir_texto(t);
    mas();
}

}  // namespace

// Each path prints its last paragraph and returns, and the game itself is ended by the caller.
// With Dina and the ring both here and the sword in reach, the order is arrival, first spell, her
// fear, the ring, the sword, the earth opening, her scream and the hero dragged away.
void mostrar_desenlace_final_con_Sato() {
    // Read once and used twice, for her line of fear and for the choice of death. Nothing in the
    // scene moves her, so both uses agree.
    const bool con_dina = movil(pj::DINA).loc == localidad();
    parrafo_y_pausa(LLEGA_SATOR);
    parrafo_y_pausa(PRIMER_CONJURO);
    if (con_dina) escribir_texto(MIEDO_DE_DINA);
    // Independent of Dina's line: both, either or neither may be printed. No pause follows, so
    // they share the screen with the opening of the branch below.
    if (accesible(ob::ANILLO)) escribir_texto(anillo_ardiendo());
    // The sword need not be in his hand; being within reach is enough to take this branch.
    if (accesible(ob::ESPADA_MUERTE)) {
        parrafo_y_pausa(SATOR_HALLA_LA_ESPADA);
        parrafo_y_pausa(ALGO_SALE_DE_LA_TIERRA);
        if (con_dina) {
            parrafo_y_pausa(GRITO_DE_DINA);
            escribir_texto(TE_LLEVAN);
            // Returns without a pause after the last text, leaving what comes next to the caller.
            return;
        }
        parrafo_y_pausa(PASOS);
        parrafo_y_pausa(JADEO);
        parrafo_y_pausa(GARRAS);
        parrafo_y_pausa(MORDISCO);
        return;
    }
    // Only reached when the sword is out of reach, since both paths of the branch above return.
    // The spell that paralyses him comes first because the next paragraph has Sator walk up and
    // touch him unopposed.
    parrafo_y_pausa(SIN_ESPADA);
    parrafo_y_pausa(MANO_EN_LA_CABEZA);
    escribir_texto(VACIADO);
}

}  // namespace tlv
