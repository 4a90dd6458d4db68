// The files of the game in the browser, over the page's storage
// (Module.almacen, web/almacen.js): what files.cpp does on a real disk.
// Every name is a file of the storage, as every name is one of the current
// folder in a terminal.

#include <emscripten.h>
#include <strings.h>

#include <cstdlib>

#include "platform/files.hpp"
#include "platform/web_files.hpp"

// 1: the file is there, its bytes in *datos (to be freed) and *tam; 0: there
// is no such file; -1: the storage failed.
EM_ASYNC_JS(int, almacen_leer, (const char* nombre, unsigned char** datos, int* tam), {
    var n = UTF8ToString(nombre);
    try {
        var d = await Module.almacen.leer(n);
        if (!d) return 0;
        Module.almacen.enMemoria(d, datos, tam);
        return 1;
    } catch (e) {
        return -1;
    }
});
// 1 once the browser has confirmed the write, 0 when it failed.
EM_ASYNC_JS(int, almacen_escribir, (const char* nombre, const unsigned char* datos, int tam), {
    var n = UTF8ToString(nombre);
    var d = HEAPU8.slice(datos, datos + tam);
    try {
        await Module.almacen.escribir(n, d);
        return 1;
    } catch (e) {
        return 0;
    }
});
// The names of the files, one a line (to be freed); 0 when the storage
// failed.
EM_ASYNC_JS(char*, almacen_nombres, (), {
    try {
        var l = await Module.almacen.lista();
        return Module.almacen.nombresEnMemoria(l.map(function(f) { return f.nombre; }));
    } catch (e) {
        return 0;
    }
});
// The same, without waiting: what this tab last saw.
EM_JS(char*, almacen_nombres_conocidos, (), {
    return Module.almacen.nombresEnMemoria(Module.almacen.nombresConocidos());
});
EM_JS(int, almacen_conocido, (const char* nombre, unsigned char** datos, int* tam), {
    var d = Module.almacen.conocido(UTF8ToString(nombre));
    if (!d) return 0;
    Module.almacen.enMemoria(d, datos, tam);
    return 1;
});
EM_JS(int, almacen_escribir_al_irse, (const char* nombre, const unsigned char* datos, int tam), {
    return Module.almacen.escribirAlIrse(UTF8ToString(nombre), HEAPU8.slice(datos, datos + tam)) ? 1 : 0;
});
// A transcript: opened with what the file already holds (0 when the
// storage failed), then a piece of text at a time.
EM_ASYNC_JS(int, almacen_abrir_texto, (const char* nombre), {
    var n = UTF8ToString(nombre);
    try {
        Module.almacen.abrirTexto(n, await Module.almacen.leer(n));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, almacen_anadir_texto, (const char* nombre, const char* texto, int tam), {
    Module.almacen.anadirTexto(UTF8ToString(nombre), HEAPU8.slice(texto, texto + tam));
});
EM_JS(void, almacen_cerrar_texto, (const char* nombre), { Module.almacen.cerrarTexto(UTF8ToString(nombre)); });
// 1 once the file is gone (or was never there), 0 when the storage failed.
EM_ASYNC_JS(int, almacen_borrar, (const char* nombre), {
    try {
        await Module.almacen.borrar(UTF8ToString(nombre));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, almacen_borrar_al_irse, (const char* nombre), { Module.almacen.borrarAlIrse(UTF8ToString(nombre)); });
// When the file was last written, in ms of the calendar clock; -1 when
// there is no such file or the storage failed.
EM_ASYNC_JS(double, almacen_momento, (const char* nombre), {
    try {
        var m = await Module.almacen.momento(UTF8ToString(nombre));
        return m === null ? -1 : m;
    } catch (e) {
        return -1;
    }
});
EM_JS(double, almacen_momento_conocido, (const char* nombre), {
    var m = Module.almacen.momentoConocido(UTF8ToString(nombre));
    return m === null ? -1 : m;
});
EM_JS(void, almacen_fijar_momento_al_irse, (const char* nombre, double ms), {
    Module.almacen.fijarMomento(UTF8ToString(nombre), ms).catch(function() {});
});
EM_ASYNC_JS(int, almacen_fijar_momento, (const char* nombre, double ms), {
    try {
        await Module.almacen.fijarMomento(UTF8ToString(nombre), ms);
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace plat {

namespace {

bool g_cerrandose = false;

std::optional<std::vector<std::string>> nombres() {
    char* p = g_cerrandose ? almacen_nombres_conocidos() : almacen_nombres();
    if (!p) return std::nullopt;
    std::vector<std::string> v;
    std::string s(p);
    std::free(p);
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find('\n', i);
        if (j == std::string::npos) j = s.size();
        v.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return v;
}

}  // namespace

MientrasSeCierraLaPagina::MientrasSeCierraLaPagina() : antes_(g_cerrandose) { g_cerrandose = true; }
MientrasSeCierraLaPagina::~MientrasSeCierraLaPagina() { g_cerrandose = antes_; }

bool existe_fichero(const std::string& nombre) {
    const auto v = nombres();
    if (!v) return false;
    for (const std::string& n : *v)
        if (n == nombre) return true;
    return false;
}

std::optional<std::vector<std::uint8_t>> leer_fichero(const std::string& nombre, std::size_t limite) {
    unsigned char* datos = nullptr;
    int tam = 0;
    const int r = g_cerrandose ? almacen_conocido(nombre.c_str(), &datos, &tam)
                               : almacen_leer(nombre.c_str(), &datos, &tam);
    if (r != 1) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> v;
    if (static_cast<std::size_t>(tam) <= limite) v.emplace(datos, datos + tam);
    std::free(datos);
    return v;
}

bool escribir_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    const int tam = static_cast<int>(datos.size());
    if (g_cerrandose) return almacen_escribir_al_irse(nombre.c_str(), datos.data(), tam) == 1;
    return almacen_escribir(nombre.c_str(), datos.data(), tam) == 1;
}

// A name of the storage is a file or nothing.
bool existe_nombre(const std::string& nombre) { return existe_fichero(nombre); }

// The storage writes every file whole: a file is never seen half written.
Creacion crear_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    if (existe_fichero(nombre)) return Creacion::ocupado;
    return escribir_fichero(nombre, datos) ? Creacion::creado : Creacion::fallo;
}

bool borrar_fichero(const std::string& nombre) {
    if (g_cerrandose) {
        almacen_borrar_al_irse(nombre.c_str());
        return true;
    }
    return almacen_borrar(nombre.c_str()) == 1;
}

std::optional<std::int64_t> momento_de_escritura(const std::string& nombre) {
    const double ms = g_cerrandose ? almacen_momento_conocido(nombre.c_str()) : almacen_momento(nombre.c_str());
    if (ms < 0) return std::nullopt;
    return static_cast<std::int64_t>(ms) * 1000000;
}

bool fijar_momento_de_escritura(const std::string& nombre, std::int64_t nanosegundos) {
    // The storage keeps milliseconds: a moment within one is put at its
    // end, so that a time set just after another stays after it.
    const double ms = static_cast<double>((nanosegundos + 999999) / 1000000);
    if (g_cerrandose) {
        almacen_fijar_momento_al_irse(nombre.c_str(), ms);
        return true;
    }
    return almacen_fijar_momento(nombre.c_str(), ms) == 1;
}

// Nothing is written beside its name first.
void borrar_temporales_de(const std::string&) {}
void borrar_temporales_en(const std::string&) {}

// The page's storage is the only folder there is.
std::optional<std::string> carpeta_de_estado() { return std::nullopt; }
bool crear_carpeta(const std::string& ruta) { return ruta == "."; }
bool misma_carpeta(const std::string& a, const std::string& b) { return a == b; }

std::optional<std::vector<std::string>> ficheros_en(const std::string& carpeta) {
    if (carpeta != ".") return std::nullopt;
    return nombres();
}

std::optional<std::string> buscar_con_extension(const std::string& base, const std::string& extension) {
    const auto v = nombres();
    // A storage that cannot say what it holds may still hold the file: the
    // read that follows says what is wrong.
    if (!v) return base + extension;
    const std::string exacto = base + extension;
    for (const std::string& n : *v)
        if (n == exacto) return n;
    for (const std::string& n : *v)
        if (n.size() == exacto.size() && n.compare(0, base.size(), base) == 0 &&
            ::strcasecmp(n.c_str() + base.size(), extension.c_str()) == 0)
            return n;
    return std::nullopt;
}

bool FicheroTexto::abrir_para_anadir(const std::string& nombre) {
    cerrar();
    if (!almacen_abrir_texto(nombre.c_str())) return false;
    nombre_ = nombre;
    return true;
}

bool FicheroTexto::abierto() const { return !nombre_.empty(); }

// The text joins the page's copy of the file at once; the page stores it and
// says so itself if the browser's storage fails.
bool FicheroTexto::escribir(const std::string& texto) {
    if (nombre_.empty()) return false;
    almacen_anadir_texto(nombre_.c_str(), texto.data(), static_cast<int>(texto.size()));
    return true;
}

void FicheroTexto::cerrar() {
    if (nombre_.empty()) return;
    almacen_cerrar_texto(nombre_.c_str());
    nombre_.clear();
}

}  // namespace plat
