// The generator is the only source of chance: fights, wanderers and
// answers all replay the same way from the same seed, so its sequence and
// the spread of numero_aleatorio must never drift.
#include "world/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

namespace {

using tlv::fijar_semilla;
using tlv::numero_aleatorio;
using tlv::rand15;

constexpr std::uint32_t MULT = 22695477u;

// The state that makes the next output of the generator exactly r (with
// the low 16 bits of the new state zero): the inverse step of the LCG.
std::uint32_t semilla_para(std::uint16_t r) {
    std::uint32_t inv = MULT;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inv *= 2u - MULT * inv;
    const std::uint32_t siguiente = static_cast<std::uint32_t>(r) << 16;
    return (siguiente - 1u) * inv;
}

TEST(Aleatorio, SeedOneGivesTheClassicSequence) {
    fijar_semilla(1);
    const std::array<int, 6> esperado = {346, 130, 10982, 1090, 11656, 7117};
    for (int e : esperado) EXPECT_EQ(rand15(), e);
}

TEST(Aleatorio, KnownSeedGivesKnownRolls) {
    fijar_semilla(12345);
    const std::array<int, 5> esperado = {10, 16, 7, 15, 12};
    for (int e : esperado) EXPECT_EQ(numero_aleatorio(20), e);
}

TEST(Aleatorio, OutputIsBits16To30OfTheNewState) {
    // The top bit of the state is not part of the output.
    fijar_semilla(0xFFFFFFFFu);
    const std::uint32_t s = 0xFFFFFFFFu * MULT + 1u;
    EXPECT_EQ(rand15(), (s >> 16) & 0x7FFF);
}

TEST(Aleatorio, InverseStepReallyProducesTheOutput) {
    for (std::uint16_t r : {0, 1, 346, 16384, 32767}) {
        fijar_semilla(semilla_para(r));
        EXPECT_EQ(rand15(), r);
    }
}

TEST(Aleatorio, TwentyFacedDieIsAsFairAsThirtyTwoThousandOutputsAllow) {
    std::map<int, int> cuenta;
    for (int r = 0; r < 32768; ++r) {
        fijar_semilla(semilla_para(static_cast<std::uint16_t>(r)));
        ++cuenta[numero_aleatorio(20)];
    }
    ASSERT_EQ(cuenta.size(), 20u);
    EXPECT_EQ(cuenta.begin()->first, 1);
    EXPECT_EQ(cuenta.rbegin()->first, 20);
    for (auto [valor, veces] : cuenta) {
        EXPECT_TRUE(veces == 1638 || veces == 1639) << valor << " salió " << veces << " veces";
    }
}

TEST(Aleatorio, ExtremesOfTheRange) {
    // r = 0 gives 1 and r = 32767 gives n, for any n.
    for (unsigned n : {1u, 2u, 4u, 10u, 16u, 20u, 24u}) {
        fijar_semilla(semilla_para(0));
        EXPECT_EQ(numero_aleatorio(n), 1);
        fijar_semilla(semilla_para(32767));
        EXPECT_EQ(numero_aleatorio(n), n);
    }
}

TEST(Aleatorio, OneAndZeroAlwaysGiveOne) {
    fijar_semilla(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(numero_aleatorio(1), 1);
        EXPECT_EQ(numero_aleatorio(0), 1);
    }
}

}  // namespace
