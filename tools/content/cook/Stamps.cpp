#include "content/cook/Stamps.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "content/cook/Files.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view OUTPUT = "output";
constexpr std::string_view INTERMEDIATE = "intermediate";

struct Stamp {
    std::size_t fingerprint = Stamps::UNFINISHED;
    std::vector<fs::path> files;
};

Stamp ReadStamp(const fs::path& file, const Folders& folders) {
    Stamp stamp;
    std::ifstream stream(file);
    stream >> stamp.fingerprint;
    for (std::string kind, name; stream >> kind && std::getline(stream.ignore(), name);) {
        stamp.files.push_back(kind == OUTPUT ? folders.out / name : IntermediatePath(folders, name));
    }
    return stamp;
}

}  // namespace

Stamps::Stamps(Folders folders) : folders(std::move(folders)) {
    fs::create_directories(StampFolder());
}

bool Stamps::IsCurrent(const std::string& job, std::size_t fingerprint) const {
    const Stamp stamp = ReadStamp(StampFile(job), folders);
    return stamp.fingerprint == fingerprint &&
           std::ranges::all_of(stamp.files, [](const fs::path& file) { return fs::exists(file); });
}

void Stamps::Discard(const std::string& job) const {
    for (const fs::path& file : ReadStamp(StampFile(job), folders).files) fs::remove(file);
    fs::remove(StampFile(job));
}

void Stamps::DiscardAllBut(const std::set<std::string>& jobs) const {
    for (fs::path& stampFile : ListFiles(StampFolder())) {
        const std::string job = stampFile.replace_extension().generic_string();
        if (!jobs.contains(job)) Discard(job);
    }
}

void Stamps::Record(const std::string& job, std::size_t fingerprint, const Products& products) const {
    std::string text = fmt::format("{}\n", fingerprint);
    for (const std::string& name : products.outputs) text += fmt::format("{} {}\n", OUTPUT, name);
    for (const std::string& name : products.intermediates) text += fmt::format("{} {}\n", INTERMEDIATE, name);
    fs::create_directories(StampFile(job).parent_path());
    WriteFile(StampFile(job), text);
}

fs::path Stamps::StampFolder() const {
    return folders.cache / "stamps";
}

fs::path Stamps::StampFile(const std::string& job) const {
    return StampFolder() / (job + ".stamp");
}

}  // namespace Cook
