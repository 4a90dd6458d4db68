// DECIR, PREGUNTAR and MOSTRAR: the message, the key word or the object,
// and who it is meant for.
#include "characters/speech.hpp"

#include <string_view>

#include "characters/answers.hpp"
#include "characters/reactions.hpp"
#include "commands/actions.hpp"
#include "commands/resolve.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/moviles_table.hpp"
#include "world/objects.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

constexpr auto NADA = std::string::npos;
constexpr int YA_PREGUNTADO = 100;
// The witch's house, where her cat lies dead.
constexpr int CASA_DE_SRINIK = 5;

bool hay(std::string_view t, std::string_view w) { return t.find(w) != std::string_view::npos; }

// A name typed with a blank too many still names the character.
void sin_blancos_a_los_lados(std::string& t) {
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    while (!t.empty() && t.back() == ' ') t.pop_back();
}

// The words reach the character named, or the one the hero is talking
// to when nobody is named.
void hablar(int accion, std::string destino, std::string palabras) {
    eliminar_articulos(palabras);
    eliminar_articulos(destino);
    sin_blancos_a_los_lados(destino);
    if (destino.empty()) {
        if (int d = dest_defecto(accion, destino); d != 0) responder(d - 1, palabras);
        return;
    }
    if (int d = id_movil(destino); d != 0) {
        responder(d - 1, palabras);
    } else if ((hay(destino, "gato") || hay(destino, "felino")) && localidad() == CASA_DE_SRINIK) {
        habla_con_gato();
    } else {
        escribir_texto("No está aquí.");
    }
}

}  // namespace

int dice(std::string& texto) {
    std::string mensaje, destino;
    if (!texto.empty() && texto.front() == '"') {
        // DECIR "hola" A SRINIK
        const std::size_t cierre = texto.find('"', 1);
        if (cierre == NADA) return 0;
        mensaje = texto.substr(1, cierre - 1);
        destino = texto.substr(cierre + 1);
        if (!destino.empty() && destino.front() == ' ') destino.erase(0, 1);
    } else if (!texto.empty() && texto.back() == '"') {
        // DECIR A SRINIK "hola"
        const std::size_t apertura = texto.find('"');
        if (apertura == texto.size() - 1) return 0;
        mensaje = texto.substr(apertura + 1, texto.size() - apertura - 2);
        destino = texto.substr(0, apertura);
        if (!destino.empty() && destino.back() == ' ') destino.pop_back();
    } else {
        return 0;
    }
    hablar(ac::DECI, destino, mensaje);
    return 1;
}

int pregunta(std::string& texto) {
    std::size_t clave = texto.find("sobre ");
    std::size_t largo = 6;
    if (clave == NADA) {
        clave = texto.find("por ");
        largo = 4;
    }
    if (clave == NADA) return 0;

    std::string tema, destino;
    if (clave == 0) {
        // PREGUNTAR POR LA ESPADA A SRINIK (or AL POSADERO)
        std::size_t a = texto.find(" a ", largo - 1);
        std::size_t salto = 3;
        if (a == NADA) {
            a = texto.find(" al ", largo - 1);
            salto = 4;
        }
        if (a == NADA) {
            tema = texto.substr(largo);
        } else {
            if (a > largo) tema = texto.substr(largo, a - largo);
            destino = texto.substr(a + salto);
        }
    } else {
        // PREGUNTAR A SRINIK POR LA ESPADA
        destino = texto.substr(0, clave);
        if (!destino.empty() && destino.back() == ' ') destino.pop_back();
        tema = texto.substr(clave + largo);
    }
    hablar(ac::PREGUNTA, destino, tema);
    return 1;
}

int muestra(std::string& texto) {
    const int o = id_objeto(texto);
    if (o == YA_PREGUNTADO) return 1;
    if (o == 0) {
        escribir_texto("No sé qué es lo que quieres mostrar.");
        return 1;
    }
    if (!accesible(o - 1)) {
        escribir_texto("No tienes ese objeto.");
        return 1;
    }
    // Any character word in the command names whom it is shown to, here or
    // not: "ropa del guardian" names a guard.
    int k = busca_movil(texto);
    if (k == 0) k = dest_defecto(ac::MUESTRA, texto);
    if (k == 0) return 1;
    if (movil(k - 1).loc == localidad())
        reacciona_mostrar(k - 1, o - 1);
    else
        escribir_texto("¿A quién dices que quieres mostrar eso?");
    return 1;
}

void habla_con_gato() {
    if (movil(pj::SRINIK).loc == CASA_DE_SRINIK)
        escribir_texto("Srinik te dice: \"Pero, ¿no ves que el pobre animal está muerto?");
    else
        escribir_texto("No creo que el cadáver del gato se digne a contestar.");
}

}  // namespace tlv
