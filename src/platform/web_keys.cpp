#include "platform/web_keys.hpp"

#include <array>
#include <string>

#include "platform/keyboard.hpp"
#include "platform/utf8.hpp"

namespace plat {

namespace {

struct Nombrada {
    std::string_view nombre;
    int tecla;  // a character, or a scan code after 0
    bool extendida;
};

// Alt-M and Alt-U are named as the page names them, "Alt+" and the letter;
// every other name is the browser's own.
constexpr std::array<Nombrada, 28> NOMBRADAS = {{
    {"ArrowUp", tecla::ARRIBA, true},      {"ArrowDown", tecla::ABAJO, true},
    {"ArrowLeft", tecla::IZQUIERDA, true}, {"ArrowRight", tecla::DERECHA, true},
    {"Home", tecla::INICIO, true},         {"End", tecla::FIN, true},
    {"PageUp", tecla::REPAG, true},        {"PageDown", tecla::AVPAG, true},
    {"Insert", tecla::INSERTAR, true},     {"Delete", tecla::SUPRIMIR, true},
    {"F1", tecla::F1, true},               {"F2", tecla::F1 + 1, true},
    {"F3", tecla::F1 + 2, true},           {"F4", tecla::F1 + 3, true},
    {"F5", tecla::F1 + 4, true},           {"F6", tecla::F1 + 5, true},
    {"F7", tecla::F1 + 6, true},           {"F8", tecla::F1 + 7, true},
    {"F9", tecla::F1 + 8, true},           {"F10", tecla::F10, true},
    {"F12", tecla::F12, true},             {"Alt+m", tecla::ALT_M, true},
    {"Alt+u", tecla::ALT_U, true},           {"Alt+p", tecla::ALT_P, true},
    {"Enter", tecla::RETURN, false},       {"Escape", tecla::ESCAPE, false},
    {"Backspace", tecla::BACKSPACE, false}, {"Tab", '\t', false},
}};

// Ctrl-C breaks off, as in a terminal; Ctrl-L paints the screen again.
constexpr std::string_view CTRL_C = "c", CTRL_L = "l";

bool de_un_ancho(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    if (c >= 0x300 && c < 0x370) return false;    // combining marks
    if (c >= 0x200B && c <= 0x200F) return false;  // no width at all
    if (c >= 0xD800 && c <= 0xDFFF) return false;  // half of a pair
    if (c == 0xFFFD || c > 0xFFFF) return false;   // a bad byte; beyond the console
    // Letters two cells wide.
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6))
        return false;
    return true;
}

}  // namespace

TeclasDeLaPagina teclas_de_tecla(std::string_view nombre, bool ctrl) {
    TeclasDeLaPagina t;
    // With Ctrl held the table is not consulted, so Ctrl with another key gives nothing. Both
    // cases of the letter are taken, as the browser's name for it follows Shift and Caps Lock.
    if (ctrl) {
        if (nombre == CTRL_C || nombre == "C") t.teclas.push_back(TECLA_CTRL_C);
        if (nombre == CTRL_L || nombre == "L") t.repintar = true;
        return t;
    }
    for (const Nombrada& n : NOMBRADAS) {
        if (n.nombre != nombre) continue;
        // An extended key takes two entries, and so two getch() calls: ArrowUp gives 0 and then
        // tecla::ARRIBA.
        if (n.extendida) t.teclas.push_back(0);
        t.teclas.push_back(n.tecla);
        break;
    }
    return t;
}

const char* nombres_de_teclas() {
    // Static, so that the pointer returned stays good after the call; the text is built on the
    // first call and begins "Ctrl+c Ctrl+l ArrowUp".
    static const std::string nombres = [] {
        std::string s = "Ctrl+" + std::string(CTRL_C) + " Ctrl+" + std::string(CTRL_L);
        for (const Nombrada& n : NOMBRADAS) {
            s += ' ';
            s += n.nombre;
        }
        return s;
    }();
    return nombres.c_str();
}

std::vector<int> teclas_de_texto(std::string_view utf8) {
    std::vector<int> out;
    char32_t antes = 0;
    for (char32_t c : decodificar(utf8)) {
        // A pasted line ends in CR, LF or both: one Return each.
        if (c == U'\r' || (c == U'\n' && antes != U'\r'))
            out.push_back(tecla::RETURN);
        else if (c == U'\t' || de_un_ancho(c))
            out.push_back(static_cast<int>(c));
        // Remembered even for a dropped letter, so only an LF directly after a CR is swallowed: CR
        // LF gives one Return, LF LF two.
        antes = c;
    }
    return out;
}

}  // namespace plat
