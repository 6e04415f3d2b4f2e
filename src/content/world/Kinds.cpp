/*
 * Turns the names that content uses for grounds, building styles and rooms into the constants
 * behind them. Each reader hands its table, the member that holds the key and the JSON value to
 * `Lookup`, which scans the rows in order and either returns the match or fails with the known
 * names. The tables are function-local statics, so a returned reference stays valid for the rest
 * of the program and callers can keep pointers to rows, as `Layout` does with styles and room
 * kinds. Rows are filled by position, so the order of the fields in the structs must match the
 * order of the values here.
 */
#include "content/world/Kinds.h"

#include "content/world/Lookup.h"

namespace magpie::world {

using enum Finish;

// The text must match a row exactly, including case: "grass" is found, "Grass" is an error.
// Reading the same name twice gives the same object, not a copy. The first match wins, so a second
// row with a name already in the table would never be reached.
const GroundKind& ReadGroundKind(const Json& name) {
    // Names may share a finish and differ in colour alone, as "grass" and "meadow" do. This table
    // can be built at compile time because its rows hold plain values; the styles and rooms
    // contain vectors, so theirs are built on the first call instead.
    static constexpr GroundKind kinds[] = {
        {"grass", {Grass, 0x6CB062}},     {"meadow", {Grass, 0x9AB060}},    {"dirt", {Dirt, 0xB08E68}},
        {"soil", {Dirt, 0x7A5A42}},       {"sand", {Dirt, 0xE6CF9C}},       {"gravel", {Dirt, 0xB9B4AC}},
        {"paving", {Paving, 0xBDB6AE}},   {"cobbles", {Stone, 0xAB9D94}},   {"concrete", {Concrete, 0xADAEB0}},
        {"asphalt", {Asphalt, 0x70727E}}, {"parking", {Asphalt, 0x787A86}}, {"deck", {Planks, 0xB08A60}},
        {"tiles", {Tiles, 0xD9C4A8}},     {"water", {Water, 0x4E9CD0}}};
    // The last argument only words the error: the name "lava" would give `unknown ground kind
    // "lava"; there are: grass, meadow, dirt` and so on through the table, in row order.
    return Lookup(kinds, &GroundKind::name, name, "ground kind");
}

// Some values here steer code elsewhere. `Layout` puts window tops 0.8 below the ground floor's
// height at most, and sills at 1.1 unless the windows are `High`, so a low height squeezes the
// window: the cabin's 3.3 gives 1.1 to 2.5. `Awning` is also what gives a building without rooms
// its shopfront. The height covers the ground floor alone: the apartments, at 3.6 with 4 storeys,
// have their eaves at 3.6 + 0.5 + 3 * 3 = 13.1.
const Style& ReadStyle(const Json& name) {
    using enum RoofShape;
    using enum WindowShape;
    using enum Entrance;
    // clang-format off
    static const std::vector<Style> styles{
        {"cottage", Stone, {0xEBDDBF, 0xDCD2C4, 0xE6CBA6}, 0xF7F1E3, Gable, {RoofTiles, 0xC0624A}, Shuttered, Porch, Leaf::Front, 3.4f, 1},
        {"house", Siding, {0x9CC2DE, 0xF0DC9E, 0xA9CFAE, 0xEBB4A4, 0xE8E4DA}, 0xFAF6EE, Gable, {RoofTiles, 0x74809C}, Shuttered, Porch, Leaf::Front, 3.4f, 1},
        {"townhouse", Brick, {0xC8705A, 0xB0705E, 0xD8A070, 0xA86A68}, 0xF2EADB, Gable, {RoofTiles, 0x667088}, Sash, Hood, Leaf::Front, 3.5f, 2},
        {"mansion", Stone, {0xF2E6CC, 0xE6DAD2}, 0xFFFBF0, Hip, {RoofTiles, 0x5A7096}, Sash, Portico, Leaf::Front, 4.2f, 2},
        {"modern", Concrete, {0xF2F0EA, 0xCDD2DA}, 0x3C414D, Flat, {Concrete, 0x858892}, Wide, Lamp, Leaf::Glass, 3.6f, 1},
        {"shop", Brick, {0xC8705A, 0xE2C08C, 0x8FB2B4, 0xC79AA6, 0xB5826A}, 0xF2EADB, Flat, {Concrete, 0x777A86}, Sash, Awning, Leaf::Glass, 4.2f, 2},
        {"bank", Stone, {0xE6DECB}, 0xF8F3E6, Flat, {Concrete, 0x8C8E96}, Sash, Portico, Leaf::Glass, 4.8f, 2},
        {"apartments", Brick, {0xB86E5C, 0xCFA57E, 0x9C8A96, 0x8EA0AE}, 0xE6DFD2, Flat, {Concrete, 0x777A86}, Sash, Hood, Leaf::Front, 3.6f, 4},
        {"office", Concrete, {0xA5B4C8, 0xCFCABE, 0x8894AC}, 0x4A5368, Flat, {Concrete, 0x777A86}, Wide, Lamp, Leaf::Glass, 4, 5},
        {"warehouse", Metal, {0x7FA0B8, 0xB88468, 0x92AA94}, 0x566070, Gable, {Metal, 0x8A909C}, High, Lamp, Leaf::Steel, 5, 1},
        {"barn", Siding, {0xC44A3E, 0xA8704A}, 0xF4EEE0, Gable, {Metal, 0x8A909C}, High, Lamp, Leaf::Wood, 4.6f, 1},
        {"cabin", Siding, {0xB07C50, 0x96694A}, 0xE2C9A0, Gable, {RoofTiles, 0x5E8468}, Shuttered, Porch, Leaf::Wood, 3.3f, 1},
        {"prison", Stone, {0xAEB1B6}, 0x6E7686, Flat, {Concrete, 0x777A86}, High, Lamp, Leaf::Steel, 5, 1}};
    // clang-format on
    return Lookup(styles, &Style::name, name, "style");
}

// Rows may stop after the furniture, which leaves a wooden door leaf, windows and no shopfront;
// "shop" spells out the first two only to reach the third. Without `windows` a room gets neither
// windows nor a shopfront. With `shopfront` it gets glass beside its outer doors and no ordinary
// windows, so its other outer walls stay blank. Two choices matter beyond their looks: `Wallpaper`
// on the walls brings curtains, and the name "cell" is compared in `Layout::AddOpenings`, so
// renaming that row would lose the bars.
const std::vector<RoomKind>& RoomKinds() {
    using enum Stand;
    // Shared coats, copied into each row that names them, so the table doesn't depend on these
    // locals once it is built. A change here recolours several rooms at once: `block`, for
    // example, is the wall coat of six kinds, from "corridor" to "gym".
    constexpr Coat oak{Planks, 0xC9975F}, walnut{Planks, 0x9A6844}, slab{Concrete, 0xA9ABAE}, block{Stone, 0xCFD2D2};
    // These three serve as the dado, the third coat of a row. `DrawWall` also shades that colour
    // to 0.8 for the skirting and the rail, so a new value here changes those too.
    constexpr Coat cream{Plain, 0xEDE5D2}, panelling{Plain, 0x7E5238}, prisonGreen{Stone, 0x5E9A94};
    // clang-format off
    static const std::vector<RoomKind> kinds{
        {"hall", oak, {Wallpaper, 0xE3CD9C}, cream, "pendant",
         {{Wall, "console", 16}, {Wall, "tall_clock"}, {Corner, "coat_stand"}, {Corner, "plant", 12}, {Underfoot, "round_rug"}, {Hung, "mirror"}, {Hung, "picture", 7}}},
        {"lounge", oak, {Wallpaper, 0x93B8A4}, cream, "pendant",
         {{Wall, "fireplace"}, {Wall, "sofa", 22}, {Wall, "tv_stand"}, {Middle, "coffee_table"}, {Corner, "floor_lamp"}, {Wall, "armchair", 14}, {Wall, "bookcase", 20}, {Wall, "sideboard"}, {Corner, "plant", 14}, {Underfoot, "rug"}, {Hung, "picture", 7}}},
        {"kitchen", {Checker, 0xF0E8D8}, {Plain, 0xF0DFA8}, {Tiles, 0xBFE0DC}, "pendant",
         {{Wall, "stove"}, {Wall, "sink_unit"}, {Wall, "fridge"}, {Wall, "cupboards", 10}, {Middle, "kitchen_table"}, {Corner, "pedal_bin"}, {Corner, "plant"}, {Hung, "wall_clock"}, {Hung, "wall_shelf", 12}}},
        {"dining", walnut, {Wallpaper, 0xC07468}, cream, "chandelier",
         {{Middle, "dining_table"}, {Wall, "sideboard", 16}, {Wall, "dresser"}, {Corner, "plant", 10}, {Underfoot, "rug"}, {Hung, "picture", 6}}},
        {"bedroom", {Carpet, 0xB8A2B4}, {Wallpaper, 0xA5B4DC}, cream, "pendant",
         {{Wall, "bed"}, {Wall, "wardrobe", 24}, {Wall, "drawers", 18}, {Wall, "armchair"}, {Corner, "floor_lamp"}, {Corner, "plant"}, {Underfoot, "round_rug"}, {Hung, "mirror"}, {Hung, "picture", 8}}},
        {"bathroom", {Tiles, 0xA8CCDC}, {Plain, 0xE4F0EE}, {Tiles, 0x7CC0CC}, "dome_light",
         {{Wall, "bath"}, {Wall, "basin"}, {Wall, "toilet"}, {Wall, "washer"}, {Corner, "plant"}, {Hung, "towel_rail", 10}}},
        {"study", walnut, {Wallpaper, 0x6E9C88}, panelling, "pendant",
         {{Wall, "desk"}, {Wall, "bookcase", 7}, {Wall, "sideboard"}, {Corner, "globe"}, {Wall, "armchair"}, {Corner, "floor_lamp"}, {Underfoot, "rug"}, {Hung, "picture", 8}}},
        {"library", walnut, {Wallpaper, 0xB08A62}, panelling, "chandelier",
         {{Middle, "table"}, {Wall, "fireplace"}, {Wall, "bookcase", 3.5f}, {Wall, "armchair", 14}, {Corner, "globe"}, {Corner, "floor_lamp"}, {Underfoot, "rug"}, {Hung, "picture", 10}}},
        {"gallery", {Checker, 0xF2ECE2}, {Wallpaper, 0xA84E58}, cream, "chandelier",
         {{Middle, "piano"}, {Wall, "pedestal", 10}, {Wall, "bust", 10}, {Wall, "sofa"}, {Corner, "plant", 10}, {Hung, "picture", 3}}},
        {"garage", slab, {Brick, 0xD6D0C4}, {Brick, 0x8C98A4}, "strip_light",
         {{Wall, "workbench"}, {Wall, "shelves", 12}, {Middle, "hatchback"}, {Corner, "tyres"}, {Corner, "barrel"}, {Wall, "boxes", 14}}, Leaf::Steel, false},
        {"storeroom", slab, {Brick, 0xCDB89C}, {Brick, 0xA08468}, "dome_light",
         {{Wall, "shelves", 7}, {Wall, "crate", 10}, {Corner, "boxes", 8}, {Corner, "barrel"}}, Leaf::Wood, false},
        {"shop", {Checker, 0xDCEBE4}, {Plain, 0xF0E2B8}, {Plain, 0x58A08E}, "strip_light",
         {{Wall, "till"}, {Wall, "cooler", 18}, {Wall, "goods_shelf", 6}, {Rows, "aisle_shelf"}, {Corner, "boxes"}, {Hung, "poster", 9}}, Leaf::Wood, true, true},
        {"jeweller", {Carpet, 0x5A64A8}, {Wallpaper, 0xE6D6BA}, {Plain, 0x3E4678}, "chandelier",
         {{Wall, "till"}, {Wall, "jewel_cabinet", 8}, {Rows, "showcase"}, {Wall, "pedestal", 14}, {Corner, "plant", 12}, {Hung, "mirror", 10}}, Leaf::Wood, true, true},
        {"cafe", {Checker, 0xF0DCC0}, {Brick, 0xD08A6C}, panelling, "pendant",
         {{Wall, "till"}, {Wall, "cooler"}, {Wall, "cupboards"}, {Rows, "cafe_table"}, {Corner, "plant", 10}, {Hung, "poster", 7}}, Leaf::Wood, true, true},
        {"bank_hall", {Checker, 0xEFE8D6}, {Stone, 0xEADFC6}, {Plain, 0x3F7462}, "chandelier",
         {{Wall, "teller", 14}, {Middle, "table"}, {Wall, "atm"}, {Wall, "sofa", 22}, {Wall, "queue_posts", 24}, {Corner, "plant", 8}, {Underfoot, "rug"}, {Hung, "wall_clock"}, {Hung, "picture", 9}}, Leaf::Steel},
        {"office", {Carpet, 0x7F92AC}, {Plain, 0xE2E2DA}, {Plain, 0xA8B4C0}, "strip_light",
         {{Wall, "office_desk", 11}, {Wall, "filing_cabinet", 10}, {Rows, "office_desk"}, {Corner, "water_cooler"}, {Corner, "plant", 14}, {Hung, "notice_board"}, {Hung, "wall_clock"}}},
        {"security", {Tiles, 0x8892A4}, {Plain, 0xA9B6C6}, {Plain, 0x55627C}, "strip_light",
         {{Wall, "monitors"}, {Wall, "lockers", 14}, {Wall, "server", 12}, {Wall, "filing_cabinet"}, {Corner, "water_cooler"}, {Hung, "notice_board"}}, Leaf::Steel, false},
        {"vault", {Tiles, 0x98A0AC}, {Concrete, 0xB4BCC8}, {Metal, 0x7C8698}, "strip_light",
         {{Middle, "steel_table"}, {Wall, "deposit_boxes", 4}, {Corner, "money_bags", 8}}, Leaf::Vault, false},
        {"warehouse", slab, {Metal, 0xB4C0C8}, {Concrete, 0xC9B25A}, "work_light",
         {{Wall, "rack", 9}, {Rows, "crate_stack"}, {Wall, "crate", 14}, {Corner, "barrel", 10}, {Wall, "pallets", 20}}, Leaf::Steel},
        {"workshop", slab, {Brick, 0xC08870}, {Concrete, 0x8C98A4}, "work_light",
         {{Wall, "workbench", 11}, {Wall, "shelves", 12}, {Middle, "steel_table"}, {Wall, "lockers"}, {Corner, "barrel", 12}, {Corner, "tyres"}}, Leaf::Steel},
        {"barn", {Dirt, 0xCDB078}, {Planks, 0xB08458}, {Planks, 0x8A6444}, "work_light",
         {{Wall, "hay_stack", 10}, {Wall, "workbench"}, {Wall, "trough", 18}, {Wall, "hay_bale", 10}, {Corner, "cask", 12}, {Wall, "sacks", 20}}},
        {"corridor", {Tiles, 0xA9B0B8}, block, prisonGreen, "strip_light",
         {{Hung, "pipes_wall", 14}, {Hung, "extinguisher", 20}, {Hung, "notice_board", 30}}, Leaf::Steel, false},
        {"cell", slab, block, {Stone, 0x8A96A8}, "dome_light",
         {{Wall, "bunk"}, {Corner, "toilet"}, {Wall, "stool"}, {Hung, "poster"}}, Leaf::Bars},
        {"cell_block", slab, block, prisonGreen, "work_light",
         {{Middle, "canteen_table"}, {Wall, "steel_bench", 18}, {Corner, "barrel", 30}, {Hung, "extinguisher", 24}, {Hung, "wall_clock"}, {Hung, "pipes_wall", 16}}, Leaf::Bars},
        {"canteen", {Checker, 0xDCE2D2}, block, {Tiles, 0xE0A458}, "work_light",
         {{Wall, "servery", 22}, {Rows, "canteen_table"}, {Wall, "vending_machine", 26}, {Corner, "pedal_bin", 16}, {Hung, "wall_clock"}, {Hung, "poster", 12}}, Leaf::Steel},
        {"laundry", {Tiles, 0xA8C0CC}, block, {Tiles, 0x6CA4C4}, "strip_light",
         {{Wall, "washer", 4}, {Middle, "steel_table"}, {Wall, "laundry_cart", 14}, {Wall, "shelves"}, {Hung, "pipes_wall", 10}}, Leaf::Steel},
        {"gym", oak, block, {Stone, 0xC86A50}, "work_light",
         {{Wall, "weight_bench", 12}, {Wall, "lockers", 14}, {Corner, "punch_bag", 16}, {Wall, "steel_bench", 16}, {Hung, "poster", 9}}, Leaf::Steel},
        {"infirmary", {Tiles, 0xD2E6E0}, {Plain, 0xE8F0EE}, {Tiles, 0x7CC4AC}, "strip_light",
         {{Wall, "ward_bed", 8}, {Wall, "office_desk"}, {Wall, "basin"}, {Wall, "filing_cabinet"}, {Hung, "first_aid", 14}}, Leaf::Steel},
        {"boiler", {Concrete, 0x8E8A88}, {Brick, 0xAA7462}, {Brick, 0x7A5A52}, "work_light",
         {{Wall, "boiler", 13}, {Wall, "workbench"}, {Wall, "server"}, {Corner, "barrel", 10}, {Hung, "pipes_wall", 6}}, Leaf::Steel, false}};
    // clang-format on
    return kinds;
}

// Searches the same table that `RoomKinds` returns, so a row found by name and one met while
// looping over the table are one object and can be compared by address.
const RoomKind& ReadRoomKind(const Json& name) { return Lookup(RoomKinds(), &RoomKind::name, name, "room kind"); }

} // namespace magpie::world
