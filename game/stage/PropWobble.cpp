/*
 * Tests missed taps against two layers of props and rocks the one that is hit along a fading sine.
 * onStart gives the ripple a callback into react, whose result tells it whether a prop answered.
 * react stores the prop and its start time in rocking_ and plays a sound. From then on onUpdate
 * works from rocking_ alone, turning each entry's age into an angle until its time is up.
 */
#include "game/stage/PropWobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ComponentRegistry.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace game {

namespace {

// Walks the layer's direct children from last to first, so the last one counts as topmost. A null
// or inactive layer gives null, which is why propAt can pass an unset `behind`.
platform::GameObject* topmostUnder(const platform::GameObject* layer, platform::Vec2 world) {
    if (layer == nullptr || !layer->activeInHierarchy()) {
        return nullptr;
    }
    const auto& props = layer->children();
    for (auto it = props.rbegin(); it != props.rend(); ++it) {
        if ((*it)->activeInHierarchy() && (*it)->containsWorldPoint(world)) {
            return it->get();
        }
    }
    return nullptr;
}

}  // namespace

void PropWobble::describe(platform::ComponentTypeBuilder<PropWobble>& type) {
    type.field("ripples", &PropWobble::ripples)
        .field("front", &PropWobble::front)
        .field("behind", &PropWobble::behind)
        .field("degrees", &PropWobble::degrees)
        .field("duration", &PropWobble::duration)
        .field("swings", &PropWobble::swings)
        .field("clinks", &PropWobble::clinks)
        .field("rustles", &PropWobble::rustles)
        .field("softs", &PropWobble::softs)
        .field("knockSound", &PropWobble::knockSound)
        .field("clinkSound", &PropWobble::clinkSound)
        .field("rustleSound", &PropWobble::rustleSound)
        .field("softSound", &PropWobble::softSound)
        .field("volume", &PropWobble::volume);
}

void PropWobble::onStart() {
    platform::Resources& res = runtime().resources();
    auto load = [&res](const std::string& path) -> Clip {
        return path.empty() ? nullptr : res.loadAudioClip(path);
    };
    knock_ = load(knockSound);
    clink_ = load(clinkSound);
    rustle_ = load(rustleSound);
    soft_ = load(softSound);
    auto& s = gameObject().addComponent<platform::AudioSource>();
    s.setVolume(volume);
    source_ = platform::handleOf(s);
    // The callback holds a handle, not `this`, so once this component is gone it answers false
    // instead of touching a dead object.
    platform::Handle<PropWobble> self = platform::handleOf(*this);
    ripples.require("PropWobble.ripples").answerFirst = [self](platform::Vec2 world) {
        PropWobble* wobble = self.get();
        return wobble != nullptr && wobble->react(world);
    };
}

platform::GameObject* PropWobble::propAt(platform::Vec2 world) const {
    if (platform::GameObject* p = topmostUnder(front.get(), world)) {
        return p;
    }
    return topmostUnder(behind.get(), world);
}

bool PropWobble::react(platform::Vec2 world) {
    platform::GameObject* prop = propAt(world);
    if (prop == nullptr) {
        return false;
    }
    // Keeps one entry per prop. With two, the older would run out first and set the prop to 0 in
    // the middle of the newer rocking.
    std::erase_if(rocking_, [prop](const Rocking& r) { return r.prop.get() == prop; });
    prop->setLocalRotation(0);
    rocking_.push_back({prop->handle(), runtime().time()});
    sound(*prop);
    return true;
}

void PropWobble::sound(const platform::GameObject& prop) {
    // "prop_3_flower_pot" is the props table's "flower_pot".
    const std::string& object = prop.name();
    // The search starts just past "prop_", so it finds the underscore after the number: at 6 in
    // "prop_3_flower_pot", leaving "flower_pot". A name with no underscore from there on is used
    // whole.
    const size_t number = object.find('_', 5);
    const std::string name = number == std::string::npos ? object : object.substr(number + 1);
    auto named = [&name](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // A name in several lists takes the first match in this order.
    const Clip& clip = named(clinks)    ? clink_
                       : named(rustles) ? rustle_
                       : named(softs)   ? soft_
                                        : knock_;
    if (clip != nullptr) {
        source_.require("PropWobble's audio source").playOneShot(clip);
    }
}

void PropWobble::onUpdate() {
    const double now = runtime().time();
    for (Rocking& r : rocking_) {
        platform::GameObject* prop = r.prop.get();
        if (prop == nullptr) {
            continue;
        }
        const double t = (now - r.since) / duration;
        if (t >= 1) {
            prop->setLocalRotation(0);
            // Only marks the entry as finished; erasing it here would invalidate the loop's
            // iterators. The erase_if below removes it, along with entries whose prop has been
            // destroyed.
            r.prop = {};
            continue;
        }
        // With the defaults, t = 0.1 gives sin(pi / 2) = 1 and so 7 * 0.9 = 6.3 degrees. The
        // factor 1 - t shrinks to 0 at the end, so the final reset to 0 causes no jump.
        const double swing = std::sin(2 * std::numbers::pi * swings * t);
        prop->setLocalRotation(static_cast<float>(degrees * (1 - t) * swing));
    }
    std::erase_if(rocking_, [](const Rocking& r) { return !r.prop.alive(); });
}

}  // namespace game
