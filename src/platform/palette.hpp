#pragma once
// The sixteen colours of the PC text screen on a terminal.  A terminal
// with sixteen colours or more draws them in its own basic and bright
// colours, whose codes are the short ones (5 bytes against 11 for an
// entry of the 256); brown alone, which most terminals make their colour 3
// a yellow, comes from the entry of the 256 nearest to the PC's dark
// orange where the terminal has them.  One with eight colours shows the
// bright ones in bold.

#include <array>

namespace plat {

struct Rgb {
    int r, g, b;
};

// The PC's colours by number: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey ... 15 white.
inline constexpr std::array<Rgb, 16> COLORES_PC = {{
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

// The terminal's basic colour (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white) for each of the PC's first eight.
inline constexpr std::array<short, 8> BASICO_DE_PC = {0, 4, 2, 6, 1, 5, 3, 7};

// The entry of the 256-colour table nearest to a colour.  Only the colour
// cube (16..231) and the greys (232..255) are looked at: every terminal
// sets entries 0 to 15 its own way.
constexpr int mas_cercano_en_256(Rgb c) {
    constexpr int niveles[6] = {0, 95, 135, 175, 215, 255};
    auto d2 = [](Rgb a, Rgb b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    int mejor = 16, menor = -1;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                int d = d2(c, {niveles[r], niveles[g], niveles[b]});
                if (menor < 0 || d < menor) menor = d, mejor = 16 + 36 * r + 6 * g + b;
            }
    for (int i = 0; i < 24; ++i) {
        int v = 8 + 10 * i;
        int d = d2(c, {v, v, v});
        if (d < menor) menor = d, mejor = 232 + i;
    }
    return mejor;
}

inline constexpr std::array<short, 16> PC_EN_256 = [] {
    std::array<short, 16> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<short>(mas_cercano_en_256(COLORES_PC[i]));
    return t;
}();

inline constexpr int MARRON = 6;

// How many colours the terminal offers.
enum class Paleta { ocho, dieciseis, c256 };

struct ColorDeTerminal {
    short color;
    bool negrita;  // the bright half of the colours on an eight-colour terminal
};

// A PC text colour (0..15) or background (0..7) on the terminal.
constexpr ColorDeTerminal en_terminal(Paleta p, int pc) {
    pc &= 15;
    switch (p) {
    case Paleta::c256:
        if (pc == MARRON) return {PC_EN_256[MARRON], false};
        [[fallthrough]];
    case Paleta::dieciseis:
        return {static_cast<short>(BASICO_DE_PC[static_cast<std::size_t>(pc & 7)] + (pc >= 8 ? 8 : 0)), false};
    case Paleta::ocho: break;
    }
    return {BASICO_DE_PC[static_cast<std::size_t>(pc & 7)], pc >= 8};
}

}  // namespace plat
