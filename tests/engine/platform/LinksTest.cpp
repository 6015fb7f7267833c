/*
 * Offers a mixed list of addresses to Links and checks which reach onOpen.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Links.h"

namespace Engine {
namespace {

TEST(Links, OnlyWebAddressesAreOpened) {
    const Application application({.headless = true});
    std::vector<std::string> opened;
    int warnings = 0;
    Service<Links>().onOpen.Add([&](const std::string& url) { opened.push_back(url); });
    Log::OnEntry().Add([&](const LogEntry&) { ++warnings; });

    // A bare scheme, other schemes and white space anywhere are refused. Two of the eight pass,
    // and each of the other six gives one warning.
    for (const char* url : {"https://example.org/?a=1&b", "", "https://", "file:///etc/passwd", "--help",
                            "http://example.org two", "http://example.org\n", "http://example.org"}) {
        Service<Links>().Open(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b", "http://example.org"));
    EXPECT_EQ(warnings, 6);
}

}  // namespace
}  // namespace Engine
