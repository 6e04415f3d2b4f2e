#pragma once

// The open world's endless steal quests, its two boosters, its passers-by and its cash pickups.

#include "engine/core/RunState.h"
#include "engine/core/Template.h"
#include "framework/helpers/ZNTools.h"
#include "heist/HeistHooks.h"

#include <vector>

namespace magpie {

class AudioSource;
class Button;
class FirstPersonController;
class Image;
class ShooterCharacter;
class Text;
class WaypointWalker;

/// Offers the quests of the city one after another: a countdown, an offer to take or skip, a marker on the item, and
/// coins for its theft. It also sells the run and ignore-guards boosters for a rewarded video.
class QuestSystem : public Component, public IOpenWorld {
public:
    inline static Ref<QuestSystem> instance;
    /// True while the ignore-guards booster runs.
    inline static bool avoidGuardsAlert = false;
    inline static const ResetEachRun reset{avoidGuardsAlert};

    Ref<FirstPersonController> fpsController;
    Ref<ShooterCharacter> simpleFps;  ///< Its run is switched off when the run booster ends.
    Ref<Object> hudSystem;            ///< Holds the HUD markers; marker 0 points at the quest item.
    std::vector<Template> questItems; ///< By quest; each copy stands where its template puts it.
    Ref<Object> currentItem;
    float questDelay = 2;
    Ref<Object> _QuestPanel;
    Ref<Text> questText, questTextGameplay;
    Ref<Object> questTextParent;
    Ref<Text> timerText;
    std::vector<std::string> objectives; ///< By quest.
    Ref<Object> _SpeedBoosterRwdPanel, _IgnoreCopsRwdPanel, _AdNotAvailablePanel;
    std::vector<Ref<Object>> _GameplayUi; ///< Hidden while a quest is offered.
    Ref<Button> _RunButton, _AvoidGuardsButton;
    Ref<Object> _RunButtonLock;
    Ref<Image> runFillerImage;
    Ref<Object> timerTextUi;
    Ref<Object> runButton, switchWeaponControls;
    Template deathParticles;
    Ref<AudioSource> enemyDeathSound, cashPickSound, nextQuestSound;
    std::vector<Ref<Object>> FpsUi;   ///< The weapon's HUD.
    std::vector<Ref<Object>> gunMesh; ///< The held gun.
    std::vector<Ref<Object>> playerMesh;
    int questNo = 0;
    int timer = 10;
    int timerLimit = 0;
    float runBoosterTimer = 10;
    float runBoosterTimeLimit = 0;
    float guardsAlertTimer = 10;
    float guardsAlertTimeLimit = 0;
    int _TestIndex = 0;

    /// Pays coins, quietly.
    static void CurrencyReward(int reward);
    /// A cash pickup's worth.
    static void DeathReward();

    void StartQuest();
    void SkipQuest();
    /// Steals the current quest item, pays its price and moves on to the next quest.
    void StealItem();
    void NextQuest();
    void EnableRwdPanel(int panelIndex);
    void UnlockRewardByVideo(int rwdIndex);
    /// Kept without a caller: no button of this city's screens is wired to it.
    void Showinter(const std::string& interPlacement);
    void SwitchToWeapon(bool state);
    void BoosterReward();
    void GuardsAlertReward();

    /// Which part of its loop the quest system is in.
    enum class Phase { Countdown, Offer, Active };
    Phase CurrentPhase() const { return phase_; }
    bool RunBoosterOn() const { return runBoosterOn_; }

    // IOpenWorld
    bool GuardsIgnorePlayer() const override { return avoidGuardsAlert; }
    void PlayEnemyDeathSound() override;
    void DeathParticles(const Object& particlesSpawn) override;

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    Sequence QuestCountdown();
    Sequence NextQuestSoon();
    Sequence BoosterClock();
    Sequence GuardsClock();
    void RandomItem();

    Phase phase_ = Phase::Countdown;
    bool runBoosterOn_ = false;
};

/// A passer-by, walked by its waypoint walker, whom a bullet can kill.
class NpcController : public Component, public IPedestrian {
public:
    Ref<WaypointWalker> splineMove;
    Ref<AudioSource> deathSound;

    static constexpr float kFleeSpeedUp = 2.6f;

    void Die() override;
    /// Hurries on along its way for a while, as a passer-by does who hears a shot.
    void Flee(float seconds);
    void OnEnable() override;

private:
    Sequence FallAndGo();
    Sequence Hurry(float seconds);
    bool dead_ = false;
    bool fleeing_ = false;
};

/// Cash on the pavement, which the player picks up by walking into it. It lies on a child of the cash.
class PickReward : public Component {
public:
    static constexpr int kCash = 20;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace magpie
