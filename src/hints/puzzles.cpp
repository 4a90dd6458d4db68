/*
 * Holds the fixed table of puzzles the hints draw on, together with the small questions about the
 * game's state that decide which rows make sense at a given moment. Each row ties a key to score
 * events, places, things named and a condition. The conditions read the global state afresh at
 * each call (location, flags, object codes, persons, the fight under way) and nothing is cached
 * here, so an answer holds only for the moment it is asked. Callers reach the rows through
 * acertijos() and join the several forms of one puzzle with grupo(). A check at compile time ties
 * the rows to their texts, key by key.
 */
#include "hints/puzzles.hpp"

#include "hints/explore.hpp"
#include "hints/hint_texts.hpp"
#include "world/flags.hpp"
#include "world/map_memory.hpp"
#include "world/movement.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace tlv::pistas {

namespace {

using C = Clase;
using M = Muerte;

// An event counts as done only when its entry in g.puntos is above 100; an entry of exactly 100 is
// still undone. The index is not checked, so e must be a valid event number.
bool hecho(int e) { return g.puntos[static_cast<std::size_t>(e)] > 100; }
bool en(int l) { return localidad() == l; }
// Both ends count: entre(44, 49) holds in 44 and in 49 as well as between them.
bool entre(int a, int b) { return localidad() >= a && localidad() <= b; }
// An object's code is either one of the named states (EN_MOCHILA, FUERA_DE_JUEGO and so on) or
// EN_LOCALIDAD plus the number of the location where it lies. An object lying in location 11
// therefore has the code EN_LOCALIDAD + 11, the form several conditions below compare with.
u8 cod(int o) { return codigo(o); }
// Carried, worn or wielded.
bool encima(int o) { return cod(o) == EN_MOCHILA || cod(o) == VESTIDO || cod(o) == ARMA_ACTIVA; }
// Lying somewhere, to be picked up.
bool tirado(int o) { return cod(o) > EN_LOCALIDAD; }
// Distance plays no part: an object lying in a location at the far end of the map passes as well
// as one in the hero's hand. Rows that need it on the hero ask encima() instead, and rows that
// need it in one spot compare the code with that location.
bool a_mano(int o) { return encima(o) || tirado(o); }
bool vive(int p) { return movil(p).pvida != 0; }
// g.combate holds the number of the person being fought and 0 when there is no fight, so p must
// not be 0: lucha(0) would be true in peace.
bool lucha(int p) { return g.combate == p; }
// Asks the map's memory, not the hero's present position. The row casa_flarix therefore tests
// en(34) besides visitada(34), so that it falls away once the hero stands in the house, whether or
// not the memory has marked it yet.
bool visitada(int l) { return recorrido().visitada(l); }

// Checks only that Srinik has a location other than 0, not which one. What ties these rows to the
// house is their own place column, which lists location 5.
bool srinik_en_casa() { return movil(pj::SRINIK).loc != 0; }
// The seed can still be planted: at hand or lying where the hero left it,
// not flown off from Jattan.
bool semilla_a_mano() { return encima(ob::SEMILLA) || (tirado(ob::SEMILLA) && cod(ob::SEMILLA) != EN_LOCALIDAD + 58); }
// True in a single state of the flag, the one before the looters are met. Any later state ends the
// warnings about the cart, and the two semilla_volada rows with them, since they ask for it too.
bool sin_saqueadores() { return flag(fl::SAQUEADORES) == fl::SAQUEADORES_NO_VISTOS; }
// The three locations are the same ones the carro rows list as their places, and hacia_el_carro()
// words the direction from them. A location added here needs adding in those rows too.
bool camino_del_carro() { return sin_saqueadores() && (en(29) || en(55) || en(56)); }
// Two states of the flag count as having her along; while she is DINA_CAUTIVA or once she is
// DINA_EN_CASA this is false, which also silences the warning about Sator.
bool con_dina() { return flag(fl::DINA) == fl::DINA_LIBRE || flag(fl::DINA) == fl::DINA_NO_A_CASA; }
// These four locations are repeated in the sator row's places and split in two by hacia_sator(),
// so the three must change together.
bool junto_a_sator() { return con_dina() && (en(21) || en(23) || en(18) || en(58)); }
bool tapon_a_mano() { return a_mano(ob::TAPON); }
// Holds only while the boat has its hole. Once the flag becomes BARCA_TAPONADA the barca rows stop
// and viaje_barca begins, so the two never apply at once.
bool barca_rota() { return flag(fl::BARCA) == fl::BARCA_AGUJEREADA; }
// A single guard, GUARDIA_MESA_2, answers for those at the table. The comedor rows hold while this
// is true; llave_oxidada and puerta_dormitorio need it false, so the advice passes from the fight
// to what comes after it.
bool guardias_mesa_vivos() { return movil(pj::GUARDIA_MESA_2).pvida > 0; }
// The dungeon has no flag of its own in these conditions: it counts as closed as long as Dina is
// captive. The row ogro:preparar asks for the opposite, so it cannot hold together with a calabozo
// row.
bool calabozo_cerrado() { return flag(fl::DINA) == fl::DINA_CAUTIVA; }
// The beetle, unless it has fallen inside the cavern's door.
bool bicho_a_mano() {
    // The beetle need not have been picked up: still lying in location 48 it passes, and
    // caverna:bicho can be told. In location 60 it fails, and the group falls to caverna:grutas or
    // caverna:nada, which do not ask for it.
    return encima(ob::BICHO_SECO) || (tirado(ob::BICHO_SECO) && cod(ob::BICHO_SECO) != EN_LOCALIDAD + 60);
}
// Only what the hero has on him counts, so dropping all four ends the row salir_casa even with the
// objects lying at his feet.
bool recuerdos_encima() {
    return encima(ob::JARRON) || encima(ob::FRASCO_FLARIX) || encima(ob::CONCHA) || encima(ob::ESTATUA);
}

// The way from here to where a danger waits.
std::string hacia(int destino) {
    // Looks a single step ahead, comparing the four neighbours of the current location with the
    // destination. If two exits led to the same place, the first in the order north, south, east,
    // west would be named.
    const int l = localidad();
    if (norte(l) == destino) return "hacia el norte";
    if (sur(l) == destino) return "hacia el sur";
    if (este(l) == destino) return "hacia el este";
    if (oeste(l) == destino) return "hacia el oeste";
    // Reached when no neighbour is the destination. The phrase names no direction but still fits
    // the sentence, so the hint's %s is never left empty.
    return "por ese camino";
}
// A row's relleno is a plain function without arguments, so the destination has to be fixed in a
// wrapper such as this one.
std::string hacia_el_carro() { return hacia(54); }
// The danger is approached from two sides: from 21 or 23 the way is measured towards 22, and from
// the other two places of junto_a_sator(), 18 and 58, towards 19. In 58, for example, the call is
// hacia(19).
std::string hacia_sator() { return hacia(en(21) || en(23) ? 22 : 19); }

// Stands in the rows that have no condition of their own, so that each row's vale points to a
// function and can be called without a test for null.
constexpr bool siempre() { return true; }

// Shorthands for the table's columns.
using E = std::array<std::uint8_t, 3>;
using D = std::array<std::uint8_t, 6>;
using N = std::array<Cosa, 5>;
using R = std::array<Cosa, 3>;

// Short lists are filled up with zeros: D{5} is stored as 5, 0, 0, 0, 0, 0, and the first 0 ends
// it. A full list has no such end: grutas_frasco uses all six places, so a reader must stop at the
// array's size too. Among forms of one group, order decides. Both caja rows have the same
// condition, and caja:llaves names LLAVES besides TESORO; placed after caja:sin it would never be
// told, since whoever knows both already satisfies the shorter list.
constexpr auto tabla = std::to_array<Acertijo>({
    // Wina and Srinik's house.
    {"pergaminos", C::principal, E{ev::PERGAMINO_HALLADO}, M::ninguna, D{5}, N{CASA_SRINIK}, R{}, siempre, nullptr},
    {"pergamino_rojo", C::principal, E{ev::PERGAMINO_COGIDO}, M::ninguna, D{5}, N{CASA_SRINIK, PERGAMINO},
     R{PERGAMINO}, [] { return cod(ob::PERGAMINO) == EN_ESCENARIO; }, nullptr},
    {"raton", C::principal, E{ev::RATON}, M::ninguna, D{}, N{}, R{SRINIK, ANILLO},
     [] { return flag(fl::RATON) != 0; }, nullptr},
    {"srinik_dinero", C::principal, E{ev::DINERO_SRINIK}, M::ninguna, D{5}, N{SRINIK}, R{}, srinik_en_casa, nullptr},
    {"srinik_camino", C::principal, E{ev::GUARIDA_OGRO}, M::ninguna, D{5}, N{SRINIK}, R{}, srinik_en_casa, nullptr},
    {"srinik_ayuda", C::secundaria, E{ev::AYUDA_SRINIK, ev::SRINIK_ACOMPANA}, M::ninguna, D{5}, N{SRINIK}, R{},
     srinik_en_casa, nullptr},
    {"srinik_sator", C::secundaria, E{ev::SATOR_1, ev::SATOR_2}, M::ninguna, D{5}, N{SRINIK, SATOR}, R{},
     srinik_en_casa, nullptr},
    {"srinik_historias", C::secundaria, E{ev::FLARIX, ev::HISTORIA_ESPADA}, M::ninguna, D{5}, N{SRINIK}, R{},
     srinik_en_casa, nullptr},
    {"srinik_casa", C::secundaria, E{ev::PIERNA_SRINIK, ev::LUZ_SRINIK}, M::ninguna, D{5}, N{SRINIK}, R{},
     srinik_en_casa, nullptr},
    {"srinik_semilla", C::secundaria, E{ev::SEMILLA_A_SRINIK}, M::ninguna, D{5}, N{SRINIK, SEMILLA, CASA_SRINIK},
     R{SEMILLA}, [] { return srinik_en_casa() && semilla_a_mano(); }, nullptr},

    // The forest.
    {"comida_holtz", C::principal, E{ev::COMIDA_HOLTZ}, M::ninguna, D{8}, N{CABANA}, R{HOLTZ, PINONES},
     [] { return cod(ob::PINONES) == FUERA_DE_JUEGO; }, nullptr},
    {"escucha_bosque", C::secundaria, E{ev::PASOS_AL_ESTE}, M::ninguna, D{9}, N{CABANA}, R{},
     [] { return cod(ob::SEMILLA) == FUERA_DE_JUEGO; }, nullptr},
    {"claro", C::secundaria, E{ev::CERVATILLO_EN_CLARO}, M::ninguna, D{9}, N{CABANA}, R{}, siempre, nullptr},
    {"troncos", C::principal, E{ev::HACHA_HALLADA}, M::ninguna, D{10}, N{CLARO}, R{HACHA}, siempre, nullptr},
    {"hacha_coger", C::principal, E{}, M::ninguna, D{10}, N{HACHA}, R{},
     [] { return cod(ob::HACHA) == EN_ESCENARIO; }, nullptr},
    {"hacha_holtz:camino", C::principal, E{ev::HACHA_DEVUELTA}, M::ninguna, D{}, N{HACHA, HOLTZ, CAMINO_VIEJO}, R{HACHA, HOLTZ},
     [] { return a_mano(ob::HACHA) && vive(pj::HOLTZ); }, nullptr},
    {"hacha_holtz:sin", C::principal, E{ev::HACHA_DEVUELTA}, M::ninguna, D{}, N{HACHA, HOLTZ}, R{HACHA, HOLTZ},
     [] { return a_mano(ob::HACHA) && vive(pj::HOLTZ); }, nullptr},
    {"arbol_aviso:hacha", C::aviso, E{}, M::arbol, D{9}, N{HACHA, HOLTZ, CABANA}, R{},
     [] { return en(9) && cod(ob::SEMILLA) == FUERA_DE_JUEGO && cod(ob::HACHA) != DESAPARECIDO && g.combate == 0; },
     nullptr},
    {"arbol_aviso:sin", C::aviso, E{}, M::arbol, D{9}, N{CABANA}, R{},
     [] { return en(9) && cod(ob::SEMILLA) == FUERA_DE_JUEGO && cod(ob::HACHA) != DESAPARECIDO && g.combate == 0; },
     nullptr},
    {"arbol", C::principal, E{}, M::ninguna, D{9}, N{CABANA, HOLTZ, HACHA}, R{},
     [] { return cod(ob::SEMILLA) == FUERA_DE_JUEGO && cod(ob::HACHA) == DESAPARECIDO && g.combate == 0; },
     nullptr},
    {"pelea_arbol", C::urgente, E{}, M::arbol, D{11}, N{HOLTZ}, R{},
     [] { return lucha(pj::ARBOL) && cod(ob::HACHA) == DESAPARECIDO; }, nullptr},
    {"semilla_arbol", C::principal, E{}, M::ninguna, D{11}, N{SEMILLA}, R{},
     [] { return cod(ob::SEMILLA) == EN_LOCALIDAD + 11; }, nullptr},
    {"flecha", C::secundaria, E{}, M::ninguna, D{12}, N{}, R{},
     [] { return en(12) && cod(ob::FLECHA) == EN_LOCALIDAD + 12 && !visitada(13); }, nullptr},
    {"cuerda", C::secundaria, E{ev::CUERDA}, M::ninguna, D{14}, N{CRANEOS}, R{CUERDA}, siempre, nullptr},

    // Jattan.
    {"huellas", C::secundaria, E{ev::MONEDA_HUELLAS_1, ev::MONEDA_HUELLAS_2}, M::ninguna, D{21}, N{HUELLAS}, R{},
     siempre, nullptr},
    {"mendigo", C::secundaria, E{ev::CONSEJO_MENDIGO}, M::ninguna, D{25}, N{MENDIGO}, R{},
     [] { return vive(pj::MENDIGO); }, nullptr},
    {"brannok_beber", C::secundaria, E{ev::BEBER_CON_BRANNOK}, M::ninguna, D{74}, N{BRANNOK}, R{},
     [] { return conv(c2::RESPUESTA_INVITACION) == 0; }, nullptr},
    {"ustortanos:partida", C::aviso, E{ev::USTORTANOS}, M::ninguna, D{74}, N{BRANNOK}, R{BRANNOK},
     [] { return conv(c2::USTORTANOS) == c2::PARTIDA_EN_JUEGO; }, nullptr},
    {"ustortanos:reto", C::secundaria, E{ev::USTORTANOS}, M::ninguna, D{74}, N{BRANNOK}, R{BRANNOK},
     [] { return conv(c2::USTORTANOS) != c2::PARTIDA_GANA_HEROE; }, nullptr},
    {"yelmo", C::secundaria, E{ev::YELMO}, M::ninguna, D{74}, N{BRANNOK}, R{YELMO},
     [] { return conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE && cod(ob::YELMO) == FUERA_DE_JUEGO; }, nullptr},
    {"yelmo_pregunta", C::secundaria, E{ev::PREGUNTA_YELMO}, M::ninguna, D{74}, N{BRANNOK, YELMO}, R{},
     [] { return conv(c2::USTORTANOS) == c2::PARTIDA_GANA_HEROE; }, nullptr},
    {"brannok_cicatriz", C::secundaria, E{ev::CICATRICES}, M::ninguna, D{74}, N{BRANNOK}, R{}, siempre, nullptr},
    {"brannok_sorehksen:historia", C::secundaria, E{ev::SOREHKSEN}, M::ninguna, D{74}, N{BRANNOK}, R{BRANNOK},
     [] { return conv(c2::CICATRIZ) == c2::CICATRIZ_OFRECIDA; }, nullptr},
    {"brannok_sorehksen:nombre", C::secundaria, E{ev::SOREHKSEN}, M::ninguna, D{74}, N{BRANNOK}, R{BRANNOK},
     [] { return hecho(ev::CICATRICES) && conv(c2::CICATRIZ) == c2::CICATRIZ_CONTADA; }, nullptr},
    {"chismes", C::secundaria, E{ev::CHISMES_POSADERO}, M::ninguna, D{74}, N{POSADERO, POSADA}, R{}, siempre, nullptr},
    {"armero", C::secundaria, E{ev::SOBORNO_ARMERO}, M::ninguna, D{73}, N{ARMERO, POSADERO, POSADA}, R{},
     [] {
         // The stage of the talk with the armourer, read once because three comparisons follow.
         const u8 s = conv(c2::ARMERO);
         // The advice is for a bribe not yet settled, and needs the innkeeper's gossip first. The
         // last test is one of order: ARMERO_OFRECE_10 and all values above it end the row, while
         // the other two stages are excluded by name. Renumbering those constants would change
         // which stages pass.
         return hecho(ev::CHISMES_POSADERO) && s != c2::ARMERO_PROMETIDO && s != c2::ARMERO_ACEPTA_5 &&
                s < c2::ARMERO_OFRECE_10;
     },
     nullptr},
    {"brannok_cerveza", C::secundaria, E{ev::CERVEZA_A_BRANNOK}, M::ninguna, D{74}, N{BRANNOK, POSADERO}, R{},
     [] { return conv(c2::CERVEZA_BRANNOK) == 0; }, nullptr},
    {"ventana", C::secundaria, E{ev::VENTANA_HABITACION}, M::ninguna, D{74, 75}, N{POSADA}, R{}, siempre, nullptr},
    {"puertas", C::secundaria, E{ev::LLAMAR_PUERTAS}, M::ninguna, D{24}, N{FUEGO_DEL_SUR}, R{}, siempre, nullptr},
    {"alcalde", C::secundaria, E{ev::ARBOL_JATTAN}, M::ninguna, D{24, 28}, N{JATTAN, FUEGO_DEL_SUR, SEMILLA}, R{},
     [] { return flag(fl::ALCALDE) < fl::ALCALDE_ACEPTADO && semilla_a_mano() && g.combate == 0; }, nullptr},
    {"pelea_encapuchados", C::urgente, E{ev::ARBOL_JATTAN}, M::ninguna, D{28}, N{SEMILLA}, R{},
     [] { return lucha(pj::ENCAPUCHADO_1) && accesible(ob::SEMILLA); }, nullptr},

    // Nritis.
    {"rio:piedra", C::aviso, E{}, M::rio, D{30, 32}, N{}, R{},
     [] { return (en(30) || en(32)) && lleva(ob::PEDRUSCO); }, nullptr},
    {"rio:debil", C::aviso, E{}, M::rio, D{30, 32}, N{}, R{},
     [] { return (en(30) || en(32)) && g.jugador[J::pvida] * 2 < g.jugador[J::pvida_max]; }, nullptr},
    {"casa_flarix", C::principal, E{}, M::ninguna, D{33}, N{CASA_FLARIX, ANILLO, SRINIK}, R{},
     [] { return !visitada(34) && !en(34); }, nullptr},
    {"muebles", C::principal, E{}, M::ninguna, D{34}, N{CASA_FLARIX}, R{},
     [] { return cod(ob::JARRON) == FUERA_DE_JUEGO; }, nullptr},
    {"llaves_jarron", C::principal, E{ev::LLAVES_JARRON}, M::ninguna, D{34}, N{JARRON}, R{LLAVES},
     [] { return cod(ob::LLAVES_JARRON) == FUERA_DE_JUEGO && cod(ob::JARRON) != FUERA_DE_JUEGO; }, nullptr},
    {"concha", C::principal, E{ev::CONCHA}, M::ninguna, D{34}, N{CONCHA}, R{}, siempre, nullptr},
    {"vara", C::principal, E{ev::VARA}, M::ninguna, D{34}, N{CASA_FLARIX}, R{VARA},
     [] { return flag(fl::CONCHA) != 0; }, nullptr},
    {"instrumento", C::secundaria, E{ev::INSTRUMENTO}, M::ninguna, D{34}, N{CASA_FLARIX}, R{}, siempre, nullptr},
    {"frasco_flarix", C::principal, E{ev::ETIQUETA, ev::FRASCO_ABIERTO}, M::ninguna, D{34}, N{FRASCO}, R{TAPON},
     siempre, nullptr},
    {"tapon", C::principal, E{}, M::ninguna, D{34}, N{TAPON, FRASCO}, R{},
     [] { return cod(ob::TAPON) == EN_LOCALIDAD + 34; }, nullptr},
    {"salir_casa", C::principal, E{}, M::ninguna, D{34}, N{JARRON, FRASCO, CONCHA, ESTATUILLA}, R{},
     [] { return en(34) && recuerdos_encima(); }, nullptr},
    {"pozo", C::principal, E{ev::POZO_HALLADO}, M::ninguna, D{36}, N{EXPLANADA}, R{}, siempre, nullptr},
    {"conjuro", C::principal, E{ev::CONJURO_CUERDA}, M::ninguna, D{36}, N{EXPLANADA, PERGAMINO, VARA}, R{},
     [] { return flag(fl::POZO) == fl::POZO_HALLADO && a_mano(ob::PERGAMINO) && a_mano(ob::VARA); }, nullptr},
    {"bajar_pozo", C::principal, E{}, M::ninguna, D{36}, N{EXPLANADA}, R{},
     [] { return flag(fl::POZO) == fl::POZO_CON_CUERDA && (en(36) || a_mano(ob::ESPADON)); }, nullptr},
    {"puerta_sala", C::principal, E{}, M::ninguna, D{37}, N{}, R{},
     [] { return en(37) && flag(fl::PUERTA_SALA) == fl::CERRADA; }, nullptr},
    {"altar", C::secundaria, E{ev::ALTAR}, M::ninguna, D{38}, N{SALA}, R{ESPADA},
     [] { return !vive(pj::SER_DEL_POZO); }, nullptr},
    {"cuerpo_ser", C::secundaria, E{ev::CUERPO_SER}, M::ninguna, D{38}, N{SALA, SER}, R{},
     [] { return !vive(pj::SER_DEL_POZO); }, nullptr},
    {"zelmarion:espadon", C::principal, E{}, M::ninguna, D{38}, N{SALA, ESPADON}, R{},
     [] {
         // The row zelmarion:espera asks for the same except the last test, so with the greatsword
         // at hand this form, standing first, is preferred if its names are known. Once the
         // sword's code is no longer FUERA_DE_JUEGO both forms lapse and sala:espadon can take
         // over.
         return hecho(ev::ALTAR) && cod(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO && !vive(pj::SER_DEL_POZO) &&
                a_mano(ob::ESPADON);
     },
     nullptr},
    {"zelmarion:espera", C::principal, E{}, M::ninguna, D{38}, N{SALA}, R{},
     [] { return hecho(ev::ALTAR) && cod(ob::ESPADA_MUERTE) == FUERA_DE_JUEGO && !vive(pj::SER_DEL_POZO); },
     nullptr},
    {"sala:espadon", C::principal, E{ev::ESPADON_ALTAR}, M::ninguna, D{38}, N{SALA, ESPADON, ESPADA}, R{SALA, ESPADON, ESPADA},
     [] { return cod(ob::ESPADA_MUERTE) != FUERA_DE_JUEGO && a_mano(ob::ESPADON); }, nullptr},
    {"sala:encerrado", C::principal, E{}, M::ninguna, D{38}, N{SALA, ESPADA}, R{},
     [] { return en(38) && flag(fl::PUERTA_SALA) == fl::PUERTA_SELLADA && encima(ob::ESPADA_MUERTE); }, nullptr},
    {"collar_ermitano", C::principal, E{ev::COLLAR}, M::ninguna, D{41}, N{ERMITANO, BARRACA, PINONES}, R{COLLAR},
     [] { return vive(pj::ERMITANO) && cod(ob::COLLAR) == FUERA_DE_JUEGO && a_mano(ob::PINONES); }, nullptr},
    {"ermitano_historia", C::secundaria, E{ev::ERMITANO}, M::ninguna, D{41}, N{ERMITANO, BARRACA, NRITIS}, R{},
     [] { return vive(pj::ERMITANO); }, nullptr},
    {"almacen", C::principal, E{ev::TRAMPILLA_ALMACEN}, M::ninguna, D{43}, N{ALMACEN}, R{}, siempre, nullptr},
    {"casa_ruinas", C::aviso, E{}, M::casa_en_ruinas, D{35}, N{}, R{}, [] { return en(35); }, nullptr},

    // The grottoes under the granary.
    {"grutas_luz", C::principal, E{}, M::oscuridad, D{42, 43}, N{ALMACEN, BOSQUE}, R{},
     [] {
         // The location is tested here as well as listed among the row's places, so the hint makes
         // no sense anywhere but in 42 and 43. It also waits for the trapdoor to be found, and
         // ends when the flask of laths comes into play; from then on abrir_trampilla may apply.
         return (en(42) || en(43)) && flag(fl::TRAMPILLA_ALMACEN) != fl::NO_HALLADA &&
                cod(ob::FRASCO_LATHS) == FUERA_DE_JUEGO;
     },
     nullptr},
    {"abrir_trampilla", C::principal, E{}, M::ninguna, D{43}, N{ALMACEN, LATHS}, R{},
     [] { return flag(fl::TRAMPILLA_ALMACEN) == fl::CERRADA && a_mano(ob::FRASCO_LATHS); }, nullptr},
    {"oscuridad", C::urgente, E{}, M::oscuridad, D{44}, N{}, R{},
     [] { return en(44) && !encima(ob::FRASCO_LATHS) && cod(ob::FRASCO_LATHS) != EN_LOCALIDAD + 44; }, nullptr},
    {"grutas_frasco", C::urgente, E{}, M::oscuridad, D{44, 45, 46, 47, 48, 49}, N{LATHS, GRUTAS}, R{},
     [] { return entre(44, 49) && cod(ob::FRASCO_LATHS) == EN_LOCALIDAD + localidad(); }, nullptr},
    {"lago_beber", C::secundaria, E{ev::BEBER_LAGO}, M::ninguna, D{46}, N{LAGO}, R{},
     [] { return flag(fl::TRAGOS_LAGO) < 2; }, nullptr},
    {"llave_dorada", C::secundaria, E{ev::LLAVE_DORADA}, M::ninguna, D{46}, N{LAGO}, R{LLAVE_DORADA}, siempre,
     nullptr},
    {"bicho", C::principal, E{}, M::ninguna, D{48}, N{BICHO}, R{},
     [] { return cod(ob::BICHO_SECO) == EN_LOCALIDAD + 48 && flag(fl::ENTRADA_CAVERNA) != fl::CAVERNA_ABIERTA; },
     nullptr},

    // The tribe, the thieves and the seed that flew away.
    {"tribu_collar", C::principal, E{ev::PERDIDO, ev::FRASCO_LATHS}, M::ninguna, D{}, N{COLLAR, BOSQUE},
     R{LATHS, POBLADO, JEFE_TRIBU},
     [] { return vive(pj::INDIGENA) && cod(ob::FRASCO_LATHS) == FUERA_DE_JUEGO && a_mano(ob::COLLAR); }, nullptr},
    {"collar_al_jefe", C::secundaria, E{ev::FRASCO_LATHS}, M::ninguna, D{15}, N{COLLAR, JEFE_TRIBU}, R{},
     [] {
         // The flask's test is the reverse of the one in tribu_collar, so the two rows never hold
         // together although both lead to FRASCO_LATHS. The chief must be alive and standing in
         // location 15, while the necklace may be lying anywhere.
         return cod(ob::FRASCO_LATHS) != FUERA_DE_JUEGO && vive(pj::JEFE_TRIBU) && movil(pj::JEFE_TRIBU).loc == 15 &&
                a_mano(ob::COLLAR);
     },
     nullptr},
    {"ladrones_yelmo", C::urgente, E{ev::LADRONES_HUYEN}, M::ninguna, D{18}, N{YELMO, BRANNOK}, R{},
     [] { return lucha(pj::LADRON_1) && a_mano(ob::YELMO); }, nullptr},
    {"semilla_volada:lan_sran", C::principal, E{}, M::ninguna, D{58}, N{SEMILLA, LAN_SRAN}, R{},
     [] { return cod(ob::SEMILLA) == EN_LOCALIDAD + 58 && sin_saqueadores(); }, nullptr},
    {"semilla_volada:bosque", C::principal, E{}, M::ninguna, D{58}, N{SEMILLA, BOSQUE}, R{},
     [] { return cod(ob::SEMILLA) == EN_LOCALIDAD + 58 && sin_saqueadores(); }, nullptr},

    // The burnt cart.
    {"carro:semilla", C::aviso, E{}, M::carro, D{29, 55, 56}, N{SEMILLA}, R{},
     [] { return camino_del_carro() && accesible(ob::SEMILLA); }, hacia_el_carro},
    {"carro:aviso_semilla", C::aviso, E{}, M::carro, D{29, 55, 56}, N{SEMILLA}, R{}, camino_del_carro,
     hacia_el_carro},
    {"carro:aviso", C::aviso, E{}, M::carro, D{29, 55, 56}, N{}, R{}, camino_del_carro, hacia_el_carro},
    {"carro:aqui_semilla", C::aviso, E{}, M::carro, D{54}, N{SEMILLA}, R{},
     [] { return en(54) && sin_saqueadores() && accesible(ob::SEMILLA); }, nullptr},
    {"carro:aqui", C::aviso, E{}, M::carro, D{54}, N{}, R{}, [] { return en(54) && sin_saqueadores(); }, nullptr},
    {"pelea_saqueadores", C::urgente, E{ev::ARBOL_SAQUEADORES}, M::carro, D{54}, N{SEMILLA}, R{CARRO},
     [] { return lucha(pj::SAQUEADOR_1) && accesible(ob::SEMILLA); }, nullptr},
    {"entierro", C::secundaria, E{ev::ENTIERRO}, M::ninguna, D{54}, N{CARRO}, R{ESPADON},
     [] {
         // Read once, since two states are accepted below.
         const u8 s = flag(fl::SAQUEADORES);
         // The burial stays open whether or not the dead looters have been searched. Neither state
         // is SAQUEADORES_NO_VISTOS, so this row never overlaps the warnings about the cart.
         return s == fl::SAQUEADORES_MUERTOS || s == fl::SAQUEADORES_REGISTRADOS;
     },
     nullptr},
    {"espadon", C::principal, E{}, M::ninguna, D{54}, N{ESPADON}, R{},
     [] { return cod(ob::ESPADON) == EN_LOCALIDAD + 54; }, nullptr},

    // The cavern.
    {"caverna_pared", C::principal, E{}, M::ninguna, D{59}, N{ROCA}, R{},
     [] { return flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_CERRADA; }, nullptr},
    {"caverna:bicho", C::principal, E{ev::CAVERNA_ABIERTA}, M::ninguna, D{59}, N{ROCA, BICHO}, R{ROCA, BICHO},
     [] { return flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ROCA_VISTA && bicho_a_mano(); }, nullptr},
    {"caverna:grutas", C::principal, E{ev::CAVERNA_ABIERTA}, M::ninguna, D{59}, N{ROCA, GRUTAS}, R{ROCA, BICHO},
     [] { return flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ROCA_VISTA; }, nullptr},
    {"caverna:nada", C::principal, E{ev::CAVERNA_ABIERTA}, M::ninguna, D{59}, N{ROCA}, R{ROCA, BICHO},
     [] { return flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ROCA_VISTA; }, nullptr},
    {"caverna_oscura:laths", C::aviso, E{}, M::oscuridad, D{59}, N{LATHS}, R{},
     [] { return en(59) && flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ABIERTA && !encima(ob::FRASCO_LATHS); },
     nullptr},
    {"caverna_oscura:sin", C::aviso, E{}, M::oscuridad, D{59}, N{}, R{},
     [] { return en(59) && flag(fl::ENTRADA_CAVERNA) == fl::CAVERNA_ABIERTA && !encima(ob::FRASCO_LATHS); },
     nullptr},
    {"laberinto_luz", C::urgente, E{}, M::laberinto, D{61, 62, 63, 64, 65}, N{LATHS, LABERINTO}, R{},
     [] { return entre(61, 65) && !encima(ob::FRASCO_LATHS); }, nullptr},
    {"ropa_guardian", C::principal, E{ev::ROPA_GUARDIAN}, M::ninguna, D{60, 61, 62, 63, 64, 65}, N{GOBLIN, LABERINTO},
     R{ROPA},
     siempre, nullptr},
    {"gran_estancia", C::principal, E{ev::GRAN_ESTANCIA}, M::laberinto, D{60, 61, 62, 63, 64, 65}, N{LABERINTO},
     R{GRAN_ESTANCIA}, siempre, nullptr},
    {"comedor:comedor", C::principal, E{ev::GUARDIAS_COMEDOR}, M::ninguna, D{67, 68}, N{ROPA, GRAN_ESTANCIA, COMEDOR},
     R{ROPA, GRAN_ESTANCIA, COMEDOR}, guardias_mesa_vivos, nullptr},
    {"comedor:sin", C::principal, E{ev::GUARDIAS_COMEDOR}, M::ninguna, D{67, 68}, N{ROPA, GRAN_ESTANCIA}, R{ROPA, GRAN_ESTANCIA, COMEDOR},
     guardias_mesa_vivos, nullptr},
    {"llave_oxidada", C::principal, E{ev::LLAVE_OXIDADA}, M::ninguna, D{68}, N{COMEDOR}, R{LLAVE_OXIDADA},
     [] { return !guardias_mesa_vivos() && cod(ob::LLAVE_OXIDADA) == FUERA_DE_JUEGO; }, nullptr},
    {"puerta_dormitorio", C::principal, E{}, M::dormitorio, D{68}, N{COMEDOR}, R{},
     [] {
         // Three things must hold: the door has been found, the guards behind it still sleep and
         // the table guard is dead. When the flag leaves GUARDIAS_DORMIDOS this row and dormitorio
         // both end, and registrar_guardias can follow.
         return flag(fl::PUERTA_DORMITORIO) != fl::NO_HALLADA && flag(fl::GUARDIAS) == fl::GUARDIAS_DORMIDOS &&
                !guardias_mesa_vivos();
     },
     nullptr},
    {"dormitorio", C::urgente, E{ev::GUARDIAS_DORMITORIO}, M::dormitorio, D{69}, N{}, R{DORMITORIO},
     [] { return en(69) && flag(fl::GUARDIAS) == fl::GUARDIAS_DORMIDOS; }, nullptr},
    {"registrar_guardias", C::principal, E{ev::MONEDAS_GUARDIAS, ev::TRAMPILLA_DORMITORIO}, M::ninguna, D{69},
     N{DORMITORIO}, R{},
     [] {
         // The row leads to two events, the guards' coins and the trapdoor, so searching the
         // bodies does not always end it. With GUARDIAS_MUERTOS it holds whatever the trapdoor's
         // state; with GUARDIAS_REGISTRADOS it holds only until the trapdoor is found, after which
         // palanca carries on.
         return flag(fl::GUARDIAS) == fl::GUARDIAS_MUERTOS ||
                (flag(fl::GUARDIAS) == fl::GUARDIAS_REGISTRADOS && flag(fl::TRAMPILLA_DORMITORIO) == fl::NO_HALLADA);
     },
     nullptr},
    {"palanca", C::principal, E{ev::PALANCA}, M::ninguna, D{69}, N{DORMITORIO}, R{},
     [] { return flag(fl::TRAMPILLA_DORMITORIO) != fl::NO_HALLADA; }, nullptr},
    {"caja:llaves", C::principal, E{ev::CAJA_PLATEADA}, M::ninguna, D{70}, N{TESORO, LLAVES}, R{LIBRO, TESORO, LLAVES},
     [] { return flag(fl::CONCHA) != 0 && cod(ob::LIBRO) == FUERA_DE_JUEGO; }, nullptr},
    {"caja:sin", C::principal, E{ev::CAJA_PLATEADA}, M::ninguna, D{70}, N{TESORO}, R{LIBRO, TESORO},
     [] { return flag(fl::CONCHA) != 0 && cod(ob::LIBRO) == FUERA_DE_JUEGO; }, nullptr},
    {"calabozo:llave", C::principal, E{ev::CALABOZO}, M::ninguna, D{71}, N{CALABOZOS, LLAVE_OXIDADA, ESPADA, COMEDOR},
     R{CALABOZOS, LLAVE_OXIDADA},
     [] { return calabozo_cerrado() && encima(ob::LLAVE_OXIDADA) && encima(ob::ESPADA_MUERTE); }, nullptr},
    {"calabozo:espada", C::principal, E{ev::CALABOZO}, M::ogro, D{71}, N{CALABOZOS}, R{CALABOZOS, LLAVE_OXIDADA},
     [] { return calabozo_cerrado() && !encima(ob::ESPADA_MUERTE); }, nullptr},
    {"calabozo:sin_llave", C::principal, E{ev::CALABOZO}, M::ninguna, D{71}, N{CALABOZOS}, R{CALABOZOS, LLAVE_OXIDADA},
     [] { return calabozo_cerrado() && cod(ob::LLAVE_OXIDADA) == FUERA_DE_JUEGO; }, nullptr},
    {"ogro:pelea", C::urgente, E{ev::OGRO}, M::ogro, D{67}, N{ESPADA}, R{ESPADA, GRAN_ESTANCIA}, [] { return lucha(pj::OGRO); }, nullptr},
    {"ogro:preparar", C::principal, E{ev::OGRO}, M::ogro, D{67, 71}, N{ESPADA, GRAN_ESTANCIA}, R{ESPADA, GRAN_ESTANCIA},
     [] { return vive(pj::OGRO) && flag(fl::DINA) != fl::DINA_CAUTIVA && g.combate == 0; }, nullptr},

    // Home.
    {"sator", C::aviso, E{}, M::sator, D{18, 21, 23, 58}, N{}, R{}, junto_a_sator, hacia_sator},
    {"barca:tapon", C::principal, E{ev::BARCA_TAPONADA}, M::ninguna, D{51}, N{ATRACADERO, TAPON}, R{ATRACADERO, TAPON},
     [] { return barca_rota() && tapon_a_mano(); }, nullptr},
    {"barca:frasco", C::principal, E{ev::BARCA_TAPONADA}, M::ninguna, D{51}, N{ATRACADERO, FRASCO}, R{ATRACADERO, TAPON},
     [] { return barca_rota() && cod(ob::TAPON) == FUERA_DE_JUEGO; }, nullptr},
    {"barca:nada", C::principal, E{ev::BARCA_TAPONADA}, M::ninguna, D{51}, N{ATRACADERO}, R{ATRACADERO, TAPON},
     [] { return barca_rota() && cod(ob::TAPON) == FUERA_DE_JUEGO; }, nullptr},
    {"viaje_barca", C::principal, E{ev::VIAJE_BARCA}, M::ninguna, D{51}, N{ATRACADERO}, R{},
     [] { return flag(fl::BARCA) == fl::BARCA_TAPONADA; }, nullptr},
    {"dina_a_casa", C::principal, E{ev::DINA_EN_WINA}, M::sator, D{}, N{SATOR}, R{},
     [] { return flag(fl::DINA) == fl::DINA_LIBRE; }, nullptr},
    {"pajaro:aqui", C::principal, E{ev::PAJARO}, M::ninguna, D{4}, N{CASA_SRINIK}, R{CASA_SRINIK},
     [] { return en(4) && flag(fl::DINA) == fl::DINA_EN_CASA && flag(fl::PAJARO) == 0; }, nullptr},
    {"pajaro:lejos", C::principal, E{ev::PAJARO}, M::ninguna, D{}, N{CASA_SRINIK}, R{CASA_SRINIK},
     [] { return flag(fl::DINA) == fl::DINA_EN_CASA && flag(fl::PAJARO) == 0; }, nullptr},

    {"pelea", C::urgente, E{}, M::ninguna, D{}, N{}, R{}, [] { return g.combate != 0; }, nullptr},
    {"explorar", C::explorar, E{}, M::ninguna, D{}, N{}, R{}, [] { return salida_por_explorar().has_value(); },
     frase_de_exploracion},
});

// The texts stand in the same order as the puzzles.
constexpr bool en_el_mismo_orden() {
    // The sizes are compared first because the loop runs over the puzzles alone: a surplus text at
    // the end would go unnoticed, and a missing one would be read past the end of the array.
    if (tabla.size() != textos_de_pistas.size()) return false;
    // Whole keys are compared, form included, so two forms of one group swapped in just one of the
    // tables are caught: caja:llaves does not match caja:sin.
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (tabla[i].clave != textos_de_pistas[i].clave) return false;
    return true;
}
// A row added, removed, renamed or moved in one table alone stops the build here, so that a
// position in this table can stand for the same position in the texts.
static_assert(en_el_mismo_orden(), "hints/hint_texts.hpp must list the puzzles of this table, in its order");

}  // namespace

// The span refers to the constant table itself, with no copy made. The table lasts as long as the
// program, so callers may keep the span or pointers to its rows.
std::span<const Acertijo> acertijos() { return tabla; }

// Cuts at the first colon: "carro:aqui" becomes "carro". For a key without one, such as "vara",
// find() returns npos and substr() then takes the whole key, so a puzzle with a single form is its
// own group. The result is a view into the characters of clave and must not outlive them; for keys
// from the table, which are literals, that is no limit.
std::string_view grupo(std::string_view clave) { return clave.substr(0, clave.find(':')); }

}  // namespace tlv::pistas
