#pragma once
// The transcript: a text file that receives the narrative and the commands
// of the play while SCRIPT is on.  It is UTF-8 with DOS line ends, one
// line for every line of narrative on the screen.

#include <string>
#include <string_view>

namespace tlv {

// 1 while a transcript is being written.
extern int salida_fichero;

// The separator line of the header: 79 dashes and a line break.
extern const std::string SEPARADOR;

// Opens the transcript named by the command text (cleaned, plus ".SCR"),
// appending to a file of that name; its messages go straight to the
// screen, not to the transcript.
void ini_script(std::string texto);
// Closes an open transcript with its closing line.
void cierra_script_si_activo();
// UNSCRIPT: closes without a closing line.
void cerrar_script();
// Copies text to the transcript when one is open.
void script_escribir(std::string_view texto);

}  // namespace tlv
