#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string_view>

namespace magpie {

enum class Shader {
    Lit,
    SelfLit, ///< Lit, and glowing in its own colour on top of that: a highlight.
    Unlit,
    Vignette ///< For `Camera::effect` only.
};

/// Knows "Diffuse", "Self-Illumin/Diffuse", "Unlit" and "Vignette".
std::optional<Shader> FindShader(std::string_view name);

/// All but `Opaque` are drawn last, far to near, and cast no shadow.
enum class Blend { Opaque, Transparent, Additive };

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. Changes show at once on every renderer that shares it; `MeshRenderer::OwnMaterial` gives a
/// renderer a copy of its own. Static geometry is batched by material, so share a few and vary the vertex colours.
///
///     auto glass = MakeMaterial({.color = Color::Hex(0x88AAFF, 0.3f), .blend = Blend::Transparent});
struct Material {
    Shader shader = Shader::Lit;
    Color color;        ///< "_Color"
    TexturePtr texture; ///< "_MainTex"; may be empty.
    Blend blend = Blend::Opaque;
    Vec2 textureScale{1};
    Vec2 textureOffset;
    Color emission = colors::kBlack;     ///< "_Emission": added to the lit colour.
    TexturePtr emissionMap;              ///< "_EmissionMap": multiplies `emission`; may be empty.
    float shine = 0;                     ///< From 0 to 1, the highlights of metal and glass. Not on static geometry.
    Color rimColor = colors::kClear;     ///< "_RimColor": a glow towards the silhouette. Not on static geometry.
    float rimExponent = 4;               ///< "_FresnelExponent": lower is wider.
    Color outlineColor = colors::kClear; ///< "_OutlineColor": none at alpha 0. Not on static geometry.
    float outlineWidth = 4;              ///< Pixels on a screen 720 high.
    bool doubleSided = false;
    bool fogged = true;
    bool onTop = false; ///< Seen through everything else. Needs a `blend` other than `Opaque`.

    // The vignette darkens from `minRadius` to `maxRadius`; 1 is the distance from the centre to a corner.
    float minRadius = 1;  ///< "_MinRadius"
    float maxRadius = 1;  ///< "_MaxRadius"
    float saturation = 1; ///< "_Saturation"

    // The same fields by the names given above. An unknown name throws.

    /// The rim's properties count only on a material that has a rim colour.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, TexturePtr value);
};

inline MaterialPtr MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

} // namespace magpie
