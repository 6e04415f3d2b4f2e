#pragma once

#include "engine/core/EventList.h"

#include <memory>
#include <string>
#include <vector>

namespace magpie {

/// A scene is a function that builds objects and wires them. No hook runs until it has returned.
struct SceneDefinition {
    std::string name;
    Action build;
    std::vector<std::string> aliases = {}; ///< Other names that load it.
};

enum class LoadMode { Replace, Additive };

/// A scene load under way. Loads finish in the order they were asked for.
class SceneLoad {
public:
    /// While false, the load waits at a progress of 0.9, and later asynchronous loads wait behind it.
    bool allowActivation = true;
    EventList<> completed;

    float Progress() const { return progress_; }

private:
    friend class SceneDirector;
    float progress_ = 0;
};

/// The loaded scenes. A scene's build index is its place in `EngineSettings::scenes`. Asking for an unknown scene
/// throws.
namespace Scenes {
bool Exists(std::string_view name);
int Count();

/// Loads at the start of the next frame, and releases any load that is held back before it.
void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
void Load(int buildIndex, LoadMode mode = LoadMode::Replace);
/// Loads a few frames from now, which leaves time to draw a loading screen.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Replace);

/// The last scene loaded with `LoadMode::Replace`, by its main name; already valid while it is being built.
const std::string& ActiveName();
int ActiveIndex();
bool Loading();
/// True while objects are destroyed because their scene unloads or the game quits.
bool TearingDown();
/// Raised with the scene's name once its components are enabled, before they start.
EventList<const std::string&>& Loaded();
/// Wall-clock time that the last load took.
double LastLoadMilliseconds();
} // namespace Scenes

} // namespace magpie
