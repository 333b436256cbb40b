/*
 * Checks that the arguments are joined with blanks and read as one switch, whose value is all the
 * rest.
 */
#include "shell/switches.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace corvanelle {
namespace {

TEST(Switches, TakeAllTheTextAfterTheFirstAsItsValue)
{
    const test::Sandbox sandbox;
    EXPECT_EQ(parseSwitches({"-p'S:\\Our", "Apps'"}).docLocation, "S:\\Our Apps\\");
    EXPECT_EQ(parseSwitches({"-P" + sandbox.home() + "/Desk"}).docLocation, "C:\\Desk\\");
    EXPECT_EQ(parseSwitches({"-S'S:\\P1'"}).autoProject, "S:\\P1");
    EXPECT_EQ(parseSwitches({"-IUKSTD"}).fixDays, "SAT,SUN," + QString(16, ' '));
    EXPECT_EQ(parseSwitches({"-i'ukstd'"}).fixDays, "'ukstd'");

    const Switches two = parseSwitches({"-PC:\\A", "-SC:\\B"});
    EXPECT_EQ(two.docLocation, "C:\\A -SC:\\B\\");
    EXPECT_FALSE(two.autoProject);
    // Ten copies joined by blanks make 69 characters, and then no location at all is taken.
    EXPECT_FALSE(parseSwitches(QStringList(10, "-PC:\\A")).docLocation);
}

} // namespace
} // namespace corvanelle
