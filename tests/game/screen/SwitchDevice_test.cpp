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
    static std::vector<std::string> lines;
    return lines;
}

class Witness : public platform::Component {
  public:
    std::string tag;
    platform::Handle<GameObject> other;

  protected:
    void onCreate() override {
        sightings().push_back(tag + (other.require("other").activeSelf() ? " saw on" : " saw off"));
    }
};

struct World {
    explicit World(const std::string& model) : world(options(model)) {}

    static testing_support::TestWorldOptions options(const std::string& model) {
        testing_support::TestWorldOptions o;
        o.device.model = model;
        o.registerExtra = [](platform::ComponentRegistry& r) {
            r.add<Witness>("Witness").field("tag", &Witness::tag).field("other", &Witness::other);
        };
        return o;
    }

    // Opens a screen with both layouts in the given states and lets it start.
    void open(bool phoneActive, bool tabletActive) {
        auto flag = [](bool b) { return b ? "true" : "false"; };
        world.writeScene("Screen", std::string(R"({"objects": [
          {"name": "Phone", "active": )") + flag(phoneActive) + R"(,
           "components": [{"type": "Witness", "tag": "phone", "other": "/Tablet"}]},
          {"name": "Tablet", "active": )" + flag(tabletActive) + R"(,
           "components": [{"type": "Witness", "tag": "tablet", "other": "/Phone"}]},
          {"name": "Switch", "components": [{"type": "SwitchDevice", "Phone": "/Phone",
                                             "Tablet": "/Tablet"}]}]})");
        world.open("Screen");
        sightings().clear();
        world.game().step();
    }
    GameObject& object(const char* path) { return *world.runtime().findObject(path); }

    testing_support::TestWorld world;
};

TEST(SwitchDeviceTest, ExactlyTheLayoutOfTheDeviceIsActiveWhateverTheSceneSaid) {
    for (const char* model : {"iPad8,1", "Android Tablet", "iPhone14,2", "Android tablet"}) {
        bool tablet = std::string(model) == "iPad8,1" || std::string(model) == "Android Tablet";
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(model) + (before ? ", both active" : ", both inactive"));
            World w(model);
            w.open(before, before);
            EXPECT_EQ(w.object("/Tablet").activeSelf(), tablet);
            EXPECT_EQ(w.object("/Phone").activeSelf(), !tablet);
            EXPECT_TRUE(w.world.log().texts(platform::LogLevel::Error).empty());
        }
    }
}

TEST(SwitchDeviceTest, SetsTheTabletRootBeforeThePhoneRoot) {
    {
        // The tablet layout wakes up while the phone layout is still on.
        World w("iPad");
        w.open(true, false);
        EXPECT_EQ(sightings(), std::vector<std::string>{"tablet saw on"});
    }
    {
        // The phone layout wakes up after the tablet layout went off.
        World w("Pixel 8");
        w.open(false, true);
        EXPECT_EQ(sightings(), std::vector<std::string>{"phone saw off"});
    }
}

}  // namespace
