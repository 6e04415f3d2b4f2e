/*
 * Runs the open world's timed ad break and draws the guidance line. Clock counts play time in
 * ticks and starts CountDown, which freezes the game, counts down in real time, asks for an
 * interstitial and sets the game going again. mapPathCreator searches for a path on each update
 * while it is switched on and has both ends, copies the corners into two line renderers and tells
 * its listeners once per search request. The listener list is shared between threads as an
 * immutable snapshot, which a change replaces as a whole.
 */
#include "modes/openworld/OpenWorldAd.h"

#include "ads/formats/InterAdsManager.h"
#include "engine/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/shooter/ShooterCharacter.h"

#include <array>
#include <fmt/format.h>

namespace magpie {
namespace {

struct CountdownWords {
    const char* message;
    const char* seconds;
};

/// By "languageindex", from 1.
constexpr std::array<CountdownWords, 7> kWords{{
    {"Ads Starting in", "seconds"},
    {"Anuncios que comienzan en", "segundos"},
    {"Annonces à partir de", "seconds"},
    {"Anúncios começando em", "segundos"},
    {"Iklan Mulai di", "detik"},
    {"Anzeigen ab", "Sekunden"},
    {"تبدأ الإعلانات في", "ثواني"},
}};

constexpr int kRewardCurrency = 500;

} // namespace

void OpenWorldAd::OnEnable() {
    const int language = Prefs::GetInt("languageindex");
    // A stored 3 picks kWords[2]; 0 or 8 is out of range and leaves the strings as they were.
    if (language >= 1 && language <= std::ssize(kWords)) {
        msgString = kWords[std::size_t(language - 1)].message;
        timeString = kWords[std::size_t(language - 1)].seconds;
    }
}

void OpenWorldAd::OnStart() {
    // A lock game holds the clock through the level flow, when the scene has one.
    if (GamePlayManager* level = GamePlayManager::instance.Get(); level && !level->openWorldScript)
        level->openWorldScript = this;
    StartSequence(Clock());
}

bool OpenWorldAd::Held() const {
    const GamePlayManager* level = GamePlayManager::instance.Get();
    // While the thief is under arrest the break waits too, as its end would hand him the controls.
    if (level && level->Lost()) return true;
    // The level's clock counts when there is one, so a hold set there stops this break even if
    // that clock is another object.
    const AdBreakClock* clock = level && level->openWorldScript ? level->openWorldScript.Get() : this;
    return clock->stopTime;
}

Sequence OpenWorldAd::Clock() {
    stopTime = false;
    timer = 0;
    while (true) {
        co_await Seconds(kTick);
        // Asked once at the end of a tick: a hold then drops all ten seconds, while one that began
        // and ended within the tick goes unnoticed.
        if (Held()) continue;
        timer += int(kTick);
        if (timer <= kBreakAfter) continue;
        Prefs::SetInt(kAdNumberKey, Prefs::GetInt(kAdNumberKey) + 1);
        timer = 0;
        if (Bg) Bg->SetActive(true);
        StartSequence(CountDown());
    }
}

Sequence OpenWorldAd::CountDown() {
    co_await NextFrame();
    Time::SetScale(0);
    if (controls) controls->SetActive(false);
    for (int n = 3; n >= 1; --n) {
        if (AdsText) AdsText->text = fmt::format("{} {} {}", msgString, n, timeString);
        // Real time, because Seconds runs on game time and would not end at a time scale of 0.
        co_await RealSeconds(1);
    }
    if (Bg) Bg->SetActive(false);
    if (InterAdsManager* inter = InterAdsManager::Instance())
        inter->ShowInterestitial(reporting::Placeholders::Default, "Default");
    if (fpsScript) fpsScript->SetRunning(false);
    if (controls) controls->SetActive(true);
    Time::SetScale(1);
}

void OpenWorldAd::Reward() { Prefs::SetInt("GameCurrency", Prefs::GetInt("GameCurrency") + kRewardCurrency); }

// The guidance line

std::atomic<std::shared_ptr<const mapPathCreator::Listeners>>& mapPathCreator::pathCalculationStartedEvent() {
    // Starts with an empty list instead of null, so the callers may dereference what they load. As
    // a function static it is made on first use, once even with several threads.
    static std::atomic<std::shared_ptr<const Listeners>> listeners{std::make_shared<const Listeners>()};
    return listeners;
}

std::shared_ptr<const mapPathCreator::PathCalculationStarted>
mapPathCreator::Subscribe(PathCalculationStarted listener) {
    auto handle = std::make_shared<const PathCalculationStarted>(std::move(listener));
    auto& event = pathCalculationStartedEvent();
    std::shared_ptr<const Listeners> before = event.load();
    std::shared_ptr<const Listeners> after;
    // On failure the exchange puts the current list into before, and the copy is made again from
    // that. If two threads start from an empty list, the loser sees one listener and publishes
    // two.
    do {
        auto grown = std::make_shared<Listeners>(*before);
        grown->push_back(handle);
        after = std::move(grown);
    } while (!event.compare_exchange_weak(before, after));
    return handle;
}

void mapPathCreator::Unsubscribe(const std::shared_ptr<const PathCalculationStarted>& handle) {
    auto& event = pathCalculationStartedEvent();
    std::shared_ptr<const Listeners> before = event.load();
    std::shared_ptr<const Listeners> after;
    do {
        auto shrunk = std::make_shared<Listeners>(*before);
        // A handle that is not in the list changes nothing. A Raise that has already loaded the
        // old list can still call the listener.
        std::erase(*shrunk, handle);
        after = std::move(shrunk);
    } while (!event.compare_exchange_weak(before, after));
}

void mapPathCreator::OnCreate() {
    if (!instance) instance = this;
    Drawpath.clear();
    if (minimapLineRenderer) minimapLineRenderer->width = width;
    if (onRoadLineRenderer) onRoadLineRenderer->width = onRoadLineWidth;
}

void mapPathCreator::Raise() {
    const std::shared_ptr<const Listeners> listeners = pathCalculationStartedEvent().load();
    // The flag is left alone when there is no listener or road line, so one that arrives later is
    // still told on a following update.
    if (listeners->empty() || pathEventInvoked || !onRoadLineRenderer) return;
    pathEventInvoked = true;
    for (const auto& listener : *listeners) (*listener)(true, *onRoadLineRenderer);
}

void mapPathCreator::OnUpdate() {
    if (auto* start = Object::FindComponent<StartPointNavigation>()) StartTransform = start->Owner();
    // Looked up on every update, so a NavigationScript in the scene overrides the target that
    // SetTarget gave.
    if (auto* end = Object::FindComponent<NavigationScript>()) EndTransform = end->Owner();
    if (!startCalculation || !StartTransform || !EndTransform) return;
    const NavPath path = NavMesh::FindPath(StartTransform->Position(), EndTransform->Position(), AreaNumber);
    Drawpath = path.corners;
    // With fewer than two corners the lines keep their last points, although Drawpath already
    // holds the new result.
    if (path.corners.size() >= 2) {
        wayPoint = path.corners;
        if (minimapLineRenderer) minimapLineRenderer->points.clear();
        if (onRoadLineRenderer) onRoadLineRenderer->points.clear();
        for (const Vec3 corner : wayPoint) {
            if (minimapLineRenderer) minimapLineRenderer->points.push_back({corner.x, kMinimapHeight, corner.z});
            if (onRoadLineRenderer) onRoadLineRenderer->points.push_back({corner.x, onRoadYPosition, corner.z});
        }
    }
    Raise();
    if (showOnRoadLine && minimapLineRenderer && onRoadLineRenderer && minimapLineRenderer->points.size() > 1) {
        // Replaces onRoadYPosition: with the start at a height of 2, every road point lies at 2.3.
        const float height = StartTransform->Position().y + 0.3f;
        for (std::size_t i = 0; i < onRoadLineRenderer->points.size() && i < minimapLineRenderer->points.size(); ++i)
            onRoadLineRenderer->points[i] = {minimapLineRenderer->points[i].x, height,
                                             minimapLineRenderer->points[i].z};
    }
}

void mapPathCreator::StartCalculation(bool start) {
    pathEventInvoked = false;
    startCalculation = start;
    EnablePathLine(true);
}

void mapPathCreator::EnablePathLine(bool enable) {
    if (minimapLineRenderer) minimapLineRenderer->SetEnabled(enable);
    if (onRoadLineRenderer) onRoadLineRenderer->SetEnabled(enable);
}

void mapPathCreator::SetTarget(Ref<Object> newTarget) {
    pathEventInvoked = false;
    startCalculation = true;
    EnablePathLine(true);
    EndTransform = std::move(newTarget);
}

void mapPathCreator::ResetPath() {
    startCalculation = false;
    if (minimapLineRenderer) minimapLineRenderer->points.clear();
    if (onRoadLineRenderer) onRoadLineRenderer->points.clear();
}

} // namespace magpie
