/*
 * Keeps one shared pointer, which `Provide` replaces and `Instance` returns by copy, so a caller's
 * copy keeps its asset alive after a replacement.
 */
#include "framework/sound/SoundHandler.h"

#include "engine/core/RunState.h"

namespace magpie {
namespace {

std::shared_ptr<const SoundHandler> soundHandlerInstance;
const ResetEachRun reset{soundHandlerInstance};

} // namespace

std::shared_ptr<const SoundHandler> SoundHandler::Instance() { return soundHandlerInstance; }

void SoundHandler::Provide(std::shared_ptr<const SoundHandler> asset) { soundHandlerInstance = std::move(asset); }

} // namespace magpie
