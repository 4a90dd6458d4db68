#pragma once
// Files in the browser: the page's storage (web/almacen.js) stands in for
// the folder the game keeps its saved games, maps and transcripts in.  Each
// read asks the storage afresh, so a file another tab of the page saved is
// found; each write waits until the browser has confirmed it, so that a
// write the browser refused is reported as failed (files.hpp is the
// interface; web_files.cpp stands in for files.cpp).

namespace plat {

// While the page is being closed nothing can be awaited: a file written
// meanwhile is handed to the storage without waiting for it, and the files
// are found among those this tab last saw.  (The rescue of the game in
// play is written so.)
class MientrasSeCierraLaPagina {
public:
    MientrasSeCierraLaPagina();
    ~MientrasSeCierraLaPagina();
    MientrasSeCierraLaPagina(const MientrasSeCierraLaPagina&) = delete;
    MientrasSeCierraLaPagina& operator=(const MientrasSeCierraLaPagina&) = delete;

private:
    bool antes_;
};

}  // namespace plat
