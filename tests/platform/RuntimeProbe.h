#pragma once

// A test-only component that writes every lifecycle call into one journal, so
// that tests can read the order in which the runtime drove a scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/PlatformWorld.h"

namespace probe {

// "create a1", "start a1", "update a1", "destroy a1", "ping a1", in call order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Probe;
// What a probe does besides writing the journal: called after each entry.
using Hook = std::function<void(Probe&, std::string_view event)>;
inline Hook& hook() {
    static Hook h;
    return h;
}

class Probe : public platform::Component {
  public:
    explicit Probe(std::string t = "") : tag(std::move(t)) {}

    std::string tag;
    platform::Handle<platform::GameObject> target;
    platform::Handle<platform::Text> label;

    // The operation scene buttons call.
    void Ping() { record("ping"); }

  protected:
    void onCreate() override { record("create"); }
    void onStart() override { record("start"); }
    void onUpdate() override { record("update"); }
    void onDestroy() override { record("destroy"); }
    void onPause(bool paused) override { record(paused ? "pause" : "resume"); }

  private:
    void record(std::string_view event) {
        journal().push_back(std::string(event) + " " + tag);
        if (hook()) {
            hook()(*this, event);
        }
    }
};

inline void registerProbe(platform::ComponentRegistry& registry) {
    registry.add<Probe>("Probe")
        .field("tag", &Probe::tag)
        .field("target", &Probe::target)
        .field("label", &Probe::label)
        .method("Ping", &Probe::Ping);
}

inline testing_support::TestWorldOptions probeOptions() {
    testing_support::TestWorldOptions options;
    options.registerExtra = registerProbe;
    return options;
}

// The journal so far, emptied.
inline std::vector<std::string> take() {
    return std::exchange(journal(), {});
}

// A world with probes, a clean journal and no hook; the hook is dropped before
// the world goes, so that no test's captures are called during teardown.
class ProbeTest : public ::testing::Test {
  public:
    ProbeTest() : world(probeOptions()) {
        journal().clear();
        hook() = nullptr;
    }
    ~ProbeTest() override { hook() = nullptr; }

    platform::Runtime& rt() { return world.runtime(); }
    platform::GameObject& object(std::string_view path) {
        platform::GameObject* o = rt().findObject(path);
        if (o == nullptr) {
            throw std::runtime_error("test scene has no object " + std::string(path));
        }
        return *o;
    }
    Probe& probeAt(std::string_view path) { return *object(path).getComponent<Probe>(); }

    testing_support::PlatformWorld world;
};

// Counts each resumption into *count, every `seconds`, until ended from outside.
inline platform::Routine countEvery(double seconds, int* count) {
    for (;;) {
        co_await platform::WaitSeconds{seconds};
        ++*count;
    }
}

}  // namespace probe
