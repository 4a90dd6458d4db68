#include "hints/hint_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/actions.hpp"
#include "commands/analysis.hpp"
#include "hints/puzzles.hpp"
#include "platform/utf8.hpp"
#include "support/partida.hpp"
#include "words/words.hpp"

namespace tlv::pistas {
namespace {

// Lower case with the plain vowels the game's commands use.
std::string llano(std::string_view s) {
    std::u32string u = plat::decodificar(s);
    for (char32_t& c : u) {
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        switch (c) {
            case U'Á': c = U'a'; break;
            case U'É': c = U'e'; break;
            case U'Í': c = U'i'; break;
            case U'Ó': c = U'o'; break;
            case U'Ú': c = U'u'; break;
            case U'Ñ': c = U'ñ'; break;
            default: c = caracter_guardado(c);
        }
    }
    return plat::codificar(u);
}

bool letra(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

// The words stand whole in the text.
bool nombra_palabras(std::string_view texto, std::string_view palabras) {
    const std::string t = llano(texto), p = llano(palabras);
    for (std::size_t i = 0; (i = t.find(p, i)) != std::string::npos; ++i) {
        const bool antes = i == 0 || !letra(t[i - 1]);
        const bool despues = i + p.size() >= t.size() || !letra(t[i + p.size()]);
        if (antes && despues) return true;
    }
    return false;
}

// Every hint is a sentence or two written as the game writes: a capital
// or an opening mark first, a stop last, no blanks astray, every mark
// closed, and a blank to fill only in a puzzle that fills it.
TEST(TextosDePistas, AreWrittenAsTheGameWritesItsTexts) {
    const auto tabla = acertijos();
    ASSERT_EQ(tabla.size(), textos_de_pistas.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        for (std::string_view t : textos_de_pistas[i].pistas) {
            SCOPED_TRACE(std::string(textos_de_pistas[i].clave) + ": " + std::string(t));
            ASSERT_FALSE(t.empty());
            EXPECT_LE(plat::longitud(t), 240u);
            const std::u32string u = plat::decodificar(t);
            const char32_t primera = u.front();
            EXPECT_TRUE((primera >= U'A' && primera <= U'Z') || primera == U'¡' || primera == U'¿' ||
                        primera == U'Á' || primera == U'É' || primera == U'Ó' || primera == U'%');
            const char32_t ultima = u.back();
            EXPECT_TRUE(ultima == U'.' || ultima == U')' || ultima == U'?' || ultima == U's')
                << "ends in " << plat::codificar(std::u32string(1, ultima));
            EXPECT_EQ(t.find("  "), std::string_view::npos);
            for (std::string_view mal : {" ,", " .", " ;", " :", "?.", "!.", "( ", " )"})
                EXPECT_EQ(t.find(mal), std::string_view::npos) << mal;
            int comillas = 0, angulares = 0, parentesis = 0;
            for (char32_t c : u) {
                if (c == U'"') ++comillas;
                if (c == U'«') ++angulares;
                if (c == U'»') --angulares;
                if (c == U'(') ++parentesis;
                if (c == U')') --parentesis;
                EXPECT_GE(angulares, 0);
                EXPECT_GE(parentesis, 0);
            }
            EXPECT_EQ(comillas % 2, 0);
            EXPECT_EQ(angulares, 0);
            EXPECT_EQ(parentesis, 0);
            if (t.find("%s") != std::string_view::npos) {
                EXPECT_NE(tabla[i].relleno, nullptr);
            }
        }
    }
}

// What a hint gives the player to type, in «», is a command the game
// understands: its first word is a verb of the table.
class OrdenesDePistas : public prueba::Partida {};

TEST_F(OrdenesDePistas, EveryCommandAHintQuotesIsUnderstood) {
    int ordenes = 0;
    for (const TextosDePista& p : textos_de_pistas)
        for (std::string_view t : p.pistas)
            for (std::size_t a = 0; (a = t.find("«", a)) != std::string_view::npos;) {
                a += std::string_view("«").size();
                const std::size_t b = t.find("»", a);
                ASSERT_NE(b, std::string_view::npos);
                const std::string orden = llano(t.substr(a, b - a));
                std::string texto;
                EXPECT_NE(analizar(orden, texto), ac::DESCONOCIDA) << p.clave << ": «" << orden << "»";
                ++ordenes;
            }
    EXPECT_GT(ordenes, 0);
}

// A hint names nothing the player may not have met: every place, object
// or person its words name is among what the puzzle asks to be known (a
// place within a run of places asked for counts, as the lake does for the
// grottoes).  The words are the names the game itself shows.
TEST(TextosDePistas, NameOnlyWhatThePuzzleAsksToBeKnown) {
    struct Nombre {
        const char* palabras;
        std::vector<Cosa> basta;  // any of these known lets the words be said
    };
    const Nombre nombres[] = {
        {"Srinik", {SRINIK, CASA_SRINIK}},
        {"pergamino rojo", {PERGAMINO}},
        {"pergaminos", {CASA_SRINIK}},
        {"anillo", {ANILLO}},
        {"cabaña", {CABANA}},
        {"Höltz", {HOLTZ, CABANA}},
        {"leñador", {HOLTZ, CABANA}},
        {"claro", {CLARO}},
        {"hacha", {HACHA}},
        {"piñones", {PINONES}},
        {"semilla", {SEMILLA}},
        {"cráneos", {CRANEOS}},
        {"Camino Viejo", {CAMINO_VIEJO}},
        {"huellas", {HUELLAS}},
        {"Jattan", {JATTAN}},
        {"Fuego del Sur", {FUEGO_DEL_SUR}},
        {"posada", {POSADA}},
        {"posadero", {POSADERO}},
        {"Brannok", {BRANNOK}},
        {"yelmo", {YELMO}},
        {"armero", {ARMERO}},
        {"mendigo", {MENDIGO}},
        {"Nritis", {NRITIS}},
        {"jarrón", {JARRON, LLAVES}},
        {"frasco", {FRASCO, LATHS}},
        {"tapón", {TAPON}},
        {"concha", {CONCHA}},
        {"estatuilla", {ESTATUILLA}},
        {"llaves del jarrón", {LLAVES}},
        {"vara de Flarix", {VARA}},
        {"explanada", {EXPLANADA}},
        {"pozo", {EXPLANADA}},
        {"altar", {SALA}},
        {"barraca", {BARRACA}},
        {"almacén", {ALMACEN}},
        {"trampilla", {ALMACEN, DORMITORIO}},
        {"grutas", {GRUTAS}},
        {"lago", {LAGO}},
        {"Laths", {LATHS}},
        {"bicho", {BICHO}},
        {"collar", {COLLAR}},
        {"jefe de la tribu", {JEFE_TRIBU}},
        {"barca", {ATRACADERO}},
        {"atracadero", {ATRACADERO}},
        {"Lan Sran", {LAN_SRAN}},
        {"espadón", {ESPADON}},
        {"espada de la Muerte", {ESPADA}},
        {"roca", {ROCA}},
        {"corredores", {LABERINTO, GRUTAS}},
        {"goblin", {GOBLIN}},
        {"ropa del guardián", {ROPA}},
        {"gran estancia", {GRAN_ESTANCIA}},
        {"comedor", {COMEDOR}},
        {"llave oxidada", {LLAVE_OXIDADA}},
        {"sala del tesoro", {TESORO}},
        {"celdas", {CALABOZOS}},
        {"Sator", {SATOR}},
    };
    const auto dentro = [](Cosa pedida, Cosa c) {
        const DefCosa &a = cosas[pedida], &b = cosas[c];
        return pedida == c || (a.tipo == Tipo::lugar && b.tipo == Tipo::lugar && b.desde <= a.desde &&
                               a.hasta <= b.hasta);
    };
    const auto tabla = acertijos();
    for (std::size_t i = 0; i < tabla.size(); ++i)
        for (std::string_view t : textos_de_pistas[i].pistas)
            for (const Nombre& n : nombres) {
                if (!nombra_palabras(t, n.palabras)) continue;
                bool pedida = false;
                for (Cosa c : tabla[i].nombra)
                    for (Cosa b : n.basta) pedida = pedida || (c != NADA && dentro(c, b));
                EXPECT_TRUE(pedida) << tabla[i].clave << " names \"" << n.palabras << "\" in: " << t;
            }
}

}  // namespace
}  // namespace tlv::pistas
