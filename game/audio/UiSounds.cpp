/*
 * Turns changes in a scene into one-shot sounds on a single audio source. onStart loads the clips
 * and hooks the buttons, whose taps play straight from their click listeners. The rest is polled:
 * onUpdate compares visibility and play counts with the values stored the frame before, then
 * stores the new ones, so each change is heard once.
 */
#include "game/audio/UiSounds.h"

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void UiSounds::describe(platform::ComponentTypeBuilder<UiSounds>& type) {
    type.field("buttons", &UiSounds::buttons)
        .field("panels", &UiSounds::panels)
        .field("finds", &UiSounds::finds)
        .field("setDone", &UiSounds::setDone)
        .field("hintRing", &UiSounds::hintRing)
        .field("cheers", &UiSounds::cheers)
        .field("opening", &UiSounds::opening)
        .field("tapSound", &UiSounds::tapSound)
        .field("openSound", &UiSounds::openSound)
        .field("closeSound", &UiSounds::closeSound)
        .field("findSound", &UiSounds::findSound)
        .field("setSound", &UiSounds::setSound)
        .field("hintSound", &UiSounds::hintSound)
        .field("cheerSound", &UiSounds::cheerSound)
        .field("volume", &UiSounds::volume);
}

void UiSounds::onStart() {
    platform::Resources& res = runtime().resources();
    auto load = [&res](const std::string& path) {
        // An empty path gives a null clip without asking the loader, and play() ignores null
        // clips, so clearing a path field mutes that sound.
        return path.empty() ? nullptr : res.loadAudioClip(path);
    };
    tap_ = load(tapSound);
    open_ = load(openSound);
    close_ = load(closeSound);
    find_ = load(findSound);
    set_ = load(setSound);
    hint_ = load(hintSound);
    cheer_ = load(cheerSound);
    auto& source = gameObject().addComponent<platform::AudioSource>();
    source.setVolume(volume);
    source_ = platform::handleOf(source);

    // The listener captures a handle instead of `this`, so a click that comes when the handle no
    // longer resolves does nothing.
    platform::Handle<UiSounds> self = platform::handleOf(*this);
    for (const platform::Handle<platform::Button>& b : buttons) {
        if (platform::Button* button = b.get()) {
            button->onClick.addListener([self] {
                if (UiSounds* sounds = self.get()) {
                    sounds->play(sounds->tap_);
                }
            });
        }
    }
    play(load(opening));
}

// An effect that is unset or gone reads as 0 plays, which can't exceed a stored count, so it stays
// silent.
int32_t UiSounds::plays(const platform::Handle<platform::ParticleEffect>& effect) {
    const platform::ParticleEffect* e = effect.get();
    return e != nullptr ? e->playCount() : 0;
}

bool UiSounds::shows(const platform::Handle<platform::GameObject>& object) {
    const platform::GameObject* o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

void UiSounds::onUpdate() {
    // Other parts settle what shows as they start; the first frame only takes note.
    const bool react = watching_;
    watching_ = true;
    // Entries added here start as not shown, so a panel appended to the list later chimes if it is
    // already showing; existing entries keep their state.
    panelShown_.resize(panels.size(), false);
    findPlays_.resize(finds.size(), 0);

    bool opened = false, closed = false, found = false;
    for (size_t i = 0; i < panels.size(); ++i) {
        const bool now = shows(panels[i]);
        opened = opened || (now && !panelShown_[i]);
        closed = closed || (!now && panelShown_[i]);
        panelShown_[i] = now;
    }
    for (size_t i = 0; i < finds.size(); ++i) {
        // With a stored count of 2 and a current count of 4, `found` is simply set, so two plays
        // between frames make one sparkle.
        const int32_t now = plays(finds[i]);
        found = found || now > findPlays_[i];
        findPlays_[i] = now;
    }
    const int32_t setNow = plays(setDone);
    const bool done = setNow > setPlays_;
    setPlays_ = setNow;
    const bool hintNow = shows(hintRing);
    const bool hinted = hintNow && !hintShown_;
    hintShown_ = hintNow;
    // A cheer is shown by what the screen found as it started (a set completed
    // since the album was last open), so its first frame is heard too.
    cheerShown_.resize(cheers.size(), false);
    bool cheered = false;
    for (size_t i = 0; i < cheers.size(); ++i) {
        const bool now = shows(cheers[i]);
        cheered = cheered || (now && !cheerShown_[i]);
        cheerShown_[i] = now;
    }
    if (cheered) {
        play(cheer_);
    }
    // This return has to come after all the stored values are updated: they are the baseline for
    // the second frame. Returning earlier would make panels that were open from the start chime
    // one frame late.
    if (!react) {
        return;
    }
    // One panel giving way to another (settings to its question) opens one; a
    // cheer is its own panel's chime.
    if (opened) {
        // A cheer silences the open chime of its frame, whichever panel opened. A frame with a
        // cheer where panels only closed still plays the close chime beside it.
        if (!cheered) {
            play(open_);
        }
    } else if (closed) {
        play(close_);
    }
    // The last cat's landing is the round's flourish, not one more sparkle.
    if (done) {
        play(set_);
    } else if (found) {
        play(find_);
    }
    if (hinted) {
        play(hint_);
    }
}

void UiSounds::play(const Clip& clip) {
    if (clip) {
        if (platform::AudioSource* source = source_.get()) {
            source->playOneShot(clip);
        }
    }
}

}  // namespace game
