/*
 * Base for the tests that work the economy's screens as a player would. Tap finds a button by name
 * and touches its centre, so a button that is covered or missing fails the test. The managers are
 * looked up anew on each call, which keeps the helpers valid after Relaunch.
 */
#pragma once

#include "content/economy/EconomyObjects.h"
#include "content/economy/EconomyScreens.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Ui.h"
#include "engine/ui/UiInspector.h"
#include "support/EngineTest.h"

namespace magpie {

/// Plays on the real screens, by touch.
class EconomyTest : public EngineTest {
protected:
    EconomyTest() : EngineTest({{"Screens", screens::BuildScreensScene}}) { LoadScene(); }

    void LoadScene() {
        Scenes::Load("Screens");
        Frames(3);
    }
    /// Quits and comes back after that many hours.
    void Relaunch(double hours = 0) {
        // The clock moves between the two runs, so the new run finds the time already gone by.
        Restart([&] { device.unixTime += hours * DateTime::kHour; });
        LoadScene();
    }

    static bool Offers(std::string_view button) { return UiInspector::FindButton(button).has_value(); }
    void Tap(std::string_view button) {
        const auto control = UiInspector::FindButton(button);
        // The assertion leaves only this function; the test itself goes on after a failed tap.
        ASSERT_TRUE(control) << button << " cannot be tapped";
        TapAt(control->rect.Center());
        // Gives the screen time to react before the next tap looks for its button.
        Frames(2);
    }
    void Tap(std::initializer_list<std::string_view> buttons) {
        for (std::string_view button : buttons) Tap(button);
    }
    void WaitForAds() { RunFor(15); }
    void WatchVideo() {
        RunFor(5);
        Tap("CloseAd");
        RunFor(1);
    }

    template <class T>
    static T& The() {
        // Finds closed screens too. The component must exist, as the result is dereferenced
        // unchecked.
        return *Ref{Object::FindComponent<T>(Search::IncludeInactive)};
    }
    static InventoryItemsManager& Items() { return *InventoryItemsManager::instance; }
    static int Held(int itemID) { return Items().GetStolenItem(itemID)->quantity; }
    static int Silver() { return VirtualCurrencyManager::instance->currentSilver; }
    // Books the difference through the manager, so the change is stored and shown like any other.
    static void SetSilver(int amount) { VirtualCurrencyManager::instance->AddSilverCurrency(amount - Silver()); }
};

} // namespace magpie
