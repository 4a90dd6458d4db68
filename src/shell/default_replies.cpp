/*
 * Gives the last word on a command that no special handler, place rule or movement has settled.
 * The dispatcher calls it only while the hero has not moved and the reply is still the "No te
 * entiendo..." it began with. One switch on the action either leaves a line in the reply string
 * and returns false, so that the dispatcher prints it, or hands the text to a function that does
 * its own writing and returns true, so that nothing is printed twice. Putting and taking away need
 * an object within reach, and share one lookup for it with searching.
 */
#include "shell/default_replies.hpp"

#include <optional>

#include "characters/speech.hpp"
#include "commands/actions.hpp"
#include "commands/phrasing.hpp"
#include "commands/resolve.hpp"
#include "platform/utf8.hpp"
#include "screen/text_output.hpp"
#include "story/objects_actions.hpp"
#include "words/words.hpp"
#include "world/objects.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

// The object named, within reach; -1 for none, -2 when the player has just
// been asked which one.
int objeto_a_mano(std::string& texto) {
    // id_objeto counts from 1 and the object tables from 0, so a result of 5 becomes index 4. The
    // 100 has to be caught before the subtraction, or it would be tested for reach as object 99.
    int r = id_objeto(texto);
    if (r == 100) return -2;
    if (r == 0 || !accesible(r - 1)) return -1;
    return r - 1;
}

bool poner(std::string& texto, std::string& respuesta) {
    // This catches the empty text too, which is why poner, unlike quitar, is not passed vacio.
    if (plat::longitud(texto) < 2) {
        respuesta = "Para poner algo, indica qué es lo que quieres poner y dónde.";
        return false;
    }
    int o = objeto_a_mano(texto);
    // The question of which object is already on the screen; true keeps the dispatcher from
    // printing a reply under it.
    if (o == -2) return true;
    if (o == -1) {
        // The draw only varies the wording, but it comes from the game's own dice: adding or
        // dropping one shifts every later draw of a replayed game.
        respuesta = numero_aleatorio(2) == 1 ? "No sé a qué objeto te refieres." : "No sé a qué objeto te estás refiriendo.";
        return false;
    }
    // Both negative results have returned by now, so the cast cannot wrap round to a huge index.
    auto k = static_cast<std::size_t>(o);
    // One of these words means the player has said where, and gets a refusal; otherwise he is
    // asked for the place. Neither branch moves the object.
    if (contiene(texto, "sobre") || contiene(texto, "encima") || contiene(texto, "en")) {
        escribir_texto(formato("No creo que te sirva de algo poner %s %s ahí.", art_det(articulo[k]).c_str(),
                               std::string(nombr_objetos[k]).c_str()));
    } else {
        // There is no space before %s because the pronoun is joined to the verb: "lo" gives
        // "ponerlo".
        escribir_texto(formato("¿Dónde dices que quieres poner%s?", pronombre_de_objeto(o).c_str()));
    }
    return true;
}

bool quitar(std::string& texto, bool vacio, std::string& respuesta) {
    if (vacio) {
        respuesta = "Si quieres quitar algo, me tienes que decir ese algo y de dónde lo quieres quitar.";
        return false;
    }
    int o = objeto_a_mano(texto);
    if (o == -2) return true;
    bool de = contiene(texto, "de");
    // An object lying in a place has the code EN_LOCALIDAD plus the place number, so place 3 gives
    // EN_LOCALIDAD + 3 and passes the test below. An object within reach with a lower code gets
    // the inventory answer. No branch changes the code: the object stays where it was.
    if (o == -1)
        respuesta = de ? "Eso no te servirá de nada." : "¿De dónde quieres quitar eso?";
    else if (codigo(o) > EN_LOCALIDAD) {
        const std::string lo = pronombre_de_objeto(o);
        respuesta = de ? formato("%s quitas de ahí, pero al no descubrir nada %s vuelves a dejar donde estaba.",
                                 capitalizar(lo).c_str(), lo.c_str())
                       : "Apartas eso de tu camino.";
    }
    else
        respuesta = "¡No puedes quitar objetos que tengas en el inventario!";
    return false;
}

// E / T: the reply for an empty command text and for a non-empty one.
void segun(bool vacio, std::string& respuesta, std::string_view e, std::string_view t) {
    respuesta = vacio ? e : t;
}

}  // namespace

// vacio is worked out before the earlier handlers receive texto by reference, so it tells how the
// command arrived even if one of them has altered the text.
bool respuesta_por_defecto(int accion, std::string& texto, bool vacio, std::string& r) {
    switch (accion) {
        case ac::ENTRA: r = "No ves nada donde entrar."; break;
        case ac::SALI: r = "No puedes salir. Prueba con otras direcciones."; break;
        case ac::SUBI: r = "No puedes subir. Prueba con otras direcciones."; break;
        case ac::BAJA: r = "No puedes bajar. Prueba con otras direcciones."; break;
        case ac::ABRI: segun(vacio, r, "¿Qué es lo que quieres abrir?", "No puedes abrir eso."); break;
        case ac::CERRA: segun(vacio, r, "¿Qué es lo que quieres cerrar?", "No puedes cerrar eso."); break;
        case ac::LLAMA:
            segun(vacio, r, "¡Yieeeeeeeeeeep! (Especifica qué o a dónde vas a llamar.)", "No puedes llamar ahí.");
            break;
        case ac::EXAMINA:
            // An empty text counts as looking around only if no pronoun was used; with one, the
            // command goes on to objeto.
            if ((vacio && pronombre_usado() == 0) || comparar2(texto, "alrededor")) {
                // Looking around: the next turn describes the place again.
                localidad_anterior() = 0;
                // r still holds "No te entiendo...", but it is not printed: the dispatcher writes
                // the reply only when the present and previous places are equal, and the previous
                // one is now 0. That same difference makes the next turn describe the place.
                return false;
            }
            if (!objeto(ac::EXAMINA, texto)) respuestas_defecto(ac::EXAMINA, texto);
            return true;
        case ac::REGISTRA:
            // The draw comes before the lookup, so in half of the searches with a text the object
            // is never resolved.
            if (vacio)
                r = "¿Qué es lo que quieres registrar?";
            else if (numero_aleatorio(2) == 1)
                r = "No logras encontrar nada especial.";
            else if (int o = objeto_a_mano(texto); o >= 0)
                r = formato("%s registras concienzudamente, pero nada encuentras.",
                            capitalizar(pronombre_de_objeto(o)).c_str());
            else
                // Scenery words come without their article: a pronoun that
                // agrees with any of them.
                r = "Lo registras todo concienzudamente, pero nada encuentras.";
            break;
        case ac::ESCUCHA:
            r = numero_aleatorio(18) == 1 ? "Sólo escuchas el sonido de tus tripas." : "No percibes ningún sonido extraño.";
            break;
        case ac::COGE:
        case ac::DEJA:
            // The dispatcher has already offered these two to objeto, which declined; only the
            // refusal is left to write.
            if (!vacio) {
                respuestas_defecto(accion, texto);
                return true;
            }
            r = accion == ac::COGE ? "¿Qué es lo que quieres coger?" : "¿Qué es lo que quieres dejar?";
            break;
        case ac::PONE: return poner(texto, r);
        case ac::QUITA: return quitar(texto, vacio, r);
        case ac::COME: segun(vacio, r, "Te comes un codo.", "Eso no se puede comer."); break;
        case ac::BEBE: segun(vacio, r, "¿Qué es lo que quieres beber?", "Eso no se puede beber."); break;
        case ac::VISTE: segun(vacio, r, "Sintaxis: vestir + objeto.", "No tienes ese objeto."); break;
        case ac::DESVISTE: segun(vacio, r, "Sintaxis: desvestir + objeto", "No tienes ese objeto."); break;
        case ac::USA:
        case ac::PLANTA:
            // Unlike taking and dropping, these actions have not been through objeto yet, so it
            // must be tried here, even with an empty text.
            if (objeto(accion, texto)) return true;
            if (!vacio) {
                respuestas_defecto(accion, texto);
                return true;
            }
            r = accion == ac::USA ? "¿Qué es lo que quieres usar?" : "¿Qué es lo que quieres plantar?";
            break;
        case ac::BUSCA:
            segun(vacio, r,
                  "Aunque te buscas con desesperación no logras encontrarte. Indudablemente estás perdido.",
                  "Buscas eso por todo el lugar, pero ni rastro.");
            break;
        case ac::COMPRA: r = "Aquí no puedes comprar nada."; break;
        case ac::LISTA: r = "Aquí no venden nada."; break;
        case ac::ROMPE: r = numero_aleatorio(2) == 1 ? "No seas bruto." : "No seas bestia."; break;
        case ac::DECI:
            // Words said to someone without quotes, that no place took up,
            // are said all the same: the message is all but whom it is for.
            if (texto.find('"') == std::string::npos)
                if (std::optional<std::string> dicho = dicho_a_alguien(texto)) {
                    // The result of dice is ignored: once a listener has been recognised the
                    // command counts as answered, and the advice about quotes must not follow.
                    dice(*dicho);
                    return true;
                }
            r = "Encierra entre comillas (\"\") lo que quieras decir.";
            break;
        case ac::PREGUNTA: r = "¿Qué es lo que quieres preguntar?"; break;
        // Reached only after matar_movil has returned 0 for the same text.
        case ac::MATA: segun(vacio, r, "¿A quién quieres atacar?", "No puedes atacar a eso."); break;
        case ac::MUESTRA: r = "Sintaxis: mostrar objeto a nombre_PNJ"; break;
        case ac::DA:
            // With a pronoun the text may be empty and still mean an object, so it goes on to
            // respuestas_defecto instead of the general advice.
            if (!vacio || pronombre_usado() == 1) {
                respuestas_defecto(ac::DA, texto);
                return true;
            }
            r = "Únicamente puedes dar objetos del inventario y a PNJs que estén contigo.";
            break;
        // Saying the spell's words is turned into this action before dispatch, unless the
        // parchment is out of the game. If it is in the game but not carried, r is left alone and
        // the player reads "No te entiendo...".
        case ac::CONJURO_CUERDA:
            // The spell only answers when the red parchment is carried.
            if (lleva(ob::PERGAMINO))
                r = lleva(ob::VARA)
                        ? "La vara de Flarix parece iluminarse durante breves instantes, pero no sucede nada."
                        : "Crees escuchar un apagado *ploff*, pero nada sucede.";
            break;
        case ac::ENTIERRA:
            if (vacio)
                r = "No es el momento apropiado para cavar tu fosa... quizá más adelante.";
            else if (objeto(ac::ENTIERRA, texto))
                return true;
            else
                r = "Eso no lo puedes enterrar.";
            break;
        case ac::DESCANSA:
            r = g.combate != 0 ? "Ahora no puedes descansar, ¡estás en medio de una pelea!"
                               : "Descansas durante unos momentos, pero te levantas al poco rato, ya que tu aventura "
                                 "aún no ha terminado.";
            break;
        case ac::HUELE: segun(vacio, r, "No hueles nada especial.", "No percibes ningún olor extraño."); break;
        case ac::CANTA: segun(vacio, r, "Comienzas a entonar tu tonadilla preferida.", "Te pones a cantar."); break;
        case ac::CAGA:
            r = contiene(texto, "cagada") || contiene(texto, "mojon")
                    ? "No hace falta que especifiques lo que quieres cagar."
                    : "¿De verdad que te apetece hacer eso ahora?";
            break;
        case ac::MEA:
            segun(vacio, r, "Deja tus necesidades fisiológicas para otro momento.",
                  "Sólo entiendo el hecho de mear a secas.");
            break;
        case ac::GRITA: segun(vacio, r, "Prorrumpes en un salvaje grito.", "Gritas."); break;
        default: break;
    }
    return false;
}

}  // namespace tlv
