/*
 * Stores zeros, an empty string and the word "default", restarts, and checks that each comes back
 * instead of the fallback, which is left for a key never set.
 */
#include "orvex/save_system/PreferenceStorage.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvex::PreferenceStorage;
using PreferenceStorageTest = GameTest;

TEST_F(PreferenceStorageTest, ValuesThatLookLikeDefaultsAreStoredToo) {
    SetPreference("side", 0);
    SetPreference("volume", 0.0f);
    SetPreference("word", "default");
    SetPreference("blank", "");
    Restart();
    EXPECT_EQ(GetInt("side", 1), 0);
    EXPECT_EQ(GetFloat("volume", 1), 0);
    EXPECT_EQ(GetString("word", "?"), "default");
    EXPECT_EQ(GetString("blank", "?"), "");
    EXPECT_EQ(GetInt("absent", 7), 7);
}

}  // namespace
}  // namespace Testing
