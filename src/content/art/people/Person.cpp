/*
 * Assembles a figure on an object: joints under a rig, a renderer that uses them, an animator, a
 * gait, and sockets to hang things on. `BuildFigure` does this for whole people and first-person
 * arms alike, which differ in mesh, graph and size. `Strike` needs only the animator's graph and
 * poses the joints straight from one of its clips.
 */
#include "content/art/people/Person.h"

#include "content/art/people/Gait.h"
#include "content/art/people/PersonGraph.h"
#include "content/art/people/PersonMesh.h"
#include "content/art/people/Skeleton.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/MeshRenderer.h"

namespace magpie::people {
namespace {

using namespace skeleton;

/// Builds the joints under `rig`, in the order that the meshes expect.
std::vector<Ref<Object>> BuildJoints(Object& rig, float shoulders) {
    // Name and index both come from the order of the calls, and `BuildFigure` looks joints up by
    // index. Nested calls run from the inside out, so a limb is added from its root to its tip,
    // and the whole right side comes before the left.
    std::vector<Ref<Object>> joints;
    const auto add = [&](Object& parent, Vec3 place) -> Object& {
        return *joints.emplace_back(parent.AddChild(kNames[joints.size()], place));
    };
    Object& hips = add(rig, kHips);
    Object& chest = add(hips, kWaist);
    Object& head = add(chest, kNeck);
    for (const Vec3 place : {kEyes, kMouth, Vec3{}}) add(head, place);
    for (const float side : {1.f, -1.f}) {
        add(add(add(chest, kShoulder * Vec3{side * shoulders, 1, 1}), -kUp * kUpperArm), -kUp * kForearm);
        add(add(add(hips, kHipSocket * side), -kUp * kThigh), -kUp * kShin);
    }
    return joints;
}

Object& AddGrip(Object& hand, std::string name) {
    Object& grip = hand.AddChild(std::move(name), {0, -0.06f, 0});
    grip.SetLocalEuler({90, 0, 0});
    return grip;
}

Person BuildFigure(Object& root, const PersonLook& look, MeshPtr mesh, std::shared_ptr<const AnimatorGraph> graph) {
    Object& rig = root.AddChild("Rig");
    rig.SetLocalScale(Vec3{look.size});
    auto& renderer = root.Add<MeshRenderer>(std::move(mesh), PaletteMaterial(look.palette));
    const auto& joints = renderer.joints = BuildJoints(rig, look.shape.shoulders);
    // Takes the opening pose from the first point of the first state, so the figure stands
    // properly before the animator has run. The joints must exist by now, and the graph must not
    // have been moved away yet.
    graph->Layers().front().states.front().points.front().clip->Pose(root, 0);

    auto& animator = root.Add<Animator>(std::move(graph));
    auto& gait = root.Add<Gait>();
    gait.animator = animator;
    gait.size = look.size;
    return {animator,
            renderer,
            joints[Head]->AddChild("HeadSocket", kHeadCenter),
            AddGrip(*joints[Hand], "RightGrip"),
            AddGrip(*joints[Hand + kLeft], "LeftGrip"),
            joints[Foot],
            joints[Chest]->AddChild("Back", {0, 0.3f, -0.14f * look.shape.shoulders})};
}

} // namespace

void Person::Always(std::string parameter) const {
    animator->SetBool(parameter, true);
    animator->Owner().Require<Gait>().alwaysRaised.push_back(std::move(parameter));
}

Person BuildPerson(Object& root, const PersonLook& look) {
    const Person person = BuildFigure(root, look, PersonMesh(look.shape), PersonGraph());
    person.renderer->contactShadow = Vec2{0.42f * look.size};
    root.Require<Gait>().paces = {{"Walk", 1.5f}, {"Run", 4.5f}, {"isRunning", 4.5f}, {"Forward", 5}};
    // A crowd that breathes and blinks in step looks like machinery.
    struct Staggering {
        Rng rng;
    };
    person.animator->PlayFrom("Move", PerRun<Staggering>().rng.Value());
    return person;
}

Person BuildFirstPersonArms(Object& camera, const PersonLook& look) {
    constexpr Vec3 kShouldersFromEyes{0, -0.29f, 0.1f};
    // Arms of any build are the same to look past. At half size they fill the same view but stay out of walls.
    PersonLook arms{{.outfit = look.shape.outfit, .shoulders = 0.8f}, look.palette, 0.5f};
    const float shoulderHeight = kHips.y + kWaist.y + kShoulder.y;
    // Brings the shoulders, not the feet, to their place by the eyes. The root itself is not
    // scaled, so the offset takes the rig's scale: 0.29 below the eyes becomes 0.145.
    Object& root = camera.AddChild("Arms", (kShouldersFromEyes - kUp * shoulderHeight) * arms.size);
    const Person person = BuildFigure(root, arms, ArmsMesh(arms.shape), FirstPersonGraph());
    // `BuildFigure` set this to the drawn size of 0.5, but the owner of the arms walks at full
    // size.
    root.Require<Gait>().size = 1;
    return person;
}

// The first layer that has the state wins, so "Move" comes from the base layer. A blend is shown
// by its first point alone, and a state without clips leaves the figure as it was. An unknown name
// throws.
void Strike(Object& root, std::string_view state, float progress) {
    for (const auto& layer : root.Require<Animator>().Graph()->Layers()) {
        const int index = layer.IndexOf(state);
        if (index < 0) continue;
        const auto& points = layer.states[std::size_t(index)].points;
        if (!points.empty()) points.front().clip->Pose(root, progress * points.front().clip->Length());
        return;
    }
    throw std::invalid_argument("a figure has no state \"" + std::string(state) + "\"");
}

} // namespace magpie::people
