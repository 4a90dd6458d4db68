# The game as installed: cmake --install into a temporary prefix puts the
# program (stripped), both manual pages and the changelog (compressed with
# neither a name nor a date in them), the README, the copyright notice, the
# desktop entry, its icon in every size and the AppStream entry in their
# places; the program runs from there; the pages render without a warning
# and name every option and exit status that --help names; the changelog
# is at the program's version; appstreamcli finds the AppStream entry, the
# desktop entry and the icon valid together; and cpack makes a Debian
# package whose files run as they are, with nothing lintian warns about.
set -u
# FLAGS is "hardened" for a build with Debian's hardening flags, "plain" for
# one without them (under the sanitizers, or unoptimised).
BUILD=${1:?usage: install_check.sh BUILD_DIR CMAKE CPACK BINDIR [hardened|plain]}
CMAKE=${2:?} CPACK=${3:?} BINDIR=${4:?} FLAGS=${5:-hardened}
TMP=$(mktemp -d /tmp/tlv_install_XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fallo() { echo "FAIL: $*"; exit 1; }

"$CMAKE" --install "$BUILD" --prefix "$TMP/usr" >"$TMP/install.log" 2>&1 ||
    { cat "$TMP/install.log"; fallo "cmake --install failed"; }
P=$TMP/usr
TAMANOS="16 22 24 32 48 64 128 256"
ARCHIVOS="$BINDIR/talvino share/man/man6/talvino.6.gz share/man/en/man6/talvino.6.gz
          share/doc/talvino/README.md share/doc/talvino/changelog.gz share/doc/talvino/copyright
          share/applications/talvino.desktop share/metainfo/org.example.talvino.metainfo.xml
          share/icons/hicolor/scalable/apps/talvino.svg"
for s in $TAMANOS; do ARCHIVOS="$ARCHIVOS share/icons/hicolor/${s}x$s/apps/talvino.png"; done
for f in $ARCHIVOS; do
    [ -f "$P/$f" ] || fallo "$f is not installed"
done
[ -x "$P/$BINDIR/talvino" ] || fallo "the program is not executable"

# Stripped as a package ships it: no symbols, no debugging sections, no note
# of the compiler that made it.
despojado() {  # program what
    local secciones
    secciones=$(readelf -SW "$1") || fallo "readelf cannot read $2"
    if printf '%s\n' "$secciones" | grep -qE '\.(symtab|debug_[a-z]*|comment)( |$)'; then
        printf '%s\n' "$secciones" | grep -E '\.(symtab|debug_[a-z]*|comment)( |$)'
        fallo "$2 is not stripped"
    fi
}
despojado "$P/$BINDIR/talvino" "the installed program"

# Each PNG is as wide and as high as its folder says.
for s in $TAMANOS; do
    png=$P/share/icons/hicolor/${s}x$s/apps/talvino.png
    read -r a b c d e f g h < <(od -An -tu1 -j16 -N8 "$png")
    [ $(((a << 24) | (b << 16) | (c << 8) | d))x$(((e << 24) | (f << 16) | (g << 8) | h)) = ${s}x$s ] ||
        fallo "the ${s}x$s icon is not ${s}x$s"
done

# Compressed whole, and with neither the file's name nor its date in the
# header, so that two builds make the same files.
for f in share/man/man6/talvino.6.gz share/man/en/man6/talvino.6.gz share/doc/talvino/changelog.gz; do
    gzip -t "$P/$f" || fallo "$f is not whole"
    read -r flags t1 t2 t3 t4 < <(od -An -tu1 -j3 -N5 "$P/$f")
    [ $((flags & 8)) = 0 ] || fallo "$f keeps the name of the file it was made from"
    [ "$t1$t2$t3$t4" = 0000 ] || fallo "$f keeps the date of the file it was made from"
done

VERSION=$("$BUILD/talvino" --version)
[ "$("$P/$BINDIR/talvino" --version)" = "$VERSION" ] || fallo "the installed program does not say '$VERSION'"
NUMERO=$(printf '%s\n' "$VERSION" | sed -n 's/^talvino \([0-9][0-9.]*\).*/\1/p')
[ -n "$NUMERO" ] || fallo "cannot read the version number in '$VERSION'"

# The changelog's last entry is this version's.
gzip -dc "$P/share/doc/talvino/changelog.gz" >"$TMP/changelog"
if command -v dpkg-parsechangelog >/dev/null 2>&1; then
    ULTIMA=$(dpkg-parsechangelog -l "$TMP/changelog" -S Version 2>"$TMP/avisos") || fallo "the changelog cannot be read"
    [ -s "$TMP/avisos" ] && { cat "$TMP/avisos"; fallo "dpkg-parsechangelog warns about the changelog"; }
else
    ULTIMA=$(sed -n '1s/^talvino (\([^)]*\)).*/\1/p' "$TMP/changelog")
fi
[ "$ULTIMA" = "$NUMERO" ] || fallo "the changelog's last entry is '$ULTIMA', not $NUMERO"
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
        printf '%s\n' "$texto" | grep -qF "rescate-1.SAV" || fallo "$pagina does not name the rescue files"
    }
    comprobar_pagina "$P/share/man/man6/talvino.6.gz" NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES TECLAS "PARA EMPEZAR" \
        "MODO PLANO" FICHEROS "ESTADO DE SALIDA"
    comprobar_pagina "$P/share/man/en/man6/talvino.6.gz" NAME SYNOPSIS DESCRIPTION OPTIONS KEYS \
        "COMMANDS TO START WITH" "PLAIN MODE" FILES "EXIT STATUS"
else
    echo "man is missing: the pages were not rendered"
fi

ENTRADA=$P/share/applications/talvino.desktop
grep -qx "Terminal=true" "$ENTRADA" || fallo "the desktop entry does not open a terminal"
grep -qx "Exec=talvino" "$ENTRADA" || fallo "the desktop entry does not start talvino"
grep -qx "Icon=talvino" "$ENTRADA" || fallo "the desktop entry does not name the icon"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$ENTRADA" || fallo "the desktop entry is not valid"
else
    echo "desktop-file-validate is missing: the desktop entry was not validated"
fi

# The AppStream entry, and with it the desktop entry it launches and the
# icon, with nothing to remark even pedantically.
METAINFO=$P/share/metainfo/org.example.talvino.metainfo.xml
grep -qF "<release version=\"$NUMERO\"" "$METAINFO" || fallo "the AppStream entry has no release $NUMERO"
grep -qF '<launchable type="desktop-id">talvino.desktop</launchable>' "$METAINFO" ||
    fallo "the AppStream entry does not launch the desktop entry"
grep -qF '<icon type="stock">talvino</icon>' "$METAINFO" || fallo "the AppStream entry does not name the icon"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net --pedantic "$METAINFO" || fallo "appstreamcli finds the AppStream entry invalid"
    appstreamcli validate-tree --no-net --pedantic "$TMP" || fallo "appstreamcli finds the installed tree invalid"
else
    echo "appstreamcli is missing: the AppStream entry was not validated"
fi

# The Debian package: its fields, its files, and the program it holds runs.
if command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1; then
    (cd "$BUILD" && "$CPACK" -G DEB -B "$TMP/deb") >"$TMP/cpack.log" 2>&1 ||
        { cat "$TMP/cpack.log"; fallo "cpack -G DEB failed"; }
    DEB=$(ls "$TMP"/deb/*.deb 2>/dev/null | head -n 1)
    [ -n "$DEB" ] || fallo "cpack made no .deb"
    dpkg-deb --field "$DEB" Package | grep -qx talvino || fallo "the package is not called talvino"
    dpkg-deb --field "$DEB" Section | grep -qx games || fallo "the package is not in the games section"
    dpkg-deb --field "$DEB" Version | grep -qx "$NUMERO" || fallo "the package is not at version $NUMERO"
    dpkg-deb --field "$DEB" Depends | grep -q "libncursesw\|libtinfo" || fallo "the package does not depend on ncurses"
    dpkg-deb -c "$DEB" >"$TMP/contenido"
    for f in $ARCHIVOS; do
        grep -qE " \./usr/$f\$" "$TMP/contenido" || fallo "the package lacks /usr/$f"
    done
    dpkg-deb -x "$DEB" "$TMP/raiz"
    [ "$("$TMP/raiz/usr/$BINDIR/talvino" --version)" = "$VERSION" ] || fallo "the packaged program does not run"
    despojado "$TMP/raiz/usr/$BINDIR/talvino" "the packaged program"
    # No error or warning from lintian, and in a hardened build not even a
    # note on the hardening flags; its other notes (the Spanish words it takes for misspelt
    # English) are shown but allowed.
    if command -v lintian >/dev/null 2>&1; then
        lintian --fail-on error,warning --display-info --pedantic "$DEB" >"$TMP/lintian" 2>&1 ||
            { cat "$TMP/lintian"; fallo "lintian finds errors or warnings in the package"; }
        cat "$TMP/lintian"
        if [ "$FLAGS" = hardened ] && grep -q ' hardening-' "$TMP/lintian"; then
            fallo "lintian finds the program built without a hardening flag"
        fi
    else
        echo "lintian is missing: the package was not checked"
    fi
else
    echo "dpkg-deb or dpkg-shlibdeps is missing: no Debian package was made"
fi
echo "ok"
