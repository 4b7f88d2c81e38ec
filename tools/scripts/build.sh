# Shared by ./play and ./check: installs what is missing and builds.

# Prints the packages that a purpose ("play" or "check") needs.
needed_packages() {
    local stop='^$^'
    [[ $1 == play ]] && stop='^# Only'
    sed -e "/$stop/,\$d" -e '/^#/d' packages.txt | xargs
}

install_packages() {
    local package missing=()
    if ! command -v apt-get >/dev/null; then
        command -v clang++-19 cmake ninja rsvg-convert | wc -l | grep -qx 4 && return
        echo "Install your system's equivalents of these Debian packages first: $(needed_packages "$1")" >&2
        exit 1
    fi
    for package in $(needed_packages "$1"); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "About to install: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [cmake --build options]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$@" >&2
}
