#pragma once

#include "economy/wardrobe/Wardrobe.h"
#include "engine/core/Component.h"

namespace magpie {

/// The character shop's carousel, on the shop's own object. Browsing selects at once; leaving the shop on a
/// character who is not bought goes back to the last one who is.
class CharacterSelection : public Component {
public:
    inline static Ref<CharacterSelection> ins;

    std::vector<Ref<Object>> characters; ///< The models, by character number.
    std::vector<int> charactersprice;    ///< Coins.
    int currentIndex = 0;
    Ref<Object> _characters;    ///< Holds the models.
    Ref<Object> mode_Selection; ///< Shown on selecting; may be empty.
    Ref<Object> Mainmenu;       ///< Shown on going back; may be empty.
    Ref<Object> previousBtn, nextBtn, buy_btn, Select_btn;

    void SelectNext() { Browse(1); }
    void SelectPrevious() { Browse(-1); }
    /// Buys the character on show, when the coins suffice.
    void Check_status();
    /// Kept without a caller: a buy step that no button of the character screen calls.
    void Buyit();
    void Selectcharter();
    void Back_Mainmenu();
    void SaveSelectedItem() { Wardrobe::DressSelected(); }
    /// Hides the accessory shop's notice that the coins do not suffice.
    void SetFalse();

    void OnCreate() override { ins = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    void Browse(int step);
    void ShowCurrent();
    void LeaveFor(const Ref<Object>& screen);

    int lastOwned_ = 0;
};

/// Switches the shop between its carousel and its accessories.
class customizationsw : public Component {
public:
    Ref<Object> Customization_Panel, Selection_Panel, topbar, Customization_Button;

    void Customization_click() { ShowAccessories(true); }
    void Customization_Back();

private:
    void ShowAccessories(bool shown);
};

} // namespace magpie
