/*
 * Checks how keys and text arriving from a web page become the codes the game's keyboard delivers.
 * A named key, with its Ctrl flag, yields a list of codes or a request to repaint, while typed
 * text yields one code per character kept. The list of key names is also fed back through the
 * translation, so a name without a meaning is caught.
 */
#include "platform/web_keys.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/keyboard.hpp"

namespace plat {
namespace {

using Teclas = std::vector<int>;

TEST(WebKeys, NamedKeysAreThePcKeys) {
    struct Caso {
        const char* nombre;
        bool ctrl;
        Teclas teclas;
    };
    // Extended keys give two codes, a 0 and then the key's own, so both must arrive together and
    // in that order. An empty list means the key is ignored, as for arrows or function keys held
    // with Ctrl.
    const Caso casos[] = {
        {"ArrowUp", false, {0, tecla::ARRIBA}},     {"ArrowDown", false, {0, tecla::ABAJO}},
        {"ArrowLeft", false, {0, tecla::IZQUIERDA}}, {"ArrowRight", false, {0, tecla::DERECHA}},
        {"Home", false, {0, tecla::INICIO}},        {"End", false, {0, tecla::FIN}},
        {"PageUp", false, {0, tecla::REPAG}},       {"PageDown", false, {0, tecla::AVPAG}},
        {"Insert", false, {0, tecla::INSERTAR}},    {"Delete", false, {0, tecla::SUPRIMIR}},
        {"F1", false, {0, tecla::F1}},              {"F5", false, {0, tecla::F1 + 4}},
        {"F10", false, {0, tecla::F10}},            {"F12", false, {0, tecla::F12}},
        {"Alt+m", false, {0, tecla::ALT_M}},        {"Alt+u", false, {0, tecla::ALT_U}},        {"Alt+p", false, {0, tecla::ALT_P}},
        {"Enter", false, {tecla::RETURN}},
        {"Escape", false, {tecla::ESCAPE}},         {"Backspace", false, {tecla::BACKSPACE}},
        {"Tab", false, {'\t'}},                     {"c", true, {TECLA_CTRL_C}},
        {"C", true, {TECLA_CTRL_C}},                {"F11", false, {}},
        {"Shift", false, {}},                       {"Dead", false, {}},
        {"x", true, {}},                            {"", false, {}},
        {"ArrowLeft", true, {}},                    {"Delete", true, {}},
        {"F1", true, {}},                           {"Alt+x", false, {}},
    };
    for (const Caso& k : casos) {
        TeclasDeLaPagina t = teclas_de_tecla(k.nombre, k.ctrl);
        EXPECT_EQ(t.teclas, k.teclas) << k.nombre << (k.ctrl ? " with Ctrl" : "");
        EXPECT_FALSE(t.repintar) << k.nombre;
    }
    // Ctrl+L sets the repaint flag and gives no code, so callers must look at both fields.
    EXPECT_TRUE(teclas_de_tecla("l", true).repintar);
    EXPECT_TRUE(teclas_de_tecla("l", true).teclas.empty());
}

TEST(WebKeys, EveryNameThePageKeepsMeansAKey) {
    std::istringstream nombres(nombres_de_teclas());
    std::string n;
    int cuantos = 0;
    while (nombres >> n) {
        ++cuantos;
        // Searching backwards from position 0 can match only at the start, making this a prefix
        // test: "Ctrl+c" becomes "c" with the flag set.
        const bool ctrl = n.rfind("Ctrl+", 0) == 0;
        TeclasDeLaPagina t = teclas_de_tecla(ctrl ? n.substr(5) : n, ctrl);
        EXPECT_TRUE(!t.teclas.empty() || t.repintar) << n;
    }
    // Without this floor an empty list would pass, since the loop would check nothing.
    EXPECT_GE(cuantos, 26);
}

TEST(WebKeys, TextIsOneKeyALetterAndWhatTheConsoleCannotShowIsDropped) {
    struct Caso {
        const char* texto;
        Teclas teclas;
    };
    // Codes are character values, not UTF-8 bytes: ñ is the single code 0xF1. CR, LF and the pair
    // CR LF each give one 13, and a dropped character does not stop those after it.
    const Caso casos[] = {
        {"norte", {'n', 'o', 'r', 't', 'e'}},
        {"ñá¿", {0xF1, 0xE1, 0xBF}},
        {"a\r\nb\rc\nd", {'a', 13, 'b', 13, 'c', 13, 'd'}},
        {"a\tb", {'a', '\t', 'b'}},
        {"e\xCC\x81", {'e'}},                  // a combining accent alone
        {"\x1b[A\x7f\x03", {'[', 'A'}},         // control characters
        {"\xE6\x97\xA5x", {'x'}},               // a letter two cells wide
        {"\xF0\x9F\x98\x80y", {'y'}},           // beyond the console's characters
        {"\xFFz", {'z'}},                       // not UTF-8
        {"", {}},
    };
    for (const Caso& k : casos) EXPECT_EQ(teclas_de_texto(k.texto), k.teclas) << k.texto;
}

}  // namespace
}  // namespace plat
