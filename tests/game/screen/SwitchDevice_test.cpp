/*
 * Checks that SwitchDevice leaves one of two layout roots active according to the device model,
 * and in which order it sets them. The model is fixed when the world is built; open() then writes
 * both roots in chosen states, loads the scene and runs the first frame, in which the switch
 * happens. Each root carries a Witness that notes the other root's state on creation, which turns
 * the order of the two changes into text that can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;

// Notes, when it is created, whether the other layout root is active at that moment.
std::vector<std::string>& sightings() {
    // Shared by every world in the process, so open() has to empty it before the frame under test.
    static std::vector<std::string> lines;
    return lines;
}

class Witness : public platform::Component {
  public:
    std::string tag;
    platform::Handle<GameObject> other;

  protected:
    // For a root that starts inactive this runs when the root is switched on, which is the moment
    // the order test needs to observe.
    void onCreate() override {
        sightings().push_back(tag + (other.require("other").activeSelf() ? " saw on" : " saw off"));
    }
};

struct World {
    explicit World(const std::string& model) : world(options(model)) {}

    // Static because it runs in the constructor's initializer, before the world member exists.
    static testing_support::TestWorldOptions options(const std::string& model) {
        testing_support::TestWorldOptions o;
        o.device.model = model;
        o.registerExtra = [](platform::ComponentRegistry& r) {
            // The scene names the component and its fields as text, so these names must equal the
            // keys written in open().
            r.add<Witness>("Witness").field("tag", &Witness::tag).field("other", &Witness::other);
        };
        return o;
    }

    // Opens a screen with both layouts in the given states and lets it start.
    void open(bool phoneActive, bool tabletActive) {
        // Each root ends with a comma because another object always follows it in the list.
        auto root = [](const std::string& name, bool active, const std::string& other) {
            return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
                   R"(, "components": [{"type": "Witness", "tag": ")" + name + R"(", "other": "/)" +
                   other + R"("}]},)";
        };
        world.writeScene("Screen", R"({"objects": [)" + root("Phone", phoneActive, "Tablet") +
                                       root("Tablet", tabletActive, "Phone") +
                                       R"({"name": "Switch", "components": [{"type": "SwitchDevice",
                                         "Phone": "/Phone", "Tablet": "/Tablet"}]}]})");
        world.open("Screen");
        // Drops what roots already active noted while the scene was loading; only a root woken by
        // the switch is left in the list.
        sightings().clear();
        world.game().step();
    }
    // Also used for the root that is switched off, so the lookup has to find inactive objects. The
    // path must exist, as the result is dereferenced unchecked.
    GameObject& object(const char* path) { return *world.runtime().findObject(path); }

    testing_support::TestWorld world;
};

TEST(SwitchDeviceTest, ExactlyTheLayoutOfTheDeviceIsActiveWhateverTheSceneSaid) {
    struct Case {
        const char* model;
        bool tablet;
    };
    for (Case c : {Case{"iPad8,1", true}, Case{"Android Tablet", true}, Case{"iPhone14,2", false},
                   Case{"Android tablet", false}}) {
        // Both roots start in the same state, so exactly one has to change and a switch that sets
        // only one fixed root fails in some case.
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(c.model) + (before ? ", both active" : ", both inactive"));
            World w(c.model);
            w.open(before, before);
            EXPECT_EQ(w.object("/Tablet").activeSelf(), c.tablet);
            EXPECT_EQ(w.object("/Phone").activeSelf(), !c.tablet);
            EXPECT_TRUE(w.world.log().texts(platform::LogLevel::Error).empty());
        }
    }
}

TEST(SwitchDeviceTest, SetsTheTabletRootBeforeThePhoneRoot) {
    {
        // The tablet layout wakes up while the phone layout is still on.
        World w("iPad");
        w.open(true, false);
        // Had the phone root been switched off first, the line would read "Tablet saw off".
        EXPECT_EQ(sightings(), std::vector<std::string>{"Tablet saw on"});
    }
    {
        // The phone layout wakes up after the tablet layout went off.
        World w("Pixel 8");
        w.open(false, true);
        // In the opposite order the phone layout would wake beside the tablet layout and note
        // "Phone saw on".
        EXPECT_EQ(sightings(), std::vector<std::string>{"Phone saw off"});
    }
}

}  // namespace
