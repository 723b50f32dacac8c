#!/usr/bin/env bash
# Installs the build into a scratch prefix and holds the desktop entry and the
# AppStream file to the validators a distribution runs.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kestro share/icons/hicolor/scalable/apps/app.kestro.Kestro.svg \
         share/applications/app.kestro.Kestro.desktop share/metainfo/app.kestro.Kestro.metainfo.xml; do
    [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
# The image codec module, which the program opens from its library folder.
compgen -G "$prefix/lib*/kestro/kestro-imagecodec.so" >/dev/null \
    || { echo "not installed: lib/kestro/kestro-imagecodec.so" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/app.kestro.Kestro.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/app.kestro.Kestro.metainfo.xml"
