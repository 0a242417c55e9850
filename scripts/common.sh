# Shared by the scripts in this folder, which source it. It moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

linux_packages=(g++ cmake ninja-build pkg-config scilab-cli scilab-include)
windows_packages=(g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need() {
    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} != 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Usage: build PRESET TESTS [TARGET...], where TESTS is ON or OFF.
build() {
    local preset=$1 tests=$2
    shift 2
    echo "Building $preset"
    cmake --preset "$preset" -DBUILD_TESTING="$tests" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}" -- --quiet
}
