#include "platform/web_frontend.hpp"

#include <emscripten.h>

#include <deque>
#include <string>

#include "platform/terminal_frontend.hpp"
#include "platform/web_keys.hpp"
#include "platform/web_log.hpp"
#include "platform/web_screen.hpp"

// The page's side (web/pagina.js, as Module.pagina).
EM_JS(void, pagina_escribir, (const char* s), { Module.pagina.escribir(UTF8ToString(s)); });
EM_JS(void, pagina_registro, (int aviso, const char* s), { Module.pagina.registro(aviso, UTF8ToString(s)); });
// Resolves when a key has come, or after the milliseconds (never, when
// negative): the browser runs meanwhile.
EM_ASYNC_JS(void, pagina_esperar, (int ms), { await Module.pagina.esperar(ms); });
// The oldest input not yet taken, as "K" + "1" or "0" (Ctrl held) + the
// key's name, or "T" + text; 0 when there is none.
EM_JS(int, pagina_tomar, (char* buf, int cap), {
    var e = Module.pagina.tomar();
    if (e === null) return 0;
    stringToUTF8(e, buf, cap);
    return 1;
});
EM_JS(void, pagina_terminada, (), { Module.pagina.terminada(); });
EM_JS(void, pagina_panel, (const char* nombre, const char* titulo, const char* texto, int col, int fila), {
    window.talvino.panel(UTF8ToString(nombre),
                         {titulo: UTF8ToString(titulo), texto: UTF8ToString(texto), foco: {col: col, fila: fila}});
});

namespace plat {

namespace {

class WebFrontend;

class WebKeyboard final : public Keyboard {
public:
    explicit WebKeyboard(WebFrontend& f) : f_(f) {}
    bool kbhit() override;
    int getch() override;
    bool esperar(int ms) override;

private:
    WebFrontend& f_;
};

class WebFrontend final : public Frontend {
public:
    WebFrontend(bool monocromo, Clock& reloj)
        : Frontend(FILAS_PARA_VOLVER_ATRAS), reloj_(reloj), pintor_(monocromo), registro_(console_, avisar), teclado_(*this) {
        console_.set_observer(&registro_);
        pagina_escribir(PintorDeTerminal::preparacion());
    }
    ~WebFrontend() override { terminar(); }

    Keyboard& keyboard() override { return teclado_; }
    bool muestra_paneles() const override { return true; }
    void panel(std::string_view nombre, std::string_view titulo, std::string_view texto, Foco foco) override {
        pagina_panel(std::string(nombre).c_str(), std::string(titulo).c_str(), std::string(texto).c_str(), foco.col,
                     foco.fila);
    }
    void presentar() override {
        if (!activo_) return;
        const std::string s = pintor_.cambios(console_);
        if (!s.empty()) pagina_escribir(s.c_str());
    }
    void terminar() override {
        if (!activo_) return;
        registro_.al_terminar();
        presentar();
        activo_ = false;
        pagina_terminada();
    }

    // Waits up to the milliseconds (negative: until a key comes); the keys
    // that came are in the queue.
    void leer(int ms) {
        if (!activo_) throw FinDeEntrada();
        presentar();
        recoger();
        if (!cola.empty() || ms == 0) return;
        registro_.al_esperar(ms < 0);
        const double antes = emscripten_get_now();
        pagina_esperar(ms);
        reloj_.avanzar(static_cast<int>(emscripten_get_now() - antes));
        recoger();
    }

    std::deque<int> cola;

private:
    static void avisar(AvisoDeRegistro a, const std::string& t) { pagina_registro(static_cast<int>(a), t.c_str()); }

    void recoger() {
        char buf[1024];
        while (pagina_tomar(buf, sizeof buf)) {
            const std::string_view e(buf);
            if (e.size() >= 2 && e[0] == 'K') {
                TeclasDeLaPagina t = teclas_de_tecla(e.substr(2), e[1] == '1');
                if (t.repintar) pintor_.olvidar();
                cola.insert(cola.end(), t.teclas.begin(), t.teclas.end());
            } else if (!e.empty() && e[0] == 'T') {
                const std::vector<int> t = teclas_de_texto(e.substr(1));
                cola.insert(cola.end(), t.begin(), t.end());
            }
        }
    }

    Clock& reloj_;
    PintorDeTerminal pintor_;
    RegistroDeTexto registro_;
    WebKeyboard teclado_;
    bool activo_ = true;
};

bool WebKeyboard::kbhit() {
    if (f_.cola.empty()) f_.leer(0);
    return !f_.cola.empty();
}

int WebKeyboard::getch() {
    while (f_.cola.empty()) f_.leer(-1);
    const int k = f_.cola.front();
    f_.cola.pop_front();
    return entregar(k);
}

bool WebKeyboard::esperar(int ms) {
    if (f_.cola.empty()) f_.leer(ms);
    return !f_.cola.empty();
}

}  // namespace

std::unique_ptr<Frontend> crear_pagina(bool monocromo, Clock& reloj) {
    return std::make_unique<WebFrontend>(monocromo, reloj);
}

// The page's terminal is the one the game is started on in the browser.
std::unique_ptr<Frontend> crear_terminal(bool monocromo, Clock& reloj, std::string&) {
    return crear_pagina(monocromo, reloj);
}

}  // namespace plat

// The names of the keys the game takes, for the page to keep them from the
// browser (asked once, before the game starts).
extern "C" EMSCRIPTEN_KEEPALIVE const char* talvino_nombres_de_teclas() { return plat::nombres_de_teclas(); }
