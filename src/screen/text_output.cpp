/*
 * Writes text to the 80-column console and reads the player's answers from the keyboard. Long
 * narrative is decoded to whole characters, cut into rows at blanks, copied to the transcript and
 * held at each full page by the same pause other code can call; system messages are wrapped too,
 * but neither paged nor copied. The row writers place one line and do not wrap. Input loops
 * present the screen before they wait, so that the player sees what was just drawn, and record the
 * keys or lines they take. Console and keyboard are shared, so cursor and colour carry over from
 * call to call.
 */
#include "screen/text_output.hpp"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/keyboard.hpp"
#include "platform/recording.hpp"
#include "platform/utf8.hpp"
#include "screen/transcript.hpp"

namespace tlv {

namespace {

void escribir_trozo(plat::Console& con, std::u32string_view trozo) { con.escribir(trozo); }

bool es_plano() { return plat::frontend().plano(); }

// The transcript's copy of a piece, encoded only while a transcript is on.
void al_script(std::u32string_view trozo, bool con_salto) {
    if (salida_fichero != 1) return;
    std::string s = plat::codificar(trozo);
    if (con_salto) s += '\n';
    script_escribir(s);
}

}  // namespace

void escribir_texto(std::string_view texto_utf8) {
    auto& con = plat::pantalla();
    const std::u32string t = plat::decodificar(texto_utf8);
    const std::size_t L = t.size();
    con.textcolor(color::VERDE);
    con.clreol();
    std::size_t p = 0;
    long lineas = 1;
    bool modo_pagina = true;
    for (;;) {
        // Return at the pause asks for another page, Space for one more line: while modo_pagina is
        // false every turn of the loop stops again. lineas starts at 1, so the first pause comes
        // after 22 pieces, when it reaches 23.
        if (!modo_pagina) {
            modo_pagina = mas() == 1;
        } else if (lineas % 24 == 23) {
            modo_pagina = mas() == 1;
            ++lineas;
        }
        // The last 80 characters or fewer go out whole, with any breaks they hold. Past this test
        // p + 80 is a valid index, which the search below needs, as it looks at 81 characters. An
        // empty text ends here too, as a bare line break.
        if (p + 80 >= L) {
            std::u32string_view resto(t.data() + p, L - p);
            escribir_trozo(con, resto);
            // After a piece that fills the row the break is the wrap
            // itself: the console holds it until the next character.
            con.putch(U'\n');
            al_script(resto, true);
            break;
        }
        if (modo_pagina) ++lineas;
        std::size_t k = 0;
        bool hay_ret = false;
        for (; k <= 80; ++k)
            if (t[p + k] == U'\n') {
                hay_ret = true;
                break;
            }
        if (hay_ret) {
            std::u32string_view trozo(t.data() + p, k + 1);
            escribir_trozo(con, trozo);
            al_script(trozo, false);
            p += k + 1;
            continue;
        }
        // 80 stands for "no blank found", as the search covers only 0 to 79. With the last blank
        // at 75, 75 characters are written and p advances 76, skipping the blank; even a blank at
        // 0 moves p on by one.
        std::size_t blanco = 80;
        for (std::size_t j = 80; j-- > 0;)
            if (t[p + j] == U' ') {
                blanco = j;
                break;
            }
        // A run of 80 characters with no blank is cut at 80 and goes on
        // on the next line, so that no text can stall the writer.
        bool sin_blanco = blanco == 80;
        std::size_t largo = sin_blanco ? 80 : blanco;
        std::u32string_view trozo(t.data() + p, largo);
        escribir_trozo(con, trozo);
        con.partir_linea(!sin_blanco);
        al_script(trozo, true);
        con.textcolor(color::VERDE);
        con.clreol();
        p += sin_blanco ? 80 : largo + 1;
    }
    con.normvideo();
    con.clreol();
}

void mensaje_sistema(std::string_view texto) {
    auto& con = plat::pantalla();
    con.textcolor(color::CIAN);
    con.clreol();
    std::string s(texto);
    // Each "%%" becomes "%". The ++i steps past the sign that is kept, so "%%%%" gives "%%" and
    // not a single "%".
    for (std::size_t i = 0; (i = s.find("%%", i)) != std::string::npos; ++i) s.erase(i, 1);
    // A line longer than the screen is broken at its last blank, as the
    // narrative is, instead of in the middle of a word.
    std::u32string t = plat::decodificar(s);
    std::size_t inicio = 0;
    while (inicio < t.size()) {
        std::size_t fin = t.find(U'\n', inicio);
        if (fin == std::u32string::npos) fin = t.size();
        while (fin - inicio > 80) {
            // rfind searches back to the start of the whole text, so it can return a blank from a
            // row already written; the test against inicio turns that into a cut at 80.
            std::size_t corte = t.rfind(U' ', inicio + 79);
            if (corte == std::u32string::npos || corte < inicio) {
                // The row is full: the line feed is the wrap itself.
                escribir_trozo(con, std::u32string_view(t.data() + inicio, 80));
                con.partir_linea(false);
                inicio += 80;
            } else {
                escribir_trozo(con, std::u32string_view(t.data() + inicio, corte - inicio));
                con.partir_linea(true);
                inicio = corte + 1;
            }
        }
        escribir_trozo(con, std::u32string_view(t.data() + inicio, fin - inicio));
        if (fin < t.size()) con.putch(U'\n');
        inicio = fin + 1;
    }
    // Added whatever the text ends with, so a message that already ends in a line break leaves an
    // empty row after it.
    con.putch(U'\n');
}

namespace {
// The length becomes an int before the subtraction, so a text wider than the screen gives zero or
// a negative column instead of a huge unsigned one.
int columna_centrada(std::size_t largo) { return (80 - static_cast<int>(largo)) / 2; }
}  // namespace

void escribir(int fila, int col, std::string_view texto) {
    auto& con = plat::pantalla();
    int c = columna_centrada(plat::longitud(texto));
    if (c >= 1) con.gotoxy(c, fila);
    con.textcolor(col);
    con.clreol();
    con.cputs(texto);
    con.putch(U'\n');
}

void escribir2(int fila, int col, std::string_view texto) {
    auto& con = plat::pantalla();
    std::u32string t = plat::decodificar(texto);
    std::size_t largo = 0;
    for (char32_t c : t)
        if (c != U'/') ++largo;
    int c0 = columna_centrada(largo);
    con.gotoxy(c0, fila);
    con.textcolor(col);
    con.clreol();
    int actual = col;
    for (char32_t c : t) {
        if (c == U'/') {
            // Adding 128 sets the blink bit of the colour and the next slash takes it away: 14
            // becomes 142, then 14 again.
            actual = actual >= 128 ? actual - 128 : actual + 128;
            con.textcolor(actual);
            con.clreol();
        } else {
            con.putch(c);
        }
    }
}

void escribir3(int fila, int col, std::string_view texto) {
    auto& con = plat::pantalla();
    con.textcolor(col);
    con.gotoxy(1, fila);
    con.clreol();
    int c = columna_centrada(plat::longitud(texto));
    con.gotoxy(c, fila);
    con.cputs(texto);
}

int mas() {
    // Plain output is read by scripts and screen readers: it never stops
    // (a replay of a session on the terminal takes the key it went on with).
    if (es_plano()) {
        const int k = plat::teclado().pausa_grabada();
        return k < 0 || k == 13 ? 1 : 0;
    }
    auto& con = plat::pantalla();
    int x = con.wherex(), y = con.wherey();
    std::uint8_t atributo = con.attr();
    auto guardado = con.gettext(65, 25, 80, 25);
    con.gotoxy(67, 25);
    con.textcolor(color::AMARILLO);
    con.clreol();
    con.cputs("[MÁS:SPC/RET]");
    int k;
    for (;;) {
        plat::frontend().presentar();
        k = plat::teclado().getch();
        if (k == 0) k = plat::teclado().getch();
        // 'P' is 80, also the second code of the Down arrow on a PC keyboard, so that key counts
        // like Space. Other keys are dropped and the wait goes on.
        if (k == ' ' || k == 13 || k == 'P') break;
    }
    plat::anotar_pausa(k);
    con.puttext(65, 25, 80, 25, guardado);
    con.gotoxy(x, y);
    con.textattr(atributo);
    return k == 13 ? 1 : 0;
}

namespace {

// The key of DESHACER pressed while a question waits for its answer: the
// command is not taken back in the middle of another.
void tecla_extendida_en_pregunta() {
    const int scan = plat::teclado().getch();
    plat::anotar_tecla(scan);
    if (scan == plat::tecla::ALT_U) mensaje_sistema("No puedes deshacer antes de responder.");
}

}  // namespace

int si_no() {
    for (;;) {
        plat::frontend().presentar();
        int k = plat::teclado().getch();
        plat::anotar_tecla(k);
        if (k == 0) tecla_extendida_en_pregunta();
        if (k == 's' || k == 'S') return 1;
        if (k == 'n' || k == 'N') return 0;
    }
}

// mas_alto has to be from 1 to 9, since the answer is one digit: 3 accepts '1' to '3'. With 0 no
// key would match and the loop would not end.
int num(int mas_alto) {
    for (;;) {
        plat::frontend().presentar();
        int k = plat::teclado().getch();
        plat::anotar_tecla(k);
        if (k == 0) tecla_extendida_en_pregunta();
        if (k >= '1' && k <= '0' + mas_alto) return k - '0';
    }
}

void esperar_tecla() {
    if (es_plano()) {
        plat::teclado().pausa_grabada();
        return;
    }
    plat::frontend().presentar();
    int k = plat::teclado().getch();
    if (k == 0) k = plat::teclado().getch();
    plat::anotar_pausa(k);
}

std::string pedir_linea(std::size_t maximo) {
    auto& kb = plat::teclado();
    auto& con = plat::pantalla();
    if (kb.por_lineas()) {
        std::string s = kb.leer_linea();
        plat::anotar_linea(s);
        // Cut as characters, so that the limit cannot split an accented letter between its bytes.
        // The recording gets the line as it was read, before the cut.
        std::u32string u = plat::decodificar(s);
        if (u.size() > maximo) u.resize(maximo);
        s = plat::codificar(u);
        if (kb.eco_de_lineas()) con.cputs(s);
        con.putch(U'\n');
        return s;
    }
    std::u32string u;
    for (;;) {
        plat::frontend().presentar();
        int k = kb.getch();
        if (k == 0) {
            kb.getch();
            continue;
        }
        if (k == 13) break;
        if (k == 8 || k == 127) {
            if (!u.empty()) {
                u.pop_back();
                con.putch(U'\b');
                con.putch(U' ');
                con.putch(U'\b');
            }
            continue;
        }
        // Tested after Return and backspace, so a full line can still be sent or corrected.
        if (k < 32 || u.size() >= maximo) continue;
        u.push_back(static_cast<char32_t>(k));
        con.putch(static_cast<char32_t>(k));
    }
    con.putch(U'\n');
    plat::anotar_linea(plat::codificar(u));
    return plat::codificar(u);
}

std::string formato(const char* f, ...) {
    va_list ap;
    va_start(ap, f);
    // Measuring uses up the first argument list, so the second pass needs its own copy. The extra
    // byte in the buffer is for the closing zero, and a failed or empty format returns an empty
    // string.
    va_list ap2;
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, f, ap);
    va_end(ap);
    std::string s;
    if (n > 0) {
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), f, ap2);
        s.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(ap2);
    return s;
}

}  // namespace tlv
