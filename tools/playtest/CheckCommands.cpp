// The commands that look: at the screen, the scene and the preferences.

#include "Ads.h"
#include "Commands.h"
#include "Modes.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Core.h"
#include "engine/core/Census.h"
#include "engine/ui/UiInspector.h"

namespace magpie::playtest {
namespace {

// The stored value with its own type, or a null Json when the key is not there. Callers tell the
// two apart with `Present` or a check of the type.
Json StoredPref(const std::string& key) {
    const auto value = Prefs::Find(key);
    return value ? std::visit([](const auto& typed) { return Json{typed}; }, *value) : Json{};
}

Json Pref(Session&, const Words& words) {
    const std::string& key = words.Text(0);
    if (words.Has(1)) {
        // The type comes from how the word reads: `pref Coins 5` stores an int, `pref Coins 5.5` a
        // float and `pref Coins five` a string. Quotes do not force text, because `Split` has
        // dropped them by now.
        const Json value = words.Value(1);
        if (value.IsInteger())
            Prefs::SetInt(key, value.Int());
        else if (value.IsNumber())
            Prefs::SetFloat(key, value.Float());
        else
            Prefs::SetString(key, value.String());
    }
    // Read back from the store, so after a write the answer shows what is now kept there.
    return Json::Record({{"value", StoredPref(key)}});
}

/// `[no] scene|text|button|object WHAT`
struct Condition {
    bool wanted;
    Words words;

    // `wanted` must stay declared before `words`, whose initializer reads it. `no text Shop` gives
    // false and the words `text Shop`, so the later indexes are the same with and without `no`.
    explicit Condition(const Words& all) : wanted(all.Text(0) != "no"), words(wanted ? all : all.Rest()) {}

    // Looks afresh at each call, so `Until` can ask again after every frame. A kind outside the
    // list throws instead of counting as not showing.
    bool Holds() const {
        const int kind = words.Choice(0, {"scene", "text", "button", "object"});
        const std::string& what = words.Text(1);
        const Object* object = kind == 3 ? Object::Find(what) : nullptr;
        const bool shows = kind == 0   ? Scenes::ActiveName() == what
                           : kind == 1 ? UiInspector::ShowsText(what)
                           : kind == 2 ? UiInspector::FindButton(what).has_value()
                                       : object && object->ActiveInHierarchy();
        return shows == wanted;
    }

    // Call it only when `Holds` is false: the message takes the actual state to be the opposite of
    // the wanted one.
    [[noreturn]] void Fail() const {
        throw CommandError("the {} \"{}\" is {} (in scene {})", words.Text(0), words.Text(1),
                           wanted ? "not showing" : "showing", Scenes::ActiveName());
    }
};

Json Until(Session& session, const Words& words) {
    const Condition condition{words};
    const double start = session.Seconds();
    // The time limit is counted without `no`: in `until no text Loading 5`, word 2 is the 5. It is
    // 30 seconds when left out.
    if (!session.RunUntil([&] { return condition.Holds(); }, condition.words.Float(2, 30))) condition.Fail();
    return Json::Record({{"seconds", session.Seconds() - start}});
}

Json Expect(Session&, const Words& words) {
    // The kinds named below have checks of their own. Any other word, `no` included, is read as a
    // `Condition`. Everything is checked once, on the spot, without running a frame.
    const std::string& kind = words.Text(0);
    if (kind == "pref") {
        const Json stored = StoredPref(words.Text(1));
        // "null" stands for a preference that is not there, as `pref` shows it.
        const bool missing = !stored.Present() && words.Text(2) == "null";
        // Compared both as a parsed value and as plain text, since a preference may hold the
        // string "5" where the parsed word is the number 5.
        const bool same = missing || stored == words.Value(2) || stored == Json{words.Text(2)};
        if (!same) throw CommandError("{} is {}, not {}", words.Text(1), stored.Dump(), words.Text(2));
    } else if (kind == "stash") {
        // The loot that the player holds, kept as the inventory's own stored record.
        const int id = words.Int(1), wanted = words.Int(2);
        // Stays 0 when there is no record or no entry for the item, so `expect stash 7 0` passes
        // for an item never held. If an ID came twice, the last entry would count.
        int held = 0;
        constexpr const char* kKey = InventoryItemsManager::ITEMS_INVENTORY;
        if (const Json stored = StoredPref(kKey); stored.IsString())
            for (const Json& entry : Json::Parse(stored.String(), kKey)["items"].Items())
                if (entry["ID"].Int() == id) held = entry["quantity"].Int();
        if (held != wanted) throw CommandError("the stash holds {} of item {}, not {}", held, id, wanted);
    } else if (kind == "timescale") {
        // An exact comparison, without any tolerance.
        if (Time::Scale() != words.Float(1)) throw CommandError("the time scale is {}", Time::Scale());
    } else if (kind == "player") {
        const Object* player = FindPlayer();
        if (!player) throw CommandError("there is no player in scene {}", Scenes::ActiveName());
        // The words are x and z, then the distance allowed, 1 if left out. `expect player 3 4`
        // accepts feet at [3.5, 0, 4.5], about 0.7 away.
        const Vec3 spot{words.Float(1), 0, words.Float(2)}, feet = player->Position();
        if (Length(Flat(feet - spot)) > words.Float(3, 1))
            throw CommandError("the player stands at [{:.1f}, {:.1f}, {:.1f}]", feet.x, feet.y, feet.z);
    } else if (kind == "ui") {
        // All problems go into one message, so a single run shows the whole list.
        if (const auto problems = UiInspector::Problems(); !problems.empty())
            throw CommandError("{}", Json::Array({problems.begin(), problems.end()}).Dump());
    } else if (const Condition condition{words}; !condition.Holds()) {
        condition.Fail();
    }
    return {};
}

Json RectJson(const Rect& rect) {
    return Json::Array({RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)});
}

Json State(Session&, const Words&) {
    // `player` stays null in a scene without one, and the answer still has the field.
    Json texts = Json::Array(), buttons = Json::Array(), player;
    for (const auto& text : UiInspector::Texts())
        texts.Push(Json::Record({{"text", text.text}, {"rect", RectJson(text.rect)}, {"size", text.size}}));
    for (const auto& button : UiInspector::Buttons())
        buttons.Push(Json::Record({{"name", button.name}, {"text", button.text}, {"rect", RectJson(button.rect)}}));
    if (const Object* found = FindPlayer())
        player = Json::Array({found->Position().x, found->Position().y, found->Position().z});
    return Json::Record({{"scene", Scenes::ActiveName()},
                         {"timeScale", Time::Scale()},
                         {"faults", Faults::Count()},
                         {"player", player},
                         {"ad", AdOnShow()},
                         {"quit", Application::QuitRequested()},
                         {"texts", texts},
                         {"buttons", buttons}});
}

Json Problems(Session&, const Words&) {
    // Unlike `expect ui`, this lists the problems without failing on them.
    const auto problems = UiInspector::Problems();
    return Json::Record({{"problems", Json::Array({problems.begin(), problems.end()})}});
}

/// Each kind of component made since the start of the run.
Json Census(Session&, const Words&) {
    const auto made = Census::Made();
    return Json::Record({{"types", Json::Array({made.begin(), made.end()})}});
}

} // namespace

void AddCheckCommands(CommandTable& table) {
    // `insert` leaves a name that is already in the table as it is, so a command added earlier
    // would win over one of these.
    table.insert({{"pref", Pref},
                  {"until", Until},
                  {"expect", Expect},
                  {"state", State},
                  {"problems", Problems},
                  {"census", Census}});
}

} // namespace magpie::playtest
