/*
 * Holds separate effects for texts, materials, lines, tweens, coins and dialogue, which share no
 * state with one another. Most are set up when their object starts or is enabled, then run by
 * frame updates, sequences or tweens. The typing effect and the coin flight use real time, so they
 * don't follow the game's time scale. The conversation is driven by its two buttons, and both
 * running out of lines and skipping end in Skip.
 */
#include "menus/effects/TextEffects.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

namespace magpie {
namespace {

constexpr const char* kRim = "_RimColor";

/// The length of the UTF-8 character that starts with this byte, so that a letter is never cut in two.
std::size_t CharacterLength(unsigned char lead) {
    // Tested from the highest down, as each larger lead byte also passes the lower tests: 0xE2
    // gives 3. Plain ASCII and stray continuation bytes count as 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

} // namespace

// Typing

std::string& TextWriteEffect::Text() {
    // Looked up on first use and kept. If the field is empty, the object must carry a text itself.
    if (!_textForUpdate) _textForUpdate = Owner().Get<magpie::Text>();
    return _textForUpdate->text;
}

void TextWriteEffect::OnEnable() {
    if (autoInitialize) Initialize();
}

void TextWriteEffect::Initialize() {
    // The copy must be taken before Write clears the shown text.
    _characters = Text();
    // Two running writers would mix their characters in one text.
    StopAllSequences();
    StartSequence(Write());
}

Sequence TextWriteEffect::Write() {
    Text().clear();
    for (std::size_t at = 0; at < _characters.size();) {
        const std::size_t length = CharacterLength(static_cast<unsigned char>(_characters[at]));
        co_await RealSeconds(speed);
        // A character cut off at the end of the string is harmless, since append takes no more
        // bytes than remain.
        Text().append(_characters, at, length);
        at += length;
    }
}

// The rim

void ShaderAnimate::OnStart() {
    material = Owner().Require<MeshRenderer>().OwnMaterial();
    // The base colour is fixed here once; OnUpdate scales it afresh, so the pulse never drifts.
    emissionColor = Scaled(material->GetColor(kRim), baseMult * amplitude);
    startedAt_ = Time::Now();
}

void ShaderAnimate::OnUpdate() {
    const float time = Time::Now() - startedAt_;
    // The cosine term runs from 1 to 3, starting at 3, so the defaults swing the rim between 0.75
    // and 2.25 times its first colour. Amplitude is applied here and in OnStart, so doubling it
    // makes the rim four times as bright.
    material->SetColor(kRim, Scaled(emissionColor, amplitude * (std::cos(time * frequency) + 2)));
}

// The line

void DrawLineRenderer::OnStart() {
    if (!lineRenderer) lineRenderer = Owner().Get<LineRenderer>();
    if (!lineRenderer) lineRenderer = Owner().Add<LineRenderer>();
    // The point count is set only here, so waypoints must be filled in before the start.
    lineRenderer->points.resize(waypoints.size());
    OnUpdate();
}

void DrawLineRenderer::OnUpdate() {
    // An empty waypoint is skipped and its point keeps its last place.
    for (int index = 0; index < std::ssize(waypoints); ++index)
        if (const auto& point = waypoints[std::size_t(index)]) lineRenderer->SetPoint(index, point->Position());
}

// Tweens

void TweeningHandler::PlayTween(Object& currentObject) { currentObject.Require<TweenAnimation>().PlayForward(); }

void TweeningHandler::PlayBackwardTween(Object& currentObject) {
    currentObject.Require<TweenAnimation>().PlayBackwards();
}

// Coins

void CoinsEffect::OnCreate() {
    // The older instance gives way, so the newest scene's references are the ones in use.
    if (Instance && Instance.Get() != this) Instance->Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossScenes();
}

// Larger bands use larger coin values, so the count drops at each border: 1000 gives 1000 coins,
// 1001 gives 10, 90000 gives 900 and 90001 gives 90.
int CoinsEffect::CoinCount(int amount) {
    if (amount <= 0) return 0;
    if (amount <= 1000) return amount;
    if (amount <= 90000) return amount / 100;
    if (amount <= 1000000) return amount / 1000;
    return amount / 100000;
}

void CoinsEffect::AnimateCoins(int PurchaseAmount) {
    const Vec2 from = Owner().Require<UiRect>().ScreenRect().Center();
    const Vec2 to = CoinsDestination->Require<UiRect>().ScreenRect().Center();
    for (int coin = CoinCount(PurchaseAmount); coin > 0; --coin) {
        Object& copy = CoinsPrefab.Instantiate(RewardPrefabParent.Get());
        UiRect& rect = copy.Require<UiRect>();
        const Vec2 scatter = from + Vec2{rng_.Range(-300.f, 300.f), rng_.Range(-400.f, 400.f)};
        // Each coin jumps to the start, bursts out to its scatter point, then flies to the
        // counter. The random durations, 0.55 to 1.1 s in total, spread out the arrivals. Each
        // copy destroys itself on landing.
        Tweens::Sequence(copy)
            .Append(Tweens::ScreenMove(rect, from, 0))
            .Append(Tweens::ScreenMove(rect, scatter, rng_.Range(0.3f, 0.6f)).SetEase(Ease::OutBack))
            .Append(Tweens::ScreenMove(rect, to, rng_.Range(0.25f, 0.5f)).SetEase(Ease::Linear))
            .SetRealTime()
            .OnComplete([&copy] { copy.Destroy(); });
    }
}

// The conversation

namespace WQ::DialogueScript {

void ConversationScript::OnStart() {
    Next_Button->Require<Button>().onClick.Add(*this, &ConversationScript::Next);
    Skip_Button->Require<Button>().onClick.Add(*this, &ConversationScript::Skip);
    Player_1_Image->Require<Image>().sprite = Player_1_Sprite;
    Player_2_Image->Require<Image>().sprite = Player_2_Sprite;
}

void ConversationScript::OnEnable() {
    ConversationUI->SetActive(true);
    Player_2_Image->SetActive(false);
    Player2_Text_Image->SetActive(false);
    // Every enable starts again from the first line, with speaker two hidden until the second.
    i = 0;
    DisplayText();
}

void ConversationScript::DisplayText() {
    // Also covers an empty conversation, which completes as soon as it is enabled.
    if (i >= std::ssize(conversationText)) return Skip();
    const bool first = i % 2 == 0;
    Player_1_Image->SetActive(first);
    Player1_Text_Image->SetActive(first);
    if (i > 0) {
        Player_2_Image->SetActive(!first);
        Player2_Text_Image->SetActive(!first);
    }
    (first ? Player1_Text_Panel : Player2_Text_Panel)->text = conversationText[std::size_t(i)].Text;
}

void ConversationScript::Next() {
    if (!Owner().ActiveInHierarchy()) return;
    ++i;
    DisplayText();
    Log::Info("{}", i);
}

void ConversationScript::Skip() {
    // Once the object is inactive, a further call can't raise OnCompleteEvent again.
    if (!Owner().ActiveInHierarchy()) return;
    ConversationUI->SetActive(false);
    OnCompleteEvent.Invoke();
    i = 0;
    // Comes last, so listeners run while the object is still active, and enabling it again
    // restarts the conversation.
    Owner().SetActive(false);
}

} // namespace WQ::DialogueScript

} // namespace magpie
