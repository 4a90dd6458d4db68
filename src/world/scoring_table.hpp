#pragma once
// Points of each scoring event as a new game starts: entry i is event i;
// 0, 73 and 74 belong to no event.  Once awarded an entry holds its value
// plus 100.

#include <array>
#include <cstdint>

namespace tlv {

// Scoring event numbers the rules name; the table below says what each is.
namespace ev {
inline constexpr int DINA_EN_WINA = 1, PAJARO = 2, PERGAMINO_HALLADO = 3, PERGAMINO_COGIDO = 4, RATON = 5,
                     SRINIK_ACOMPANA = 6, PIERNA_SRINIK = 7, SATOR_1 = 8, SATOR_2 = 9, AYUDA_SRINIK = 10,
                     GUARIDA_OGRO = 11, FLARIX = 12, DINERO_SRINIK = 13, COMIDA_HOLTZ = 14,
                     HACHA_DEVUELTA = 15, HACHA_HALLADA = 16, CUERDA = 17, PERDIDO = 18, FRASCO_LATHS = 19,
                     LADRONES_HUYEN = 20, CICATRICES = 21, SOREHKSEN = 22, BEBER_CON_BRANNOK = 23,
                     CERVEZA_A_BRANNOK = 24, USTORTANOS = 25, YELMO = 26, PREGUNTA_YELMO = 27,
                     MONEDA_HUELLAS_1 = 28, MONEDA_HUELLAS_2 = 29, LLAMAR_PUERTAS = 30, ARBOL_JATTAN = 31,
                     CONSEJO_MENDIGO = 32, CONCHA = 33, VARA = 34, INSTRUMENTO = 35, ETIQUETA = 36,
                     FRASCO_ABIERTO = 37, LLAVES_JARRON = 38, POZO_HALLADO = 39, CONJURO_CUERDA = 40,
                     ALTAR = 41, CUERPO_SER = 42, ESPADON_ALTAR = 43, COLLAR = 44, TRAMPILLA_ALMACEN = 45,
                     BEBER_LAGO = 46, LLAVE_DORADA = 47, BARCA_TAPONADA = 48, VIAJE_BARCA = 49,
                     ARBOL_SAQUEADORES = 50, ENTIERRO = 51, CAVERNA_ABIERTA = 52, GRAN_ESTANCIA = 53,
                     ROPA_GUARDIAN = 54, GUARDIAS_COMEDOR = 55, LLAVE_OXIDADA = 56, GUARDIAS_DORMITORIO = 57,
                     MONEDAS_GUARDIAS = 58, TRAMPILLA_DORMITORIO = 59, PALANCA = 60, CAJA_PLATEADA = 61,
                     CALABOZO = 62, OGRO = 63, SEMILLA_A_SRINIK = 64, HISTORIA_ESPADA = 65, PASOS_AL_ESTE = 66,
                     CERVATILLO_EN_CLARO = 67, VENTANA_HABITACION = 68, ERMITANO = 69, CHISMES_POSADERO = 70,
                     SOBORNO_ARMERO = 71, LUZ_SRINIK = 72;
}  // namespace ev

inline constexpr std::array<std::uint8_t, 75> puntos_iniciales = {
    0,  // no event
    4,  // 1 bringing Dina back to the home village gate (location 1)
    4,  // 2 agreeing to follow the talking bird outside the witch's house
    1,  // 3 finding the red parchment among the witch's parchments
    1,  // 4 taking the red parchment (and finding the mouse)
    1,  // 5 catching the mouse in the backpack
    2,  // 6 asking the witch to come along
    1,  // 7 asking the witch about her leg
    3,  // 8 hearing one of the witch's two answers about Sator
    1,  // 9 hearing the other of those answers
    1,  // 10 asking the witch for help
    1,  // 11 learning from the witch where the ogre lives
    1,  // 12 asking the witch about Flarix
    2,  // 13 the witch realising that money is needed
    2,  // 14 being invited in and fed at the woodcutter's cabin
    1,  // 15 giving the woodcutter back his axe
    1,  // 16 finding the axe stuck in a log in the clearing
    1,  // 17 taking a rope from the trees hung with skulls
    2,  // 18 answering the tribe's chief that you got lost
    2,  // 19 receiving the Laths flask (from the chief, or by handing over the necklace)
    2,  // 20 the thieves fleeing at the sight of the silver helmet
    2,  // 21 hearing Brannok's story about his scars
    1,  // 22 asking Brannok about Sorehksen
    1,  // 23 drinking with Brannok
    2,  // 24 giving the beer to Brannok
    3,  // 25 winning the stones game at the inn
    1,  // 26 receiving the silver helmet from Brannok
    1,  // 27 asking Brannok about the helmet
    2,  // 28 finding a coin in the footprints on the Old Road
    1,  // 29 finding another coin there
    1,  // 30 knocking on the doors of the town
    4,  // 31 planting the tree warrior's seed in the town
    1,  // 32 the beggar's advice to see the mayor
    3,  // 33 listening to the shell
    2,  // 34 taking the real staff of Flarix
    1,  // 35 examining the odd instrument in the strange house
    1,  // 36 reading the label of the flask
    1,  // 37 opening the flask
    3,  // 38 getting the keys out of the vase (two ways)
    2,  // 39 finding the well
    3,  // 40 casting the rope spell at the well
    1,  // 41 examining the altar
    2,  // 42 examining the body of the being in the hall
    5,  // 43 placing the two-handed sword on the altar
    3,  // 44 receiving the necklace from the hermit
    2,  // 45 uncovering the trapdoor in the granary
    1,  // 46 drinking from the lake
    1,  // 47 wading into the lake for the golden key
    3,  // 48 plugging the boat with the cork
    2,  // 49 drifting down the river in the boat
    3,  // 50 planting the seed in the middle of the looters' fight
    2,  // 51 burying the looters
    3,  // 52 opening the cave with the dried beetle
    2,  // 53 reaching the great hall (location 67)
    2,  // 54 taking the dead goblin guard's clothes
    3,  // 55 killing the two guards in the dining hall by surprise
    1,  // 56 finding the rusty key on a dead guard
    2,  // 57 killing the sleeping guards
    1,  // 58 searching the dead guards for coins
    1,  // 59 finding the trapdoor by the guards' bodies
    1,  // 60 moving the lever
    4,  // 61 opening the silver box with the vase keys
    2,  // 62 opening the dungeon door
    5,  // 63 killing the ogre
    2,  // 64 showing the seed to the witch
    3,  // 65 hearing the story of the sword
    1,  // 66 listening in the forest: heavy steps to the east
    1,  // 67 spotting the fawn in the clearing from the forest
    1,  // 68 looking out of the window of the inn's room
    2,  // 69 hearing out the man sitting on the ground
    1,  // 70 hearing the innkeeper's gossip
    2,  // 71 the armourer's bribe doubled
    1,  // 72 asking the witch about the light in her house
    0, 0,
};

}  // namespace tlv
