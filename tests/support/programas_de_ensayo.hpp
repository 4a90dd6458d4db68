#pragma once
// What the tests and the fuzz targets are linked with in place of the
// program's SISTEMA: it runs nothing, whatever the text, and keeps each text
// it was handed, so that a test can see exactly what the game would have
// run.

#include <string>
#include <vector>

namespace plat::ensayo {

// Every text handed to ejecutar_comando() since the last olvidar_ordenes(),
// in order ("" for the player's shell).
const std::vector<std::string>& ordenes();
void olvidar_ordenes();

}  // namespace plat::ensayo
