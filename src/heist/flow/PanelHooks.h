#pragma once

#include "engine/core/Component.h"

namespace magpie {

class Text;

/// The panel that states the level's objective. The medium rectangle shows while it does.
class Objective : public Component {
public:
    Ref<Text> text;

    void close();

    void OnEnable() override;
    void OnDisable() override;
};

/// Halts the game while its panel shows, and tells the level flow.
class PanelActive : public Component {
public:
    explicit PanelActive(std::string code = {}) : panelname(std::move(code)) {}

    std::string panelname; ///< "p" pause, "c" complete, "f" fail or "r" revive.

    void OnEnable() override { Report(true); }
    void OnDisable() override { Report(false); }

private:
    void Report(bool shown) const;
};

/// Counts a result up over three seconds of real time. Shown on a won level that pays, it pays the level's one bonus
/// into the coin wallet.
class TextCounter : public Component {
public:
    static constexpr int kCoinBonus = 150;

    Ref<magpie::Text> _textForUpdate; ///< When empty, the one on its own object.

    std::string& Text();
    void Init(int maxValue);
    /// Stops counting, so that a figure set from now on stays.
    void Stop() { _isInitialized = false; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    float _mMaxValue = 0;
    float _counter = 0;
    float _intercpt = 0; ///< Units a second.
    float _mLastRealTime = 0;
    bool _isInitialized = false;
};

} // namespace magpie
