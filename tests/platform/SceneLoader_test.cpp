/*
 * Pins down how scene files in JSON become objects in the runtime, and how bad ones are refused.
 * The tests write a scene into the world's asset folder and load it through a SceneLoader built on
 * that world's runtime, registry and resources. One good scene covers the fields and the
 * references between objects; the others must end in a SceneError whose text starts with the
 * file's path. Bad content is also opened through the world, where the same text is logged instead
 * of thrown and no object may remain.
 */
#include "platform/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::SceneError;
using platform::SceneLoader;
using platform::Text;
using probe::Probe;

class SceneLoaderTest : public probe::ProbeTest {
  protected:
    SceneLoader loader() { return {rt(), rt().registry(), rt().resources()}; }
    // Has to name the file that writeScene made: it is what loadFile opens, and error texts begin
    // with exactly this string.
    std::string fileOf(const std::string& scene) {
        return (world.assets() / "Scenes" / (scene + ".json")).string();
    }
};

// Panel stands before Later in the file, so its target, label and button call name objects that
// come further down. They can be resolved only once the whole tree is built; looking them up while
// reading Panel would find nothing.
TEST_F(SceneLoaderTest, ReadsEveryKindOfFieldAndResolvesReferencesFurtherDown) {
    world.writeScene("Good", R"({"objects": [
  {"name": "Canvas", "z": 5,
   "rect": {"anchorMin": [0, 0.25], "anchorMax": [1, 0.75], "pivot": [0, 1],
            "anchoredPosition": [1, 2], "sizeDelta": [3, 4]},
   "children": [
     {"name": "Panel", "active": false, "position": [7, 8, 9], "rotation": 30, "scale": [2, 3, 1],
      "components": [
        {"type": "Probe", "tag": "panel", "target": "/Canvas/Later/Leaf", "label": "/Canvas/Later"},
        {"type": "Image", "sprite": "Image/none", "color": [0.5, 0.25, 1, 0.75],
         "raycastTarget": false},
        {"type": "Button", "interactable": false,
         "onClick": [{"target": "/Canvas/Later", "component": "Probe", "method": "Ping"}]}]},
     {"name": "Later", "components": [{"type": "Text", "text": "hi", "fontSize": 12},
                                      {"type": "Probe", "tag": "later", "target": null}],
      "children": [{"name": "Leaf"}]}]}
]})");
    platform::LoadedScene scene = loader().loadFile("Good", fileOf("Good"));

    EXPECT_EQ(scene.name, "Good");
    // An ASSERT, not an EXPECT, because the next line indexes the list and must not run when it is
    // empty.
    ASSERT_EQ(scene.roots.size(), 1u);
    GameObject& canvas = *scene.roots[0];
    ASSERT_TRUE(canvas.hasRect());
    EXPECT_EQ(canvas.rect().anchorMin, (platform::Vec2{0, 0.25f}));
    EXPECT_EQ(canvas.rect().anchorMax, (platform::Vec2{1, 0.75f}));
    EXPECT_EQ(canvas.rect().pivot, (platform::Vec2{0, 1}));
    EXPECT_EQ(canvas.rect().anchoredPosition, (platform::Vec2{1, 2}));
    EXPECT_EQ(canvas.rect().sizeDelta, (platform::Vec2{3, 4}));
    // Canvas has no "position", only the short form "z", which sets the depth alone.
    EXPECT_EQ(canvas.localPosition().z, 5);

    GameObject& panel = *canvas.findChild("Panel");
    GameObject& later = *canvas.findChild("Later");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.localPosition(), (platform::Vec3{7, 8, 9}));
    EXPECT_EQ(panel.localRotation(), 30);
    EXPECT_EQ(panel.localScale(), (platform::Vec3{2, 3, 1}));

    auto* probe = panel.getComponent<Probe>();
    EXPECT_EQ(probe->tag, "panel");
    EXPECT_EQ(probe->target.get(), later.findChild("Leaf"));
    // The path in the file names an object, but the field is a handle to a Text, so the loader has
    // to store that object's Text component. An object without one is an error, tried among the
    // bad scenes below.
    EXPECT_EQ(probe->label.get(), later.getComponent<Text>());
    // A null in the file is allowed and leaves the handle empty, unlike a path that leads nowhere.
    EXPECT_FALSE(later.getComponent<Probe>()->target.alive());

    auto* image = panel.getComponent<platform::Image>();
    EXPECT_EQ(image->sprite, nullptr);  // a missing picture shows as none
    EXPECT_EQ(image->color, (platform::Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_FALSE(image->raycastTarget);

    auto* button = panel.getComponent<Button>();
    EXPECT_FALSE(button->interactable);
    ASSERT_EQ(button->sceneCalls.size(), 1u);
    // The call is bound to the Probe on Later, picked by the component name in the file, and not
    // to the object itself.
    EXPECT_EQ(button->sceneCalls[0].target.get(), later.getComponent<Probe>());
    button->sceneCalls[0].invoke(*button->sceneCalls[0].target);
    // The ping is the only entry, so loadFile on its own has run no onCreate; otherwise "create"
    // lines would stand before it.
    EXPECT_EQ(probe::take(), (std::vector<std::string>{"ping later"}));

    EXPECT_EQ(later.getComponent<Text>()->text, "hi");
    EXPECT_EQ(later.getComponent<Text>()->fontSize, 12);
}

// Each bad scene gives one error naming the file, the object and the field.
TEST_F(SceneLoaderTest, BadContentIsRefusedWithWhereAndWhat) {
    // Objects go into {"objects": [{"name": "Canvas", "children": [ ... ]}]}, with a
    // sibling "Later" (no components) built after them.
    struct Case {
        // Names the case in the trace, so a failure in the loop shows which scene caused it.
        const char* what;
        std::string panel;     // the object under test, at /Canvas/Panel
        std::string expected;  // the error after "FILE: "
    };
    // Builds 50,000 objects inside each other, first all the openings and then as many closings. A
    // reader that went down without a bound could run out of stack here; the loader must stop with
    // an error instead.
    std::string deep;
    std::string deepPath;
    for (int i = 0; i < 50000; ++i) {
        deep += R"({"name": "n", "children": [)";
    }
    for (int i = 0; i < 50000; ++i) {
        deep += "]}";
    }
    // The depth error names the object where reading stopped: Canvas, Panel and 99 times "n", a
    // path of 101 names.
    for (int i = 0; i < 99; ++i) {
        deepPath += "/n";
    }
    // Each panel is pasted into the scene as raw JSON, so it has to be one complete object. The
    // expected texts are compared whole, including the offending value as the file writes it, such
    // as "big" in its quotes or [0.5].
    const Case cases[] = {
        {"unknown component type", R"({"name": "Panel", "components": [{"type": "Nope"}]})",
         "object '/Canvas/Panel', field 'components': unknown component type 'Nope'"},
        {"component without a type", R"({"name": "Panel", "components": [{"tag": "x"}]})",
         "object '/Canvas/Panel', field 'components': every component needs a text 'type'"},
        {"unknown field", R"({"name": "Panel", "components": [{"type": "Image", "colour": 1}]})",
         "object '/Canvas/Panel', field 'Image.colour': component Image has no field 'colour'"},
        {"wrong value type",
         R"({"name": "Panel", "components": [{"type": "Text", "fontSize": "big"}]})",
         "object '/Canvas/Panel', field 'Text.fontSize': expected a number, got \"big\""},
        {"unknown alignment",
         R"({"name": "Panel", "components": [{"type": "Text", "align": "centre"}]})",
         "object '/Canvas/Panel', field 'Text.align': expected \"left\", \"center\" or "
         "\"right\", got \"centre\""},
        {"wrong list length", R"({"name": "Panel", "rect": {"pivot": [0.5]}})",
         "object '/Canvas/Panel', field 'rect.pivot': expected a list of 2 numbers, got [0.5]"},
        {"unknown object key", R"({"name": "Panel", "colour": [1, 1, 1, 1]})",
         "object '/Canvas/Panel': unknown key 'colour' in object"},
        {"bad object path",
         R"({"name": "Panel", "components": [{"type": "Probe", "target": "/Canvas/Nope"}]})",
         "object '/Canvas/Panel', field 'Probe.target': no object at path '/Canvas/Nope'"},
        {"relative object path",
         R"({"name": "Panel", "components": [{"type": "Probe", "target": "Later"}]})",
         "object '/Canvas/Panel', field 'Probe.target': no object at path 'Later'"},
        {"reference to an object without the component",
         R"({"name": "Panel", "components": [{"type": "Probe", "label": "/Canvas/Later"}]})",
         "object '/Canvas/Panel', field 'Probe.label': object '/Canvas/Later' has no Text "
         "component"},
        {"button target without the component",
         R"({"name": "Panel", "components": [{"type": "Button", "onClick": [
              {"target": "/Canvas/Later", "component": "Probe", "method": "Ping"}]}]})",
         "object '/Canvas/Panel', field 'Button.onClick': object '/Canvas/Later' has no Probe "
         "component"},
        {"unknown button method",
         R"({"name": "Panel", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [
              {"target": "/Canvas/Panel", "component": "Probe", "method": "Fly"}]}]})",
         "object '/Canvas/Panel', field 'Button.onClick': component Probe has no operation 'Fly' "
         "that a button can call"},
        {"button call of an unknown type",
         R"({"name": "Panel", "components": [{"type": "Button", "onClick": [
              {"target": "/Canvas/Panel", "component": "Nope", "method": "Ping"}]}]})",
         "object '/Canvas/Panel', field 'Button.onClick': unknown component type 'Nope'"},
        {"missing name", R"({"name": "Panel", "children": [{"active": true}]})",
         "object '/Canvas/Panel/?': every object needs a text 'name'"},
        {"children nested 50,000 deep", R"({"name": "Panel", "children": [)" + deep + "]}",
         "object '/Canvas/Panel" + deepPath +
             "', field 'children': objects are nested more than 100 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Later is added after the panel, so a case can refer to "/Canvas/Later" as an object that
        // exists but has no components.
        world.writeScene("Bad", std::string(R"({"objects": [{"name": "Canvas", "children": [)") +
                                    c.panel + R"(, {"name": "Later"}]}]})");
        std::string expected = fileOf("Bad") + ": " + c.expected;
        try {
            loader().loadFile("Bad", fileOf("Bad"));
            // Records a failure without leaving the test, so the remaining cases still run when
            // one bad scene is accepted.
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }

        // All cases share one world and one log. Without clearing, errors from earlier cases would
        // be counted with this one's.
        world.log().clear();
        world.open("Bad");
        EXPECT_EQ(world.log().texts(platform::LogLevel::Error), std::vector<std::string>{expected});
        // Neither attempt may leave anything behind, not even the Canvas around the bad panel. A
        // leftover would also be there when the next case loads.
        EXPECT_TRUE(rt().roots().empty());
    }
}

TEST_F(SceneLoaderTest, TextThatIsNotJsonNamesTheFile) {
    // The first three break the JSON grammar: cut off, empty, and text after the end. The last is
    // well formed, but 1e400 lies beyond the largest double, about 1.8e308, so it gets a different
    // message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [)", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"objects": [{"name": "A"}]} trailing)", "not valid JSON"},
        {R"({"objects": [{"name": "A", "z": 1e400}]})", "cannot be read"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        world.writeScene("Bad", text);
        try {
            loader().loadFile("Bad", fileOf("Bad"));
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& e) {
            // Only the start is compared: the path and the kind of problem are fixed, and whatever
            // detail follows is left open.
            EXPECT_TRUE(std::string(e.what()).starts_with(fileOf("Bad") + ": " + problem))
                << e.what();
        }
    }
}

}  // namespace
