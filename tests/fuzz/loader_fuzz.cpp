// Any bytes at all through the saved-game loader, and through the reader of
// the map file beside it: they must never read out of bounds, and whatever
// they accept must be a game (a map) the rest of the program can use and
// must encode back to the very same bytes.
//
// Random bytes almost never get past the first checks, so each input is
// also used a second way: as a list of (offset, value) patches over a valid
// file, which reaches the range checks and the check record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "world/map_memory.hpp"
#include "world/objects_table.hpp"
#include "world/save_format.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;
namespace sit = tlv::situacion;

void exigir(bool condicion) {
    if (!condicion) std::abort();
}

std::vector<u8> fichero_base(u8 version) {
    sit::Situacion s = sit::desde_estado(g);
    s.ctrl2[C2_VERSION] = version;
    s.ctrl2[C2_DILIGENTE] = 2;
    s.ctrl2[C2_NOTIFICATIVO] = 1;
    s.ctrl2[C2_TRANQUILO] = 1;
    s.ctrl2[C2_ESTILO_BARRA] = 9;
    s.ctrl2[C2_COLOR_BARRA] = 3;
    s.inventario[0] = 103;
    s.inventario[27] = 148;
    sit::escribir_control(s.ctrl2, s.jugador, 5);
    return sit::codificar(s);
}

void probar(std::span<const u8> datos) {
    sit::Situacion s;
    if (sit::leer(datos, s) != sit::Veredicto::valida) return;

    // What was accepted re-encodes byte for byte.
    const std::vector<u8> otra = sit::codificar(s);
    exigir(otra.size() == datos.size());
    for (std::size_t i = 0; i < otra.size(); ++i) exigir(otra[i] == datos[i]);

    // And it is a game the others can index with.
    const u8 loc = s.jugador[J::localidad];
    exigir(loc >= 1 && loc <= NUM_LOCALIDADES);
    exigir(s.jugador[J::arma] < NUM_OBJETOS);
    for (std::size_t i = 0; i < sit::objetos_para_version(s.version()); ++i) {
        const u8 c = s.inventario[i];
        exigir(c <= DESAPARECIDO || (c > EN_LOCALIDAD && c <= EN_LOCALIDAD + NUM_LOCALIDADES));
        if (c == ARMA_ACTIVA) exigir(es_arma(static_cast<int>(i)));
    }
    for (const auto& m : s.moviles) exigir(m.loc <= NUM_LOCALIDADES);

    Estado e;
    e.inventario[33] = 7;
    sit::aplicar(s, e);
    exigir(e.jugador[J::localidad_anterior] == 0 && e.combate == 0);
    if (s.version() < sit::VERSION_34_OBJETOS) exigir(e.inventario[33] == 7);
    if (s.version() >= sit::VERSION_CON_MODOS) exigir(e.modo_diligente <= 1 && e.modo_notificativo <= 1);
}

// A map read with the fingerprint it carries, so that the bytes after it
// are what is tried.
void probar_mapa(std::span<const u8> datos) {
    if (datos.size() < 12) return;
    std::uint32_t huella = 0;
    for (int i = 0; i < 4; ++i) huella |= static_cast<std::uint32_t>(datos[8 + static_cast<std::size_t>(i)]) << (8 * i);
    const auto r = Recorrido::leer(datos, huella);
    if (!r) return;
    // Written again it is the same file, but for an old map, which comes
    // back with what was seen and the hints after its moves.
    const std::vector<u8> otra = r->codificar(huella);
    if (datos.size() == TAMANO_MAPA)
        exigir(otra.size() > TAMANO_MAPA);
    else
        exigir(otra.size() == datos.size());
    for (std::size_t i = 0; i < datos.size() && i < otra.size(); ++i) exigir(otra[i] == datos[i]);
    for (u8 n : r->pistas().leidas) exigir(n <= 3);
    for (int l = 0; l <= NUM_LOCALIDADES; ++l)
        for (int d = 0; d < 4; ++d) exigir(r->andado(l, d) <= NUM_LOCALIDADES);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<u8> base18 = fichero_base(18);
    static const std::vector<u8> base14 = fichero_base(14);
    probar({data, size});

    if (size == 0) return 0;
    std::vector<u8> d = (data[0] & 1) ? base14 : base18;
    // A few patches keep most of the file valid; the first byte may also cut it.
    if (data[0] & 2) d.resize(d.size() - (data[0] >> 2) % 8);
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        const std::size_t ofs = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % sit::TAMANO;
        if (ofs < d.size()) d[ofs] = data[i + 2];
    }
    probar(d);

    // The same patches over a map with places visited and moves walked,
    // objects and persons seen and hints read.
    static const std::vector<u8> mapa = [] {
        Recorrido r;
        for (int l : {1, 2, 6, 60, 61}) r.visitar(l);
        r.andar(60, 3, 61);
        r.andar(61, 2, 61);
        r.ver_objeto(0);
        r.ver_persona(25);
        r.pistas().usadas = 5;
        r.pistas().leidas = {3, 1, 0, 2};
        return r.codificar(0x01020304u);
    }();
    probar_mapa({data, size});
    std::vector<u8> m = mapa;
    if (data[0] & 2) m.resize(m.size() - (data[0] >> 2) % 8);
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        const std::size_t ofs = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % mapa.size();
        if (ofs < m.size()) m[ofs] = data[i + 2];
    }
    probar_mapa(m);
    return 0;
}
