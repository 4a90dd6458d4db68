/*
 * Each lookup here answers 0 and leaves the strings it is given untouched.
 */
#include "input/resolve.hpp"

namespace tlv {

int id_objeto(std::string&) { return 0; }
int id_movil(std::string_view) { return 0; }
int busca_movil(std::string_view) { return 0; }
int dest_defecto(int, std::string&) { return 0; }
int pronombre_usado() { return 0; }

}  // namespace tlv
