#pragma once
// Running a command for the player and starting the game again.

#include <string>
#include <vector>

namespace plat {

// Runs the text as one command of /bin/sh -c, or the player's shell
// ($SHELL, else /bin/sh) when the text is empty, and waits for it.  The
// front end gives the terminal back for the run.  Returns the exit status,
// or -1 when the command could not be started.  The text is run exactly as
// given.  (The game is linked with the real one, system_command.cpp; the
// tests and the fuzz targets with a stand-in that runs nothing, the web
// build with web_programs.cpp.)
int ejecutar_comando(const std::string& texto);
// From here on no command is run (a replay: a recording from someone else
// must not run programs here); ejecutar_comando() returns -1.
void prohibir_comandos();

// Replaces this process by a new run of the program's own executable with
// the arguments given (not including the program name).  Returns only when
// that failed.
void reejecutar(const std::vector<std::string>& argumentos);

}  // namespace plat
