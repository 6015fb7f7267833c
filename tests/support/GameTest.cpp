/*
 * Runs a headless application for a test, feeds it files that the test makes up, and gathers its
 * log. `Restart` replaces the application, while the added files, the data folder and the log
 * carry over. Frames run only on request and have a fixed length, so game time does not depend on
 * the machine's speed. The destructor judges what is left in the log, so a test must take the
 * warnings and errors it expects.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ObjectPath.h"

namespace Testing {

using namespace Engine;

GameTest::GameTest() {
    Restart();
}

GameTest::~GameTest() {
    // Ended before the log is read, so that messages from the shutdown can still fail the test.
    application.reset();
    for (const LogEntry& entry : log) {
        if (entry.level != LogLevel::Info) ADD_FAILURE() << "unexpected " << entry.ToString();
    }
}

void GameTest::Restart(bool checkingContent) {
    using namespace std::chrono;
    application.reset();
    application.emplace(ApplicationOptions{
        .contentFolders = {Paths::ShippedContentFolder("brennock-fixtures"), Paths::ShippedContentFolder()},
        .dataFolder = dataFolder,
        .seed = 1,
        .wallClock = local_days(2025y / April / 30) + 10h,
        .headless = true,
        .checkingContent = checkingContent});
    Log::OnEntry().Add([this](const LogEntry& entry) { log.push_back(entry); });
    // The new application does not have these files, so they are added again in their first order.
    for (const auto& [name, text] : addedFiles) Files().Add(name, text);
}

void GameTest::AddFile(const std::string& name, const std::string& text) {
    addedFiles.emplace_back(name, text);
    Files().Add(name, text);
}

void GameTest::AddAssets(const std::string& yaml) {
    // The number counts all added files, scenes included: after two of them the name is
    // `assets/test-2.yaml`.
    AddFile(fmt::format("assets/test-{}.yaml", addedFiles.size()), yaml);
}

void GameTest::LoadScene(const std::string& yaml, const std::string& name) {
    AddFile(fmt::format("scenes/{}.yaml", name), yaml);
    AllScenes().Load(name);
    RunFrames();
}

std::vector<std::string> GameTest::CheckContent(ReadAhead readAhead) {
    Restart(true);
    if (readAhead == ReadAhead::Yes) Assets().ReadAhead();
    // Marks where the check's own messages start. What was logged before stays for the test to
    // take.
    const size_t earlier = log.size();
    ContentCheck::Run();

    std::vector<std::string> findings;
    for (size_t i = earlier; i < log.size(); ++i) {
        const std::string& message = log[i].message;
        // Findings are matched by the file name that starts the message, which leaves out those
        // about shipped content.
        const bool isOurs =
            std::ranges::any_of(addedFiles, [&](const auto& file) { return message.starts_with(file.first); });
        if (isOurs && std::ranges::find(findings, message) == findings.end()) findings.push_back(message);
    }
    // Drops all that the check logged, ours or not, or the destructor would report it as
    // unexpected.
    log.resize(earlier);
    return findings;
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame(FRAME);
}

void GameTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FRAME));
}

Object& GameTest::Find(std::string_view path) {
    std::vector<Transform*> matches = AllScenes().FindComponents<Transform>(Search::IncludeInactive);
    std::erase_if(matches, [path](const Transform* transform) {
        const Object& object = transform->GetObject();
        return &object == &TreeRoot::Of(object) || !PathEndsWith(object, path);
    });
    // An ambiguous path throws just as a missing one does, so a test cannot act on the wrong
    // object.
    if (matches.size() != 1) throw std::runtime_error(fmt::format("{} objects match '{}'", matches.size(), path));
    return matches[0]->GetObject();
}

std::vector<std::string> GameTest::Take(LogLevel level) {
    std::vector<std::string> messages;
    std::erase_if(log, [&](const LogEntry& entry) {
        if (entry.level == level) messages.push_back(entry.message);
        return entry.level == level;
    });
    return messages;
}

}  // namespace Testing
