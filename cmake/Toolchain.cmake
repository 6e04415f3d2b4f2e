set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Thin archives: a layer's library only lists its objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# Settings structs are filled with designated initialisers, which leave most fields at their defaults.
add_compile_options(-O2 -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pipe)
# At -O2, g++ 12 raises these against correct copies of short strings in the standard library.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow)
# Vectors that start at zero have a copy constructor, yet are still best passed and looped over by value.
add_compile_options(-Wno-range-loop-construct)
add_link_options(-fuse-ld=mold)
# The same optimised code as every build, with full debug information for a debugger or a profiler.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-g")

if(MAGPIE_SANITIZE)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
