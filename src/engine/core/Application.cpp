#include "engine/core/Application.h"

#include <malloc.h>

#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

Application* current = nullptr;

/// Of a block of memory that is mapped for itself alone.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

/// A software graphics driver keeps each texture in a block of main memory. Once one large block had been freed, the
/// allocator would take later ones from its heap, which keeps what is freed: the pages of every scene left behind
/// would stay resident, as holes that new pages seldom fit. Mapped one by one, large blocks go back to the system when
/// freed. It is set as the application starts, before any content is read.
void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

}  // namespace

Application& App() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

Application::Application(ApplicationOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("an application is already running");
    current = this;
    ReturnLargeBlocksWhenFreed();
    Service<Log>();  // The first made is the last destroyed.
}

Application::~Application() {
    Log::Guard(nullptr, [this] { onCloseScenes.Raise(); });
    Log::Guard(nullptr, [this] { onShutdown.Raise(); });
    while (!services.empty()) {
        auto [slot, service] = std::move(services.back());
        services.pop_back();
        service.reset();
        serviceSlots[slot] = nullptr;
    }
    current = nullptr;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    for (const Event<>& phase : phases) Log::Guard(nullptr, [&phase] { phase.Raise(); });
}

std::chrono::local_seconds Application::Now() const {
    using std::chrono::seconds;
    if (options.wallClock) return *options.wallClock + seconds(static_cast<seconds::rep>(Time::UnscaledElapsed()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::local_seconds(seconds(now + local.tm_gmtoff));
}

std::chrono::local_seconds Application::UniversalNow() const {
    return options.wallClock ? Now() : std::chrono::local_seconds(std::chrono::seconds(std::time(nullptr)));
}

size_t Application::NewServiceSlot() {
    static size_t slotCount = 0;
    return slotCount++;
}

void* Application::AddService(size_t slot, ServiceOwner service) {
    if (slot >= serviceSlots.size()) serviceSlots.resize(slot + 1);
    serviceSlots[slot] = service.get();
    services.emplace_back(slot, std::move(service));
    return serviceSlots[slot];
}

}  // namespace Engine
