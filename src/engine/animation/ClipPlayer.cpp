/*
 * Keeps a list of clips, each with its own clock, and moves on the one that `playing_` points at.
 * Names are resolved to an index by a linear search, and `Advance` then steps the clock, poses the
 * objects and fires the events passed. Binding waits until a clip is first advanced.
 */
#include "engine/animation/ClipPlayer.h"

namespace magpie {

ClipPlayer& ClipPlayer::AddClip(ClipPtr clip) {
    entries_.push_back({std::move(clip)});
    return *this;
}

std::optional<std::size_t> ClipPlayer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (name.empty() || entries_[i].clip->Name() == name) return i;
    return {};
}

bool ClipPlayer::HasClip(std::string_view name) const { return IndexOf(name).has_value(); }

bool ClipPlayer::Play(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) return false;
    if (playing_ != index) Stop();
    Entry& entry = entries_[*index];
    const float length = entry.clip->Length();
    // A 2 s clip that ran out forwards stands at 2. Played again at speed 1 it restarts from 0,
    // but if its speed is now -1 it stays at 2 and runs back.
    if (std::exchange(entry.ranOut, false)) {
        if (entry.speed >= 0 && entry.time >= length) entry.time = 0;
        if (entry.speed < 0 && entry.time <= 0) entry.time = length;
    }
    playing_ = index;
    return true;
}

void ClipPlayer::Stop() {
    if (playing_) entries_[*playing_].time = 0;
    playing_.reset();
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return playing_ && playing_ == IndexOf(name); }

float ClipPlayer::Length(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? entries_[*index].clip->Length() : 0;
}

float ClipPlayer::ClipTime(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? entries_[*index].time : 0;
}

void ClipPlayer::SetClipTime(std::string_view name, float seconds) {
    if (const auto index = IndexOf(name)) {
        entries_[*index].time = seconds;
        entries_[*index].ranOut = false;
    }
}

float ClipPlayer::Speed(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? entries_[*index].speed : 0;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    if (const auto index = IndexOf(name)) entries_[*index].speed = speed;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!playOnEnable) return;
    // This rewinds a clip caught midway. One that ran out is no longer playing, so `Stop` passes
    // it by and `Play` rewinds it through `ranOut`.
    Stop();
    Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_) return;
    Entry& entry = entries_[*playing_];
    const AnimationClip& clip = *entry.clip;
    const float from = entry.time;
    const float to = from + seconds * entry.speed;
    entry.time = to;
    if (clip.Wrapping() == Wrap::Once && (entry.speed < 0 ? to <= 0 : to >= clip.Length())) {
        entry.time = clip.WrapTime(to);
        entry.ranOut = true;
        playing_.reset();
    }
    if (!entry.bound) entry.bound.emplace(clip, Owner());
    entry.bound->Pose(clip.WrapTime(to));
    // Events get the unwrapped times, and come last so that a handler sees the clock and
    // `playing_` already up to date.
    clip.FireEvents(Owner(), from, to);
}

} // namespace magpie
