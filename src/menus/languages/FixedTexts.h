#pragma once

// Texts that translate themselves whenever their object is enabled. While no language is stored they stay as built.

#include "engine/core/Component.h"
#include "menus/languages/Language.h"

#include <array>
#include <vector>

namespace magpie {

class Text;

/// Writes one phrase in the stored language.
class FixedText : public Component {
public:
    using Translations = std::array<const char*, kLanguageCount>;

    Ref<Text> loadingtext; ///< When empty, the text on this object.

protected:
    void Write(const Translations& phrase) { Write(loadingtext ? loadingtext : OwnText(), phrase); }
    /// An empty `target` is passed over.
    static void Write(const Ref<Text>& target, const Translations& phrase);

private:
    Ref<Text> OwnText() const;
};

/// The caption of a loading screen.
class ConvertText final : public FixedText {
public:
    void OnEnable() override;
};

/// The offer to open a door for a video.
class ConvertAdText final : public FixedText {
public:
    void OnEnable() override;
};

/// A buy button.
class ConvertBuyText final : public FixedText {
public:
    void OnEnable() override;
};

/// A cancel button.
class ConvertCancel final : public FixedText {
public:
    void OnEnable() override;
};

/// The title of an offer.
class ConvertSpecialOfferText final : public FixedText {
public:
    void OnEnable() override;
};

/// The offer of 500 coins for a video.
class ConvertWatchVideoText final : public FixedText {
public:
    void OnEnable() override;
};

/// The button that declines an offer.
class NoThanksConvert final : public FixedText {
public:
    void OnEnable() override;
};

/// The question of the rating dialog.
class RateUsText final : public FixedText {
public:
    void OnEnable() override;
};

/// The title of the rating dialog, and its confirm button.
class ConvertHeaderText final : public FixedText {
public:
    Ref<Text> OkText;

    void OnEnable() override;
};

/// The three lock-picking instructions, the hint, and the two states of the lock.
class ConvertTextHint final : public FixedText {
public:
    Ref<Text> loadingtext2, loadingtext3, HintText, UnlockText, UnlockSuccessText;

    void OnEnable() override;
};

/// Keeps a scene's translated texts at hand.
class ConvertedObjTexts final : public Component {
public:
    inline static Ref<ConvertedObjTexts> instace;

    std::vector<Ref<Text>> texts;

    void OnCreate() override { instace = this; }
};

} // namespace magpie
