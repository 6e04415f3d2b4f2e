#pragma once

#include "framework/panels/PanelBehaviour.h"

#include <vector>

namespace magpie {

enum class SelectedMode;

/// The mode screen. It stores the choice in "selectmode" and opens that mode's levels.
class ModeSelection final : public PanelBehaviour {
public:
    inline static Ref<ModeSelection> instance;

    std::vector<Ref<Object>> modes;
    std::vector<Ref<Object>> selecter; ///< The highlights, by mode number.
    int modeNo = 0;                    ///< The highlighted mode.
    Ref<Object> loading;
    Ref<Object> TopDownLevels;
    Ref<Object> levelSelection; ///< The prison's.

    void Selecter();
    /// For the modes whose levels are in the hub.
    void LoadMode(int i);
    void stealthMode() { LoadMode(0); }
    void loadCurrentMode();
    void loadLevelselection();
    void LoadOpenWorld();
    void TopDownMode();
    void PirsonModeLoad();
    /// Kept without a caller: the prison mode's delayed start, which no button of this game uses.
    void DelayPrisonGameplay();
    void onBack();

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    void Choose(SelectedMode mode);
    /// Moves on once the highlight has been seen. Only the latest choice does.
    void MoveOn(Action open);
};

} // namespace magpie
