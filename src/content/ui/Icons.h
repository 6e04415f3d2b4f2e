/*
 * Names code points of an icon font by the part they play in the game, so that screens ask for a
 * meaning and not for a glyph number. A constant can go to a builder such as `Icon` or
 * `PrimaryButton`, which take it as a `char32_t`, or through `Inline` into the middle of a string.
 * Apart from `kNone`, the values lie in Unicode's private use area, where only the font decides
 * what is drawn. Another font, or another release of this one, may therefore show something else
 * or nothing for the same number.
 */
#pragma once

#include <string>

/// Code points of the icon font, Font Awesome 4.7. Any other of its code points works as well.
namespace magpie::icons {

// Zero is no glyph of the font. It equals the default `icon = 0` of the button builders and of
// `TabSpec`, so passing it there is the same as leaving the icon out.
inline constexpr char32_t kNone = 0;

// Navigation
inline constexpr char32_t kBack = 0xF053;
// The chevrons from `kBack` to `kDown` are bare angles; the `kArrow` constants below are arrows
// with a shaft. Keep to one family within a control, since the two differ in weight.
inline constexpr char32_t kNext = 0xF054;
inline constexpr char32_t kUp = 0xF077;
inline constexpr char32_t kDown = 0xF078;
inline constexpr char32_t kArrowLeft = 0xF060;
inline constexpr char32_t kArrowRight = 0xF061;
inline constexpr char32_t kArrowUp = 0xF062;
inline constexpr char32_t kArrowDown = 0xF063;
inline constexpr char32_t kCaretUp = 0xF0D8;
inline constexpr char32_t kClose = 0xF00D;
inline constexpr char32_t kCheck = 0xF00C;
inline constexpr char32_t kPlus = 0xF067;
inline constexpr char32_t kMinus = 0xF068;
inline constexpr char32_t kHome = 0xF015;
inline constexpr char32_t kMenu = 0xF0C9;
inline constexpr char32_t kPlay = 0xF04B;
inline constexpr char32_t kPause = 0xF04C;
inline constexpr char32_t kSkip = 0xF04E;
inline constexpr char32_t kRestart = 0xF01E;
inline constexpr char32_t kUndo = 0xF0E2;
inline constexpr char32_t kRefresh = 0xF021;
inline constexpr char32_t kExit = 0xF08B;
inline constexpr char32_t kPower = 0xF011;

// Settings and messages
inline constexpr char32_t kSettings = 0xF013;
inline constexpr char32_t kSoundOn = 0xF028;
// The speaker without waves, the counterpart of `kSoundOn`. It is a different glyph and not a
// tint, so a mute button has to swap the icon.
inline constexpr char32_t kSoundOff = 0xF026;
inline constexpr char32_t kMusic = 0xF001;
inline constexpr char32_t kLanguage = 0xF0AC;
inline constexpr char32_t kSubtitles = 0xF20A;
inline constexpr char32_t kInfo = 0xF05A;
inline constexpr char32_t kHelp = 0xF059;
inline constexpr char32_t kWarning = 0xF071;
inline constexpr char32_t kAlert = 0xF12A;
inline constexpr char32_t kHint = 0xF0EB;
inline constexpr char32_t kSpeech = 0xF075;
inline constexpr char32_t kVideo = 0xF03D;
inline constexpr char32_t kWifi = 0xF1EB;
inline constexpr char32_t kShield = 0xF132;
inline constexpr char32_t kLink = 0xF08E;
inline constexpr char32_t kLike = 0xF164;
inline constexpr char32_t kBan = 0xF05E;
// A ring with a gap. The glyph itself stands still, so whatever shows it has to turn it.
inline constexpr char32_t kSpinner = 0xF1CE;
inline constexpr char32_t kTrash = 0xF1F8;
inline constexpr char32_t kSearch = 0xF002;

// Economy
inline constexpr char32_t kCoins = 0xF1C0;
inline constexpr char32_t kCash = 0xF0D6;
inline constexpr char32_t kDollar = 0xF155;
inline constexpr char32_t kGem = 0xF219;
inline constexpr char32_t kStar = 0xF005;
// The hollow twin of `kStar`. In a rating of 2 out of 3, two stars take `kStar` and one takes
// this.
inline constexpr char32_t kStarOutline = 0xF006;
inline constexpr char32_t kTrophy = 0xF091;
inline constexpr char32_t kGift = 0xF06B;
inline constexpr char32_t kCart = 0xF07A;
inline constexpr char32_t kBag = 0xF290;
inline constexpr char32_t kBackpack = 0xF0F2;
inline constexpr char32_t kBriefcase = 0xF0B1;
inline constexpr char32_t kBox = 0xF187;
inline constexpr char32_t kTag = 0xF02B;
inline constexpr char32_t kChart = 0xF201;
inline constexpr char32_t kEnergy = 0xF0E7;
inline constexpr char32_t kHeart = 0xF004;
inline constexpr char32_t kCalendar = 0xF073;
inline constexpr char32_t kContract = 0xF15C;
inline constexpr char32_t kTraining = 0xF19D;
inline constexpr char32_t kBook = 0xF02D;
// The font draws a scalloped seal here, without a ribbon.
inline constexpr char32_t kMedal = 0xF0A3;
inline constexpr char32_t kLaptop = 0xF109;
inline constexpr char32_t kPainting = 0xF03E;
inline constexpr char32_t kPencil = 0xF040;

// Heists
inline constexpr char32_t kThief = 0xF21B;
inline constexpr char32_t kUser = 0xF007;
inline constexpr char32_t kUsers = 0xF0C0;
inline constexpr char32_t kPerson = 0xF183;
inline constexpr char32_t kLock = 0xF023;
inline constexpr char32_t kUnlock = 0xF13E;
inline constexpr char32_t kKey = 0xF084;
inline constexpr char32_t kWrench = 0xF0AD;
inline constexpr char32_t kChip = 0xF2DB;
inline constexpr char32_t kPlug = 0xF1E6;
inline constexpr char32_t kCut = 0xF0C4;
inline constexpr char32_t kStethoscope = 0xF0F1;
inline constexpr char32_t kEye = 0xF06E;
inline constexpr char32_t kHidden = 0xF070;
inline constexpr char32_t kBell = 0xF0F3;
inline constexpr char32_t kClock = 0xF017;
inline constexpr char32_t kHourglass = 0xF252;
inline constexpr char32_t kMoon = 0xF186;
// The font's outlined sun, standing in for light. Look at the glyph before reusing the constant
// for an actual torch.
inline constexpr char32_t kTorch = 0xF185;
inline constexpr char32_t kPaw = 0xF1B0;
inline constexpr char32_t kCar = 0xF1B9;
inline constexpr char32_t kBank = 0xF19C;
inline constexpr char32_t kBuilding = 0xF1AD;
inline constexpr char32_t kMap = 0xF279;
inline constexpr char32_t kPin = 0xF041;
// The chequered finish flag, which the level dialog shows for `LevelNews::Complete`.
inline constexpr char32_t kFlag = 0xF11E;
inline constexpr char32_t kTarget = 0xF05B;
inline constexpr char32_t kBullseye = 0xF140;
inline constexpr char32_t kGavel = 0xF0E3;
inline constexpr char32_t kPhone = 0xF095;

// Actions
inline constexpr char32_t kGrab = 0xF256;
inline constexpr char32_t kFist = 0xF255;
inline constexpr char32_t kPoint = 0xF25A;
inline constexpr char32_t kKeyboard = 0xF11C;
// This and the next two are one double angle pointing up, down and right. They tell jump, crouch
// and run apart by direction alone, so they must not be rotated or mirrored.
inline constexpr char32_t kJump = 0xF102;
inline constexpr char32_t kCrouch = 0xF103;
inline constexpr char32_t kRun = 0xF101;
inline constexpr char32_t kMove = 0xF047;
// A double-headed horizontal arrow; `kMove` is the one with four heads.
inline constexpr char32_t kSwipe = 0xF07E;
inline constexpr char32_t kFire = 0xF06D;
inline constexpr char32_t kBomb = 0xF1E2;
inline constexpr char32_t kMagic = 0xF0D0;
inline constexpr char32_t kDot = 0xF111;

/// The icon as UTF-8, to stand inside a text.
std::string Inline(char32_t icon);

} // namespace magpie::icons
