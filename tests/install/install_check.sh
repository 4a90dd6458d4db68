# The game as installed: cmake --install into a temporary prefix puts the
# program, both manual pages, the README and the desktop entry in their
# places; the program runs from there; the pages render without a warning
# and name every option and exit status that --help names; and cpack makes
# a Debian package whose files run as they are.
set -u
BUILD=${1:?usage: install_check.sh BUILD_DIR CMAKE CPACK BINDIR}
CMAKE=${2:?} CPACK=${3:?} BINDIR=${4:?}
TMP=$(mktemp -d /tmp/tlv_install_XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fallo() { echo "FAIL: $*"; exit 1; }

"$CMAKE" --install "$BUILD" --prefix "$TMP/usr" >"$TMP/install.log" 2>&1 ||
    { cat "$TMP/install.log"; fallo "cmake --install failed"; }
P=$TMP/usr
for f in "$BINDIR/talvino" share/man/man6/talvino.6 share/man/en/man6/talvino.6 \
         share/doc/talvino/README.md share/applications/talvino.desktop; do
    [ -f "$P/$f" ] || fallo "$f is not installed"
done
[ -x "$P/$BINDIR/talvino" ] || fallo "the program is not executable"

VERSION=$("$BUILD/talvino" --version)
[ "$("$P/$BINDIR/talvino" --version)" = "$VERSION" ] || fallo "the installed program does not say '$VERSION'"
# It plays from there, in plain mode, and leaves with FIN.
printf 'fin\nS\n' | (cd "$TMP" && "$P/$BINDIR/talvino" --seed=1) >"$TMP/partida.txt" 2>&1 ||
    fallo "the installed game did not end with status 0"
grep -qF "TLV:>" "$TMP/partida.txt" || fallo "the installed game showed no prompt"

# Every option and exit status of --help, in both pages.
USO=$("$BUILD/talvino" --help)
OPCIONES=$(printf '%s\n' "$USO" | sed -n 's/^  \([-/][^ =]*\).*/\1/p')
ESTADOS=$(printf '%s\n' "$USO" | sed -n 's/^  \([0-9][0-9]*\) .*/\1/p')
[ -n "$OPCIONES" ] && [ -n "$ESTADOS" ] || fallo "cannot read the options of --help"
if command -v man >/dev/null 2>&1; then
    comprobar_pagina() {
        local pagina=$1
        shift
        local texto
        texto=$(MANWIDTH=80 man --warnings -l "$pagina" 2>"$TMP/avisos") || fallo "man -l $pagina failed"
        [ -s "$TMP/avisos" ] && { cat "$TMP/avisos"; fallo "man warns about $pagina"; }
        for titulo in "$@"; do
            printf '%s\n' "$texto" | grep -qx "$titulo" || fallo "$pagina has no section '$titulo'"
        done
        for o in $OPCIONES $ESTADOS 129 143; do
            printf '%s\n' "$texto" | grep -qF -- "$o" || fallo "$pagina does not mention $o"
        done
        printf '%s\n' "$texto" | grep -qF "rescate.SAV" || fallo "$pagina does not name the rescue file"
    }
    comprobar_pagina "$P/share/man/man6/talvino.6" NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES TECLAS "PARA EMPEZAR" \
        "MODO PLANO" FICHEROS "ESTADO DE SALIDA"
    comprobar_pagina "$P/share/man/en/man6/talvino.6" NAME SYNOPSIS DESCRIPTION OPTIONS KEYS \
        "COMMANDS TO START WITH" "PLAIN MODE" FILES "EXIT STATUS"
else
    echo "man is missing: the pages were not rendered"
fi

ENTRADA=$P/share/applications/talvino.desktop
grep -qx "Terminal=true" "$ENTRADA" || fallo "the desktop entry does not open a terminal"
grep -qx "Exec=talvino" "$ENTRADA" || fallo "the desktop entry does not start talvino"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$ENTRADA" || fallo "the desktop entry is not valid"
fi

# The Debian package: its fields, its files, and the program it holds runs.
if command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1; then
    (cd "$BUILD" && "$CPACK" -G DEB -B "$TMP/deb") >"$TMP/cpack.log" 2>&1 ||
        { cat "$TMP/cpack.log"; fallo "cpack -G DEB failed"; }
    DEB=$(ls "$TMP"/deb/*.deb 2>/dev/null | head -n 1)
    [ -n "$DEB" ] || fallo "cpack made no .deb"
    dpkg-deb --field "$DEB" Package | grep -qx talvino || fallo "the package is not called talvino"
    dpkg-deb --field "$DEB" Section | grep -qx games || fallo "the package is not in the games section"
    # It depends on the libraries the program loads: the C library, and
    # ncurses where it is not linked in.
    dpkg-deb --field "$DEB" Depends | grep -q "libc6" || fallo "the package does not depend on the C library"
    if objdump -p "$BUILD/talvino" | grep -q "NEEDED *libncursesw"; then
        dpkg-deb --field "$DEB" Depends | grep -q "libncursesw" || fallo "the package does not depend on ncurses"
    fi
    dpkg-deb -c "$DEB" >"$TMP/contenido"
    for f in ./usr/games/talvino ./usr/share/man/man6/talvino.6 ./usr/share/man/en/man6/talvino.6 \
             ./usr/share/doc/talvino/README.md ./usr/share/applications/talvino.desktop; do
        grep -qF " $f" "$TMP/contenido" || fallo "the package lacks $f"
    done
    dpkg-deb -x "$DEB" "$TMP/raiz"
    [ "$("$TMP/raiz/usr/games/talvino" --version)" = "$VERSION" ] || fallo "the packaged program does not run"
else
    echo "dpkg-deb or dpkg-shlibdeps is missing: no Debian package was made"
fi
echo "ok"
