# What the scripts share. Source it; it leaves the working directory alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${TAVRO_JOBS:-$(nproc)}

# install_packages play|checks: installs what is missing of packages.txt, for playing or all of it.
install_packages() {
    local last='$' package missing=() sudo=()
    [[ $1 == play ]] && last='/^# Checks only/'

    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    for package in $(sed -n "1,$last{/^#/!p}" "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything.
build() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$jobs" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    (cd "$root" && ctest --preset "$preset" --parallel "$jobs" "$@")
}
