#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/cook/ContentSteps.h"
#include "content/cook/Files.h"
#include "support/TemporaryFolder.h"

namespace Cook {

/// An empty source folder to fill and cook.
class CookTest : public testing::Test {
protected:
    Report Cook() const { return CookFolder({source.Path(), build / "out", build / "cache"}, ContentSteps()); }
    std::filesystem::path Out(const std::string& file) const { return build / "out" / file; }

    /// A drawing of 100 x 100 units, whose `body` starts on line 2.
    static std::string Svg(std::string_view body, std::string_view rootAttributes = "") {
        return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' {}>\n{}</svg>",
                           rootAttributes, body);
    }

    Testing::TemporaryFolder source;
    Testing::TemporaryFolder build;
};

}  // namespace Cook
