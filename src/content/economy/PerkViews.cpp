/*
 * Builds the guild's figures and the perk screen with its detail dialog. Perks loads the perk
 * lists from the tuning data, makes a button for each perk, and has its click call the screen with
 * that perk's ID. The manager classes set texts and sprites, while the refreshes registered here
 * turn those sprites into colours, icons and notes. The sprites therefore carry state: a perk
 * counts as bought when its image equals unLockedImage, and a requirement as met when its mark
 * equals greenImage.
 */
#include "content/economy/ScreenParts.h"
#include "content/economy/Tuning.h"
#include "economy/perks/PerkDetailUIManager.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

constexpr float kStatsHeight = 96;

// Fills the fields that ThiefGuildManager and PerksUIManager share through ThiefGuildHandler, so
// one layout serves both. The plate is divided by fractions of its width: level up to 0.29, XP up
// to 0.6, then the two skills.
void BuildStats(ThiefGuildHandler& stats, Object& plate) {
    const Gauge level = BuildGauge(plate, "Guild level", Region({0, 0}, {0.29f, 1}, 18), theme::kAction);
    const Gauge experience = BuildGauge(plate, "XP", Region({0.28f, 0}, {0.6f, 1}, 18), theme::kInfo);
    stats.playerLevelText = level.value;
    stats.playerLevelProgressBar = level.fill;
    stats.playerXPText = experience.value;
    stats.playerXPProgressBar = experience.fill;

    // Each box is 0.19 of the plate wide, so the second, starting at 0.81, ends exactly at the
    // right edge. In a plate 96 high the caption covers 12 to 42 from the top and the figure
    // starts at 44.
    const auto skill = [&](const char* name, char32_t icon, float from) -> Text& {
        Object& box = Group(plate, name, Region({from, 0}, {from + 0.19f, 1}));
        Muted(box, name, TopBand(12, 30), Align::Left);
        return Amount(box, icon, theme::kAction, BottomBand(12, 40));
    };
    stats.lockpickSkillLevelText = skill("Lock picking", icons::kKey, 0.62f);
    stats.stealthSkillLevelText = skill("Stealth", icons::kHidden, 0.81f);
}

/// A requirement's figure, with a mark after it.
Text& Requirement(PerkDetailUIManager& detail, Object& list, std::string caption, Ref<Image>& status) {
    Object& line = Plate(list, "Requirement", Sized(0, 0));
    Image& mark = Icon(line, icons::kCheck, At(anchors::kRight, {-20, 0}, {30, 30}));
    // Only the colour is derived here; the sprite is the input. The mark is built with the check
    // icon, the same one that greenImage holds, and turns to the danger colour as soon as another
    // sprite is set.
    KeepUpdated(line, [&] { mark.color = mark.sprite == detail.greenImage ? theme::kSuccess : theme::kDanger; });
    status = mark;
    // The mark takes up 20 to 50 units from the right edge. The figure ends at 20 + 48 = 68, which
    // leaves 18 between them.
    return Fact(line, std::move(caption), Inset(20, 0, 20, 0), 48);
}

PerkDetailUIManager& BuildDetail(Object& screen) {
    const DialogParts dialog = Dialog(screen, "PerkDetailPanel", "", {theme::kDialogWidth, 550});
    dialog.root.SetActive(false);
    // The component sits on the dialog's root, so its Owner() is the object to activate when the
    // dialog should appear. Perks relies on this for perkDetailPanel.
    auto& detail = dialog.root.Add<PerkDetailUIManager>();
    // Requirement's refresh compares against this sprite, so greenImage and redImage must not
    // become equal.
    detail.greenImage = Sprite::Icon(icons::kCheck);
    detail.redImage = Sprite::Icon(icons::kClose);
    detail.perkNameText = dialog.title;
    detail.perkDiscription = Label(dialog.body, "", TopBand(0, 72));

    Object& list = Column(dialog.body, Inset(0, 84, 0, 52), 8);
    detail.perkSkillRequired = Requirement(detail, list, "Skill level needed", detail.perkSkillStatusImage);
    detail.playerLevelText = Requirement(detail, list, "Guild level needed", detail.perkLevelStatusImage);
    detail.perkPointsText = Requirement(detail, list, "Perk points", detail.perkPointsStatusUImage);
    // Side margin 20 and right room 48 put this value in line with the three figures above. It
    // ends 44 units from the bottom, and the list stops at 52.
    detail.upgradeToLevelText = Fact(dialog.body, "Perk rank", BottomBand(2, 42, 20), 48);

    detail.videoButton = RewardButton(dialog.buttons, "Get what's missing");
    detail.buyButton = PrimaryButton(dialog.buttons, "BuyPerk", "Unlock", Sized(0, 0), icons::kUnlock);
    detail.buyButton->onClick.Add(detail, &PerkDetailUIManager::BuyPerk);
    Text& owned = Heading(dialog.buttons, icons::Inline(icons::kCheck) + "  Unlocked", Sized(0, 0));
    owned.color = theme::kSuccess;
    // Shows "Unlocked" in place of the buy button whenever that is inactive. The refresh is on the
    // dialog's root because `owned` is switched off by it and could not bring itself back.
    KeepUpdated(dialog.root, [&] { owned.Owner().SetActive(!detail.buyButton->Owner().ActiveSelf()); });
    detail.closeButtun = CloseButton(dialog.panel, "ClosePerkDetailPanel");
    detail.closeButtun->onClick.Add(dialog.root, &Object::SetActive, false);

    const DialogParts refusal = Notice(screen, "LockedPanel", "Not yet",
                                       "Train your skills first. Each guild level earns a perk point.", icons::kLock);
    AddDismiss(refusal, "CloseLockedPanel");
    detail.lockedPanel = refusal.root;
    return detail;
}

// Makes one perk's button, which starts out locked. The look is not fixed here but worked out
// again at each refresh from the sprite on `state`, so whoever unlocks the perk has just that
// sprite to change.
Button& PerkButton(const PerksUIManager& screen, Object& row, std::string name, const Perk& perk) {
    Object& face = Group(row, std::move(name), Sized(0, 0));
    Image& state = face.Add<Image>(theme::kRaised, screen.lockedImage);
    face.Add<PerkInfoHandler>().perkID = perk.ID;
    Image& icon = Icon(face, icons::kLock, At(kCenter, {0, 34}, {40, 40}));
    Heading(face, perk.name, At(kCenter, {0, -10}, {210, 36})).fontSize = 26;
    Text& note = Muted(face, "", At(kCenter, {0, -42}, {210, 30}));
    const std::string price = fmt::format("{} {}", icons::Inline(icons::kStar), perk.requiredPerkPoints);
    // `price` is copied because it is a local string that ends with this function. The other
    // captures are references to objects that live in the scene.
    KeepUpdated(face, [&, price] {
        const bool bought = state.sprite == screen.unLockedImage;
        state.color = bought ? theme::kSuccess : Color::Hex(0x273359);
        icon.sprite = Sprite::Icon(bought ? icons::kMedal : icons::kLock);
        icon.color = bought ? theme::kSuccess : theme::kMuted;
        note.text = bought ? "Unlocked" : price;
        note.color = bought ? theme::kSuccess : kPerkColor;
    });
    return Clickable(face);
}

/// How one skill's perks are shown and opened.
struct PerkLine {
    const char* title;
    char32_t icon;
    const char* operation;
    void (PerksUIManager::*open)(int);
};

// Works for any list that can be walked as Perk, as the two skills keep theirs in different types.
// The returned buttons stand in the list's order.
template <class PerkList>
std::vector<Ref<Button>> BuildLine(PerksUIManager& screen, Object& lines, const PerkLine& line, const PerkList& perks) {
    Object& panel = Panel(lines, line.title, Sized(0, 0));
    Emblem(panel, line.icon, At(kLeft, {60, 22}, {80, 80}));
    Heading(panel, line.title, At(kLeft, {10, -44}, {180, 36})).fontSize = 26;
    Object& row = Row(panel, Inset(200, 14, 14, 14), 12);
    std::vector<Ref<Button>> buttons;
    for (const Perk& perk : perks) {
        // The name joins operation and ID: a lock-picking perk with ID 2 becomes
        // "OpenLockPerkDetailPanel:2", and its click calls that method with 2.
        Button& button = PerkButton(screen, row, fmt::format("{}:{}", line.operation, perk.ID), perk);
        button.onClick.Add(screen, line.open, perk.ID);
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace

ThiefGuildManager& GuildStats(Object& parent, const Placement& at) {
    Object& plate = Panel(parent, "GuildStats", at);
    auto& stats = plate.Add<ThiefGuildManager>();
    BuildStats(stats, plate);
    return stats;
}

PerkScreenParts Perks(Object& parent, std::string backName, std::string trainName) {
    const Frame frame = BuildFrame(parent, "Perks", "Perks", std::move(backName));
    PerkPointPill(frame.pills);
    SilverPill(frame.pills);
    auto& screen = frame.root.Add<PerksUIManager>();
    screen.lockedImage = Sprite::Rounded(theme::kCorner);
    // The extra argument sets this sprite apart from lockedImage. If the two were equal,
    // PerkButton's refresh would show every perk as bought.
    screen.unLockedImage = Sprite::Rounded(theme::kCorner, 3);
    BuildStats(screen, Panel(frame.content, "GuildStats", TopBand(0, kStatsHeight)));

    // The screen's two lines follow the order of the perk lists that it holds.
    auto& lists = frame.root.Add<PerkManager>();
    lists.lockPickScriptable = LockPickPerkAsset::FromJson(tuning::Perks()["lockPick"]);
    lists.stealthPerkScriptable = StealthPerkAsset::FromJson(tuning::Perks()["stealth"]);
    // Leaves room for the figures at the top and for the onward button at the bottom, which
    // OnwardButton places in the same content.
    Object& lines = Column(frame.content, Inset(0, kStatsHeight + 12, 0, kFooter), 12);
    screen.lockPerkButtons =
        BuildLine(screen, lines,
                  {"Lock picking", icons::kKey, "OpenLockPerkDetailPanel", &PerksUIManager::OpenLockPerkDetailPanel},
                  lists.lockPickScriptable.lockPerks);
    screen.stealthPerkButtons = BuildLine(
        screen, lines, {"Stealth", icons::kHidden, "OpenStealthDetailPanel", &PerksUIManager::OpenStealthDetailPanel},
        lists.stealthPerkScriptable.stealthPerk);
    Button& train = OnwardButton(frame, std::move(trainName), "Train skills", icons::kTraining);

    PerkDetailUIManager& detail = BuildDetail(frame.root);
    screen.perkDetailPanel = detail.Owner();
    // at(0) needs at least one lock-picking perk in the tuning data; with an empty list it fails
    // here, while the screen is being built.
    return {{screen, frame.back, train}, *screen.lockPerkButtons.at(0), *detail.buyButton};
}

} // namespace magpie::screens
