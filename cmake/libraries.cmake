# The libraries that the game stands on, as Debian installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

add_library(velmora_libraries INTERFACE)
target_link_libraries(velmora_libraries INTERFACE PkgConfig::SDL box2d::box2d fmt::fmt glm::glm
                      nlohmann_json::nlohmann_json Threads::Threads)
