#pragma once

#include "engine/animation/Curve.h"
#include "framework/DevBehaviour.h"
#include "framework/events/EventListener.h"

namespace magpie {

class Json;

namespace DevArchitecture {

/// The state and tuning of one experience track.
struct XP {
    int maxLevelCap = 0;
    int currentLevel = 0;
    int currentXP = 0;
    int xpToLevelUp = 0;
    int baseXP = 0; ///< With `xpScaleFactor`, sets how fast the threshold grows and what a skill level is worth.
    float xpScaleFactor = 0;

    static XP FromJson(const Json& data);
};

} // namespace DevArchitecture

using DevArchitecture::XP;

/// What the three tracks share. A track loads its record when created and saves it whenever it changes.
class XPTrack : public DevBehaviour {
public:
    const XP& Record() const { return record_; }
    int GetXP() const { return record_.currentXP; }
    int GetLevel() const { return record_.currentLevel; }

    /// Levels up once at most; the surplus stays.
    virtual void AddXP(int amount) = 0;
    void SetNextLevelUpXP();
    virtual void LevelUP();
    /// Jumps up *by* that many levels, and announces it as one level-up.
    void SetLevel(int levelNumber);
    /// Kept without a caller: no level-up of this game asks for the scale by level.
    void AdjustXPScaleFactor();

    void OnCreate() override { Load(); }
    void OnEnable() override { Init(); }

protected:
    XPTrack(XP& record, const char* initKey, const char* saveKey)
        : record_(record), initKey_(initKey), saveKey_(saveKey) {}

    /// Spends `spent` experience on the next level.
    void Advance(int spent);
    virtual void AnnounceLevelUp() = 0;
    void Init() const;
    void Reset();
    void Save() const;
    void Load();

    XP& record_;

private:
    const char* initKey_;
    const char* saveKey_;
};

/// The thief's own level. It is fed by the skills' level-ups.
class PlayerXP : public XPTrack {
public:
    static constexpr const char* PLAYER_XP_INIT = "PlayerXPInit";
    static constexpr const char* PLAYER_XP = "PlayerXP";

    PlayerXP() : XPTrack(playerXP, PLAYER_XP_INIT, PLAYER_XP) {}

    XP playerXP;

    void AddXP(int amount) override;
    int GetXPToLevelUp() const { return playerXP.xpToLevelUp; }
    int GetPlayerMaxLevel() const { return playerXP.maxLevelCap; }
    int GetPlayerBaseXP() const { return playerXP.baseXP; }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void InitPlayerXP() const { Init(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void ResetPlayerXP() { Reset(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void SavePlayerXP() const { Save(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void LoadPlayerXP() { Load(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void AnnounceLevelUp() override;
};

/// A skill's track. Each level-up pays a reward into the player's.
class SkillXP : public XPTrack {
public:
    /// An amount of 0 or less is a level-up outright.
    void AddXP(int amount) override;
    void LevelUP() override;
    int GetXPLevelUp() const { return record_.xpToLevelUp; }
    int GetMaxLevel() const { return record_.maxLevelCap; }

protected:
    using XPTrack::XPTrack;

    int Reward() const;
    virtual EventListener<>& LevelUpEvent() const = 0;

private:
    void AnnounceLevelUp() override;
};

/// The lock-picking skill.
class LockPickXP : public SkillXP {
public:
    static constexpr const char* LOCK_PICK_XP_INIT = "LockPickXPInit";
    static constexpr const char* LOCK_PICK_XP = "LockPickXP";

    LockPickXP() : SkillXP(lockPickXP, LOCK_PICK_XP_INIT, LOCK_PICK_XP) {}

    XP lockPickXP;
    Curve<float> playerXPCurve; ///< No rule reads it.

    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    int GetXPReward() const { return Reward(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void InitLockPickXP() const { Init(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void ResetLockPickXP() { Reset(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void SaveLockPicktXP() const { Save(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void LoadLockPickXP() { Load(); }

private:
    EventListener<>& LevelUpEvent() const override;
};

/// The stealth skill.
class StealthXP : public SkillXP {
public:
    static constexpr const char* STEALTH_XP_INIT = "StealthXPInit";
    static constexpr const char* STEALTH_XP = "StealthXP";

    StealthXP() : SkillXP(stealthXP, STEALTH_XP_INIT, STEALTH_XP) {}

    XP stealthXP;

    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    int GetXPToAdd() const { return Reward(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void InitStealthXP() const { Init(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void ResetStealthXP() { Reset(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void SaveStealthXP() const { Save(); }
    /// Kept without a caller: a named form of the track's shared step, which the track runs itself.
    void LoadStealthXP() { Load(); }

private:
    EventListener<>& LevelUpEvent() const override;
};

} // namespace magpie
