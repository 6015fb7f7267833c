#include "content/cook/Cooker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "content/cook/Files.h"
#include "content/cook/Stamps.h"
#include "engine/content/Node.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

enum class Outcome { Waiting, UpToDate, Cooked, Failed };

struct Task {
    Job job;
    int revision = 0;
    Outcome outcome = Outcome::Waiting;
    std::size_t fingerprint = Stamps::UNFINISHED;
    /// Empty for a task that failed only because one that it needs did.
    std::string error;
};

std::string Blame(const fs::path& file, std::string_view message) {
    return Engine::ContentError(Engine::SourceLocation(file.generic_string()), message).what();
}

/// The exception being handled, as `file:line: message`.
std::string DescribeFailure(const fs::path& blamedFile) {
    try {
        throw;
    } catch (const Engine::ContentError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return Blame(blamedFile, error.what());
    }
}

fs::path BlamedFile(const Job& job) {
    return job.inputs.empty() ? fs::path(job.name) : job.inputs.front();
}

/// One pass over the source folder.
class Cooker {
public:
    explicit Cooker(const Folders& folders) : folders(folders), stamps(folders) {}

    Report Run(const Steps& steps) {
        Plan(steps);
        // After a fault in planning we cannot tell which old results are still wanted.
        if (report.errors.empty()) DiscardOrphans();
        for (auto ready = ReadyTasks(); !ready.empty(); ready = ReadyTasks()) PerformInParallel(ready);
        ReportOutcomes();
        return report;
    }

private:
    void Plan(const Steps& steps) {
        std::vector<fs::path> unclaimed = ListFiles(folders.source);
        for (const auto& step : steps) {
            const auto firstClaimed = std::stable_partition(unclaimed.begin(), unclaimed.end(),
                                                            [&](const fs::path& file) { return !step->Claims(file); });
            if (firstClaimed != unclaimed.end()) PlanStep(*step, {firstClaimed, unclaimed.end()});
            unclaimed.erase(firstClaimed, unclaimed.end());
        }
        for (const fs::path& file : unclaimed) Add(CopyJob(file, file), 0);
    }

    void PlanStep(const Step& step, std::span<const fs::path> files) {
        try {
            for (const Job& job : step.Plan(folders.source, files)) Add(job, step.Revision());
        } catch (const std::exception&) {
            report.errors.push_back(DescribeFailure(files.front()));
        }
    }

    void Add(const Job& job, int revision) {
        const auto [entry, isNew] = tasks.try_emplace(job.name, Task{job, revision});
        if (isNew) return;
        const std::string message = fmt::format("{} makes {} too", BlamedFile(entry->second.job).string(), job.name);
        report.errors.push_back(Blame(BlamedFile(job), message));
    }

    void DiscardOrphans() const {
        std::set<std::string> names;
        for (const auto& [name, task] : tasks) names.insert(name);
        stamps.DiscardAllBut(names);
    }

    std::vector<Task*> ReadyTasks() {
        const auto isWaiting = [this](const std::string& name) {
            return tasks.contains(name) && tasks.at(name).outcome == Outcome::Waiting;
        };
        std::vector<Task*> ready;
        for (auto& [name, task] : tasks) {
            if (isWaiting(name) && std::ranges::none_of(task.job.needs, isWaiting)) ready.push_back(&task);
        }
        return ready;
    }

    void PerformInParallel(const std::vector<Task*>& ready) const {
        const std::size_t workerCount = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, ready.size());
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        while (workers.size() < workerCount) {
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < ready.size(); index = next++) Attempt(*ready[index]);
            });
        }
    }

    void Attempt(Task& task) const {
        try {
            task.outcome = Perform(task);
        } catch (const std::exception&) {
            task.outcome = Outcome::Failed;
            task.error = DescribeFailure(BlamedFile(task.job));
        }
    }

    Outcome Perform(Task& task) const {
        for (const std::string& need : task.job.needs) {
            if (!tasks.contains(need)) throw std::runtime_error(fmt::format("needs {}, which nothing makes", need));
            if (tasks.at(need).outcome == Outcome::Failed) return Outcome::Failed;
        }
        task.fingerprint = Fingerprint(task);
        if (stamps.IsCurrent(task.job.name, task.fingerprint)) return Outcome::UpToDate;
        Recook(task);
        return Outcome::Cooked;
    }

    std::size_t Fingerprint(const Task& task) const {
        const std::hash<std::string> hash;
        std::string summary = std::to_string(task.revision);
        for (const fs::path& input : task.job.inputs) {
            summary += fmt::format("\n{} {}", input.generic_string(), hash(ReadFile(folders.source / input)));
        }
        for (const std::string& need : task.job.needs) summary += fmt::format("\n{}", tasks.at(need).fingerprint);
        return hash(summary);
    }

    void Recook(const Task& task) const {
        stamps.Discard(task.job.name);
        Workspace workspace(folders, task.job.name);
        try {
            task.job.run(workspace);
        } catch (const std::exception&) {
            stamps.Record(task.job.name, Stamps::UNFINISHED, workspace.Written());
            throw;
        }
        stamps.Record(task.job.name, task.fingerprint, workspace.Written());
    }

    void ReportOutcomes() {
        for (const auto& [name, task] : tasks) {
            if (task.outcome == Outcome::Cooked) report.cooked.push_back(name);
            if (!task.error.empty()) report.errors.push_back(task.error);
        }
    }

    Folders folders;
    Stamps stamps;
    std::map<std::string, Task> tasks;
    Report report;
};

}  // namespace

Report CookFolder(const Folders& folders, const Steps& steps) {
    fs::create_directories(folders.out);
    return Cooker({fs::absolute(folders.source), fs::absolute(folders.out), fs::absolute(folders.cache)}).Run(steps);
}

}  // namespace Cook
