/*
 * Checks that a broken WH_ASSERT ends the process with a message naming the misuse, the condition
 * and the source file, first on the macro itself and then on calls to the runtime. Each expected
 * stop happens in a child process, so one test can try many misuses in a row on the same objects.
 * Builds without the checks skip both tests.
 */
#include "platform/Assert.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::GameObject;

TEST(AssertTest, AFailedCheckNamesTheMisuseAndWhereAndStops) {
#if !WH_ASSERTS_ENABLED
    GTEST_SKIP() << "checks are compiled out of this build";
#else
    // In this style the child process runs the test again from its start up to the statement that
    // should die, so the set-up before it has to be repeatable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int evaluated = 0;
    // The increment shows that a check that holds evaluates its condition exactly once.
    WH_ASSERT(++evaluated == 1, "never shown");
    EXPECT_EQ(evaluated, 1);
    const std::string who = "the widget";
    EXPECT_DEATH(WH_ASSERT(evaluated == 2, who + " was misused"),
                 "misuse: the widget was misused \\(evaluated == 2 failed at .*Assert_test.cpp:");
#endif
}

class AssertTest_RuntimeMisuse : public probe::ProbeTest {};

// Calls that only a bug in the calling code makes; content errors are logged instead.
TEST_F(AssertTest_RuntimeMisuse, CheckedBuildsStopOnObjectsOfAnotherRuntimeOrDestroyedParents) {
#if !WH_ASSERTS_ENABLED
    GTEST_SKIP() << "checks are compiled out of this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::PlatformWorld other(probe::probeOptions());
    // Alive and well formed, but owned by the other world's runtime, so only the check on
    // ownership can refuse it.
    GameObject& foreign = other.runtime().createObject("Foreign");
    GameObject& gone = rt().createObject("Gone");
    GameObject& original = rt().createObject("Original");
    rt().destroyNow(gone);  // its memory stays until the step ends

    EXPECT_DEATH(rt().createObject("Child", &foreign),
                 "createObject\\(\"Child\"\\) under /Foreign, which is destroyed or belongs to "
                 "another runtime");
    EXPECT_DEATH(rt().createObject("Child", &gone), "createObject\\(\"Child\"\\) under /Gone");
    EXPECT_DEATH(rt().instantiate(original, &gone), "instantiate\\(/Original\\) under /Gone");
    EXPECT_DEATH(rt().instantiate(original, {1, 2, 0}, 0, &foreign),
                 "instantiate\\(/Original\\) under /Foreign");
    EXPECT_DEATH(rt().destroy(foreign), "destroy\\(/Foreign\\) on another runtime");
    EXPECT_DEATH(rt().destroyNow(foreign), "destroyNow\\(/Foreign\\) on another runtime");
    EXPECT_DEATH(rt().keepAcrossScenes(foreign), "keepAcrossScenes\\(/Foreign\\)");
    // No runtime is named in this call: the object itself has to know that it was destroyed.
    EXPECT_DEATH(gone.addComponent<probe::Probe>("late"),
                 "addComponent on /Gone, which is destroyed");
#endif
}

}  // namespace
