#pragma once

// The open world's forced ad break, and the line that shows the way to the current target.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "heist/HeistHooks.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace magpie {

class LineRenderer;
class Text;
class ShooterCharacter;

/// Every 90 s of play, announces an interstitial with a three-second countdown, the game frozen meanwhile. Seconds
/// that pass while a lock is open do not count.
class OpenWorldAd : public AdBreakClock {
public:
    static constexpr const char* kAdNumberKey = "Adnumber";
    static constexpr float kTick = 10;
    static constexpr int kBreakAfter = 80; ///< A break comes when the counted seconds pass this.

    Ref<ShooterCharacter> fpsScript; ///< Its run is switched off after the break.
    int timer = 0;
    Ref<Object> controls;
    Ref<Object> Bg;
    Ref<Text> AdsText;
    std::string msgString = "Ads Starting in";
    std::string timeString = "seconds";

    /// A button's reward: 500 of the framework's currency.
    void Reward();

    void OnEnable() override;
    void OnStart() override;

private:
    Sequence Clock();
    Sequence CountDown();
    bool Held() const;
};

/// A marker without behaviour: where the guidance line starts.
class StartPointNavigation final : public Component {};
/// A marker without behaviour: where the guidance line ends, when there is one.
class NavigationScript final : public Component {};

/// Draws the walkable way from `StartPointNavigation` to the target twice: on the minimap, and on the road.
class mapPathCreator : public Component {
public:
    using PathCalculationStarted = std::function<void(bool, LineRenderer&)>;
    using Listeners = std::vector<std::shared_ptr<const PathCalculationStarted>>;

    /// The minimap line lies at this height, under the city, where only the minimap's camera sees it.
    static constexpr float kMinimapHeight = -120;

    inline static Ref<mapPathCreator> instance;

    /// Adds a listener and returns its handle; either may be called from any thread.
    /// Kept without a caller: nothing in this city listens for the start of a path search.
    static std::shared_ptr<const PathCalculationStarted> Subscribe(PathCalculationStarted listener);
    /// Kept without a caller: nothing in this city listens for the start of a path search.
    static void Unsubscribe(const std::shared_ptr<const PathCalculationStarted>& handle);

    bool pathEventInvoked = false;
    bool showOnRoadLine = false;
    Ref<LineRenderer> minimapLineRenderer, onRoadLineRenderer;
    float onRoadYPosition = 0.08f;
    std::vector<Vec3> Drawpath; ///< The last path found.
    std::vector<Vec3> wayPoint;
    Ref<Object> StartTransform, EndTransform;
    int AreaNumber = -1;
    bool startCalculation = true;
    float width = 10;
    float onRoadLineWidth = 5;

    /// Kept without a caller: this city's paths are searched for as soon as a target is set.
    void StartCalculation(bool start);
    void EnablePathLine(bool enable);
    void SetTarget(Ref<Object> newTarget);
    void ResetPath();

    void OnCreate() override;
    void OnUpdate() override;

private:
    static std::atomic<std::shared_ptr<const Listeners>>& pathCalculationStartedEvent();
    void Raise();
};

} // namespace magpie
