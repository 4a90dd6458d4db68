/*
 * Keeps the player's map: the order in which places were first visited and where each walk led.
 * Visits and walks fill one shared record, which is written as a fixed-size byte block and read
 * back only if its fingerprint matches the saved game's. Reading builds a fresh record, so a
 * rejected block changes nothing already held.
 */
#include "world/map_memory.hpp"

#include <algorithm>
#include <string_view>

namespace tlv {

namespace {

// Layout of the file: the mark, the saved game's fingerprint (little-
// endian), then for each location 0 to 75 the order it was first visited
// in, then for each the destinations walked north, south, east and west.
constexpr std::string_view MARCA = "TLVMAPA1";
constexpr std::size_t OFS_HUELLA = MARCA.size();
constexpr std::size_t OFS_ORDEN = OFS_HUELLA + 4;
constexpr std::size_t OFS_ANDADO = OFS_ORDEN + NUM_LOCALIDADES + 1;
// Fails the build if the offsets and the declared size drift apart, since reading and writing both
// index by them.
static_assert(OFS_ANDADO + (NUM_LOCALIDADES + 1) * 4 == TAMANO_MAPA);

bool es_lugar(int loc) { return loc >= 1 && loc <= NUM_LOCALIDADES; }

}  // namespace

void Recorrido::olvidar() { *this = Recorrido{}; }

// Walked links are dropped along with the visit orders.
void Recorrido::solo_la_actual() {
    olvidar();
    visitar(localidad());
}

void Recorrido::visitar(int loc) {
    // A repeat visit keeps its first order and uses up no number.
    if (!es_lugar(loc) || visitada(loc)) return;
    orden_[static_cast<std::size_t>(loc)] = siguiente_++;
}

int Recorrido::orden(int loc) const { return es_lugar(loc) ? orden_[static_cast<std::size_t>(loc)] : 0; }

void Recorrido::andar(int desde, int direccion, int hasta) {
    if (!es_lugar(desde) || !es_lugar(hasta) || direccion < 0 || direccion > 3) return;
    andado_[static_cast<std::size_t>(desde)][static_cast<std::size_t>(direccion)] = static_cast<u8>(hasta);
}

// Returns 0 for an unknown walk as well as for arguments out of range.
int Recorrido::andado(int desde, int direccion) const {
    if (!es_lugar(desde) || direccion < 0 || direccion > 3) return 0;
    return andado_[static_cast<std::size_t>(desde)][static_cast<std::size_t>(direccion)];
}

std::vector<u8> Recorrido::codificar(std::uint32_t huella) const {
    std::vector<u8> d(TAMANO_MAPA, 0);
    std::copy(MARCA.begin(), MARCA.end(), d.begin());
    // Lowest byte first: 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) d[OFS_HUELLA + static_cast<std::size_t>(i)] = static_cast<u8>(huella >> (8 * i));
    std::copy(orden_.begin(), orden_.end(), d.begin() + OFS_ORDEN);
    for (std::size_t l = 0; l < andado_.size(); ++l)
        std::copy(andado_[l].begin(), andado_[l].end(), d.begin() + static_cast<std::ptrdiff_t>(OFS_ANDADO + 4 * l));
    return d;
}

std::optional<Recorrido> Recorrido::leer(std::span<const u8> d, std::uint32_t huella) {
    // The size test must come first, as it keeps every later index inside d.
    if (d.size() != TAMANO_MAPA || !std::equal(MARCA.begin(), MARCA.end(), d.begin())) return std::nullopt;
    std::uint32_t h = 0;
    for (int i = 0; i < 4; ++i) h |= static_cast<std::uint32_t>(d[OFS_HUELLA + static_cast<std::size_t>(i)]) << (8 * i);
    if (h != huella) return std::nullopt;

    Recorrido r;
    // Every order a place can have is taken once at most.
    std::array<bool, NUM_LOCALIDADES + 1> usado{};
    for (std::size_t l = 0; l <= NUM_LOCALIDADES; ++l) {
        const u8 o = d[OFS_ORDEN + l];
        if (o == 0) continue;
        // Place 0 can't be visited, so its slot must hold 0.
        if (l == 0 || o > NUM_LOCALIDADES || usado[o]) return std::nullopt;
        usado[o] = true;
        r.orden_[l] = o;
        // Numbering resumes after the highest order read, so a highest order of 5 makes the next
        // new place 6.
        r.siguiente_ = std::max<u8>(r.siguiente_, static_cast<u8>(o + 1));
    }
    for (std::size_t l = 0; l <= NUM_LOCALIDADES; ++l)
        for (std::size_t k = 0; k < 4; ++k) {
            const u8 a = d[OFS_ANDADO + 4 * l + k];
            if (a > NUM_LOCALIDADES || (a != 0 && l == 0)) return std::nullopt;
            r.andado_[l][k] = a;
        }
    return r;
}

Recorrido& recorrido() {
    static Recorrido r;
    return r;
}

// Each byte is mixed in before the multiplication, so byte order matters; unsigned overflow simply
// wraps.
std::uint32_t huella_de(std::span<const u8> datos) {
    std::uint32_t h = 2166136261u;
    for (u8 b : datos) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

}  // namespace tlv
