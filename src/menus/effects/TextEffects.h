#pragma once

// Small effects that scenes attach to texts, objects and panels.

#include "engine/core/EventList.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "heist/HeistHooks.h"

#include <vector>

namespace magpie {

class Camera;
class LineRenderer;
class Material;
class Text;

/// Types its text out, one character at a time, on real time.
class TextWriteEffect final : public Component {
public:
    Ref<magpie::Text> _textForUpdate; ///< When empty, the one on its own object.
    float speed = 0.1f;               ///< Real seconds for each character.
    bool autoInitialize = false;      ///< Starts whenever it is enabled.

    std::string& Text();
    void Initialize();

    void OnEnable() override;

private:
    Sequence Write();

    std::string _characters; ///< The whole text.
};

/// Makes the rim of its mesh's own material pulse.
class ShaderAnimate final : public Component {
public:
    float frequency = 1;
    float amplitude = 1;
    float baseMult = 0.75f;
    Color emissionColor;

    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Material> material;
    float startedAt_ = 0;
};

/// Draws a line through its waypoints, wherever they move.
class DrawLineRenderer final : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    Ref<LineRenderer> lineRenderer; ///< Added when missing.

    void OnStart() override;
    void OnUpdate() override;
};

/// Plays the tween that an object's scene set up for it, either way.
class TweeningHandler final : public Component {
public:
    inline static Ref<TweeningHandler> tweeingInstance;

    void PlayTween(Object& currentObject);
    /// Kept without a caller: no text of this game plays its tween backwards.
    void PlayBackwardTween(Object& currentObject);

    void OnStart() override { tweeingInstance = this; }
};

/// Flies coins from its place to a counter when a reward is paid. It outlasts scene loads; the newest one serves.
class CoinsEffect final : public Component, public ICoinFlight {
public:
    inline static Ref<CoinsEffect> Instance;

    Ref<Object> RewardPrefabParent, CoinsDestination;
    Template CoinsPrefab;
    Ref<Object> CoinsSound; ///< Not played.

    /// How many coins stand for an amount.
    static int CoinCount(int amount);
    void AnimateCoins(int PurchaseAmount) override;

    void OnCreate() override;

private:
    Rng rng_{0xC0175};
};

/// A two-speaker conversation: each line goes to speaker one or two in turn.
namespace WQ::DialogueScript {

struct ConversationText {
    std::string Text;
};

class ConversationScript final : public Component {
public:
    Ref<Object> ConversationUI;
    Ref<Object> Player_1_Image, Player_2_Image;         ///< The speakers' pictures.
    Ref<Object> Player1_Text_Image, Player2_Text_Image; ///< Their boxes.
    Ref<magpie::Text> Player1_Text_Panel, Player2_Text_Panel;
    Ref<Object> Next_Button, Skip_Button;
    Sprite Player_1_Sprite, Player_2_Sprite;
    std::vector<ConversationText> conversationText;
    bool player = false, boss = false;
    EventList<> OnCompleteEvent;
    int i = 0; ///< The line on show.

    void DisplayText();
    void Next();
    void Skip();

    void OnStart() override;
    void OnEnable() override;
};

} // namespace WQ::DialogueScript

} // namespace magpie
