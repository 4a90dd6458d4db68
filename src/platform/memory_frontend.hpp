#pragma once
// The front end of the tests: the screen is only cells in memory, keys and
// pauses are queued by the test and the clock is virtual.

#include <deque>
#include <string>
#include <variant>

#include "platform/frontend.hpp"
#include "platform/plain_frontend.hpp"

namespace plat {

class MemoryKeyboard final : public Keyboard {
public:
    explicit MemoryKeyboard(Clock& clock) : clock_(clock) {}
    // Queues keys: each character of the UTF-8 text is one key.
    void teclas(std::string_view utf8);
    void tecla(int k) { cola_.push_back(k); }
    void extendida(int scan) { cola_.push_back(0); cola_.push_back(scan); }
    // Queues a stretch of time with no key: a wait that meets it lets the
    // clock run on instead of returning a key.
    void pausa(int milisegundos) { cola_.push_back(Pausa{milisegundos}); }
    // Queues a whole line for the line-oriented mode.
    void linea(std::string s) { lineas_.push_back(std::move(s)); }
    void set_por_lineas(bool v) { por_lineas_ = v; }

    bool kbhit() override;
    int getch() override;
    bool esperar(int milisegundos) override;
    bool por_lineas() const override { return por_lineas_; }
    std::string leer_linea() override;
    bool eco_de_lineas() const override { return por_lineas_; }
    bool vacio() const { return cola_.empty() && lineas_.empty(); }

private:
    struct Pausa { int ms; };
    std::deque<std::variant<int, Pausa>> cola_;
    std::deque<std::string> lineas_;
    Clock& clock_;
    bool por_lineas_ = false;
};

class MemoryFrontend final : public Frontend {
public:
    MemoryFrontend();
    Keyboard& keyboard() override { return teclado_; }
    MemoryKeyboard& teclas() { return teclado_; }
    VirtualClock& clock() { return clock_; }
    bool plano() const override { return plano_; }
    void set_plano(bool v) { plano_ = v; teclado_.set_por_lineas(v); }
    bool driver_ansi() const override { return ansi_; }
    void set_driver_ansi(bool v) { ansi_ = v; }
    // Everything written, as the plain front end would print it.
    const std::string& salida() const { return salida_; }
    void limpiar_salida() { salida_.clear(); }
    // Makes this front end and its clock the ones in use.
    void instalar();

private:
    VirtualClock clock_;
    MemoryKeyboard teclado_;
    std::string salida_;
    LineasDeConsola lineas_;
    bool plano_ = false;
    bool ansi_ = false;
};

}  // namespace plat
