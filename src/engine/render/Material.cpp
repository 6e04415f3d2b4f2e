/*
 * Gives access to material fields by property name. Tables pair each name with a pointer to a
 * member, one table for each value type, so the getters and setters share a single lookup and
 * apply its result to their own material. Looking up a shader or asking whether a property exists
 * tolerates unknown names, while reading or writing one throws.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include <stdexcept>

namespace magpie {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<Shader> kShaders[] = {{"Diffuse", Shader::Lit},
                                      {"Self-Illumin/Diffuse", Shader::SelfLit},
                                      {"Unlit", Shader::Unlit},
                                      {"Vignette", Shader::Vignette}};
// The table decides the type of a property: a name listed here is unknown to `GetFloat`, and a new
// field needs an entry in the table of its type to be reachable by name.
constexpr Named<Color Material::*> kColors[] = {{"_Color", &Material::color},
                                                {"_Emission", &Material::emission},
                                                {"_RimColor", &Material::rimColor},
                                                {"_OutlineColor", &Material::outlineColor}};
constexpr Named<float Material::*> kFloats[] = {{"_FresnelExponent", &Material::rimExponent},
                                                {"_MinRadius", &Material::minRadius},
                                                {"_MaxRadius", &Material::maxRadius},
                                                {"_Saturation", &Material::saturation}};
constexpr Named<TexturePtr Material::*> kTextures[] = {{"_MainTex", &Material::texture},
                                                       {"_EmissionMap", &Material::emissionMap}};

template <class T, std::size_t N>
std::optional<T> Find(const Named<T> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.first == name) return entry.second;
    return std::nullopt;
}

// Turns a failed `Find` into an exception, so that callers can apply the member pointer without a
// check. "_MainTex" asked for as a float ends up here too.
template <class T, std::size_t N>
T Field(const Named<T> (&table)[N], std::string_view name) {
    if (const auto field = Find(table, name)) return *field;
    throw std::invalid_argument(fmt::format("materials have no property \"{}\" of that type", name));
}

} // namespace

std::optional<Shader> FindShader(std::string_view name) { return Find(kShaders, name); }

bool Material::HasProperty(std::string_view name) const {
    // This comes before the tables, which would say yes to both names. The getters and setters do
    // not ask it, so a rim can still be given to a material that has none.
    if (name == "_RimColor" || name == "_FresnelExponent") return rimColor != colors::kClear;
    return Find(kColors, name) || Find(kFloats, name) || Find(kTextures, name);
}

Color Material::GetColor(std::string_view name) const { return this->*Field(kColors, name); }
void Material::SetColor(std::string_view name, Color value) { this->*Field(kColors, name) = value; }
float Material::GetFloat(std::string_view name) const { return this->*Field(kFloats, name); }
void Material::SetFloat(std::string_view name, float value) { this->*Field(kFloats, name) = value; }
void Material::SetTexture(std::string_view name, TexturePtr value) { this->*Field(kTextures, name) = std::move(value); }

} // namespace magpie
