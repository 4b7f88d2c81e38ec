#pragma once

#include <chrono>
#include <filesystem>
#include <glm/glm.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/clock.h"
#include "platform/log.h"

class Object;

/// What is on screen in a frame: the objects shown, in scene order, and the texts among them without their markup.
struct PilotSight {
    std::vector<const Object*> shown;
    std::vector<std::pair<const Object*, std::string>> texts;
};

/// Plays the game without a window at 60 virtual frames a second, as fast as it can, from one command a line. It
/// acts on the game through pointer and key events alone and reads it as a player would: what is on screen, the
/// state it is in, the log and the saved files. Positions are fractions of the screen, from the bottom left.
///
/// A command that fails throws `PilotFailure`; the caller reports the line and exits 1.
class Pilot {
    friend class PilotBotPlayer;

public:
    struct Options {
        GameOptions game;
        std::vector<std::string> debugSwitches;
        /// "FILE=JSON": save files written, encrypted, before the game starts, as a prepared save.
        std::vector<std::string> preparedSaves;
        /// The folder that relative paths of prepared saves start from.
        std::filesystem::path scriptFolder;
        long long killAtFrame = -1;
    };

    Pilot(Options options, std::ostream& out);
    ~Pilot();

    /// Runs one command line; empty lines and lines starting with '#' do nothing.
    void Run(const std::string& line);
    /// Errors logged so far that no command expected.
    const std::vector<std::string>& UnexpectedErrors() const { return _errors; }

private:
    void WritePreparedSaves() const;
    /// Leaves the virtual date in the data folder for the next seeded run there to start from.
    void KeepDate() const;
    /// Ends the process at once, mid-frame, as a kill does, keeping the date.
    [[noreturn]] void Exit() const;
    void Frames(int count);
    void Frame();
    void WaitSeconds(float seconds);
    template <class Condition>
    void Until(const std::string& what, Condition condition);

    void Tap(glm::vec2 screen);
    void TapNamed(const std::string& name);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);
    void Shot(const std::string& file);
    void Stats();
    void StateStats();
    void Buttons();
    void Texts();
    void Expect(const std::string& file, const std::string& pointer, const std::string& value);
    std::string ReadSave(const std::string& file) const;
    void Dump(const std::string& file, const std::string& pointer);
    void Monkey(float seconds);
    void Bot(const std::string& goal, int count, const std::string& stopAt = "");

    glm::vec2 ToScreen(float x, float y) const;
    glm::vec2 ToFraction(glm::vec2 screen) const;
    Object* FindVisible(const std::string& name) const;
    const PilotSight& Seen() const;

    Options _options;
    std::ostream& _out;
    VirtualClock _clock;
    std::unique_ptr<Game> _game;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    Log::Tap _tap;
    /// Each state's frames of play: their logic in milliseconds, for `stats states`.
    std::map<std::string, std::vector<float>> _logicByState;
    /// The wall-clock seconds the pilot spent in each state, its own between frames and loading included, and when
    /// the last frame ended.
    std::map<std::string, double> _wallSecondsByState;
    std::chrono::steady_clock::time_point _lastFrameEnd = std::chrono::steady_clock::now();
    mutable PilotSight _sight;
    mutable int64_t _sightFrame = -1;
    bool _realPace = false;
    bool _pointerDown = false;
    std::mt19937 _random{20261228};
};

class PilotFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
