#pragma once
// Everything the game says goes through these writers: narrative text is
// wrapped at 80 columns, paged and copied to the transcript; system lines,
// centred lines for the fixed screens, the page pause and the one-key
// answers live here too.

#include <string>
#include <string_view>

namespace tlv {

// Colours of the PC text screen.
namespace color {
inline constexpr int NEGRO = 0, AZUL = 1, VERDE = 2, CIAN = 3, ROJO = 4, MAGENTA = 5, MARRON = 6,
                     GRIS_CLARO = 7, GRIS_OSCURO = 8, AZUL_CLARO = 9, VERDE_CLARO = 10, CIAN_CLARO = 11,
                     ROJO_CLARO = 12, MAGENTA_CLARO = 13, AMARILLO = 14, BLANCO = 15, PARPADEO = 128;
}

void escribir_texto(std::string_view texto);
void mensaje_sistema(std::string_view texto);
void escribir(int fila, int color, std::string_view texto);
void escribir2(int fila, int color, std::string_view texto);
void escribir3(int fila, int color, std::string_view texto);
// The page pause: 1 for Return, 0 for the space bar, down arrow or "P".
int mas();
// Waits for S or N; 1 for S.
int si_no();
// Waits for a digit from 1 to the highest choice.
int num(int mas_alto);
// Waits for any key (a pause inside a scene); the plain front end does not
// wait.
void esperar_tecla();
// Reads a whole line for a question that asks for a name; the key front
// ends edit it on the current row.
std::string pedir_linea(std::size_t maximo);

// printf-style formatting for the game's texts.
std::string formato(const char* f, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tlv
