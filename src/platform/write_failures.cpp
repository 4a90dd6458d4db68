// What the game was writing as it went and could not: kept until the end of
// the program, whichever files the build writes through (the disk's or the
// page's storage).
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.hpp"

namespace plat {

namespace {
std::vector<std::string> g_fallidas;
}

void notar_escritura_fallida(const std::string& que) { g_fallidas.push_back(que); }
const std::vector<std::string>& escrituras_fallidas() { return g_fallidas; }

std::string motivo_del_error(int e) {
    switch (e) {
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EFBIG: return "el fichero ha llegado al tamaño más grande permitido";
    case EIO: return "error de entrada o salida";
    case EACCES:
    case EPERM: return "no hay permiso para escribirlo";
    case EROFS: return "el disco sólo se puede leer";
    case 0: return "error de escritura";
    default: return std::strerror(e);
    }
}

}  // namespace plat
