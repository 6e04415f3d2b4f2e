set(MAGPIE_LAYERS "")
set(MAGPIE_TOP_LAYER common)

# Makes one library of a folder, on top of the layers declared so far.
macro(magpie_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC ${MAGPIE_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    list(APPEND MAGPIE_LAYERS ${name})
    set(MAGPIE_TOP_LAYER ${name})
endmacro()

# Makes an executable of a folder, on top of all layers.
function(magpie_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${folder})
    target_link_libraries(${name} PRIVATE ${MAGPIE_TOP_LAYER})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
