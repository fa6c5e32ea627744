#!/bin/sh
# Installs the build into a temporary prefix, makes it read-only and starts the
# installed game headless from another folder, without --root: it must find its
# content beside itself and keep the player's files in the (temporary) home.
#   installed_tree.sh BUILD_DIR CMAKE
set -eu
build=$1
cmake=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
"$cmake" --install "$build" --prefix "$tmp/usr" >/dev/null
for f in bin/morvu share/applications/morvu.desktop share/icons/hicolor/128x128/apps/morvu.png \
         share/metainfo/morvu.metainfo.xml share/morvu/acobmp/tatiaco.bmp share/morvu/data/1.col; do
  [ -f "$tmp/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$tmp/usr/share/morvu/savedata" ] || { echo "share/morvu holds a savedata folder"; exit 1; }
chmod -R a-w "$tmp/usr"
mkdir "$tmp/home"
cd "$tmp/home"
run() { env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$tmp/home" "$tmp/usr/bin/morvu" "$@"; }
run --check-content
run --headless --style 0 --frames 400 2>"$tmp/stderr" || { cat "$tmp/stderr"; exit 1; }
if grep -q . "$tmp/stderr"; then echo "the installed game reported:"; cat "$tmp/stderr"; exit 1; fi
[ -d "$tmp/home/.local/share/morvu/savedata" ] || { echo "no save folder in the home folder"; exit 1; }
[ -d "$tmp/home/.config/morvu" ] || { echo "no settings folder in the home folder"; exit 1; }
echo "installed tree: content found, started and ended headless"
