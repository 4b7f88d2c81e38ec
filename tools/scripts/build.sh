# Shared by ./play and ./check: installs what is missing and builds.

# Prints the packages that a purpose ("play" or "check") needs.
needed_packages() {
    local stop='^$^'
    [[ $1 == play ]] && stop='^# Only'
    sed -e "/$stop/,\$d" -e '/^#/d' packages.txt | xargs
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        name_missing_tools "$1"
        return
    fi
    local package missing=()
    for package in $(needed_packages "$1"); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "About to install: ${missing[*]}" >&2
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null >&2
}

# Away from Debian nothing is installed: this names what the build would miss, by the Debian package's name.
name_missing_tools() {
    local missing=() tool module
    for tool in clang++-19 ld.lld-19 cmake ninja pkg-config rsvg-convert; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [[ $1 == check ]] && ! command -v clang-format-19 >/dev/null && missing+=(clang-format-19)
    if command -v pkg-config >/dev/null; then
        for module in sdl2 SDL2_image glesv2 egl libcurl libcrypto freetype2 harfbuzz bullet openal; do
            pkg-config --exists "$module" || missing+=("$module (pkg-config)")
        done
    fi
    ((${#missing[@]})) || return 0
    echo "Missing: ${missing[*]}" >&2
    echo "Install your system's equivalents of these Debian packages: $(needed_packages "$1")" >&2
    exit 1
}

# build PRESET [cmake --build options]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$@" >&2
}
