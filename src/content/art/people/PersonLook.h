#pragma once

#include "engine/render/Material.h"

#include <compare>
#include <cstdint>

namespace magpie::people {

enum class Hair { Bald, Short, Quiff, Bob, Ponytail, Bun, Curly, Mohawk };
enum class Beard { None, Stubble, Moustache, Full };
enum class Headgear { None, Beanie, FlatCap, BaseballCap, PeakedCap, Helmet, Headband };
enum class Outfit { Sweater, Stripes, TShirt, Hoodie, Jacket, Suit, Dress, Uniform, Armour, Jumpsuit, Vest };
enum class Mood { Friendly, Sly, Stern };

/// Everything about a person that takes geometry. People of equal shape share one mesh.
struct PersonShape {
    Outfit outfit = Outfit::Sweater;
    Hair hair = Hair::Short;
    Headgear headgear = Headgear::None;
    Beard beard = Beard::None;
    Mood mood = Mood::Friendly;
    float shoulders = 1; ///< Also the thickness of the limbs.
    float belly = 1;
    bool lashes = false;
    bool eyeMask = false;
    bool backpack = false;

    auto operator<=>(const PersonShape&) const = default;
};

/// A person's colours, as 0xRRGGBB. They reach the mesh through a tiny texture, so a skin is a texture swap.
struct Palette {
    std::uint32_t skin = 0xF0B890;
    std::uint32_t hair = 0x5A3A24;
    std::uint32_t top = 0x4A78B8;
    std::uint32_t trim = 0xF2F0E8; ///< Stripes, collars, cuffs, the shirt under a jacket.
    std::uint32_t trousers = 0x39435E;
    std::uint32_t shoes = 0x33292A;
    std::uint32_t gear = 0x2C3042; ///< Headgear, belt, tie, backpack.
    std::uint32_t gloves = 0;      ///< 0 is bare hands.

    auto operator<=>(const Palette&) const = default;
};

struct PersonLook {
    PersonShape shape;
    Palette palette;
    float size = 1; ///< 1 stands 1.8 m tall.
};

/// The texture that gives any person these colours, as main texture and as emission map.
TexturePtr PaletteTexture(const Palette& palette);
/// A new material in these colours, with a little light of its own, so that people read in the dark.
MaterialPtr PaletteMaterial(const Palette& palette);

// The cast. Any variant number is good: they wrap around.

inline constexpr int kThiefCount = 4;
inline constexpr int kSkinsPerThief = 3;
inline constexpr int kBossCount = 3;

PersonLook Thief(int number, int skin = 0);
const char* ThiefName(int number);
PersonLook Guard(int variant = 0);
PersonLook Police(int variant = 0);
PersonLook PrisonGuard(int variant = 0);
/// That thief in prison clothes.
PersonLook JailedThief(int number);
PersonLook Boss(int variant = 0);
PersonLook Civilian(int variant = 0);

} // namespace magpie::people
