#pragma once
// Plain standard input and output, for scripts, tests and screen readers:
// the screen becomes lines of UTF-8 text and the keyboard whole lines.

#include <cstdio>
#include <functional>
#include <string>

#include "platform/frontend.hpp"

namespace plat {

// Turns what is written on the console into lines, as they are written: a
// line feed, a full row or a move to another row ends the line.  Blanks at
// the end of a line are dropped.
class LineasDeConsola final : public ConsoleObserver {
public:
    explicit LineasDeConsola(std::function<void(const std::string&)> salida) : salida_(std::move(salida)) {}
    void escrito(int col, int row, char32_t ch) override;
    void salto_de_linea() override;
    void movido(int col, int row) override;
    void borrado() override;
    // The line has already been ended on the real terminal (its echo of a
    // typed line): the next line feed is not written again.
    void linea_ya_terminada();
    bool pendiente() const { return contenido_; }

private:
    void terminar_linea();
    std::function<void(const std::string&)> salida_;
    std::string blancos_;
    int fila_ = 1;
    bool contenido_ = false;
    bool suprimir_salto_ = false;
};

// Lines from standard input.  While it waits it also watches the output
// (given by its descriptor): an output cut off is a hang-up.  At a
// terminal's prompt Ctrl-C is read as the line LINEA_CTRL_C.
class PlainKeyboard final : public Keyboard {
public:
    PlainKeyboard(std::FILE* in, std::function<void()> antes_de_leer, bool eco, int salida = -1);
    bool kbhit() override { return false; }
    int getch() override;
    // Sleeps until input is there to be read (or the input has ended) or
    // the time is up; true when a read would not wait.
    bool esperar(int milisegundos) override;
    bool por_lineas() const override { return true; }
    std::string leer_linea() override;
    bool eco_de_lineas() const override { return eco_; }

private:
    // A signal that has come: Ctrl-C at a terminal's prompt is noted, any
    // other ends the program with 128 + its number.
    void atender_senal();
    [[noreturn]] void salida_cortada();
    std::FILE* in_;
    std::function<void()> antes_de_leer_;
    bool eco_;
    int salida_;
    bool terminal_;
    bool fin_ = false;
    bool ctrl_c_ = false;
    int pendiente_ = -1;
};

class PlainFrontend final : public Frontend {
public:
    PlainFrontend(std::FILE* in, std::FILE* out);
    // SIGTERM, SIGHUP and SIGINT end the game at the next read, or at once
    // while one waits or a line is being read, with 128 + the signal, so
    // that what is open is closed first; at a terminal's prompt SIGINT
    // (Ctrl-C) asks whether to end instead.  A SIGINT meant for a program
    // run with SISTEMA is not the game's.  A closed pipe is not a signal
    // but an error to write, and an output that cannot be written is a
    // hang-up (129).  With `contar_paradas` (the real clock) the time
    // stopped by Ctrl-Z is held time, which the world's schedules are put
    // off by.  For the program's own front end only.
    void vigilar_senales(bool contar_paradas);
    int tomar_segundos_retenidos() override;
    void reanudar() override;
    Keyboard& keyboard() override { return otro_teclado_ ? *otro_teclado_ : teclado_; }
    // Lines from elsewhere than the input (a replay).
    void usar_teclado(Keyboard& k) { otro_teclado_ = &k; }
    bool plano() const override { return true; }
    void presentar() override { std::fflush(out_); }
    void terminar() override;
    void linea_tecleada_en_terminal() override { lineas_.linea_ya_terminada(); }
    LineasDeConsola& lineas() { return lineas_; }

private:
    std::FILE* out_;
    LineasDeConsola lineas_;
    PlainKeyboard teclado_;
    Keyboard* otro_teclado_ = nullptr;
};

}  // namespace plat
