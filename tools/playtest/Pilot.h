#pragma once

#include "Session.h"
#include "engine/math/Shapes.h"

namespace magpie {
class Joystick;
class LookPad;
} // namespace magpie

namespace magpie::playtest {

/// A bot's two thumbs: one on the joystick, one on the look pad. Both lift when the pilot goes.
///
/// `Push` and `Turn` only queue touches; `Step` runs the frame in which they count.
class Pilot {
public:
    explicit Pilot(Session& session) : session_(session) {}
    ~Pilot() { LetGo(); }

    /// Buttons that are in the way of play, and that `Step` taps whenever they show. Ads are closed besides.
    std::vector<std::string> dismiss{"DialogCancel"};
    /// Ends `WalkTo` and `AimAt` early when it holds: the level is over, or something else needs doing.
    std::function<bool()> interrupted = [] { return false; };

    /// Runs after every frame of `Step`.
    Action afterStep;

    Session& Game() const { return session_; }
    /// Where the player's feet are; the origin when there is no player.
    static Vec3 Position();

    void Step();
    void Wait(float seconds);

    /// Holds the joystick so as to move along a world direction, at full speed when that is 1 long. Zero lets go.
    void Push(Vec3 direction);
    /// Drags the look pad: x turns right, y up.
    void Turn(Vec2 degrees);
    /// Turns the middle of the screen some way towards a point, and returns the degrees that were left to go.
    float TurnTowards(Vec3 point);
    /// Pushes towards a point and turns the view that way.
    void HeadFor(Vec3 point) { HeadFor(point, point, 1); }
    /// The same with the view on a point further on, and at a share of the full speed.
    void HeadFor(Vec3 point, Vec3 lookTowards, float pace);
    void LetGo();

    /// Stands still and turns until the point is in the middle of the screen.
    bool AimAt(Vec3 point);
    /// Walks the navigation mesh until within `reach` of the goal, or as near as the mesh leads. False when there
    /// is no way, the player is stuck, or the walk was interrupted.
    bool WalkTo(Vec3 goal, float reach = 0.4f);
    /// Taps the button that F stands for: the action that the game offers here and now. False when there is none.
    bool TakeOffer();

private:
    bool GrabLookPad();

    Session& session_;
    Ref<Joystick> stick_;
    Ref<LookPad> pad_;
    Rect padArea_;
    std::optional<Vec2> stickFinger_, lookFinger_;
    int framesUnanswered_ = 0;
    int frames_ = 0;
};

} // namespace magpie::playtest
