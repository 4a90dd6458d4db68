#include "world/rescue.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/files.hpp"
#include "platform/recording.hpp"
#include "world/map_memory.hpp"
#include "world/save_format.hpp"
#include "world/saves.hpp"
#include "world/state.hpp"

namespace tlv {

namespace {

struct Punto {
    situacion::Situacion situacion;
    u8 diligente, notificativo, tranquilo;
    Recorrido mapa;
};

std::optional<Punto> g_punto;
bool g_jugada = false;
std::optional<std::string> g_guardado;

// The rescues this game was loaded from, with the fingerprint of what was
// loaded: a file of that name holding anything else is not theirs.
struct Cargado {
    std::string fichero;
    std::uint32_t huella;
};
std::vector<Cargado> g_cargados;

// Where rescues are kept and looked for: the current directory, then the
// player's own folder (unless it is the same one).
std::vector<std::string> carpetas() {
    std::vector<std::string> c{"."};
    if (auto e = plat::carpeta_de_estado(); e && !plat::misma_carpeta(".", *e)) c.push_back(*e);
    return c;
}

std::string nombre_de_rescate(int n) { return std::string(NOMBRE_RESCATE) + "-" + std::to_string(n); }

std::string fichero_en(const std::string& carpeta, int n) {
    const std::string f = nombre_de_rescate(n) + ".SAV";
    return carpeta == "." ? f : carpeta + "/" + f;
}

std::string mapa_de(const std::string& fichero) { return fichero.substr(0, fichero.size() - 4) + ".MAP"; }

void borrar_rescate(const std::string& fichero) {
    plat::borrar_fichero(fichero);
    plat::borrar_fichero(mapa_de(fichero));
}

struct Hallado {
    std::string fichero;
    std::int64_t momento;
};

void hallados_en(const std::string& carpeta, std::vector<Hallado>& v) {
    for (int n = 1; n <= RESCATES_GUARDADOS; ++n) {
        const std::string f = fichero_en(carpeta, n);
        if (!plat::existe_fichero(f)) continue;
        if (auto m = plat::momento_de_escritura(f)) v.push_back({f, *m});
    }
}

void mas_reciente_primero(std::vector<Hallado>& v) {
    std::sort(v.begin(), v.end(), [](const Hallado& a, const Hallado& b) {
        return a.momento != b.momento ? a.momento > b.momento : a.fichero > b.fichero;
    });
}

// A free name in the folder, taken by the rescue whole; from the sixth on,
// the oldest makes room.  Its time of writing comes after every other
// rescue's, even within the clock's coarse step: that is what tells the
// newest.
std::optional<std::string> guardar_en(const std::string& carpeta, const std::vector<u8>& datos,
                                      const std::vector<u8>& mapa, std::int64_t ultimo) {
    for (int intento = 0; intento < 3; ++intento) {
        for (int n = 1; n <= RESCATES_GUARDADOS; ++n) {
            const std::string f = fichero_en(carpeta, n);
            switch (plat::crear_fichero(f, datos)) {
            case plat::Creacion::creado:
                if (plat::momento_de_escritura(f).value_or(0) <= ultimo)
                    plat::fijar_momento_de_escritura(f, ultimo + 1);
                // The map that was beside an older rescue of this name is
                // not this one's: written over.
                plat::escribir_fichero(mapa_de(f), mapa);
                return f;
            case plat::Creacion::ocupado: break;
            case plat::Creacion::fallo: return std::nullopt;
            }
        }
        std::vector<Hallado> v;
        hallados_en(carpeta, v);
        if (v.empty()) return std::nullopt;  // the names are taken by something else
        mas_reciente_primero(v);
        borrar_rescate(v.back().fichero);
    }
    return std::nullopt;
}

// The rescues this game was loaded from go, if they still hold what was
// loaded; but never the file just written.
void dejar_los_cargados(const std::string& salvo) {
    for (const Cargado& c : g_cargados) {
        if (c.fichero == salvo) continue;
        const auto d = plat::leer_fichero(c.fichero);
        if (d && huella_de(*d) == c.huella) borrar_rescate(c.fichero);
    }
    g_cargados.clear();
}

bool es_rescate(const std::string& fichero) {
    for (const std::string& c : carpetas())
        for (int n = 1; n <= RESCATES_GUARDADOS; ++n)
            if (fichero == fichero_en(c, n)) return true;
    return false;
}

std::string con_y(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) s += i + 1 == v.size() ? " y " : ", ";
        s += v[i];
    }
    return s;
}

std::string en_mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// "rescate-2.SAV", or the path to it: "RESCATE-2".
std::string orden_para(const std::string& fichero) {
    const auto barra = fichero.rfind('/');
    std::string n = fichero.substr(barra == std::string::npos ? 0 : barra + 1);
    return en_mayusculas(n.substr(0, n.size() - 4));
}

}  // namespace

void marcar_punto_de_rescate() {
    // A fight keeps the game from before it: loaded in the middle of it,
    // the arrival that started it would start it again.
    if (g.combate != 0 || !g_jugada) return;
    marcar_punto_de_rescate(g, recorrido());
}

void marcar_punto_de_rescate(const Estado& e, const Recorrido& mapa) {
    g_punto = Punto{situacion::desde_estado(e), e.modo_diligente, e.modo_notificativo, e.modo_tranquilo, mapa};
}

void orden_recibida() { g_jugada = true; }

void olvidar_punto_de_rescate() {
    g_punto.reset();
    g_jugada = false;
}

bool hay_punto_de_rescate() { return g_punto.has_value(); }

namespace {

std::optional<std::string> guardar(bool definitivo) {
    if (!g_punto || plat::reproduccion_en_curso()) return std::nullopt;
    situacion::Situacion s = g_punto->situacion;
    // Sealed as SALVAR seals a file, so that CARGAR takes it.
    s.ctrl2[C2_DILIGENTE] = static_cast<u8>(g_punto->diligente + 1);
    s.ctrl2[C2_NOTIFICATIVO] = static_cast<u8>(g_punto->notificativo + 1);
    s.ctrl2[C2_TRANQUILO] = static_cast<u8>(g_punto->tranquilo + 1);
    sellar(s.ctrl2, s.jugador);
    const std::vector<u8> datos = situacion::codificar(s);
    const std::vector<u8> mapa = g_punto->mapa.codificar(huella_de(datos));
    std::int64_t ultimo = 0;
    std::vector<Hallado> v;
    for (const std::string& c : carpetas()) hallados_en(c, v);
    for (const Hallado& h : v) ultimo = std::max(ultimo, h.momento);
    for (const std::string& c : carpetas()) {
        if (c != "." && !plat::crear_carpeta(c)) continue;
        if (auto f = guardar_en(c, datos, mapa, ultimo)) {
            if (!definitivo) return f;
            g_punto.reset();
            g_guardado = f;
            dejar_los_cargados(*f);
            return f;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> guardar_rescate() { return guardar(true); }

std::optional<std::string> guardar_rescate_provisional() { return guardar(false); }

std::optional<std::string> rescate_guardado() { return g_guardado; }

std::vector<std::string> rescates_en_espera() {
    std::vector<Hallado> v;
    for (const std::string& c : carpetas()) hallados_en(c, v);
    mas_reciente_primero(v);
    std::vector<std::string> r;
    for (const Hallado& h : v) r.push_back(h.fichero);
    return r;
}

std::optional<std::string> fichero_de_rescate(const std::string& nombre) {
    // As CARGAR takes any name: up to a dot, in any case.
    std::string n = nombre.substr(0, nombre.find('.'));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<std::string> todos = rescates_en_espera();
    if (n == NOMBRE_RESCATE) {
        if (todos.empty()) return std::nullopt;
        return todos.front();
    }
    // "rescate-2": the newest of that name, should both folders have one.
    for (const std::string& f : todos)
        if (en_mayusculas(n) == orden_para(f)) return f;
    return std::nullopt;
}

std::string aviso_de_rescate() {
    const std::vector<std::string> v = rescates_en_espera();
    if (v.empty()) return "";
    if (v.size() == 1)
        return "La última partida se cortó antes de acabar y quedó guardada en " + v[0] +
               ". Para seguirla, teclea CARGAR RESCATE.";
    static constexpr std::array<const char*, 9> cuantas = {"dos",  "tres",  "cuatro", "cinco", "seis",
                                                           "siete", "ocho", "nueve",  "diez"};
    const std::size_t n = v.size();
    const std::string numero = n - 2 < cuantas.size() ? cuantas[n - 2] : std::to_string(n);
    const std::vector<std::string> otras(v.begin() + 1, v.end());
    return "Hay " + numero + " partidas que se cortaron antes de acabar. La última quedó guardada en " + v[0] +
           ": para seguirla, teclea CARGAR RESCATE. " + (otras.size() == 1 ? "La otra, " : "Las otras, ") +
           con_y(otras) + (otras.size() == 1 ? ", se carga" : ", se cargan") + " por su nombre (CARGAR " +
           orden_para(otras[0]) + ").";
}

void situacion_cargada(const std::string& fichero, std::span<const std::uint8_t> datos) {
    if (!es_rescate(fichero)) return;
    const std::uint32_t h = huella_de(datos);
    for (const Cargado& c : g_cargados)
        if (c.fichero == fichero && c.huella == h) return;
    g_cargados.push_back({fichero, h});
}

void partida_terminada() {
    // A replay is not the player's game: his rescues are not its own.
    if (plat::reproduccion_en_curso()) {
        g_cargados.clear();
        return;
    }
    dejar_los_cargados("");
}

void borrar_temporales_abandonados() {
    for (const std::string& c : carpetas()) plat::borrar_temporales_en(c);
}

}  // namespace tlv
