# Shared by ./play and ./check: installs what is missing, configures, builds and bakes.

PICTOGRAMS_PACKAGE=@iconify-json/game-icons@1.2.4

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return
    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# fetch_npm_package NAME@VERSION FOLDER unpacks it into FOLDER/package, again when the version there is another.
fetch_npm_package() {
    grep -qs "\"version\": \"${1##*@}\"" "$2/package/package.json" && return
    command -v npm >/dev/null || install_packages npm
    say "Fetching $1"
    rm -rf "$2"
    mkdir -p "$2"
    (cd "$2" && archive=$(npm pack --loglevel=error "$1") && tar xzf "$archive")
}

install_dependencies() {
    install_packages $(sed 's/#.*//' tools/packages.txt)
    fetch_npm_package $PICTOGRAMS_PACKAGE build/pictograms
}

# build NAME "TARGET..." [CMAKE OPTION...] builds in build/NAME.
build() {
    local folder=build/$1 targets=$2
    shift 2
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    if [ ! -f "$folder/build.ninja" ]; then
        say "Configuring $folder"
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    fi
    say "Building $folder"
    cmake --build "$folder" --target $targets
}

NATIVE=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold)

build_release() {
    build release "$1" "${NATIVE[@]}" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
}

# Uses the assets of the release build.
build_sanitized() {
    build sanitize all "${NATIVE[@]}" -DVELMORA_SANITIZE=ON -DVELMORA_BAKED_ASSETS="$PWD/build/release/assets" \
        "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS"
}
