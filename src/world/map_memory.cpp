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

// Then, in a file of today (an old one ends above), its own mark, the
// objects and the persons seen (one bit each, the lowest of the first byte
// for number 0), the hints given (little-endian), and how many puzzles'
// counts of hints read follow, one byte each.
constexpr std::string_view MARCA_VISTO = "VIS1";
constexpr std::size_t BYTES_OBJETOS = (NUM_OBJETOS + 7) / 8;
constexpr std::size_t BYTES_PERSONAS = (NUM_MOVILES + 7) / 8;
constexpr std::size_t OFS_OBJETOS = TAMANO_MAPA + MARCA_VISTO.size();
constexpr std::size_t OFS_PERSONAS = OFS_OBJETOS + BYTES_OBJETOS;
constexpr std::size_t OFS_USADAS = OFS_PERSONAS + BYTES_PERSONAS;
constexpr std::size_t OFS_NUM_LEIDAS = OFS_USADAS + 2;
constexpr std::size_t OFS_LEIDAS = OFS_NUM_LEIDAS + 1;
constexpr u8 MAX_LEIDAS = 3;

bool es_lugar(int loc) { return loc >= 1 && loc <= NUM_LOCALIDADES; }

template <std::size_t N>
void poner_bits(std::vector<u8>& d, std::size_t ofs, const std::bitset<N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (b[i]) d[ofs + i / 8] = static_cast<u8>(d[ofs + i / 8] | (1u << (i % 8)));
}

// False when a bit beyond the last object or person is set: no map of ours.
template <std::size_t N>
bool leer_bits(std::span<const u8> d, std::size_t ofs, std::bitset<N>& b) {
    for (std::size_t i = 0; i < (N + 7) / 8 * 8; ++i) {
        const bool puesto = (d[ofs + i / 8] >> (i % 8)) & 1u;
        if (i >= N && puesto) return false;
        if (i < N) b[i] = puesto;
    }
    return true;
}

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

void Recorrido::ver_objeto(int obj) {
    if (obj >= 0 && obj < NUM_OBJETOS) objetos_.set(static_cast<std::size_t>(obj));
}

bool Recorrido::objeto_visto(int obj) const {
    return obj >= 0 && obj < NUM_OBJETOS && objetos_.test(static_cast<std::size_t>(obj));
}

void Recorrido::ver_persona(int movil) {
    if (movil >= 0 && movil < NUM_MOVILES) personas_.set(static_cast<std::size_t>(movil));
}

bool Recorrido::persona_vista(int movil) const {
    return movil >= 0 && movil < NUM_MOVILES && personas_.test(static_cast<std::size_t>(movil));
}

std::vector<u8> Recorrido::codificar(std::uint32_t huella) const {
    const std::size_t leidas = std::min<std::size_t>(pistas_.leidas.size(), 255);
    std::vector<u8> d(OFS_LEIDAS + leidas, 0);
    std::copy(MARCA.begin(), MARCA.end(), d.begin());
    for (int i = 0; i < 4; ++i) d[OFS_HUELLA + static_cast<std::size_t>(i)] = static_cast<u8>(huella >> (8 * i));
    std::copy(orden_.begin(), orden_.end(), d.begin() + OFS_ORDEN);
    for (std::size_t l = 0; l < andado_.size(); ++l)
        std::copy(andado_[l].begin(), andado_[l].end(), d.begin() + static_cast<std::ptrdiff_t>(OFS_ANDADO + 4 * l));
    std::copy(MARCA_VISTO.begin(), MARCA_VISTO.end(), d.begin() + TAMANO_MAPA);
    poner_bits(d, OFS_OBJETOS, objetos_);
    poner_bits(d, OFS_PERSONAS, personas_);
    d[OFS_USADAS] = static_cast<u8>(pistas_.usadas);
    d[OFS_USADAS + 1] = static_cast<u8>(pistas_.usadas >> 8);
    d[OFS_NUM_LEIDAS] = static_cast<u8>(leidas);
    for (std::size_t i = 0; i < leidas; ++i) d[OFS_LEIDAS + i] = std::min(pistas_.leidas[i], MAX_LEIDAS);
    return d;
}

std::optional<Recorrido> Recorrido::leer(std::span<const u8> d, std::uint32_t huella) {
    // An old map ends with the moves; one of today goes on to the hints.
    const bool antiguo = d.size() == TAMANO_MAPA;
    if (!antiguo && (d.size() < OFS_LEIDAS || d.size() != OFS_LEIDAS + d[OFS_NUM_LEIDAS])) return std::nullopt;
    if (!std::equal(MARCA.begin(), MARCA.end(), d.begin())) return std::nullopt;
    std::uint32_t h = 0;
    for (int i = 0; i < 4; ++i) h |= static_cast<std::uint32_t>(d[OFS_HUELLA + static_cast<std::size_t>(i)]) << (8 * i);
    if (h != huella) return std::nullopt;

    Recorrido r;
    // Every order a place can have is taken once at most.
    std::array<bool, NUM_LOCALIDADES + 1> usado{};
    for (std::size_t l = 0; l <= NUM_LOCALIDADES; ++l) {
        const u8 o = d[OFS_ORDEN + l];
        if (o == 0) continue;
        if (l == 0 || o > NUM_LOCALIDADES || usado[o]) return std::nullopt;
        usado[o] = true;
        r.orden_[l] = o;
        r.siguiente_ = std::max<u8>(r.siguiente_, static_cast<u8>(o + 1));
    }
    for (std::size_t l = 0; l <= NUM_LOCALIDADES; ++l)
        for (std::size_t k = 0; k < 4; ++k) {
            const u8 a = d[OFS_ANDADO + 4 * l + k];
            if (a > NUM_LOCALIDADES || (a != 0 && l == 0)) return std::nullopt;
            r.andado_[l][k] = a;
        }
    if (antiguo) return r;

    if (!std::equal(MARCA_VISTO.begin(), MARCA_VISTO.end(), d.begin() + TAMANO_MAPA)) return std::nullopt;
    if (!leer_bits(d, OFS_OBJETOS, r.objetos_) || !leer_bits(d, OFS_PERSONAS, r.personas_)) return std::nullopt;
    r.pistas_.usadas = static_cast<std::uint16_t>(d[OFS_USADAS] | (d[OFS_USADAS + 1] << 8));
    for (std::size_t i = 0; i < d[OFS_NUM_LEIDAS]; ++i) {
        const u8 n = d[OFS_LEIDAS + i];
        if (n > MAX_LEIDAS) return std::nullopt;
        r.pistas_.leidas.push_back(n);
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
