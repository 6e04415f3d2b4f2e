// Who looks like what.

#include "content/art/people/PersonLook.h"

#include <array>

namespace magpie::people {
namespace {

// Wraps any index into the array. The conversion to unsigned keeps negative ones in range, though
// not always in sequence: -1 becomes 4294967295, which is the last of four items but the first of
// five. The result refers into the caller's array, so functions with a local array must copy it
// before they return.
template <class T, std::size_t N>
const T& Nth(const T (&items)[N], int index) {
    return items[unsigned(index) % N];
}

// The skin and hair lists have different lengths, five and seven, so the pairing shifts from one
// round to the next.
constexpr std::uint32_t kSkinTones[]{0xF4C29C, 0xB57A50, 0xE3A878, 0x8A5636, 0xF8D2B4};
constexpr std::uint32_t kHairColors[]{0x5A3A24, 0x26202A, 0xD9A441, 0x2E2220, 0xB4502A, 0xC9CBD2, 0x7A5230};

// One playable look with its alternative palettes. The table below is sized by kThiefCount: an
// extra entry fails to compile, while a missing one would leave a null name.
struct ThiefDesign {
    const char* name;
    PersonShape shape;
    float size;
    Palette skins[kSkinsPerThief];
};

// Palettes list skin, hair, top, trim, trousers, shoes, gear and gloves.
constexpr ThiefDesign kThieves[kThiefCount]{
    {"Jack",
     {.outfit = Outfit::Stripes, .headgear = Headgear::Beanie, .mood = Mood::Sly, .eyeMask = true, .backpack = true},
     1,
     {{0xF4C29C, 0x6A4226, 0x2B3048, 0xF2F0E8, 0x3A4668, 0x2A2630, 0xD8483C, 0x34323E},
      {0xF4C29C, 0x6A4226, 0xC8323A, 0xFFF4E0, 0x2F3446, 0x5A3420, 0x2F8F9E, 0xF2F0E8},
      {0xF4C29C, 0x6A4226, 0x262430, 0xFFC53D, 0x302C3C, 0x262430, 0x7A52D0, 0xFFC53D}}},
    {"Robin",
     {.outfit = Outfit::Jacket,
      .hair = Hair::Ponytail,
      .mood = Mood::Sly,
      .shoulders = 0.86f,
      .belly = 0.84f,
      .lashes = true},
     0.97f,
     {{0xF8D2B4, 0xD4552A, 0x6A44B0, 0xF0E6FF, 0x2E2C44, 0x6A44B0, 0x2E2C44, 0x2E2C44},
      {0xF8D2B4, 0xF2D070, 0xD03050, 0x2A2834, 0x3A3848, 0xD03050, 0x2A2834, 0x2A2834},
      {0xF8D2B4, 0x3CC8D8, 0xEEF0F6, 0x22A0B8, 0x44507A, 0xEEF0F6, 0x22A0B8, 0x22A0B8}}},
    {"Rook",
     {.outfit = Outfit::Sweater,
      .headgear = Headgear::FlatCap,
      .beard = Beard::Full,
      .mood = Mood::Stern,
      .shoulders = 1.22f,
      .belly = 1.25f},
     1.03f,
     {{0xE3A878, 0x7A4622, 0x2F7D5B, 0xE8DCC0, 0x5A4838, 0x38281E, 0x8A7458, 0x5A3420},
      {0xE3A878, 0x7A4622, 0xE08A24, 0x3A2C28, 0x34405E, 0x38281E, 0x3A4460, 0x3A2C28},
      {0xE3A878, 0xD6D8DE, 0x8A2C3C, 0xFFFFFF, 0x30303C, 0x22222A, 0x3C3C48, 0xF2F0E8}}},
    {"Jay",
     {.outfit = Outfit::Hoodie,
      .hair = Hair::Curly,
      .headgear = Headgear::Headband,
      .shoulders = 0.93f,
      .belly = 0.92f,
      .backpack = true},
     0.98f,
     {{0xA66A44, 0x2A2026, 0xFFB627, 0xFFFFFF, 0x34507E, 0xE5484D, 0x22A0A0, 0},
      {0xA66A44, 0x2A2026, 0x2E9BE6, 0xFFFFFF, 0x30323E, 0xFFB627, 0xF06A30, 0},
      {0xA66A44, 0xE8E0F0, 0x34344A, 0x5CF08C, 0x4A4C62, 0x5CF08C, 0xE040A0, 0x26262E}}},
};

/// A face and figure that differ from those of the neighbouring variants.
PersonLook Somebody(int variant, Outfit outfit, Headgear headgear, Palette clothes) {
    // Outfit, headgear and mood are left out because they are overwritten below for each of these
    // bodies.
    constexpr PersonShape kBodies[]{{.beard = Beard::Moustache, .shoulders = 1.08f, .belly = 1.25f},
                                    {.shoulders = 1.12f},
                                    {.hair = Hair::Ponytail, .shoulders = 0.9f, .belly = 0.88f, .lashes = true},
                                    {.hair = Hair::Bald, .beard = Beard::Full, .shoulders = 1.15f, .belly = 1.1f}};
    // The size is not given, so it keeps the default of PersonLook.
    PersonLook look{Nth(kBodies, variant), clothes};
    look.shape.outfit = outfit;
    look.shape.headgear = headgear;
    look.shape.mood = Mood::Stern;
    // Whatever skin and hair the clothes carry is replaced here, which is why the callers leave
    // them out. Variant 5 takes body 1, skin 0 and hair 5; with 4 bodies, 5 skins and 7 hair
    // colours, a whole combination returns after 140 variants.
    look.palette.skin = Nth(kSkinTones, variant);
    look.palette.hair = Nth(kHairColors, variant);
    return look;
}

constexpr Palette kPrisonClothes{.top = 0xF5782A, .trousers = 0xE66C22, .shoes = 0x4A4C58, .gear = 0x3A3C48};

} // namespace

// Both numbers wrap, so any integer gives a valid look. The shape and size belong to the thief,
// and the skin changes just the palette.
PersonLook Thief(int number, int skin) {
    const ThiefDesign& thief = Nth(kThieves, number);
    return {thief.shape, Nth(thief.skins, skin), thief.size};
}

const char* ThiefName(int number) { return Nth(kThieves, number).name; }

PersonLook Guard(int variant) {
    return Somebody(variant, Outfit::Uniform, Headgear::PeakedCap,
                    {.top = 0x9CC0E8, .trim = 0x2C3A5E, .trousers = 0x2C3A5E, .gear = 0x34467A});
}

PersonLook Police(int variant) {
    // The offset of one keeps a policeman from being the twin of the guard with the same number:
    // Police(0) has the face and figure of Guard(1).
    return Somebody(variant + 1, Outfit::Uniform, Headgear::PeakedCap,
                    {.top = 0x2E4C9E, .trim = 0xE8F050, .trousers = 0x24305A, .gear = 0x22356E, .gloves = 0xF2F0E8});
}

PersonLook PrisonGuard(int variant) {
    // Odd variants wear riot gear. The test is against 0 because -1 % 2 is -1, not 1. As there are
    // four bodies, odd variants take body 1 or 3, so neither the moustache nor the ponytail
    // appears under a helmet.
    const bool riotGear = variant % 2 != 0;
    return Somebody(variant, riotGear ? Outfit::Armour : Outfit::Uniform,
                    riotGear ? Headgear::Helmet : Headgear::BaseballCap,
                    {.top = 0x8A9468,
                     .trim = 0xD8D2B0,
                     .trousers = 0x4C5640,
                     .gear = 0x3A4436,
                     .gloves = riotGear ? 0x2A2C30u : 0});
}

PersonLook JailedThief(int number) {
    const PersonLook free = Thief(number);
    // Starts from the prison palette and then copies back the colours that belong to the thief.
    // The shape is the thief's own except for the outfit, backpack and eye mask, so hair, beard
    // and headgear still tell who it is.
    PersonLook look{free.shape, kPrisonClothes, free.size};
    look.shape.outfit = Outfit::Jumpsuit;
    look.shape.backpack = look.shape.eyeMask = false;
    look.palette.skin = free.palette.skin;
    look.palette.hair = free.palette.hair;
    look.palette.gear = free.palette.gear;
    return look;
}

PersonLook Boss(int variant) {
    // These entries are positional, so they depend on the order of the members in PersonShape,
    // Palette and PersonLook; a reordering there could swap values such as shoulders and belly
    // without an error.
    constexpr PersonLook kBosses[kBossCount]{
        {{Outfit::Vest, Hair::Mohawk, Headgear::None, Beard::Stubble, Mood::Stern, 1.6f, 1.15f},
         {0xE3A878, 0xE5384D, 0x3A3846, 0x8A8E9C, 0x5E6A42, 0x2A2630, 0x2A2630, 0xB82832},
         1.3f},
        {{Outfit::Uniform, Hair::Short, Headgear::PeakedCap, Beard::Moustache, Mood::Stern, 1.4f, 1.85f},
         {0xF4B89C, 0xE2E2E8, 0x7A2434, 0xFFC53D, 0x2C2834, 0x1E1C24, 0x5A1A28, 0xF2F0E8},
         1.3f},
        {{Outfit::Armour, Hair::Bald, Headgear::Helmet, Beard::Full, Mood::Stern, 1.6f, 1.4f},
         {0x9A6240, 0x26202A, 0x5A6278, 0xFF5A3C, 0x3A4054, 0x22222A, 0x30364A, 0x22222A},
         1.38f},
    };
    return Nth(kBosses, variant);
}

PersonLook Civilian(int variant) {
    // Designated initialisers must follow the order in which the members are declared, so a new
    // field goes in its declared place.
    constexpr PersonShape kShapes[]{
        {.outfit = Outfit::Suit, .hair = Hair::Quiff},
        {.outfit = Outfit::Dress, .hair = Hair::Bob, .shoulders = 0.86f, .belly = 0.86f, .lashes = true},
        {.outfit = Outfit::TShirt, .headgear = Headgear::BaseballCap, .belly = 1.15f},
        {.outfit = Outfit::Jacket, .hair = Hair::Curly, .shoulders = 0.88f, .belly = 0.9f, .lashes = true},
        {.outfit = Outfit::Hoodie, .hair = Hair::Quiff, .shoulders = 0.95f, .belly = 0.95f},
        {.outfit = Outfit::Dress, .hair = Hair::Bun, .shoulders = 0.92f, .belly = 1.15f, .lashes = true},
        {.outfit = Outfit::Sweater, .hair = Hair::Bald, .beard = Beard::Moustache, .belly = 1.35f},
        {.outfit = Outfit::TShirt, .hair = Hair::Ponytail, .shoulders = 0.86f, .belly = 0.86f, .lashes = true},
    };
    constexpr std::uint32_t kTops[]{0x56648A, 0xE8588A, 0x4CB868, 0xF2C040, 0x3EA8C8,
                                    0x9A72C8, 0xB8503C, 0xF08A5C, 0x7C9A54};
    constexpr std::uint32_t kTrousers[]{0x39435E, 0x4A4048, 0x4A6CA8, 0x3C5A8C, 0x9A8868};
    constexpr float kSizes[]{1, 0.95f, 0.98f};
    // Each list wraps at its own length to vary the crowd. Variant 8 takes shape 0, skin 3, hair
    // 1, top 8, trousers 3 and size 2. Skins and trousers both have five entries, so each skin
    // tone comes with the same trousers.
    return {Nth(kShapes, variant),
            {.skin = Nth(kSkinTones, variant),
             .hair = Nth(kHairColors, variant),
             .top = Nth(kTops, variant),
             .trousers = Nth(kTrousers, variant),
             .shoes = 0x5A3A2A,
             .gear = Nth(kTops, variant + 6)},
            Nth(kSizes, variant)};
}

} // namespace magpie::people
