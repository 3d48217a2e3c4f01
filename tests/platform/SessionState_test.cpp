#include "platform/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Runtime.h"
#include "tests/support/PlatformWorld.h"

namespace {

using platform::SessionState;

// Writes its making and its end into a journal the test owns.
struct Noted {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    ~Noted() {
        if (journal != nullptr) {
            journal->push_back("end " + name);
        }
    }
};
struct First : Noted {};
struct Second : Noted {};

TEST(SessionStateTest, OneValuePerTypeMadeOnFirstAskAndNoneSharedBetweenHolders) {
    SessionState a;
    SessionState b;
    EXPECT_EQ(a.find<First>(), nullptr);

    First& first = a.get<First>();
    first.name = "a";
    EXPECT_EQ(&a.get<First>(), &first);
    EXPECT_EQ(a.find<First>(), &first);
    // Another type is another value, and a derived type is not its base.
    EXPECT_EQ(a.find<Noted>(), nullptr);
    EXPECT_NE(static_cast<Noted*>(&a.get<Second>()), static_cast<Noted*>(&first));

    EXPECT_EQ(b.find<First>(), nullptr);
    EXPECT_NE(&b.get<First>(), &first);
    EXPECT_EQ(a.get<First>().name, "a");
    EXPECT_EQ(b.get<First>().name, "");
}

TEST(SessionStateTest, ValuesEndLastMadeFirstAndAfterEveryObjectOfTheirRuntime) {
    std::vector<std::string> journal;

    // At the runtime's end its objects' onDestroy still finds the run's values.
    struct Reader : platform::Component {
        std::vector<std::string>* journal = nullptr;
        void onDestroy() override {
            const First* value = runtime().session().find<First>();
            journal->push_back(value != nullptr ? "object sees " + value->name
                                                : "object sees none");
        }
    };
    {
        testing_support::PlatformWorld world;
        platform::Runtime& rt = world.runtime();
        rt.session().get<Second>() = Second{{&journal, "second"}};
        rt.session().get<First>() = First{{&journal, "first"}};
        journal.clear();  // the temporaries' ends above
        rt.createObject("Holder").addComponent<Reader>().journal = &journal;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"object sees first", "end first", "end second"}));
}

}  // namespace
