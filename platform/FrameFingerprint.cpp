/*
 * Feeds the values that decide how a frame looks into two running hashes, in the order of the
 * scene walk. Both take the screen, the viewport and the ads, but `steady` skips an object moved
 * by an endless loop together with all that lies below it. When only `whole` differs between two
 * frames, the change is therefore a decorative one. The order of the values is part of the result,
 * so both frames must be fed the same way.
 */
#include "platform/FrameFingerprint.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/Runtime.h"
#include "platform/SceneView.h"

namespace platform {

namespace {

// FNV-1a over the bytes of plain values: collisions between two consecutive
// frames are far too rare to matter, and it costs little next to a draw.
class Digest {
  public:
    // Hashes the bytes as they lie in memory, so T must have no padding, whose bytes may differ
    // between equal values. For the same reason 0.0 and -0.0 count as different.
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        addBytes(bytes, sizeof(T));
    }
    void add(const std::string& text) {
        // The length goes first to keep neighbouring texts apart: "ab" then "c" would otherwise
        // give the same bytes as "a" then "bc".
        add(text.size());
        addBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    uint64_t value() const { return hash_; }

  private:
    void addBytes(const unsigned char* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // The product wraps at 64 bits, which is well defined for unsigned numbers.
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void addRect(Digest& d, const ScreenRect& r) {
    d.add(r.x0);
    d.add(r.y0);
    d.add(r.x1);
    d.add(r.y1);
}

void addAffine(Digest& d, const Affine& m) {
    d.add(m.a);
    d.add(m.b);
    d.add(m.c);
    d.add(m.d);
    d.add(m.tx);
    d.add(m.ty);
}

void addColor(Digest& d, const Color& c) {
    d.add(c.r);
    d.add(c.g);
    d.add(c.b);
    d.add(c.a);
}

// Everything drawScene would hand a renderer for one object.
void addPlacement(Digest& d, const Placement& p) {
    const GameObject& o = p.object;
    const auto* image = o.getComponent<Image>();
    const auto* text = o.getComponent<Text>();
    const auto* effect = o.getComponent<ParticleEffect>();
    if (image == nullptr && text == nullptr && effect == nullptr) {
        return;  // draws nothing itself; its children carry their own placement
    }
    // The address stands for the object, so digests can be compared only within one run of the
    // program.
    d.add(&o);
    addAffine(d, p.toScreen);
    addRect(d, p.clip);
    if (o.hasRect()) {
        auto [min, max] = o.localRect();
        d.add(min.x);
        d.add(min.y);
        d.add(max.x);
        d.add(max.y);
    }
    if (image != nullptr) {
        // The picture counts by its address; pixels changed in place would not show in the digest.
        d.add(image->sprite.get());
        addColor(d, image->color);
        // Only the presence of a Button counts, nothing of its state.
        d.add(o.getComponent<Button>() != nullptr);
    }
    if (text != nullptr) {
        d.add(text->text);
        d.add(text->fontSize);
        addColor(d, text->color);
        d.add(text->align);
        d.add(text->ellipsis);
    }
    if (effect != nullptr) {
        bool playing = effect->isPlaying();
        d.add(playing);
        // Age and play count enter only while the effect plays, so a stopped one adds the same
        // value each frame and lets the digest settle.
        if (playing) {
            d.add(effect->playCount());
            d.add(effect->age());
            d.add(effect->sprite.get());
            addColor(d, effect->color);
        }
    }
}

}  // namespace

FrameFingerprint FrameFingerprint::of(const Runtime& rt, const AdsDisplay* ads) {
    Digest whole;
    Digest steady;
    ScreenView view = ScreenView::of(rt);
    // Both digests start with the same values, so a resized screen counts as a steady change too.
    for (Digest* d : {&whole, &steady}) {
        d->add(rt.screenSize().x);
        d->add(rt.screenSize().y);
        addRect(*d, view.viewport);
    }
    const TweenEngine& tweens = rt.tweens();
    // Depth of the object an endless loop moves, while the walk is below it.
    int decorativeDepth = -1;
    walkScene(rt, view, [&](const Placement& p) {
        // The walk must visit a parent before its children for this to work. With a looping object
        // at depth 2, placements at depth 3 or more are below it, and the next one at depth 2 or
        // less ends the stretch. This comes before the next test, so a sibling that loops itself
        // can start a new stretch.
        if (decorativeDepth >= 0 && p.depth <= decorativeDepth) {
            decorativeDepth = -1;
        }
        // A loop inside another changes nothing: the outer object's depth is kept until the walk
        // leaves it.
        if (decorativeDepth < 0 && tweens.loopsForever(p.object)) {
            decorativeDepth = p.depth;
        }
        addPlacement(whole, p);
        if (decorativeDepth < 0) {
            addPlacement(steady, p);
        }
    });
    if (ads != nullptr) {
        Digest drawn;
        for (const Panel& panel : adPlaceholders(*ads, rt.screenSize(), rt.safeArea())) {
            drawn.add(panel.min);
            drawn.add(panel.max);
            addColor(drawn, panel.color);
        }
        for (const AdLabel& l : adLabels(*ads, rt.screenSize(), rt.safeArea())) {
            drawn.add(l.box.min);
            drawn.add(l.box.max);
            addColor(drawn, l.box.color);
            drawn.add(l.text);
            drawn.add(l.size);
        }
        // Ads are hashed once and added to both digests, so a changed label text makes a steady
        // change and is not held to the decorative rate.
        whole.add(drawn.value());
        steady.add(drawn.value());
    }
    return {whole.value(), steady.value()};
}

}  // namespace platform
