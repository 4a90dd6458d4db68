#pragma once
// The prompt "TLV:>" and the editing of one command line, with the world
// going on (characters moving, combat rounds) while the player thinks.

#include <array>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::size_t LARGO_LINEA = 73;
inline constexpr std::size_t LINEAS_HISTORIA = 10;

// Shows the prompt, edits a line until Return and returns it finished.
std::string editar_linea();

// Turns a typed character into what the line stores: plain vowels for
// á é í ó ú ö and a blank for a tab.
char32_t caracter_guardado(char32_t tecleado);

// The texts of F1..F10; one that ends in a line break runs at once.
inline constexpr std::array<std::string_view, 10> textos_teclas_funcion = {
    "Examina ", "Coge ", "Deja ", "Decir ", "Info\n", "Hora\n", "Diligente\n", "Notificativo\n", "Status ", "Color ",
};

// The last ten lines, the most recent first ("Talvino" in every slot at
// the start of the run).
const std::array<std::string, LINEAS_HISTORIA>& historia();
// Puts every slot back to "Talvino" (for tests).
void reiniciar_historia();

// What happens in the world on one pass of the prompt's wait: characters
// move and, during a fight, a round fires when it is due.  The line and the
// cursor position are those being edited, shown again after a round.
void actividad_del_mundo(const std::u32string& linea, std::size_t cursor);

}  // namespace tlv
