// Writes a saved game for a test to start from: a new game's state with
// the changes named on the command line, and a check record that matches.
//
//   talvino_situacion FICHERO.SAV cambio...
//
// A change is one of  ctrl[i]=v  ctrl2[i]=v  obj[i]=v  jugador[i]=v
// mov[i].loc=v  mov[i].pvida=v  mov[i].pmov=v  punto[i]  (event i awarded),
// or trampa: a check record that does not match, as if the player's values
// had been edited by hand.
// The transcript runner turns the game's own names into these numbers.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "characters/moviles.hpp"
#include "platform/files.hpp"
#include "platform/memory_frontend.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/save_format.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;

[[noreturn]] void mal(const std::string& que) {
    std::fprintf(stderr, "talvino_situacion: %s\n", que.c_str());
    std::exit(2);
}

long numero(const std::string& s) {
    char* fin = nullptr;
    long v = std::strtol(s.c_str(), &fin, 10);
    if (s.empty() || *fin != '\0') mal("not a number: " + s);
    return v;
}

// "nombre[i]" at the start of the change: the index, and where it ends.
int indice(const std::string& c, std::size_t desde, std::size_t& fin, int limite) {
    if (desde >= c.size() || c[desde] != '[') mal("expected [ in " + c);
    fin = c.find(']', desde);
    if (fin == std::string::npos) mal("expected ] in " + c);
    long i = numero(c.substr(desde + 1, fin - desde - 1));
    if (i < 0 || i >= limite) mal("index out of range in " + c);
    ++fin;
    return static_cast<int>(i);
}

u8 byte(long v, const std::string& c) {
    if (v < 0 || v > 255) mal("value out of range in " + c);
    return static_cast<u8>(v);
}

void aplicar_cambio(const std::string& c) {
    std::size_t fin = 0;
    auto valor = [&]() -> long {
        if (fin >= c.size() || c[fin] != '=') mal("expected = in " + c);
        return numero(c.substr(fin + 1));
    };
    if (c.rfind("ctrl2", 0) == 0) {
        int i = indice(c, 5, fin, 250);
        g.ctrl2[static_cast<std::size_t>(i)] = byte(valor(), c);
    } else if (c.rfind("ctrl", 0) == 0) {
        int i = indice(c, 4, fin, 20);
        g.ctrl[static_cast<std::size_t>(i)] = byte(valor(), c);
    } else if (c.rfind("obj", 0) == 0) {
        int i = indice(c, 3, fin, NUM_OBJETOS);
        codigo(i) = byte(valor(), c);
    } else if (c.rfind("jugador", 0) == 0) {
        int i = indice(c, 7, fin, 11);
        g.jugador[static_cast<std::size_t>(i)] = byte(valor(), c);
    } else if (c.rfind("punto", 0) == 0) {
        int i = indice(c, 5, fin, NUM_PUNTOS);
        if (g.puntos[static_cast<std::size_t>(i)] < 100) g.puntos[static_cast<std::size_t>(i)] += 100;
    } else if (c.rfind("mov", 0) == 0) {
        int i = indice(c, 3, fin, NUM_MOVILES);
        Movil& m = movil(i);
        for (const char* campo : {".loc", ".pvida", ".pmov"}) {
            std::string f(campo);
            if (c.compare(fin, f.size(), f) != 0) continue;
            fin += f.size();
            long v = valor();
            if (f == ".loc") m.loc = byte(v, c);
            else if (f == ".pvida") m.pvida = byte(v, c);
            else m.pmov = static_cast<std::int32_t>(v);
            return;
        }
        mal("unknown field in " + c);
    } else {
        mal("unknown change " + c);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) mal("usage: talvino_situacion FILE.SAV change...");
    plat::MemoryFrontend fe;
    fe.set_plano(true);
    fe.instalar();
    fijar_semilla(1);
    // A new game, as start-up leaves it.
    reiniciar_estado();
    g.ctrl2[C2_VERSION] = VERSION_SITUACION;
    g.ctrl2[C2_ESTILO_BARRA] = 9;
    g.ctrl2[C2_COLOR_BARRA] = 3;
    codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 3;
    codigo(ob::BICHO_SECO) = EN_LOCALIDAD + 48;
    bool trampa = false;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "trampa")
            trampa = true;
        else
            aplicar_cambio(argv[i]);
    }
    g.ctrl2[C2_DILIGENTE] = static_cast<u8>(g.modo_diligente + 1);
    g.ctrl2[C2_NOTIFICATIVO] = static_cast<u8>(g.modo_notificativo + 1);
    g.ctrl2[C2_TRANQUILO] = static_cast<u8>(g.modo_tranquilo + 1);
    // The filler as a save draws it, from 1 to 50.
    for (std::size_t i = situacion::C2_RELLENO; i < g.ctrl2.size(); ++i) g.ctrl2[i] = static_cast<u8>(1 + i % 50);
    situacion::escribir_control(g.ctrl2, g.jugador, 1);
    // The game loads only what it could have come to itself.
    if (const char* imposible = situacion::valor_imposible(situacion::desde_estado(g)))
        mal(std::string("no game can be in that state: ") + imposible);
    if (trampa) ++g.ctrl2[situacion::C2_CONTROL + 1];
    if (!plat::escribir_fichero(argv[1], situacion::codificar(situacion::desde_estado(g)))) mal("cannot write file");
    return 0;
}
