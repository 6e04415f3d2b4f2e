/*
 * Turns named recipes into props and places them in the scene with their renderers, colliders and
 * lamps. `PropNamed` draws a look when it is first asked for and keeps it in a static map, from
 * which later calls are served. `AddProp` builds objects from such a prop, passing its lamps
 * through `AddLamp` and, where needed, `GiveManner`. `Unlit` and `PairLights` provide the dark
 * twin that stands in for a lit object.
 */
#include "content/world/Props.h"

#include "content/world/props/PropBuilder.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Json.h"
#include "heist/scenery/Lighting.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

namespace magpie::world {
namespace {

/// What a bulb or a shade looks like with no light in it.
constexpr Color kUnlitGlass{0.62f, 0.6f, 0.58f};

/// Shows its partner while it is itself switched off.
class LightsPartner final : public Component {
public:
    Ref<Object> partner;

    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }

private:
    void Show(bool shown) const {
        if (partner) partner->SetActive(shown);
    }
};

/// The mesh with what glows in it unlit; the mesh itself when nothing does, which is most props.
MeshPtr Dulled(const MeshPtr& mesh) {
    const auto glows = [](const Vertex& vertex) { return vertex.glow > 0; };
    if (std::ranges::none_of(mesh->Data().vertices, glows)) return mesh;
    // A copy, because the lit look goes on using the original mesh.
    MeshData dull = mesh->Data();
    for (Vertex& vertex : dull.vertices)
        if (glows(vertex)) {
            // Halfway to the glass colour, so a red of 1 becomes 0.81 before shading, and some of
            // the original tint remains.
            vertex.color = Lerp(vertex.color, kUnlitGlass, 0.5f).Shaded(0.85f);
            vertex.glow = 0;
        }
    return Mesh::Create(std::move(dull));
}

const std::map<std::string_view, PropRecipe>& Recipes() {
    static const auto recipes = [] {
        std::map<std::string_view, PropRecipe> all;
        // `emplace` keeps the entry already there, so when two groups share a name the earlier
        // group in this list wins.
        for (const auto group : {HomeProps, KitchenProps, DecorProps, BusinessProps, StorageProps, PrisonProps,
                                 StreetProps, NatureProps, CountryProps, IndustryProps, CarProps})
            for (const PropRecipe& recipe : group()) all.emplace(recipe.name, recipe);
        return all;
    }();
    return recipes;
}

} // namespace

std::vector<std::string> PropNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.emplace_back(name);
    return names;
}

const Prop& PropNamed(std::string_view name, const PropLook& look) {
    const auto found = Recipes().find(name);
    if (found == Recipes().end()) throw std::invalid_argument("There is no prop \"" + std::string{name} + "\"");
    const PropRecipe& recipe = found->second;
    // Variants wrap round: with two colours, 5 picks the second. A recipe needs at least one
    // colour, since this divides by their number.
    const int variant = int(std::size_t(look.variant) % recipe.colors.size());
    const Color color = look.color.value_or(Color::Hex(recipe.colors[variant]));

    static std::map<std::tuple<const PropRecipe*, int, float, float, float>, Prop> made;
    // A map never moves its entries, so references handed out earlier stay valid as more looks are
    // added. The variant is part of the key even when a colour is given, because the builder
    // receives it too.
    Prop& prop = made[{&recipe, variant, color.r, color.g, color.b}];
    // A missing mesh marks an entry that the lookup has only just created.
    if (!prop.mesh) {
        PropBuilder builder{color, variant};
        recipe.draw(builder.Main());
        prop = builder.Finished(std::string{name});
        // Must follow the assignment above, which replaces the whole prop.
        prop.unlitMesh = Dulled(prop.mesh);
    }
    return prop;
}

const Prop& ReadProp(const Json& name, const PropLook& look) {
    // Checked before `PropNamed`, whose exception would not say which entry of the data is wrong.
    if (!Recipes().contains(name.String()))
        name.Fail(fmt::format("unknown prop \"{}\"; the props are {}", name.String(), fmt::join(PropNames(), ", ")));
    return PropNamed(name.String(), look);
}

Object& AddProp(Object& parent, const Prop& prop, Vec3 position, float yaw, Mobility mobility) {
    Object& object = parent.AddChild(prop.name, position);
    object.SetLocalEuler({0, yaw, 0});
    MeshRenderer& renderer = ShowMesh(object, prop.mesh);
    renderer.isStatic = mobility == Mobility::Fixed;
    // Extents of 0.5 by 0.3 give a shadow of 0.6 by 0.36. Fixed props and those without solids get
    // none.
    if (!renderer.isStatic && !prop.solids.empty())
        renderer.contactShadow = Vec2{prop.bounds.Extents().x, prop.bounds.Extents().z} * 1.2f;
    for (const Bounds& solid : prop.solids) object.Add<BoxCollider>(solid.Size(), solid.Center());
    for (const LampPlan& lamp : prop.lamps) AddLamp(object, lamp);
    return object;
}

Prop Unlit(const Prop& prop) {
    // The solids are copied as well, so the dark twin gets the same colliders.
    Prop unlit = prop;
    unlit.mesh = prop.unlitMesh;
    unlit.lamps.clear();
    return unlit;
}

void PairLights(Object& lit, Object& unlit) {
    // Sets the first state by hand, since `partner` is still empty while `Add` runs.
    unlit.SetActive(!lit.ActiveSelf());
    lit.Add<LightsPartner>().partner = unlit;
}

Object& AddLamp(Object& parent, const LampPlan& lamp) {
    Object& object = parent.AddChild("Lamp", lamp.position);
    object.Add<Light>(lamp.color, lamp.range, lamp.intensity).halo = lamp.halo;
    if (!lamp.manner.Plain()) GiveManner(object, lamp.manner);
    return object;
}

void GiveManner(Object& lamp, const LampManner& manner) {
    Light& light = lamp.Require<Light>();
    light.baked = false;
    if (manner.flicker) {
        // A failing tube: quick dips, never quite to dark.
        auto& flicker = lamp.Add<LightFlicker>();
        // Both limits come from the lamp's own intensity: 0.5 wavers between 0.15 and 0.5.
        flicker.MinLightIntensity = 0.3f * light.intensity;
        flicker.MaxLightIntensity = light.intensity;
        flicker.AccelerateTime = 0.08f;
    }
    if (manner.near > 0) {
        lamp.Add<LightOptimize>().availableDistance = manner.near;
        // Off until the player has been near.
        light.SetEnabled(false);
    }
}

} // namespace magpie::world
