/*
 * Feeds hand-made SDL events to TranslateSdlEvent and checks the engine events that come out, with
 * a window whose pixels are twice as dense as its points.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"

namespace Engine {
namespace {

const WindowMetrics DENSE_WINDOW{.points = {800, 400}, .pixels = {1600, 800}};

template <class Kind>
Kind Translate(const SDL_Event& event) {
    // Throws when the event was dropped or became another kind, so either case fails the calling
    // test.
    return std::get<Kind>(TranslateSdlEvent(event, DENSE_WINDOW).value());
}

TEST(SdlInputTest, GivesPositionsInPixelsFromTheBottomLeftAndDropsEchoes) {
    SDL_Event mouse{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 200, .y = 100}};
    const auto press = Translate<MouseButtonChanged>(mouse);
    // 200 and 100 points are 400 and 200 pixels; counted from the bottom, the height is 800 - 200
    // = 600. The finger below gives 0.25 of 1600 and of 800, and so the same place.
    EXPECT_EQ(press.position, Vec2(400, 600));
    EXPECT_EQ(press.button, PointerButton::Right);
    EXPECT_TRUE(press.isDown);

    SDL_Event finger{.tfinger = {.type = SDL_FINGERUP, .x = 0.25f, .y = 0.25f}};
    EXPECT_EQ(Translate<TouchChanged>(finger).position, Vec2(400, 600));

    // SDL marks mouse events made from touches, and touches made from the mouse, with these ids.
    // Letting them through would report one press twice.
    mouse.button.which = SDL_TOUCH_MOUSEID;
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(TranslateSdlEvent(mouse, DENSE_WINDOW));
    EXPECT_FALSE(TranslateSdlEvent(finger, DENSE_WINDOW));
}

TEST(SdlInputTest, NamesTheKeysAtTheEndsOfEachRun) {
    // SDL numbers the keypad from 1 to 9 with 0 after them, so an offset counted from 0 would go
    // wrong there.
    const std::pair<SDL_Keycode, Key> cases[]{{SDLK_z, Key::Z},          {SDLK_9, Key::Digit9},
                                              {SDLK_KP_9, Key::Keypad9}, {SDLK_KP_0, Key::Keypad0},
                                              {SDLK_F12, Key::F12},      {SDLK_MUTE, Key::Other}};
    for (const auto& [code, key] : cases) {
        EXPECT_EQ(Translate<KeyChanged>({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}).key, key) << code;
    }
}

}  // namespace
}  // namespace Engine
