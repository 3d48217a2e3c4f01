/*
 * Checks that the component registry keeps names and types one to one, refusing an add() that
 * reuses either of them. The test registers one type, runs four clashing registrations through
 * refusal(), then looks up the surviving entries by name and by type and creates a component from
 * each. A new registry already knows the runtime's own types, such as Image, so a clash with those
 * needs no setup.
 */
#include "platform/ComponentRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/Ui.h"

namespace {

using platform::ComponentRegistry;
using testing::HasSubstr;

struct Marker : platform::Component {
    int tag = 0;
};
struct OtherMarker : platform::Component {};

// Turns the outcome into text, so that a registration that goes through shows up as "(accepted)"
// in the failed comparison. An exception of another type is not caught here.
std::string refusal(const std::function<void()>& add) {
    try {
        add();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(accepted)";
}

// A refused registration must leave the first one whole: both lookups still
// lead to it, and it still makes its own type with its own fields.
TEST(ComponentRegistryTest, ANameOrTypeTakenAlreadyIsRefusedAndTheFirstEntryStays) {
    ComponentRegistry registry;
    registry.add<Marker>("Marker").field("tag", &Marker::tag);

    struct Case {
        const char* what;
        std::function<void()> add;
        const char* message;
    };
    // The third case reuses both the name and the type and expects the message about the name, so
    // the name is checked first.
    const Case cases[] = {
        {"a runtime name for another type", [&] { registry.add<OtherMarker>("Image"); },
         "component type name 'Image' is already registered"},
        {"a game name for another type", [&] { registry.add<OtherMarker>("Marker"); },
         "component type name 'Marker' is already registered"},
        {"the same type under its own name", [&] { registry.add<Marker>("Marker"); },
         "component type name 'Marker' is already registered"},
        {"the same type under a new name", [&] { registry.add<Marker>("Tagged"); },
         "cannot register 'Tagged': its type is already registered as 'Marker'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(refusal(c.add), HasSubstr(c.message));
    }

    // The refused calls leave no half-made entry: neither the new name of the fourth case nor the
    // type of the first two can be found.
    EXPECT_EQ(registry.find("Tagged"), nullptr);
    EXPECT_EQ(registry.find(typeid(OtherMarker)), nullptr);
    for (auto [name, type] :
         {std::pair<const char*, const std::type_info*>{"Image", &typeid(platform::Image)},
          {"Marker", &typeid(Marker)}}) {
        SCOPED_TRACE(name);
        const platform::ComponentType* byName = registry.find(name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(registry.find(*type), byName);
        EXPECT_EQ(byName->name, name);
        std::unique_ptr<platform::Component> made = byName->create();
        // Through a reference to a polymorphic base, typeid gives the dynamic type, so the
        // comparison is with what create() really built and not with Component.
        const platform::Component& component = *made;
        EXPECT_EQ(std::type_index(typeid(component)), std::type_index(*type));
    }
    EXPECT_NE(registry.find("Image")->field("sprite"), nullptr);
    EXPECT_NE(registry.find("Marker")->field("tag"), nullptr);
}

}  // namespace
