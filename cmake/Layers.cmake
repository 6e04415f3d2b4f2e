set(MAGPIE_LAYERS "")

# Makes one library of a folder's sources, less those under the EXCLUDE folders. It links the layers named after USES
# and nothing else: scripts/check-layers holds these lists to the includes.
function(magpie_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(skipped IN LISTS layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${skipped}/")
    endforeach()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC common ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set(MAGPIE_LAYERS ${MAGPIE_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Makes an executable of a folder, on the libraries named after USES.
function(magpie_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 program "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${folder})
    target_link_libraries(${name} PRIVATE common ${program_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
