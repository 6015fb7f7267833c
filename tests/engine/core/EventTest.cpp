/*
 * Checks references, callbacks and events where their targets vanish or change while in use.
 * Listeners append what they hear to a string, so the text shows both the number and the order of
 * calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Event.h"

namespace Engine {
namespace {

struct Listener : Tracked {
    void Hear(int number) { heard += std::to_string(number); }
    void HearLoudly(int number) { heard += std::to_string(number) + "!"; }

    std::string heard;
};

TEST(RefTest, ReadsEmptyAndThrowsOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> reference = listener.get();
    // A copy is a target of its own: it must stay reachable after the original is gone.
    Listener copy = *listener;
    listener.reset();

    EXPECT_FALSE(reference);
    EXPECT_EQ(reference, nullptr);
    EXPECT_THROW(reference->Hear(1), std::logic_error);
    EXPECT_THROW(*Ref<Listener>(), std::logic_error);
    EXPECT_TRUE(Ref<Listener>(&copy));
}

TEST(CallbackTest, MayBeReplacedWhileItRuns) {
    std::string result;
    Callback<> callback;
    // Assigning nullptr must not destroy the captured text while the lambda still reads it. The
    // second call finds the callback empty and does nothing.
    callback = [&, text = std::string(100, 'x')] {
        callback = nullptr;
        result = text;
    };
    callback();
    callback();
    EXPECT_EQ(result.size(), 100u);
}

TEST(EventTest, RemovesTheLastListenerOfThatOwnerAndOperation) {
    Listener first, second;
    Event<int> event;
    event.Add({&first, &Listener::Hear});
    event.Add({&first, &Listener::HearLoudly});
    event.Add({&first, &Listener::Hear});
    event.Add({&second, &Listener::Hear});
    event.Remove({&first, &Listener::Hear});
    event.Remove({&second, &Listener::HearLoudly});
    event.Raise(7);
    // Removing the first Hear instead of the last would give "7!7". The other Remove matches
    // nothing and has no effect.
    EXPECT_EQ(first.heard, "77!");
    EXPECT_EQ(second.heard, "7");
}

TEST(EventTest, ARaiseCallsTheRemovedButNotTheAddedOrTheDestroyed) {
    Listener removed, added;
    auto destroyed = std::make_unique<Listener>();
    auto event = std::make_unique<Event<int>>();
    // Must be added first, so that it changes the list before the others have their turn. It even
    // destroys the event, so the raise may not touch the event afterwards.
    event->Add([&](int) {
        event->Remove({&removed, &Listener::Hear});
        event->Add({&added, &Listener::Hear});
        destroyed.reset();
        event.reset();
    });
    event->Add({destroyed.get(), &Listener::Hear});
    event->Add({&removed, &Listener::Hear});
    event->Raise(1);
    EXPECT_EQ(removed.heard, "1");
    EXPECT_EQ(added.heard, "");
}

}  // namespace
}  // namespace Engine
