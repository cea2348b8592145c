#!/bin/sh
# Usage: install_test.sh CMAKE BUILD-FOLDER
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix"

entry() {
    sed -n "s/^$1=//p" "$prefix/share/applications/varnox.desktop"
}
"$prefix/bin/$(entry Exec)" --version
"$prefix/bin/varnox-server" --version
test -s "$prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg"
