#include "platform/palette.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Palette, EachPcColourHasTheNearestEntryOfThe256) {
    struct Caso {
        int pc;
        short esperado;
    };
    // Brown is the cube's dark orange (175, 95, 0); the greys come from the
    // grey ramp; nothing falls in the terminal-defined first sixteen.
    const Caso casos[] = {{0, 16},   {1, 19},   {2, 34},   {3, 37},   {4, 124},  {5, 127},
                          {6, 130},  {7, 248},  {8, 240},  {9, 63},   {10, 83},  {11, 87},
                          {12, 203}, {13, 207}, {14, 227}, {15, 231}};
    for (const Caso& c : casos) EXPECT_EQ(PC_EN_256[static_cast<std::size_t>(c.pc)], c.esperado) << c.pc;
}

TEST(Palette, WithTheTerminalsSixteenAtHandOnlyBrownTakesAnEntryOfThe256) {
    // The codes of the first sixteen are the short ones: the basic colour
    // for the PC's first eight, the bright one for the rest.
    const short esperados[16] = {0, 4, 2, 6, 1, 5, 130, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(en_terminal(Paleta::c256, pc).color, esperados[pc]) << pc;
        EXPECT_FALSE(en_terminal(Paleta::c256, pc).negrita);
        if (pc != MARRON) {
            EXPECT_EQ(en_terminal(Paleta::c256, pc).color, en_terminal(Paleta::dieciseis, pc).color);
        }
    }
}

TEST(Palette, FewerColoursFallBackToTheBasicOnesAndBoldOnlyWithEight) {
    // PC 6 (brown) is the terminal's yellow, 9 (light blue) its bright blue.
    EXPECT_EQ(en_terminal(Paleta::dieciseis, 6).color, 3);
    EXPECT_EQ(en_terminal(Paleta::dieciseis, 9).color, 12);
    EXPECT_FALSE(en_terminal(Paleta::dieciseis, 9).negrita);
    EXPECT_EQ(en_terminal(Paleta::ocho, 9).color, 4);
    EXPECT_TRUE(en_terminal(Paleta::ocho, 9).negrita);
    EXPECT_FALSE(en_terminal(Paleta::ocho, 1).negrita);
    // A background never has the bright half.
    for (int bg = 0; bg < 8; ++bg) EXPECT_FALSE(en_terminal(Paleta::ocho, bg).negrita);
}

}  // namespace
}  // namespace plat
