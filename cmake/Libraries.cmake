find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 raqm stb)

# Only the engine sees these.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform ZLIB::ZLIB Recast Detour DetourCrowd
                      flite_cmu_us_rms flite_cmu_us_awb flite_usenglish flite_cmulex flite)

# What every source sees.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

# One precompiled header of outside libraries serves every layer.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
set(PRECOMPILED_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})
