// The bot of the checkpoint game: it runs to each flag in turn.

#include "Modes.h"
#include "Pilot.h"
#include "engine/Core.h"
#include "menus/template/TemplateMenu.h"

namespace magpie::playtest {
namespace {

constexpr const char* kGameScene = "GamePlay";

bool Showing(const char* name) { return Object::Find(name) != nullptr; }

Outcome PlayCheckpoints(Session& session) {
    Pilot pilot{session};
    // Declines the revive: the bot watches no rewarded video.
    pilot.dismiss = {"OnClickOK", "OnClickResume", "Cancel"};
    while (true) {
        if (Showing("LevelComplete")) return Outcome::Complete;
        if (Showing("LevelFailed")) return Outcome::Failed;
        const Object* flag = Object::Find("CheckPoint");
        if (flag && Object::FindWithTag("Player"))
            pilot.HeadFor(flag->Position());
        else
            pilot.LetGo();
        pilot.Step();
    }
}

} // namespace

GameMode TemplateMode() {
    return {"template", ZNGS::kTemplateLevels,
            [](int level) {
                Prefs::SetInt(ZNGS::LevelSelection::kCurrentKey, level);
                if (Prefs::GetInt(ZNGS::LevelSelection::kUnlockedKey) < level)
                    Prefs::SetInt(ZNGS::LevelSelection::kUnlockedKey, level);
                return std::string(kGameScene);
            },
            [] { return Scenes::ActiveName() == kGameScene; }, PlayCheckpoints};
}

} // namespace magpie::playtest
