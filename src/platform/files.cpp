#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

bool existe_fichero(const std::string& nombre) {
    struct stat st {};
    return ::stat(nombre.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> leer_fichero(const std::string& nombre, std::size_t limite) {
    // Only a regular file is read: a FIFO or a device of that name would
    // block or never end.
    int fd = ::open(nombre.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> datos;
    std::uint8_t buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        datos.insert(datos.end(), buf, buf + n);
        // No saved game is anywhere near the usual limit; refuse to
        // swallow a huge file by mistake.
        if (datos.size() > limite) {
            std::fclose(f);
            return std::nullopt;
        }
    }
    bool error = std::ferror(f);
    std::fclose(f);
    if (error) return std::nullopt;
    return datos;
}

bool escribir_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    std::string dir = ".";
    if (auto p = nombre.rfind('/'); p != std::string::npos) dir = nombre.substr(0, p == 0 ? 1 : p);
    std::string plantilla = nombre + ".XXXXXX";
    std::vector<char> tmp(plantilla.begin(), plantilla.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t hecho = 0;
    while (ok && hecho < datos.size()) {
        ssize_t w = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            hecho += static_cast<std::size_t>(w);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.data(), nombre.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.data());
        return false;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> buscar_con_extension(const std::string& base, const std::string& extension) {
    std::string exacto = base + extension;
    if (existe_fichero(exacto)) return exacto;
    std::string dir = ".", pref = base;
    if (auto p = base.rfind('/'); p != std::string::npos) {
        dir = base.substr(0, p == 0 ? 1 : p);
        pref = base.substr(p + 1);
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> hallado;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n.size() != pref.size() + extension.size()) continue;
        if (n.compare(0, pref.size(), pref) != 0) continue;
        if (::strcasecmp(n.c_str() + pref.size(), extension.c_str()) != 0) continue;
        std::string ruta = (dir == "." && base.find('/') == std::string::npos) ? n : dir + "/" + n;
        if (existe_fichero(ruta)) {
            hallado = ruta;
            break;
        }
    }
    ::closedir(d);
    return hallado;
}

bool FicheroTexto::abrir_para_anadir(const std::string& nombre) {
    cerrar();
    // O_NONBLOCK: a FIFO with no reader is refused at once instead of
    // waiting for one; any other kind of file is refused once opened.
    int fd = ::open(nombre.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    f_ = ::fdopen(fd, "a");
    if (!f_) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    return true;
}

bool FicheroTexto::abierto() const { return f_ != nullptr; }

bool FicheroTexto::escribir(const std::string& texto) {
    if (!f_) return false;
    errno = 0;
    const bool hecho = std::fwrite(texto.data(), 1, texto.size(), f_) == texto.size();
    return std::fflush(f_) == 0 && hecho && !std::ferror(f_);
}

void FicheroTexto::cerrar() {
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
}

}  // namespace plat
