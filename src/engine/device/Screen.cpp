/*
 * Holds one surface size for the whole program, never below one pixel a side.
 */
#include "engine/device/Screen.h"

#include "engine/core/RunState.h"

namespace magpie::Screen {
namespace {

IVec2 size{1280, 720};
const ResetEachRun reset{size};

} // namespace

IVec2 Size() { return size; }
void SetSize(IVec2 pixels) { size = glm::max(pixels, IVec2{1}); }

} // namespace magpie::Screen
