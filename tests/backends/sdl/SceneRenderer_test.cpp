/*
 * Builds small scenes, draws them into a surface in memory and checks both the pixels read back
 * and the counts the draw returns. The fixture owns one scene and one renderer, and a test adds
 * objects, calls draw, then probes pixels worked out from the camera's scale. Text and particles
 * are judged by the box around whatever differs from the backdrop. The tests of preparing ahead
 * and of the kept layer compare whole screens with an ordinary drawing of the same scene, so the
 * scene must not move between the two.
 */
#include "backends/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <cstdint>
#include <vector>

#include "backends/sdl/SdlBackend.h"
#include "platform/Particles.h"
#include "tests/backends/sdl/SdlTestScene.h"

#include <SDL_image.h>

namespace {

using platform::Vec3;
using sdl::SceneRenderer;
using sdl_test::DrawScene;
using sdl_test::Rgba;
using sdl_test::sprite;

// Taken from the renderer's own constant, so a new backdrop colour needs no change in the tests.
constexpr Rgba kBackdrop{SceneRenderer::kBackdrop.r, SceneRenderer::kBackdrop.g,
                         SceneRenderer::kBackdrop.b, 255};

// Every scene below is 200 x 200 pixels looking at 100 x 100 units, so a unit
// is two pixels and the world's origin is the screen's centre, unless it says otherwise.
class SceneRendererTest : public ::testing::Test {
  protected:
    SceneRendererTest() { scene.camera({100, 100}); }

    sdl::DrawStats draw() { return renderer.draw(scene.runtime()); }

    // Must stay declared before the renderer, which is built from the scene's SDL renderer and has
    // to be destroyed before it.
    DrawScene scene;
    SceneRenderer renderer{scene.renderer(), sdl::requireFont()};
};

TEST(SceneRendererTest_NoLetterbox, TheShortSideIsFittedAndTheLongSideShowsMoreOfTheWorld) {
    // The height decides the scale: 100 pixels for 100 units is one pixel a unit, so the 200
    // pixels across show 200 units, from -100 to 100.
    DrawScene scene(200, 100);  // twice as wide as the square view
    scene.camera({100, 100});
    scene.image(scene.element("Square", 0, 0, 40, 40), sprite(sdl_test::kWhite));
    // Beyond the camera's 100 units, where bars used to be.
    scene.image(scene.element("Left", -80, 0, 20, 100), sprite(sdl_test::kRed));
    scene.image(scene.element("Right", 80, 0, 20, 100), sprite(sdl_test::kRed));
    SceneRenderer renderer(scene.renderer(), sdl::requireFont());
    renderer.draw(scene.runtime());

    // World x becomes pixel 100 + x here: the square covers 80 to 120, the red strips 10 to 30 and
    // 170 to 190.
    EXPECT_TRUE(near(scene.pixel(100, 50), sdl_test::kWhite)) << scene.pixel(100, 50);
    EXPECT_TRUE(near(scene.pixel(119, 69), sdl_test::kWhite)) << "one pixel a unit, by the height";
    EXPECT_TRUE(near(scene.pixel(121, 50), kBackdrop)) << "the view outside the square";
    EXPECT_TRUE(near(scene.pixel(55, 50), kBackdrop));
    EXPECT_TRUE(near(scene.pixel(15, 50), sdl_test::kRed)) << "left of the view";
    EXPECT_TRUE(near(scene.pixel(185, 50), sdl_test::kRed)) << "right of the view";
}

TEST_F(SceneRendererTest, TintMultipliesThePictureAndAlphaBlendsItOverWhatIsBelow) {
    scene.image(scene.element("Half red", 0, 0, 40, 40), sprite(sdl_test::kWhite), {1, 0, 0, 0.5f});
    draw();
    // White times the red tint is pure red, and alpha 0.5 takes half of it and half of the
    // backdrop, so green and blue keep only the backdrop's half.
    Rgba expected{(255 + kBackdrop.r) / 2, kBackdrop.g / 2, kBackdrop.b / 2, 255};
    EXPECT_TRUE(near(scene.pixel(100, 100), expected)) << scene.pixel(100, 100);
}

using sdl_test::kBlue;
using sdl_test::kGreen;
using sdl_test::kRed;
using sdl_test::kYellow;

// One way to place the four-coloured picture, with what each quarter of the screen must then show.
struct Orientation {
    const char* name;
    float degrees;
    platform::Vec3 scale;
    // The colours that land in the screen's quarters around the centre.
    Rgba topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const Orientation& o, std::ostream* os) {
    *os << o.name;
}

// The base fixture already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test.
class SceneRendererTest_Orientation : public SceneRendererTest,
                                      public ::testing::WithParamInterface<Orientation> {};

// A square picture, red and green on top, blue and yellow below, over 60 x 60 units.
TEST_P(SceneRendererTest_Orientation, ThePictureTurnsAndMirrorsWithItsObject) {
    const Orientation& o = GetParam();
    platform::GameObject& e = scene.element("Quarters", 0, 0, 60, 60);
    e.setLocalRotation(o.degrees);
    e.setLocalScale(o.scale);
    scene.image(e, sprite(kRed, kGreen, kBlue, kYellow));
    draw();
    // Probes 20 units from the centre, one in each quarter.
    EXPECT_TRUE(near(scene.pixel(60, 60), o.topLeft)) << "top left " << scene.pixel(60, 60);
    // The picture covers pixels 40 to 160 both ways, so a probe 40 pixels from the centre is well
    // inside its quarter.
    EXPECT_TRUE(near(scene.pixel(140, 60), o.topRight)) << "top right " << scene.pixel(140, 60);
    EXPECT_TRUE(near(scene.pixel(60, 140), o.bottomLeft)) << "bottom left " << scene.pixel(60, 140);
    EXPECT_TRUE(near(scene.pixel(140, 140), o.bottomRight))
        << "bottom right " << scene.pixel(140, 140);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneRendererTest_Orientation,
    ::testing::Values(
        Orientation{"Upright", 0, {1, 1, 1}, kRed, kGreen, kBlue, kYellow},
        Orientation{"Half_turn", 180, {1, 1, 1}, kYellow, kBlue, kGreen, kRed},
        // Anticlockwise, as the world's y runs up.
        Orientation{"Quarter_turn", 90, {1, 1, 1}, kGreen, kYellow, kRed, kBlue},
        Orientation{"Quarter_turn_back", -90, {1, 1, 1}, kBlue, kRed, kYellow, kGreen},
        Orientation{"Mirrored_left_right", 0, {-1, 1, 1}, kGreen, kRed, kYellow, kBlue},
        Orientation{"Mirrored_up_down", 0, {1, -1, 1}, kBlue, kYellow, kRed, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendererTest, ChildrenArePlacedThroughTheirParentsAndDrawnOverThem) {
    // Parent at (20, 0), turned a quarter and doubled: its child at (10, 0)
    // lands at (20, 20), 20 units wide.
    platform::GameObject& parent = scene.element("Parent", 20, 0, 0, 0);
    // The child's offset is scaled first, (10, 0) to (20, 0), then turned to (0, 20), then moved
    // by the parent's (20, 0) to (20, 20). On screen that is x 100 + 40 = 140 and y 100 - 40 = 60.
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    scene.image(scene.element("Child", 10, 0, 10, 10, &parent), sprite(kRed));
    // A later sibling covers an earlier one.
    scene.image(scene.element("Under", -30, 0, 20, 20), sprite(kBlue));
    scene.image(scene.element("Over", -30, 0, 10, 10), sprite(kGreen));
    draw();

    EXPECT_TRUE(near(scene.pixel(140, 60), kRed)) << scene.pixel(140, 60);
    // The child's 10 units doubled are 40 pixels, so it reaches from y 40 to 80: 79 is just
    // inside, 82 just outside.
    EXPECT_TRUE(near(scene.pixel(140, 79), kRed));
    EXPECT_TRUE(near(scene.pixel(140, 82), kBackdrop));
    EXPECT_TRUE(near(scene.pixel(40, 100), kGreen));
    // The green picture ends at y 110 and the blue one at 120, so here only the lower one is left
    // to see.
    EXPECT_TRUE(near(scene.pixel(40, 115), kBlue));
}

TEST_F(SceneRendererTest, WhatIsHiddenOrHasNoPictureDrawsNothingButAButtonGetsAPanel) {
    platform::GameObject& off = scene.element("Off", -25, 25, 30, 30);
    scene.image(off, sprite(kRed));
    // Only the parent is switched off; its child stays active itself and must still vanish with
    // it.
    off.setActive(false);
    scene.image(scene.element("Below off", 0, 0, 30, 30, &off), sprite(kRed));
    scene.image(scene.element("No picture", 25, 25, 30, 30), nullptr);
    scene.image(scene.element("Invisible", -25, -25, 30, 30), sprite(kRed), {1, 1, 1, 0});
    platform::GameObject& button = scene.element("Button", 25, -25, 30, 30);
    scene.image(button, nullptr);
    button.addComponent<platform::Button>();
    sdl::DrawStats stats = draw();

    EXPECT_TRUE(near(scene.pixel(50, 50), kBackdrop)) << "an inactive object";
    EXPECT_TRUE(near(scene.pixel(70, 70), kBackdrop)) << "the child of an inactive object";
    EXPECT_TRUE(near(scene.pixel(150, 50), kBackdrop)) << "an image without a picture";
    EXPECT_TRUE(near(scene.pixel(50, 150), kBackdrop)) << "a transparent image";
    // The wider tolerance asks for a panel that stands out clearly, not one a shade away from the
    // backdrop.
    EXPECT_FALSE(near(scene.pixel(150, 150), kBackdrop, 20)) << "a button without a picture";
    EXPECT_EQ(stats.sprites, 0);
    EXPECT_EQ(stats.placeholders, 1);
}

TEST_F(SceneRendererTest, AMaskClipsWhatStandsBelowIt) {
    platform::GameObject& mask = scene.element("Mask", 0, 0, 40, 40);
    mask.addComponent<platform::RectMask>();
    scene.image(scene.element("Wide", 0, 0, 80, 10, &mask), sprite(kRed));
    // This child spans 35 to 45 units up, inside the view's 50 but above the mask's edge at 20, so
    // it counts as culled because of the mask, not the screen.
    scene.image(scene.element("Outside", 0, 40, 10, 10, &mask), sprite(kRed));
    sdl::DrawStats stats = draw();

    EXPECT_TRUE(near(scene.pixel(100, 100), kRed));
    EXPECT_TRUE(near(scene.pixel(139, 100), kRed));
    // The mask is 80 pixels wide, from 60 to 140, while the picture would run from 20 to 180.
    EXPECT_TRUE(near(scene.pixel(145, 100), kBackdrop)) << "the part outside the mask";
    EXPECT_TRUE(near(scene.pixel(100, 20), kBackdrop)) << "a child wholly outside";
    EXPECT_EQ(stats.sprites, 1);
    EXPECT_EQ(stats.culled, 1);
}

TEST_F(SceneRendererTest, OnlyWhatIsOnScreenIsDrawn) {
    // A row of 1,000 pictures 20 units apart from the view's left edge: six of them show.
    auto red = sprite(kRed);
    // Centres at -50, -30, -10, 10, 30 and 50 touch the view, the two outer cards by half. The
    // next, at 70, starts at 65, past the edge at 50, which leaves 1000 - 6 = 994 culled.
    for (int i = 0; i < 1000; ++i) {
        scene.image(scene.element("Card", -50.0f + 20.0f * static_cast<float>(i), 0, 10, 10), red);
    }
    sdl::DrawStats stats = draw();
    EXPECT_EQ(stats.sprites, 6);
    EXPECT_EQ(stats.culled, 994);
    EXPECT_EQ(renderer.textures().size(), 1u) << "one sprite, one texture";
}

TEST_F(SceneRendererTest, APictureWithoutPixelsIsReadFromItsFile) {
    testing_support::TempFolder folder;
    auto source = sprite(kBlue);
    // The surface borrows the sprite's pixels without copying them, so the sprite must outlive it.
    // The first 32 is bits a pixel, the second the bytes in a row, 8 * 4.
    sdl::SdlPtr<SDL_Surface> png(SDL_CreateRGBSurfaceWithFormatFrom(source->pixels.data(), 8, 8, 32,
                                                                    32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SavePNG(png.get(), (folder.path() / "blue.png").c_str()), 0);
    auto onDisk = std::make_shared<platform::Sprite>();
    onDisk->logicalPath = "Image/blue";
    onDisk->file = folder.path() / "blue.png";
    auto broken = std::make_shared<platform::Sprite>();
    broken->logicalPath = "Image/broken";
    broken->file = folder.path() / "missing.png";

    scene.image(scene.element("From file", -25, 0, 20, 20), onDisk);
    scene.image(scene.element("Broken", 25, 0, 20, 20), broken);
    // One draw with no finishLoads has to be enough: the file is read within the frame that needs
    // it, and the missing one must not spoil that frame.
    draw();
    EXPECT_TRUE(near(scene.pixel(50, 100), kBlue)) << scene.pixel(50, 100);
    EXPECT_TRUE(near(scene.pixel(150, 100), kBackdrop));
}

// The box around the pixels that differ from the backdrop: x0, y0, x1, y1 (or -1s).
std::array<int, 4> inkBox(DrawScene& scene) {
    // Stays at -1 when nothing was drawn, so a caller checks the first value before trusting a
    // width. Both corners are inclusive.
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = 0; y < scene.height(); ++y) {
        for (int x = 0; x < scene.width(); ++x) {
            // The tolerance of 40 leaves out the faintest edge pixels of smoothed glyphs, which
            // would widen the box.
            if (near(scene.pixel(x, y), kBackdrop, 40)) {
                continue;
            }
            // The first pixel found has to replace the -1s, or the minimum below would keep them
            // for good.
            if (box[0] < 0) {
                box = {x, y, x, y};
            }
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                   std::max(box[3], y)};
        }
    }
    return box;
}

TEST_F(SceneRendererTest, TextIsCentredInItsBoxInItsColourAndScalesWithItsObject) {
    platform::GameObject& label = scene.element("Label", 0, 0, 80, 40);
    auto& text = label.addComponent<platform::Text>();
    text.text = "Hi";
    text.fontSize = 20;
    text.color = {1, 0, 0, 1};
    draw();
    std::array<int, 4> small = inkBox(scene);
    ASSERT_GE(small[0], 0) << "the text drew nothing";
    int width = small[2] - small[0];
    int height = small[3] - small[1];
    EXPECT_NEAR((small[0] + small[2]) / 2.0, 100, 3) << "centred across";
    EXPECT_NEAR((small[1] + small[3]) / 2.0, 100, 6) << "centred up and down";
    EXPECT_GT(height, 20) << "20 units are 40 pixels high, the capitals most of it";
    // Two pixels in from the left edge at mid height falls in the upright stroke of the H.
    Rgba ink = scene.pixel(small[0] + 2, 100);
    EXPECT_GT(ink.r, 150) << ink;
    EXPECT_LT(ink.g, 120) << ink;

    label.setLocalScale({2, 2, 1});
    draw();
    std::array<int, 4> big = inkBox(scene);
    // The margin allows for glyphs rendered at another size not being an exact doubling of the
    // small ones.
    EXPECT_NEAR(big[2] - big[0], 2 * width, width * 0.15);
    EXPECT_NEAR(big[3] - big[1], 2 * height, height * 0.15);
}

TEST_F(SceneRendererTest, TextBreaksBetweenWordsToFitItsBox) {
    // 40 units are 80 pixels: room for one of these words at 24 pixels, not two.
    platform::GameObject& label = scene.element("Label", 0, 0, 40, 90);
    auto& text = label.addComponent<platform::Text>();
    text.text = "one two three four";
    text.fontSize = 12;
    draw();
    std::array<int, 4> box = inkBox(scene);
    EXPECT_LE(box[2] - box[0], 80) << "no wider than its box";
    EXPECT_GT(box[3] - box[1], 3 * 24) << "a line for each word";
}

TEST_F(SceneRendererTest, AWordWiderThanItsBoxStaysWhole) {
    platform::GameObject& label = scene.element("Label", 0, 0, 10, 40);
    auto& text = label.addComponent<platform::Text>();
    text.text = "Home";
    text.fontSize = 12;
    draw();
    std::array<int, 4> box = inkBox(scene);
    // The box is 10 units, or 20 pixels, so the word must come out over twice as wide as its box.
    EXPECT_GT(box[2] - box[0], 40) << "overhangs its box";
    EXPECT_LT(box[3] - box[1], 24) << "on one line";
}

// The box spans pixels 20 to 180; a glyph's side bearing leaves a few pixels.
TEST_F(SceneRendererTest, TextStandsAgainstTheSideItsAlignmentNames) {
    platform::GameObject& label = scene.element("Label", 0, 0, 80, 60);
    auto& text = label.addComponent<platform::Text>();
    text.text = "Hi\nHello";
    text.fontSize = 12;
    // A -1 marks the side that is not checked for that alignment.
    for (auto [align, left, right] :
         {std::tuple{platform::TextAlign::Left, 20, -1}, {platform::TextAlign::Right, -1, 180}}) {
        text.align = align;
        draw();
        std::array<int, 4> box = inkBox(scene);
        ASSERT_GE(box[0], 0) << "the text drew nothing";
        if (left >= 0) {
            EXPECT_NEAR(box[0], left, 4) << "against the left edge";
            EXPECT_LT(box[2], 140) << "not stretched across";
        } else {
            EXPECT_NEAR(box[2], right, 4) << "against the right edge";
            EXPECT_GT(box[0], 60) << "not stretched across";
        }
    }
}

TEST_F(SceneRendererTest, AWordWiderThanItsBoxIsCutWithAnEllipsisWhenAsked) {
    platform::GameObject& label = scene.element("Label", 0, 0, 30, 40);
    auto& text = label.addComponent<platform::Text>();
    text.text = "Observatory";
    text.fontSize = 12;
    text.ellipsis = true;
    draw();
    std::array<int, 4> box = inkBox(scene);
    ASSERT_GE(box[0], 0) << "the text drew nothing";
    EXPECT_LE(box[2] - box[0], 60) << "within its box";
    // The box runs from pixel 70 to 130, so the shortened word must not hang out on the left
    // either.
    EXPECT_GE(box[0], 70);
    EXPECT_LT(box[3] - box[1], 24) << "on one line";
}

std::vector<Rgba> screenOf(DrawScene& scene) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < scene.height(); ++y) {
        for (int x = 0; x < scene.width(); ++x) {
            pixels.push_back(scene.pixel(x, y));
        }
    }
    return pixels;
}

// How the window starts: its first frame prepared while there is no renderer yet.
TEST_F(SceneRendererTest, TheFirstFramePreparedWithoutARendererDrawsAsOneDrawnAtOnce) {
    scene.image(scene.element("Picture", -25, 0, 20, 20), sprite(kBlue));
    auto& text = scene.element("Label", 20, 0, 50, 30).addComponent<platform::Text>();
    text.text = "Hi there";
    text.fontSize = 9;  // 18 pixels, off the ladder: the rung must be the one drawn
    text.color = {1, 0, 0, 1};
    draw();
    // Both renderers draw to the same surface, so this screen is copied out before the second one
    // draws over it.
    std::vector<Rgba> atOnce = screenOf(scene);

    sdl::TextureCache::Options pictures;
    pictures.workers = 1;
    pictures.post = [](const std::function<void()>&) {};  // finishLoads delivers them here
    // With no renderer yet, prepare can already render the label and ask for the picture, but
    // nothing can be drawn before attach.
    SceneRenderer ahead(nullptr, sdl::requireFont(), std::move(pictures));
    ahead.prepare(scene.runtime());
    EXPECT_EQ(ahead.texts().size(), 1u) << "the label rendered ahead";
    EXPECT_EQ(ahead.textures().size(), 1u) << "the picture asked for ahead";

    ahead.attach(scene.renderer());
    // Waits for the worker and delivers its picture, so that the draw below finds none still
    // waiting.
    ahead.textures().finishLoads();
    sdl::DrawStats stats = ahead.draw(scene.runtime());
    EXPECT_EQ(stats.waiting, 0);
    EXPECT_EQ(stats.texts, 1);
    EXPECT_EQ(ahead.texts().size(), 1u) << "drawn from the rendering made ahead, not a new one";
    std::vector<Rgba> prepared = screenOf(scene);
    size_t differ = 0;
    for (size_t i = 0; i < atOnce.size(); ++i) {
        // A tolerance of 0 makes this an exact comparison.
        differ += near(prepared[i], atOnce[i], 0) ? 0 : 1;
    }
    EXPECT_EQ(differ, 0u) << "the same pixels as a renderer there from the start";
}

TEST_F(SceneRendererTest, ParticlesFlyOutWhilePlayingAndFade) {
    platform::GameObject& burst = scene.element("Burst", 0, 0, 10, 10);
    auto& effect = burst.addComponent<platform::ParticleEffect>();
    effect.count = 12;
    effect.speed = 40;
    effect.size = 6;
    effect.duration = 1;
    effect.color = {1, 0, 0, 1};
    sdl::DrawStats before = draw();
    EXPECT_EQ(before.particles, 0) << "not played yet";
    EXPECT_EQ(inkBox(scene)[0], -1);

    effect.Play();
    scene.runtime().step(0.5);
    sdl::DrawStats playing = draw();
    EXPECT_EQ(playing.particles, 12);
    // Half way: each particle is 7.5 to 15 units out (15 to 30 pixels), 3.6 units wide at most.
    std::array<int, 4> box = inkBox(scene);
    ASSERT_GE(box[0], 0);
    for (int v : box) {
        // A particle at most 3.6 units wide reaches 3.6 pixels past its centre, rounded up to 4.
        // The 34 pixels allowed are 17 units, less than the 40 * 0.5 = 20 of a steady full speed.
        EXPECT_NEAR(v, 100, 30 + 4) << "nothing drawn beyond the fastest particle";
    }
    EXPECT_TRUE(near(scene.pixel(100, 100), kBackdrop)) << "the particles left the centre";

    // Brings the time played to 1.1 seconds, past the duration of 1.
    scene.runtime().step(0.6);
    EXPECT_EQ(draw().particles, 0) << "over after its duration";
}

TEST_F(SceneRendererTest, PicturesWithinAScreenOfShowingAreDecodedAheadAndFarOnesAreNot) {
    // Four separate sprites though they look alike, since a shared one would be a single texture
    // and the byte count could not tell them apart.
    auto shown = sprite(kRed, kRed, kRed, kRed, 16);
    auto above = sprite(kRed, kRed, kRed, kRed, 16);
    auto below = sprite(kRed, kRed, kRed, kRed, 16);
    auto far = sprite(kRed, kRed, kRed, kRed, 16);
    scene.image(scene.element("Shown", 0, 0, 8, 8), shown);
    scene.image(scene.element("Next row up", 0, 90, 8, 8), above);
    scene.image(scene.element("Next row down", 0, -90, 8, 8), below);
    // The view ends 50 units from the centre and one more screen reaches 150, so the rows at 90
    // and -90 are near enough and this one is not.
    scene.image(scene.element("Far", 0, -400, 8, 8), far);
    sdl::DrawStats stats = renderer.draw(scene.runtime());
    EXPECT_EQ(stats.sprites, 1);
    // The neighbours are only asked for during the draw, so their loads must finish before the
    // bytes are counted.
    renderer.textures().finishLoads();
    // Each at its drawn 16 pixels: the full picture.
    EXPECT_EQ(renderer.textures().bytes(), 3u * 16 * 16 * 4);
}

}  // namespace

namespace {

// Every pixel of the scene's surface, row by row.
std::vector<uint32_t> pixels(DrawScene& scene) {
    std::vector<uint32_t> out;
    for (int y = 0; y < scene.height(); ++y) {
        for (int x = 0; x < scene.width(); ++x) {
            Rgba p = scene.pixel(x, y);
            // One number a pixel, red in the top byte, lets whole screens be compared with ==,
            // with no tolerance.
            out.push_back(static_cast<uint32_t>(p.r << 24 | p.g << 16 | p.b << 8 | p.a));
        }
    }
    return out;
}

// A half-transparent picture below a pulsing button, and a half-transparent
// one over both, so that a wrong order or a stale layer shows in the blend.
TEST_F(SceneRendererTest, KeepingWhatLiesBelowAPulseDrawsTheSamePictureAsDrawingItAll) {
    scene.image(scene.element("Below", 0, 0, 80, 80), sprite(kRed, kGreen, kBlue, kYellow),
                {1, 1, 1, 0.6f});
    platform::GameObject& button = scene.element("Pulse", 0, 0, 30, 30);
    scene.image(button, sprite(sdl_test::kWhite), {0.2f, 0.4f, 0.9f, 0.8f});
    scene.image(scene.element("Over", 10, 10, 40, 40), sprite(kGreen), {1, 1, 1, 0.5f});
    platform::Runtime& rt = scene.runtime();
    // Grows to one and a half times in a second and shrinks back, without end, so the button never
    // comes to rest during the test.
    rt.tweens()
        .newSequence(button)
        .append(platform::scaleTo(button, {1.5f, 1.5f, 1}, 1))
        .setLoops(-1, platform::LoopType::Yoyo);
    rt.step(0);
    rt.step(0.1);  // the pulse is under way
    draw();
    std::vector<uint32_t> whole = pixels(scene);
    // With false the layer below the pulse is drawn and kept; with true, further down, the kept
    // one is used again.
    renderer.drawKeepingSteady(rt, false);
    EXPECT_EQ(pixels(scene), whole) << "drawing the layer anew";

    // The steps add up to 0.4 seconds, while the button grows, and 1.1, while it shrinks back. The
    // plain draw in between must leave the kept layer alone.
    for (double at : {0.3, 0.7}) {
        SCOPED_TRACE(at);
        rt.step(at);
        draw();
        whole = pixels(scene);
        renderer.drawKeepingSteady(rt, true);
        EXPECT_EQ(pixels(scene), whole) << "over the kept layer";
    }
    // The layer does stand in: what changed below the pulse shows only once it is drawn anew.
    scene.runtime().findObject("/Below")->getComponent<platform::Image>()->color.a = 0;
    // The runtime has not stepped since the last full drawing, so the pulse has the same size and
    // only the layer can make a difference.
    renderer.drawKeepingSteady(rt, true);
    EXPECT_EQ(pixels(scene), whole);
    renderer.drawKeepingSteady(rt, false);
    EXPECT_NE(pixels(scene), whole);
}

}  // namespace
