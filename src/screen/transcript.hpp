#pragma once
// The transcript: a text file that receives the narrative and the commands
// of the play while SCRIPT is on.

#include <string>
#include <string_view>

namespace tlv {

// 1 while a transcript is being written.
extern int salida_fichero;

// Opens the transcript named by the command text.
void ini_script(std::string texto);
// Closes an open transcript with its closing line.
void cierra_script_si_activo();
// UNSCRIPT: closes without a closing line.
void cerrar_script();
// Copies text to the transcript when one is open.
void script_escribir(std::string_view texto);

}  // namespace tlv
