/*
 * Tests the window through SDL's own event queue and an offscreen surface, so no display is needed
 * for most of it. Helpers push raw SDL events, PollEvents turns them into WindowEvents, and the
 * tests compare what comes out. The last test opens an ordinary window instead and expects a
 * refusal.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/paths.h"

namespace {

using Type = WindowEvent::Type;

class OffscreenWindow : public testing::Test {
protected:
    // SDL's y counts down from the top, so callers give positions that way and expect them
    // flipped.
    static void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button = {.type = type, .button = button, .x = x, .y = y};
        SDL_PushEvent(&event);
    }

    // `repeat` marks the event as one the system sends while a key is held down.
    static void PushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.type = SDL_KEYDOWN;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    Window window{{.size = {540, 1170}, .offscreen = true}};
};

TEST_F(OffscreenWindow, HasThePortraitSizeItWasAskedFor) {
    EXPECT_EQ(window.DrawableSize(), glm::ivec2(540, 1170));
    EXPECT_EQ(window.Size(), glm::ivec2(540, 1170));
    EXPECT_TRUE(window.IsOffscreen());
    window.PollEvents();  // whatever the window sent about itself on opening
}

TEST_F(OffscreenWindow, TurnsDeviceEventsIntoOurOwnWithTheOriginAtTheBottomLeft) {
    // Empties the queue of events from opening the window, which would otherwise be counted below.
    window.PollEvents();
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);  // one pointer: only the primary button
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 1169};
    SDL_PushEvent(&motion);
    PushButton(SDL_MOUSEBUTTONUP, 30, 1169);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE, true);  // held keys repeat; the game wants presses
    PushKey(SDLK_a);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    const auto events = window.PollEvents();
    // Eight events went in; the right button and the repeated escape are dropped, which leaves six
    // in their original order.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    // The height minus SDL's y: 1170 - 20 = 1150, and for the move 1170 - 1169 = 1.
    EXPECT_EQ(events[0].position, glm::vec2(10.f, 1150.f));
    EXPECT_EQ(events[1].type, Type::PointerMove);
    EXPECT_EQ(events[1].position, glm::vec2(30.f, 1.f));
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[3].type, Type::KeyDown);
    EXPECT_EQ(events[3].key, "escape");
    EXPECT_EQ(events[4].key, "a");
    EXPECT_EQ(events[5].type, Type::Quit);
}

TEST_F(OffscreenWindow, ReadsTheFrameBackAndSavesIt) {
    // The read-back is the pixels as shown, rows from the top, whatever GL's order.
    PixelImage frame = window.ReadPixels();
    ASSERT_EQ(frame.size, glm::ivec2(540, 1170));
    TempFolder folder;
    // A known colour in the top left corner shows that saving and loading keep both the pixel and
    // its place.
    frame.Set(0, 0, {255, 0, 0, 255});
    frame.SavePng(folder.Path() / "frame.png");
    const auto loaded = PixelImage::Load(folder.Path() / "frame.png");
    EXPECT_EQ(loaded.size, frame.size);
    EXPECT_EQ(loaded.At(0, 0), glm::u8vec4(255, 0, 0, 255));
    // SavePng does not create folders, so a missing parent is an error.
    EXPECT_THROW(frame.SavePng(folder.Path() / "missing" / "frame.png"), std::runtime_error);
    // Columns run from 0 to 539, so 540 is the first one outside.
    EXPECT_THROW(frame.At(540, 0), std::out_of_range);
}

TEST(Windows, WithoutADisplayRefuseWithOneClearMessage) {
    // Removes both display addresses and any forced video driver, so SDL has nothing to open a
    // window on. The change lasts for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    try {
        Window window({});
        FAIL() << "opened a window without a display";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("No display"), std::string::npos) << message;
        // The message must fit on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
