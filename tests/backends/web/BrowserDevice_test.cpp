#include "backends/web/BrowserDevice.h"

#include <gtest/gtest.h>

#include "game/screen/DeviceClass.h"

namespace {

using platform::PlatformKind;
using web::BrowserFacts;

constexpr const char* kIPad =
    "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.0 Mobile/15E148 Safari/604.1";
constexpr const char* kMac =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.0 Safari/605.1.15";
constexpr const char* kIPhone =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
    "Gecko) Version/17.0 Mobile/15E148 Safari/604.1";
constexpr const char* kAndroidPhone =
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Mobile Safari/537.36";
constexpr const char* kAndroidTablet =
    "Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36";
constexpr const char* kDesktop =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
    "Safari/537.36";

// What the browser says, and what the game's layouts make of it.
TEST(BrowserDeviceTest, TheUserAgentAndScreenGiveTheDeviceClass) {
    struct Case {
        const char* userAgent;
        double shortSide;
        int touchPoints;
        const char* model;
        PlatformKind platform;
        bool tablet;
    };
    const Case cases[] = {
        {kIPad, 820, 5, "iPad", PlatformKind::IOS, true},
        // iPadOS asks for desktop pages and passes for a Mac; only touch gives it away.
        {kMac, 820, 5, "iPad", PlatformKind::IOS, true},
        {kMac, 900, 0, "Desktop", PlatformKind::Other, false},
        {kIPhone, 390, 5, "iPhone", PlatformKind::IOS, false},
        {kAndroidPhone, 412, 5, "Android", PlatformKind::Android, false},
        // A large phone-style agent on a tablet-sized screen, and a tablet's agent.
        {kAndroidPhone, 800, 5, "Android Tablet", PlatformKind::Android, true},
        {kAndroidTablet, 599, 5, "Android Tablet", PlatformKind::Android, true},
        {kDesktop, 1080, 0, "Desktop", PlatformKind::Other, false},
        {"", 0, 0, "Desktop", PlatformKind::Other, false},
    };
    for (const Case& c : cases) {
        web::BrowserDevice d =
            web::browserDevice({c.userAgent, c.shortSide, c.touchPoints, {}, {}});
        EXPECT_EQ(d.device.model, c.model) << c.userAgent << " " << c.shortSide;
        EXPECT_EQ(d.device.platform, c.platform) << c.userAgent;
        EXPECT_EQ(game::IsTablet(d.device.model), c.tablet) << c.userAgent << " " << c.shortSide;
        EXPECT_TRUE(d.warning.empty());
    }
}

TEST(BrowserDeviceTest, TheAddressCanForceTheModelAndThePlatform) {
    BrowserFacts phone{kAndroidPhone, 412, 5, std::string("iPad13,1"), {}};
    web::BrowserDevice d = web::browserDevice(phone);
    EXPECT_EQ(d.device.model, "iPad13,1");
    EXPECT_EQ(d.device.platform, PlatformKind::IOS);  // implied by the model
    EXPECT_TRUE(game::IsTablet(d.device.model));

    phone.platformParam = "other";
    EXPECT_EQ(web::browserDevice(phone).device.platform, PlatformKind::Other);

    // A model that implies nothing keeps the browser's platform; an empty one is no model.
    EXPECT_EQ(web::browserDevice({kAndroidPhone, 412, 5, std::string("Pixel"), {}}).device.platform,
              PlatformKind::Android);
    EXPECT_EQ(web::browserDevice({kIPhone, 390, 5, std::string(), {}}).device.model, "iPhone");

    // A platform that is none is ignored, with a word why.
    web::BrowserDevice bad = web::browserDevice({kIPhone, 390, 5, {}, std::string("windows")});
    EXPECT_EQ(bad.device.platform, PlatformKind::IOS);
    EXPECT_NE(bad.warning.find("platform=windows"), std::string::npos) << bad.warning;
}

}  // namespace
