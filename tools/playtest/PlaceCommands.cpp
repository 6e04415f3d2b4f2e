// The commands for looking at scenery while making it.

#include "Commands.h"
#include "content/world/Place.h"
#include "content/world/Plane.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace magpie::playtest {
namespace {

// `Look` and `View` both find the camera by this name, so one is reused from command to command.
constexpr std::string_view kEyeName = "Free camera";

Json ToJson(Vec3 point) { return Json::Array({point.x, point.y, point.z}); }

void Look(Vec3 from, Vec3 at) {
    Object* eye = Object::Find(kEyeName);
    if (!eye) {
        eye = &Object::Create(std::string{kEyeName});
        eye->Add<Camera>().depth = 100;
    }
    eye->SetPosition(from);
    // Straight down, the usual up vector would lie along the line of sight and settle no roll, so
    // forward takes its place.
    eye->LookAt(at, Flat(from) == Flat(at) ? kForward : kUp);
    // From high up, the fog would hide everything.
    Ambience clear = Atmosphere::Current();
    // Start and end move by the same amount, which keeps the width of the fog band: (50 - 10) *
    // 1.5 = 60 from a height of 50, nothing from 10 or below.
    clear.fogStart += std::max(from.y - 10, 0.f) * 1.5f;
    clear.fogEnd += std::max(from.y - 10, 0.f) * 1.5f;
    eye->Require<Camera>().ambience = clear;
}

// A name without the .json ending is passed on as a JSON string. A file may be the description
// itself or hold it under `place`.
Json ReadDescription(const std::string& name) {
    if (!name.ends_with(".json")) return name;
    const std::optional<std::string> text = Files::Read(name);
    if (!text) throw CommandError("cannot read {}", name);
    const Json file = Json::Parse(*text, name);
    return file.Has("place") ? file["place"] : file;
}

Json ShowPlace(Session& session, const Words& words) {
    // Read before `Stage`, so that an unreadable file throws while the game that was open is still
    // there.
    world::Place place{ReadDescription(words.Text(0))};
    Json answer;
    session.Stage([&] {
        const Stopwatch stopwatch;
        place.Build();
        answer.Set("buildMs", stopwatch.Milliseconds());
    });

    const Rect area = place.Area();
    const Vec3 middle = world::Raised(area.Center());
    // An area 40 wide and 20 high gives max(20, 24) = 24: the eye goes 24 up and 8.4 back along z.
    Look(middle + Vec3{0, 1, -0.35f} * std::max(area.height, area.width * 0.6f), middle);
    session.Frame();

    Json surfaces = Json::Record(), doorways = Json::Record();
    for (const world::Room& room : place.Rooms()) surfaces.Set(room.id, int(room.surfaces.size()));
    for (const world::Doorway& doorway : place.Doorways())
        if (!doorway.id.empty()) doorways.Set(doorway.id, ToJson(doorway.position));
    return answer.Set("surfaces", surfaces).Set("doorways", doorways);
}

Json View(Session& session, const Words& words) {
    const auto point = [&](std::size_t first) { return Vec3{words.Point(first), words.Float(first + 2)}; };
    if (words.Text(0) != "off")
        Look(point(0), point(3));
    else if (Object* eye = Object::Find(kEyeName))
        eye->Destroy();
    session.Frame();
    return {};
}

Json ShowRoofs(Session& session, const Words& words) {
    // `Choice` gives the index of the word, so "off" is 0 and "on" is 1.
    const bool shown = words.Choice(0, {"off", "on"});
    for (Object* root : Object::Roots())
        for (Object* child : root->Children())
            if (child->name == world::Place::kRoofName) child->SetActive(shown);
    session.Frame();
    return {};
}

} // namespace

void AddPlaceCommands(CommandTable& table) {
    table.insert({{"place", ShowPlace}, {"view", View}, {"roofs", ShowRoofs}});
}

} // namespace magpie::playtest
