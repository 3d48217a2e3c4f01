/*
 * Ties the settings controls to the player settings and empties the collection on request.
 * SettingsPanel::onStart first copies the settings into the controls, then adds listeners that
 * write each later change back; sliderValue and levelOf convert between whole levels and the
 * slider's fraction. ResetCollection works apart from it, on the persistent store alone.
 */
#include "game/menu/SettingsPanel.h"

#include <cmath>

#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

namespace {

using platform::PlayerSettings;

// Both sides are cast before dividing, since integer division would give 0 for each level from 0
// up to just below the maximum. If the maximum were 10, level 7 would give 0.7.
float sliderValue(int level) {
    return static_cast<float>(level) / static_cast<float>(PlayerSettings::kMaxLevel);
}

int levelOf(const platform::Slider& slider) {
    return static_cast<int>(std::lround(slider.value * PlayerSettings::kMaxLevel));
}

}  // namespace

void SettingsPanel::describe(platform::ComponentTypeBuilder<SettingsPanel>& type) {
    type.field("musicToggle", &SettingsPanel::musicToggle)
        .field("musicSlider", &SettingsPanel::musicSlider)
        .field("soundToggle", &SettingsPanel::soundToggle)
        .field("soundSlider", &SettingsPanel::soundSlider)
        .field("vibrationToggle", &SettingsPanel::vibrationToggle);
}

void SettingsPanel::onStart() {
    PlayerSettings& settings = runtime().settings();
    // All five controls are looked up before the first is changed, so a lookup that fails leaves
    // none of them half connected.
    platform::Toggle& music = musicToggle.require("SettingsPanel.musicToggle");
    platform::Slider& musicLevel = musicSlider.require("SettingsPanel.musicSlider");
    platform::Toggle& sound = soundToggle.require("SettingsPanel.soundToggle");
    platform::Slider& soundLevel = soundSlider.require("SettingsPanel.soundSlider");
    platform::Toggle& vibration = vibrationToggle.require("SettingsPanel.vibrationToggle");
    // The controls are filled before the listeners below exist, so showing the saved values cannot
    // write them back.
    music.set(settings.musicOn(), false);
    musicLevel.set(sliderValue(settings.musicLevel()), false);
    sound.set(settings.soundOn(), false);
    soundLevel.set(sliderValue(settings.soundLevel()), false);
    vibration.set(settings.vibrationOn(), false);

    // The settings outlive the panel; the controls are the panel's own.
    music.onValueChanged.addListener([&settings, &music] { settings.setMusicOn(music.isOn); });
    // The captured names are references, so each listener is bound to the control and the settings
    // themselves, not to locals that end with onStart.
    musicLevel.onValueChanged.addListener(
        [&settings, &musicLevel] { settings.setMusicLevel(levelOf(musicLevel)); });
    sound.onValueChanged.addListener([&settings, &sound] { settings.setSoundOn(sound.isOn); });
    soundLevel.onValueChanged.addListener(
        [&settings, &soundLevel] { settings.setSoundLevel(levelOf(soundLevel)); });
    vibration.onValueChanged.addListener(
        [&settings, &vibration] { settings.setVibrationOn(vibration.isOn); });
}

void ResetCollection::describe(platform::ComponentTypeBuilder<ResetCollection>& type) {
    type.field("confirm", &ResetCollection::confirm).method("Reset", &ResetCollection::Reset);
}

void ResetCollection::Reset() {
    platform::PersistentStore& store = runtime().store();
    // The album compares positions in the found list with this count. Were an old count of 40 left
    // in place, the next finds would sit at positions 0, 1, 2 and get no "New" badge.
    store.setInt(SaveKey::ALBUM_SEEN_COUNT, 0);
    if (RevealStore::reset(store)) {
        runtime().log().info("collection reset");
    } else {
        runtime().log().error(
            "the collection was emptied but could not be saved; it is tried "
            "again with the next save");
    }
    // The confirmation closes after either outcome, because the collection is empty in both;
    // confirm may be left unset.
    if (platform::GameObject* panel = confirm.get()) {
        panel->setActive(false);
    }
}

}  // namespace game
