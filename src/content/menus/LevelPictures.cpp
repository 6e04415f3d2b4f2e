#include "content/menus/LevelPictures.h"

#include "content/heist/HeistBuilder.h"
#include "content/heist/HeistScenes.h"
#include "content/world/Place.h"
#include "content/world/Plane.h"
#include "engine/Core.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

#include <map>

namespace magpie::content {
namespace {

/// About the shape of a card's window, which shows the picture whole or a little cropped on any screen.
constexpr IVec2 kPictureSize{288, 252};

/// How far the camera stands back from where it looks, in metres, and how much higher it stands for each metre.
constexpr float kNearest = 8, kFarthest = 15, kRise = 1.05f;

/// What a picture shows: a place, not yet built, and the two points that aim its camera.
struct Shot {
    world::Place place;
    Json from, at;
};

struct PictureCache {
    std::map<std::string, TexturePtr> pictures;
};

/// Takes the roofs away, and with them the ceilings, so that the rooms are seen from above as the level lays them
/// out, the furniture and the loot in them.
void OpenRoofs(const Object& root) {
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->Owner().name == world::Place::kRoofName) renderer->SetEnabled(false);
}

void Direct(Stage& stage, Shot& shot) {
    Vec3 from, at;
    stage.Build([&](Object& root) {
        shot.place.Build(root);
        OpenRoofs(root);
        from = shot.place.Point(shot.from);
        at = shot.place.Point(shot.at);
        if (const auto* air = shot.place.Root().Get<Atmosphere>()) stage.ambience = air->ambience;
    });
    const Vec2 away = world::Xz(from - at);
    const float apart = Length(away);
    const Vec2 direction = apart > 0.5f ? away / apart : Vec2{0, -1};
    const float back = std::clamp(apart + 4, kNearest, kFarthest);
    stage.sky = true;
    stage.fieldOfView = 50;
    stage.Look(at + Vec3{direction.x * back, back * kRise, direction.y * back}, at + Vec3{0, 0.8f, 0});
}

Sprite Picture(const std::string& key, std::function<Shot()> set) {
    TexturePtr& picture = PerRun<PictureCache>().pictures[key];
    if (!picture)
        picture = Texture::Picture(
            kPictureSize,
            [key, set = std::move(set)](Stage& stage) {
                // A level that cannot be read or built is named in the log and leaves its card without a picture;
                // playing it says what is wrong.
                try {
                    Shot shot = set();
                    Direct(stage, shot);
                } catch (const DataError& error) {
                    Log::Error("No picture of {}: {}", key, error.what());
                }
            },
            true);
    return Sprite(picture);
}

/// Where a level's first task is, or where the player starts when it has none.
Json FirstTask(const HeistLevel& level) {
    for (const LevelObjective& objective : level.objectives)
        for (const LevelTarget& target : objective.targets)
            if (target.at.Present()) return target.at;
    return level.spawn;
}

} // namespace

Sprite HeistLevelPicture(SelectedMode mode, int level) {
    const LevelBook& book = HeistLevelBook(mode);
    const int index = std::clamp(level, 0, book.LevelCount() - 1);
    return Picture(fmt::format("level {} {}", int(mode), index), [&book, index] {
        const HeistLevel plan = book.Read(index);
        return Shot{PlanHeistPlace(plan), plan.spawn, FirstTask(plan)};
    });
}

Sprite PlacePicture(const std::string& key, const Json& place, Json from, Json at) {
    return Picture(key, [place, from = std::move(from), at = std::move(at)] {
        return Shot{world::Place{place}, from, at};
    });
}

} // namespace magpie::content
