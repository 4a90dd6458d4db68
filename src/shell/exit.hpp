#pragma once
// Leaving the program.  The game ends from deep inside a command (FIN, the
// end menu, a fatal error); it unwinds to main with the status so that
// every way out gives the terminal back the same way.

namespace tlv {

struct SalidaDelPrograma {
    int estado;
};

// Closes an open transcript and leaves with the status.
[[noreturn]] void salir(int estado);

}  // namespace tlv
