#include "world/saved_games.hpp"

#include <algorithm>
#include <cctype>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/utf8.hpp"
#include "screen/location_names.hpp"
#include "screen/text_output.hpp"
#include "words/words.hpp"
#include "world/rescue.hpp"
#include "world/save_format.hpp"
#include "world/scoring.hpp"

namespace tlv {

namespace {

constexpr std::string_view EXTENSION = ".SAV";

std::string en_minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string en_mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool de_situacion(const std::string& n) {
    return n.size() > EXTENSION.size() && en_mayusculas(n.substr(n.size() - EXTENSION.size())) == EXTENSION;
}

// The name CARGAR reaches a file of the current folder by, if any: what
// the cleaning of a name leaves whole, typed in small letters (a name in
// capitals is found by those letters too), and that the lookup of that
// name finds, and not another file beside it.
std::optional<std::string> nombre_para_cargar(const std::string& f, const std::vector<std::string>& rescates) {
    if (!de_situacion(f)) return std::nullopt;
    const std::string base = f.substr(0, f.size() - EXTENSION.size());
    std::string limpio = base;
    if (eliminar_caracteres_raros(limpio) != base.size() || limpio != base) return std::nullopt;
    const std::string escrito = en_minusculas(base);
    if (base != escrito && base != en_mayusculas(escrito)) return std::nullopt;
    // CARGAR RESCATE goes on with the newest rescue while there is one.
    if (escrito == NOMBRE_RESCATE && !rescates.empty()) return std::nullopt;
    // The lookup tries the exact name first.
    if (base == escrito && f == base + std::string(EXTENSION)) return base;
    if (fichero_de_situacion(escrito) != f) return std::nullopt;
    return base;
}

std::string sin_carpeta(const std::string& f) {
    const auto barra = f.rfind('/');
    return barra == std::string::npos ? f : f.substr(barra + 1);
}

// The text, followed by blanks up to `ancho` characters (one blank at
// least when it is that long already).
std::string a_lo_ancho(const std::string& s, std::size_t ancho) {
    const std::size_t n = plat::longitud(s);
    return s + std::string(n < ancho ? ancho - n : 0, ' ');
}

std::string linea_de(const SituacionGuardada& s) {
    const Contenido c = contenido_de_situacion(s.fichero);
    const std::string lugar = c.puntos ? c.lugar : "(" + c.lugar + ")";
    std::string puntos(10, ' ');
    if (c.puntos) puntos = formato("%3d %s", *c.puntos, *c.puntos == 1 ? "punto " : "puntos");
    return "  " + a_lo_ancho(s.nombre, 12) + " " + a_lo_ancho(lugar, 32) + " " + puntos + "  " +
           fecha_de_situacion(s.momento);
}

}  // namespace

std::optional<std::string> fichero_de_situacion(const std::string& nombre) {
    if (auto f = plat::buscar_con_extension(nombre, std::string(EXTENSION))) return f;
    // Every name the player types reaches us in lower case, but the ending
    // writes FINALTLV.SAV in capitals, as DOS wrote every name: the same
    // name in capitals is the same saved game.
    const std::string dos = en_mayusculas(nombre);
    if (dos == nombre) return std::nullopt;
    return plat::buscar_con_extension(dos, std::string(EXTENSION));
}

std::optional<std::vector<SituacionGuardada>> situaciones_guardadas() {
    const auto ficheros = plat::ficheros_en(".");
    if (!ficheros) return std::nullopt;
    std::vector<SituacionGuardada> v;
    const std::vector<std::string> rescates = rescates_en_espera();
    for (const std::string& f : *ficheros) {
        const auto nombre = nombre_para_cargar(f, rescates);
        if (!nombre) continue;
        if (const auto m = plat::momento_de_escritura(f)) v.push_back({*nombre, f, *m});
    }
    // A rescue by the name CARGAR gives it, when that name loads this one
    // (the newest of two of one name, one in each folder).
    for (const std::string& f : rescates) {
        const std::string n = sin_carpeta(f);
        const std::string nombre = en_minusculas(n.substr(0, n.size() - EXTENSION.size()));
        if (fichero_de_rescate(nombre) != f) continue;
        if (const auto m = plat::momento_de_escritura(f)) v.push_back({nombre, f, *m});
    }
    std::sort(v.begin(), v.end(), [](const SituacionGuardada& a, const SituacionGuardada& b) {
        return a.momento != b.momento ? a.momento > b.momento : a.nombre < b.nombre;
    });
    return v;
}

Contenido contenido_de_situacion(const std::string& fichero) {
    const auto datos = plat::leer_fichero(fichero);
    if (!datos) return {"ilegible", std::nullopt};
    situacion::Situacion s;
    switch (situacion::leer(*datos, s)) {
    case situacion::Veredicto::valida: break;
    case situacion::Veredicto::incorrecta: return {"dañada", std::nullopt};
    case situacion::Veredicto::trampa: return {"no válida", std::nullopt};
    }
    std::uint16_t total = 0, conseguidos = 0;
    puntos_aventura(s.puntos, total, conseguidos);
    return {std::string(nombres_localidades[s.jugador[J::localidad]]), conseguidos};
}

std::string fecha_de_situacion(std::int64_t momento) {
    plat::Fecha f;
    plat::Hora h;
    plat::momento_local(momento, f, h);
    return formato("%02d/%02d/%04d %02d:%02d", f.dia, f.mes, f.anio, h.horas, h.minutos);
}

std::vector<std::string> lista_de_situaciones() {
    const auto todas = situaciones_guardadas();
    if (!todas) return {"No se puede saber qué situaciones hay guardadas."};
    const std::vector<SituacionGuardada>& v = *todas;
    if (v.empty()) return {"No hay ninguna situación guardada."};
    std::vector<std::string> l{"Situaciones guardadas, la más reciente primero:"};
    const std::size_t vistas = std::min(v.size(), SITUACIONES_EN_LA_LISTA);
    for (std::size_t i = 0; i < vistas; ++i) l.push_back(linea_de(v[i]));
    const std::size_t resto = v.size() - vistas;
    if (resto == 1) l.push_back("Y otra, más antigua.");
    if (resto > 1) l.push_back(formato("Y otras %zu, más antiguas.", resto));
    return l;
}

void mostrar_situaciones_guardadas() {
    std::string t;
    for (const std::string& l : lista_de_situaciones()) t += (t.empty() ? "" : "\n") + l;
    mensaje_sistema(t);
}

}  // namespace tlv
