# The libraries that the game stands on, compiled for a browser from Debian's source packages (see tools/web/build.sh).
# Their own build files take minutes to configure and pull in more than the game uses.
set(sources ${CMAKE_SOURCE_DIR}/build/web-sources)
add_compile_options(-fexceptions)

# web_library(<name> <folder> <source pattern>...)
function(web_library name folder)
    list(TRANSFORM ARGN PREPEND ${sources}/${folder}/)
    file(GLOB files ${ARGN})
    add_library(${name} STATIC ${files})
    target_compile_options(${name} PRIVATE -w)
endfunction()

set(sdl_folders . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten haptic
    haptic/dummy hidapi joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc misc/emscripten power
    power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/dummy video/emscripten video/yuv2rgb)
list(TRANSFORM sdl_folders APPEND /*.c)
web_library(sdl libsdl2/src ${sdl_folders})
target_include_directories(sdl SYSTEM BEFORE PUBLIC ${sources}/libsdl2/include)

web_library(sdl_image libsdl2-image IMG*.c)
target_compile_definitions(sdl_image PRIVATE LOAD_PNG LOAD_JPG USE_STBIMAGE)
target_include_directories(sdl_image SYSTEM PUBLIC ${sources}/libsdl2-image)

web_library(sdl_mixer libsdl2-mixer/src *.c codecs/*.c)
target_compile_definitions(sdl_mixer PRIVATE MUSIC_WAV MUSIC_OGG OGG_USE_STB)
target_include_directories(sdl_mixer SYSTEM PUBLIC ${sources}/libsdl2-mixer/include
                           PRIVATE ${sources}/libsdl2-mixer/src ${sources}/libsdl2-mixer/src/codecs)

web_library(freetype freetype/src base/ftbase.c base/ftbbox.c base/ftbitmap.c base/ftdebug.c base/ftglyph.c base/ftinit.c
            base/ftmm.c base/ftstroke.c base/ftsystem.c gzip/ftgzip.c psnames/psnames.c sfnt/sfnt.c smooth/smooth.c
            truetype/truetype.c)
file(CONFIGURE OUTPUT freetype_modules.h CONTENT "FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
")
target_compile_definitions(freetype PRIVATE FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<freetype_modules.h>")
target_include_directories(freetype SYSTEM PUBLIC ${sources}/freetype/include PRIVATE ${CMAKE_BINARY_DIR})

web_library(sdl_ttf libsdl2-ttf SDL_ttf.c)
target_include_directories(sdl_ttf SYSTEM PUBLIC ${sources}/libsdl2-ttf)

web_library(box2d box2d/src collision/*.cpp common/*.cpp dynamics/*.cpp)
target_include_directories(box2d SYSTEM PUBLIC ${sources}/box2d/include PRIVATE ${sources}/box2d/src)

target_link_libraries(sdl_image PUBLIC sdl)
target_link_libraries(sdl_mixer PUBLIC sdl)
target_link_libraries(sdl_ttf PUBLIC sdl PRIVATE freetype)

# Header-only libraries are the system's own, shown to the compiler without the rest of /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
foreach(library fmt glm nlohmann)
    file(CREATE_LINK /usr/include/${library} ${CMAKE_BINARY_DIR}/include/${library} SYMBOLIC)
endforeach()

# SDL's audio calls these from JavaScript, where the linker does not see it.
file(CONFIGURE OUTPUT audio_helpers.json CONTENT [=[["$autoResumeAudioContext", "$dynCall"]]=])

add_library(velmora_libraries INTERFACE)
target_include_directories(velmora_libraries SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/src/platform/web/compat
                           ${CMAKE_BINARY_DIR}/include)
target_compile_definitions(velmora_libraries INTERFACE FMT_HEADER_ONLY)
target_link_libraries(velmora_libraries INTERFACE sdl_image sdl_mixer sdl_ttf box2d -lidbfs.js)
target_link_options(velmora_libraries INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
                    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sMODULARIZE=1 -sEXPORT_NAME=createGame -sINVOKE_RUN=0
                    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,callMain,ccall
                    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/audio_helpers.json)
