/*
 * Models seven kinds of cash and lists them by name in a table. `Bundle` and `CoinStack` supply
 * the loose notes and coins for several of them, and both set their own colours, so a caller must
 * paint again afterwards. Pieces that lean or turn are placed through a variable whose lifetime
 * bounds the effect.
 */
#include "content/art/items/Recipes.h"

namespace magpie::art::items {
namespace {

/// A banded stack of notes, 0.24 by 0.05 by 0.11.
void Bundle(MeshBuilder& b, Vec3 base, float yaw = 0) {
    const auto placed = b.At(base, {0, yaw, 0});
    b.Paint(kNoteGreen).Block({}, {0.24f, 0.05f, 0.11f});
    b.Paint(0x3F8A52).Mirrored([&] { b.Disc({0.075f, 0.052f, 0}, 0.028f, 8); });
    // The paper band is the highest part at 0.054, so bundles must be stacked by that and not by
    // 0.05.
    b.Paint(kPaper).Block({}, {0.05f, 0.054f, 0.114f});
}

void CoinStack(MeshBuilder& b, Vec3 base, int coins) {
    // Repeating offsets of 0, 0.004 and 0.008 make the stack uneven. Coin 4 is dark, 0.004 to the
    // side and 0.072 up. A count of 0 draws nothing.
    for (int coin = 0; coin < coins; ++coin)
        b.Paint(coin % 2 ? kGold : kDarkGold)
            .Cylinder(base + Vec3{0.004f * (coin % 3), 0.018f * coin, 0}, 0.05f, 0.018f, 12);
}

void Wallet(MeshBuilder& b) {
    // The angle also sets the depth: -14 gives -0.0084 and 10 gives 0.006. That parts the two
    // notes, each 0.005 thick, so they do not cut through each other.
    for (float fan : {-14.f, 10.f}) {
        const auto note = b.At({0, 0.1f, fan * 0.0006f}, {0, 0, fan});
        b.Paint(fan < 0 ? kNoteGreen : 0xA6DCA0).Block({}, {0.2f, 0.15f, 0.005f});
    }
    b.Paint(0xA85E30).Block({}, {0.28f, 0.19f, 0.06f}, 0.018f);
    b.Paint(kLeather).Box({-0.095f, 0.095f, 0}, {0.105f, 0.07f, 0.076f}, 0.012f);
    Dial(b.Paint(kGold), {-0.08f, 0.095f, 0.035f}, 0.017f, 0.01f, 10);
}

void Banknotes(MeshBuilder& b) {
    Bundle(b, {0, 0, 0.065f});
    Bundle(b, {0.02f, 0, -0.06f}, 5);
    // One band height up, across the two bundles on the ground; the last lies at twice that.
    Bundle(b, {0, 0.054f, -0.04f}, -8);
    Bundle(b, {0.01f, 0.108f, -0.01f}, 22);
}

void PiggyBank(MeshBuilder& b) {
    const auto turned = b.At({}, {0, 20, 0});
    b.Smooth().Paint(0xF79BB4).Sphere({0, 0.16f, 0}, {0.13f, 0.12f, 0.16f}, 12);
    // The legs go up to 0.09, well into the belly, whose lowest point is at 0.04.
    b.Corners([&] { b.Cylinder({0.065f, 0, 0.075f}, 0.032f, 0.09f); });
    Dial(b.Paint(0xE8759A), {0, 0.15f, 0.13f}, 0.05f, 0.055f, 10);
    b.Mirrored([&] {
        b.Paint(0xE8759A).Rod({0.065f, 0.24f, 0.07f}, {0.095f, 0.31f, 0.09f}, 0.035f, 5, 0.004f);
        b.Paint(kInk).Sphere({0.055f, 0.21f, 0.128f}, 0.013f).Sphere({0.018f, 0.15f, 0.185f}, 0.009f);
    });
    // Smoothing is turned off to give the coin a crisp edge. Its lower rim at 0.255 is sunk in the
    // back, which rises to 0.28, so it looks half inserted.
    Dial(b.Smooth(false).Paint(kGold), {0, 0.3f, -0.03f}, 0.045f, 0.012f);
}

void MoneyBag(MeshBuilder& b) {
    b.Smooth().Paint(0xD2B07A);
    b.Lathe(
        {},
        {{0, 0}, {0.14f, 0}, {0.19f, 0.08f}, {0.19f, 0.2f}, {0.13f, 0.31f}, {0.05f, 0.37f}, {0.1f, 0.46f}, {0, 0.43f}},
        12);
    b.Paint(kLeather).Torus({0, 0.37f, 0}, 0.056f, 0.016f).Smooth(false);
    // The back is at 0.15, inside the round bag, because the cloth curves away to about 0.17 at
    // the plate's edge. Set further forward than that, the plate would show a gap.
    Dial(b.Paint(0x2F7A48), {0, 0.16f, 0.15f}, 0.085f, 0.045f);
    b.Paint(kPaper).Lettering({0, 0.16f, 0.198f}, "$", 0.11f);
    CoinStack(b, {0.19f, 0, 0.14f}, 3);
}

void CashBriefcase(MeshBuilder& b) {
    b.Paint(kSteel).Block({}, {0.56f, 0.08f, 0.38f}, 0.018f);
    b.Paint(kInk).Tube({{-0.08f, 0.04f, 0.18f}, {-0.07f, 0.04f, 0.24f}, {0.07f, 0.04f, 0.24f}, {0.08f, 0.04f, 0.18f}},
                       0.013f);
    // Two columns of three. A step of 0.117 leaves 0.003 between bands 0.114 deep. The bundles
    // start at 0.05, sunk in the case, and show just their upper part.
    b.Row(3, {0, 0, 0.117f}, [&] { b.Mirrored([&] { Bundle(b, {0.127f, 0.05f, -0.115f}); }); });
    const auto lid = b.At({0, 0.07f, -0.19f}, {-12, 0, 0});
    b.Paint(kSteel).Block({}, {0.56f, 0.36f, 0.04f}, 0.016f);
    b.Paint(0x8A2434).Panel({0, 0.18f, 0.022f}, {0.5f, 0.3f});
}

void CoinCollection(MeshBuilder& b) {
    CoinStack(b, {0.1f, 0, 0.12f}, 4);
    CoinStack(b, {-0.06f, 0, 0.13f}, 2);
    const auto leaning = b.At({}, {-18, 0, 0});
    b.Paint(kWood).Block({}, {0.42f, 0.32f, 0.035f}, 0.01f);
    b.Paint(0x27408A).Panel({0, 0.16f, 0.019f}, {0.38f, 0.28f});
    // Three columns and two rows from the bottom up. Coin 4 is in the middle of the upper row, at
    // x 0 and y 0.225.
    for (int coin = 0; coin < 6; ++coin)
        Dial(b.Paint(coin % 2 ? kSteel : kGold), {0.12f * (coin % 3 - 1), 0.1f + 0.125f * (coin / 3), 0.02f}, 0.048f,
             0.012f, 12);
}

void AtmCash(MeshBuilder& b) {
    b.Paint(0x4C74B8).Block({}, {0.32f, 0.15f, 0.42f}, 0.014f);
    b.Paint(kGold).Lettering({0, 0.075f, 0.213f}, "ATM", 0.075f);
    b.Row(3, {0, 0, 0.12f}, [&] { Bundle(b, {0, 0.135f, -0.12f}); });
    // Rests on the bands of the row below, whose tops are at 0.135 + 0.054 = 0.189.
    Bundle(b, {0, 0.19f, -0.06f}, 18);
}

constexpr Recipe kRecipes[]{
    {"Wallet", Wallet},     {"Banknotes", Banknotes},         {"PiggyBank", PiggyBank},
    {"MoneyBag", MoneyBag}, {"CashBriefcase", CashBriefcase}, {"CoinCollection", CoinCollection},
    {"AtmCash", AtmCash}};

} // namespace

std::span<const Recipe> Money() { return kRecipes; }

} // namespace magpie::art::items
