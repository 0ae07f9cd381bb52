#!/usr/bin/env bash
# Installs the build into a new folder, and checks what desktops and software centres read there:
# install.sh BUILD-FOLDER SOURCE-FOLDER
set -euo pipefail

build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# png_size FILE: "WIDTHxHEIGHT" from the picture's header.
png_size() {
    local width height
    read -r width height < <(od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
    echo "${width}x$height"
}

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix/share"

entries=(applications/*.desktop)
((${#entries[@]} == 1)) || fail "there should be one desktop entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
metainfo=metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no $metainfo beside the entry $id.desktop"
appstreamcli validate --no-net "$metainfo" >&2 || fail "$metainfo is not valid"
grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo has another id than $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$metainfo launches no $id"

icon=$(sed -n 's/^Icon=//p' "applications/$id.desktop")
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256 512x512; do
    file=icons/hicolor/$size/apps/$icon.png
    [[ -f $file ]] || fail "no icon $file"
    [[ $(png_size "$file") == "$size" ]] || fail "$file is $(png_size "$file")"
done
[[ ! -e tavro/launch/hicolor ]] || fail "the theme's icons are also among the resources"

screenshots=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
[[ -n $screenshots ]] || fail "$metainfo shows no screenshots"
for screenshot in $screenshots; do
    [[ -f $source/docs/screenshots/$screenshot ]] || fail "$metainfo shows $screenshot, which docs/screenshots lacks"
done
