/*
 * Builds one person for each test, drives the animator by the names the game uses, and measures
 * where hands and feet really end up in the world. Events are caught by a small listener on the
 * person's root object, and walking is simulated by moving that root a little each frame.
 */
#include "content/art/people/Accessories.h"
#include "content/art/people/Person.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace magpie::people {
namespace {

// Names are joined without a separator, which is enough to search for one event and to see whether
// it came twice.
struct Listener : Component {
    void OnMessage(const Message& message) override { heard += message.name; }
    std::string heard;
};

class PeopleTest : public EngineTest {
protected:
    // The order of these members matters: the person is built on the root, and the animator comes
    // from the finished person.
    Object& root = Object::Create("Thief");
    const Person person = BuildPerson(root, Thief(0));
    Animator& animator = *person.animator;
};

TEST_F(PeopleTest, EveryBoolOfTheGameMovesThePersonAndLetsGoAgain) {
    for (const char* name : {"Walk",        "Run",
                             "isRunning",   "fall",
                             "isDead",      "taser",
                             "idleaim",     "useatm",
                             "search",      "punch",
                             "kick",        "isPunching",
                             "isAxeAttack", "jumpAttack",
                             "isClapping",  "fireball_throw",
                             "is_shooting", "isFiring",
                             "punchidle",   "isDancing",
                             "isPicking",   "isDisablingLaser",
                             "unlockdoor"}) {
        // Measured anew for each name, just before the bool is set, as idle movement may shift the
        // hand a little.
        const Vec3 atRest = person.rightHand->Position();
        animator.SetBool(name, true);
        EXPECT_TRUE(RunUntil([&] { return Distance(person.rightHand->Position(), atRest) > 0.15f; }, 1)) << name;
        animator.SetBool(name, false);
        // Leaves time for the movement to finish and blend out, so the next name starts from rest.
        RunFor(4);
        EXPECT_LT(Distance(person.rightHand->Position(), atRest), 0.1f) << name;
    }
}

TEST_F(PeopleTest, PowersSendTheirEventsOnceEvenWhenHitMeanwhile) {
    auto& listener = root.Add<Listener>();
    for (const auto& [name, event] : {std::pair{"jumpAttack", "jump_effect"},
                                      {"fireball_throw", "firing_canon_ball"},
                                      {"isAxeAttack", "DisableCollider"}}) {
        listener.heard.clear();
        animator.SetBool(name, true);
        RunFor(0.3f);
        // The hit comes 0.3 seconds into the power and must neither swallow its event nor make it
        // fire again.
        animator.SetTrigger("GetHit");
        RunFor(4);
        animator.SetBool(name, false);
        RunFor(1);
        EXPECT_NE(listener.heard.find(event), std::string::npos) << name;
        // First and last occurrence coincide when the event came once. They also do when it never
        // came, hence the check before.
        EXPECT_EQ(listener.heard.find(event), listener.heard.rfind(event)) << name;
    }
}

TEST_F(PeopleTest, PlantedFeetDoNotSlideAtAnyPace) {
    for (const float speed : {1.f, 1.5f, 2.4f, 3.2f, 6.f}) {
        float slide = 0;
        int planted = 0;
        for (int frame = 0; frame < 300; ++frame) {
            const Vec3 before = person.rightFoot->Position();
            // One frame's share of the speed at 60 frames a second.
            root.Translate(kForward * (speed / 60));
            Frames();
            const Vec3 after = person.rightFoot->Position();
            // The first second lets the gait settle to the pace. A foot above 0.1 before or after
            // the frame is in swing and may move.
            if (frame < 60 || std::max(before.y, after.y) > 0.1f) continue;
            slide += std::abs(after.z - before.z) * 60;
            ++planted;
        }
        ASSERT_GT(planted, 0) << speed;
        // A foot carried along with the body would slide at the full speed; a quarter of it is
        // allowed, so 0.6 at a speed of 2.4.
        EXPECT_LT(slide / float(planted), 0.25f * speed) << speed;
    }
}

TEST_F(PeopleTest, OwnHeadgearIsPutAwayWhileAnyHatIsWorn) {
    const Object& crown = *root.FindDescendant("Crown");
    Object& first = AddAccessory(*person.head, Accessory::Hat, 0);
    Object& second = AddAccessory(*person.head, Accessory::Hat, 1);
    // With one of two hats off, the crown must stay shrunk; it returns to full size only when the
    // second goes too.
    first.SetActive(false);
    EXPECT_LT(crown.LocalScale().x, 0.1f);
    second.SetActive(false);
    EXPECT_EQ(crown.LocalScale().x, 1);
}

} // namespace
} // namespace magpie::people
