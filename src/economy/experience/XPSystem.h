#pragma once

#include "framework/DevBehaviour.h"
#include "framework/events/EventListener.h"

#include <map>
#include <vector>

namespace magpie {

class Image;
class Text;

/// One named record of the experience store.
struct VirtualExperience {
    std::string type;
    int currentLevel = 0;      ///< May pass `maxLevels`.
    int maxLevels = 0;         ///< From here on, experience no longer levels up.
    double levelMaxAmount = 0; ///< What the next level takes.
    double totalExp = 0;
    double extraExp = 0;      ///< Gathered towards the next level.
    float multiplyFactor = 0; ///< By how much of itself `levelMaxAmount` grows with each level.

    void serialize(auto& archive) {
        archive(type, currentLevel, maxLevels, levelMaxAmount, totalExp, extraExp, multiplyFactor);
    }
};

/// The experience earned in play: "Player", "Stealth", "LockPick" and "Tech". The event `AddExperience` feeds it,
/// and the save store keeps it.
class XPSystem : public DevBehaviour {
public:
    inline static Ref<XPSystem> Instance;

    std::vector<VirtualExperience> experiences;
    // Each tells of the records of all types.
    EventListener<const VirtualExperience&> onExpChanged;
    EventListener<const VirtualExperience&> onLevelChanged;

    /// The first record whose type contains that text, or null.
    VirtualExperience* GetValue(std::string_view type);
    void AddValue(const std::string& type, int value);
    void Save() const;

    /// Adds experience that was paid for in this frame, in the next one, when the payment has been saved; until then
    /// `Buying` is true. What was paid for is counted with the money in the preferences, and what was added is counted
    /// with the experience in the save store, so that a run which ends in between adds it on its next start.
    void AddBoughtValue(const std::string& type, int value);
    bool Buying() const { return SequenceRunning(adding_); }

    // A new listener is called at once with the record of `type`.

    template <class Target, class Method>
    void AddExpChangedListener(std::string_view type, Target& target, Method method) {
        Listen(onExpChanged, type, target, method);
    }
    template <class Target, class Method>
    void AddExpLevelChangedListener(std::string_view type, Target& target, Method method) {
        Listen(onLevelChanged, type, target, method);
    }
    template <class Target, class Method>
    void RemoveExpChangedListener(std::string_view /*type*/, Target& target, Method method) {
        onExpChanged.RemoveListener(target, method);
    }
    template <class Target, class Method>
    void RemoveExpLevelChangedListener(std::string_view /*type*/, Target& target, Method method) {
        onLevelChanged.RemoveListener(target, method);
    }

    void OnCreate() override;

private:
    using Tally = std::map<std::string, int, std::less<>>;

    Sequence AddBoughtNextFrame();
    void AddWhatWasBought();

    Tally bought_; ///< Experience paid for, by type.
    Tally added_;  ///< Of that, what the records hold.
    SequenceId adding_ = SequenceId::None;

    template <class Target, class Method>
    void Listen(EventListener<const VirtualExperience&>& event, std::string_view type, Target& target, Method method) {
        event.AddListener(target, method);
        if (const VirtualExperience* record = GetValue(type)) (target.*method)(*record);
    }
};

/// Follows the experience store while enabled.
class XpBinder : public Component {
public:
    std::string type;

    virtual void ChangeExperience(const VirtualExperience& /*record*/) {}
    virtual void ChangeLevelExperience(const VirtualExperience& /*record*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows one record's level and experience.
class XpTextBinder : public XpBinder {
public:
    Ref<Text> text;
    Ref<Image> bar;

    void ChangeExperience(const VirtualExperience& record) override;
    /// A change is announced before its level-ups, which would leave the old level on show.
    void ChangeLevelExperience(const VirtualExperience& record) override { ChangeExperience(record); }
};

} // namespace magpie
