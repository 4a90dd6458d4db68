#include "platform/palette.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Palette, EachPcColourTakesTheNearestEntryOfThe256) {
    struct Caso {
        int pc;
        short esperado;
    };
    // Brown is the cube's dark orange (175, 95, 0); the greys come from the
    // grey ramp; nothing falls in the terminal-defined first sixteen.
    const Caso casos[] = {{0, 16},   {1, 19},   {2, 34},   {3, 37},   {4, 124},  {5, 127},
                          {6, 130},  {7, 248},  {8, 240},  {9, 63},   {10, 83},  {11, 87},
                          {12, 203}, {13, 207}, {14, 227}, {15, 231}};
    for (const Caso& c : casos) {
        EXPECT_EQ(en_terminal(Paleta::c256, c.pc).color, c.esperado) << c.pc;
        EXPECT_FALSE(en_terminal(Paleta::c256, c.pc).negrita);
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
