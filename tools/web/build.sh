# The browser version, for ./play --web and ./check --web.

WEB_LIBRARIES=(box2d freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
PLAYWRIGHT_PACKAGE=playwright-core@1.61.1

# Emscripten's own ports come from the internet, so the libraries are built from Debian's source packages, fetched
# through a private copy of the system's package sources.
fetch_library_sources() {
    local folder=$PWD/build/web-sources library
    [ -f "$folder/complete" ] && return
    say "Fetching the sources of ${WEB_LIBRARIES[*]}"
    rm -rf "$folder"
    mkdir -p "$folder/lists/partial"
    as_root apt-get update -qq
    apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' 'Origin: Debian' |
        sort -u >"$folder/sources.list"
    local apt=(apt-get -qq -o Dir::Etc::sourcelist="$folder/sources.list" -o Dir::Etc::sourceparts=-
        -o Dir::State::lists="$folder/lists" -o Dir::Cache="$folder/cache" -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update
    for library in "${WEB_LIBRARIES[@]}"; do
        (cd "$folder" && "${apt[@]}" source --download-only "$library" >/dev/null &&
            dpkg-source --no-check -x "$library"_*.dsc "$library" >/dev/null 2>&1)
    done
    touch "$folder/complete"
}

build_web() {
    install_packages emscripten dpkg-dev python3
    fetch_library_sources
    build_release assets
    export NODE_PATH=/usr/share/nodejs PYTHON=/usr/bin/python3
    build web "${1:-site}" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG" \
        -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Os -DVELMORA_BAKED_ASSETS="$PWD/build/release/assets"
}

check_web() {
    build_web all
    install_packages chromium
    fetch_npm_package $PLAYWRIGHT_PACKAGE build/playwright
    say "Playing in Chromium"
    node tests/web/phone_test.js build/web build/playwright/package
}
