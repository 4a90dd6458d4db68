/*
 * Whole files are read with a size limit and written through a locked temporary file, which is
 * synced and then moved or linked into place. Both writers share escribir_temporal, which first
 * clears leftovers of the same name and hands back an open descriptor whose lock tells other
 * programs the file is in use. The caller must put the file in place before closing that
 * descriptor, then sync the folder. Around this are folder searches, the choice of the state
 * folder, and an append-only text stream that flushes after each write.
 */
#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat {

// stat follows symbolic links, so a link to a regular file counts, while a folder, a device or a
// dangling link does not.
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
    // The check is made on the open descriptor, not on the name, so the file examined is the very
    // one that is read even if the name changes hands meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // From here the stream owns the descriptor: fclose closes both, and only a failed fdopen
    // leaves fd to be closed by hand.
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
    // Zero from fread means either the end or a read error; the flag tells them apart and has to
    // be read before fclose destroys the stream.
    bool error = std::ferror(f);
    std::fclose(f);
    if (error) return std::nullopt;
    return datos;
}

namespace {

// The folder part of a path: "a/b" gives "a", "/b" gives "/" (the slash itself is kept), and a
// bare "b" gives ".".
std::string carpeta_de(const std::string& nombre) {
    if (auto p = nombre.rfind('/'); p != std::string::npos) return nombre.substr(0, p == 0 ? 1 : p);
    return ".";
}

std::string nombre_en_carpeta(const std::string& carpeta, const std::string& nombre) {
    return carpeta == "." ? nombre : carpeta == "/" ? "/" + nombre : carpeta + "/" + nombre;
}

// A new name in the folder survives a crash only once the folder itself
// is synced.
void sincronizar_carpeta(const std::string& carpeta) {
    int dfd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// ".XXXXXX" as mkstemp fills it in, at the end of a name.
bool acaba_en_temporal(const std::string& n, std::size_t desde) {
    // desde is where the suffix must begin: "A.SAV.x1Y2z3" with desde 5 has 12 characters, a dot
    // at 5 and six letters or digits after it.
    if (n.size() != desde + 7 || n[desde] != '.') return false;
    for (std::size_t i = desde + 1; i < n.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(n[i]))) return false;
    return true;
}

// Removes a temporary file that no write holds any more.
void borrar_si_abandonado(const std::string& ruta) {
    int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat st {};
    // A writer keeps its lock until it closes the file, so the attempt, which does not wait, fails
    // while a write is under way and the file stays. Getting the lock shows that nobody holds it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(ruta.c_str());
    ::close(fd);
}

template <typename F>
void por_cada_entrada(const std::string& carpeta, F&& f) {
    DIR* d = ::opendir(carpeta.c_str());
    if (!d) return;
    // The names are all gathered before f runs, because f may delete entries and readdir need not
    // give a steady listing of a folder that changes under it.
    std::vector<std::string> nombres;
    while (dirent* e = ::readdir(d)) nombres.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : nombres) f(n);
}

// A temporary file beside the name with the whole of the data in it,
// synced, and locked through `fd` until that is closed.
struct Temporal {
    std::string ruta;
    int fd = -1;
};

std::optional<Temporal> escribir_temporal(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    borrar_temporales_de(nombre);
    std::string plantilla = nombre + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, zero-terminated buffer.
    std::vector<char> tmp(plantilla.begin(), plantilla.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return std::nullopt;
    ::flock(fd, LOCK_EX);
    bool ok = true;
    std::size_t hecho = 0;
    while (ok && hecho < datos.size()) {
        // write may take fewer bytes than asked, so hecho counts what has gone and the next turn
        // continues from there; an interrupted call is simply repeated.
        ssize_t w = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            hecho += static_cast<std::size_t>(w);
        }
    }
    // The data must reach the disk before the file gets its final name; otherwise a crash could
    // leave that name on an incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false;
    ::fchmod(fd, 0644);
    if (!ok) {
        ::unlink(tmp.data());
        ::close(fd);
        return std::nullopt;
    }
    // The descriptor goes out still open, since closing it would drop the lock. The caller must
    // close it, either directly or through soltar.
    return Temporal{tmp.data(), fd};
}

// Lets the temporary go: removed if it is still there, and unlocked.
void soltar(const Temporal& t) {
    ::unlink(t.ruta.c_str());
    ::close(t.fd);
}

}  // namespace

// lstat looks at the name itself, so even a symbolic link that leads nowhere counts as taken.
bool existe_nombre(const std::string& nombre) {
    struct stat st {};
    return ::lstat(nombre.c_str(), &st) == 0;
}

bool escribir_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    // A second try when the temporary went between its making and its
    // lock (another program took it for a cut-off write's).
    for (int intento = 0; intento < 2; ++intento) {
        const auto t = escribir_temporal(nombre, datos);
        if (!t) return false;
        const bool puesto = ::rename(t->ruta.c_str(), nombre.c_str()) == 0;
        // Kept at once, because the unlink and close in soltar may change errno before it is
        // examined below.
        const int error = errno;
        if (puesto)
            ::close(t->fd);
        else
            soltar(*t);
        if (puesto) {
            sincronizar_carpeta(carpeta_de(nombre));
            return true;
        }
        // Only a vanished temporary is worth a second try; any other reason ends the write here,
        // with the earlier file untouched.
        if (error != ENOENT) return false;
    }
    return false;
}

Creacion crear_fichero(const std::string& nombre, const std::vector<std::uint8_t>& datos) {
    // An early look that spares writing a temporary for nothing. It does not settle the matter:
    // the name may still appear before the link below, which then fails with EEXIST.
    if (existe_nombre(nombre)) return Creacion::ocupado;
    for (int intento = 0; intento < 2; ++intento) {
        const auto t = escribir_temporal(nombre, datos);
        if (!t) return Creacion::fallo;
        // A second name for the complete file, which only one program can
        // take.
        Creacion r = Creacion::fallo;
        if (::link(t->ruta.c_str(), nombre.c_str()) == 0) {
            r = Creacion::creado;
        } else if (errno == EEXIST) {
            r = Creacion::ocupado;
        } else if (errno == ENOENT) {
            soltar(*t);
            continue;
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK) {
            // A file system without hard links (a browser's says EMLINK:
            // a new file cannot have too many): the name is looked at, then
            // taken.
            r = existe_nombre(nombre) ? Creacion::ocupado
                : ::rename(t->ruta.c_str(), nombre.c_str()) == 0 ? Creacion::creado
                                                                   : Creacion::fallo;
        }
        // After a link this removes only the temporary name, and the data lives on under the final
        // one; after a rename there is no temporary name left to remove.
        soltar(*t);
        if (r == Creacion::creado) sincronizar_carpeta(carpeta_de(nombre));
        return r;
    }
    return Creacion::fallo;
}

bool borrar_fichero(const std::string& nombre) { return ::unlink(nombre.c_str()) == 0 || errno == ENOENT; }

std::optional<std::int64_t> momento_de_escritura(const std::string& nombre) {
    struct stat st {};
    if (::stat(nombre.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool fijar_momento_de_escritura(const std::string& nombre, std::int64_t nanosegundos) {
    // The access time is left alone; the other is split into seconds and the rest, so 1500000000
    // becomes 1 s and 500000000 ns, the reverse of momento_de_escritura.
    timespec t[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(nanosegundos / 1000000000),
                                       static_cast<long>(nanosegundos % 1000000000)}};
    return ::utimensat(AT_FDCWD, nombre.c_str(), t, 0) == 0;
}

void borrar_temporales_de(const std::string& nombre) {
    const std::string carpeta = carpeta_de(nombre);
    const std::string base = nombre.substr(nombre.rfind('/') == std::string::npos ? 0 : nombre.rfind('/') + 1);
    if (base.empty()) return;
    por_cada_entrada(carpeta, [&](const std::string& n) {
        if (n.compare(0, base.size(), base) == 0 && acaba_en_temporal(n, base.size()))
            borrar_si_abandonado(nombre_en_carpeta(carpeta, n));
    });
}

void borrar_temporales_en(const std::string& carpeta) {
    por_cada_entrada(carpeta, [&](const std::string& n) {
        // Four characters of extension and seven of suffix: in "A.SAV.x1Y2z3", 12 long, the
        // extension is read from position 1.
        if (n.size() < 4 + 7 || !acaba_en_temporal(n, n.size() - 7)) return;
        const std::string ext = n.substr(n.size() - 11, 4);
        if (::strcasecmp(ext.c_str(), ".SAV") == 0 || ::strcasecmp(ext.c_str(), ".MAP") == 0)
            borrar_si_abandonado(nombre_en_carpeta(carpeta, n));
    });
}

std::optional<std::string> carpeta_de_estado() {
    // An unset, empty or relative value is passed over, so a relative XDG_STATE_HOME falls through
    // to HOME.
    const auto absoluta = [](const char* v) { return v != nullptr && v[0] == '/'; };
    if (const char* x = std::getenv("XDG_STATE_HOME"); absoluta(x)) return std::string(x) + "/talvino";
    if (const char* h = std::getenv("HOME"); absoluta(h)) return std::string(h) + "/.local/state/talvino";
    return std::nullopt;
}

bool crear_carpeta(const std::string& ruta) {
    // The search starts at 1 to skip a leading slash: "/a/b/c" makes "/a", then "/a/b", and the
    // whole path after the loop. Failures of mkdir, such as a folder already there, are ignored;
    // the final stat decides.
    for (std::size_t p = ruta.find('/', 1); p != std::string::npos; p = ruta.find('/', p + 1))
        ::mkdir(ruta.substr(0, p).c_str(), 0700);
    ::mkdir(ruta.c_str(), 0700);
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool misma_carpeta(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    // Device and inode together identify a folder, so "." and its absolute path match. If either
    // name cannot be examined the answer is false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::optional<std::vector<std::string>> ficheros_en(const std::string& carpeta) {
    DIR* d = ::opendir(carpeta.c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> nombres;
    while (dirent* e = ::readdir(d)) nombres.emplace_back(e->d_name);
    ::closedir(d);
    std::vector<std::string> v;
    for (const std::string& n : nombres)
        if (n != "." && n != ".." && existe_fichero(nombre_en_carpeta(carpeta, n))) v.push_back(n);
    return v;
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
        // With the lengths equal, the two comparisons below cover the whole name, and the offset
        // into it stays within bounds.
        if (n.size() != pref.size() + extension.size()) continue;
        if (n.compare(0, pref.size(), pref) != 0) continue;
        if (::strcasecmp(n.c_str() + pref.size(), extension.c_str()) != 0) continue;
        // The result keeps the caller's form: "partida" gives "partida.sav", while "./partida"
        // gives "./partida.sav".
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
        // fstat succeeded on a file of the wrong kind and so left no reason in errno; one is set
        // for the caller to report.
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
    // The flush comes first so that it happens even after a short write. The stream's error flag
    // is not cleared, so after a failure later calls also return false until the file is reopened.
    return std::fflush(f_) == 0 && hecho && !std::ferror(f_);
}

void FicheroTexto::cerrar() {
    if (f_) {
        std::fclose(f_);
        // Makes a second call harmless, as when the destructor runs after an explicit close.
        f_ = nullptr;
    }
}

}  // namespace plat
