/*
 * Runs the game offscreen and turns text commands into pointer events, frames and printed answers.
 * Run reads one line and hands it to a method; whatever needs game time to pass ends up in Frame,
 * which advances the host once, waits for its work and books its timings by state. A tap on the
 * log collects lines for "until log" and for the bot's progress, while Seen keeps one walk of the
 * scene for as long as the frame number stays the same. PilotBotPlayer gives the bot's strategies
 * these same eyes and hands, with positions as fractions of the screen. The date is read before
 * the game is built and kept when the run ends.
 */
#include "pilot.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "bot/bot.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tasks/tasks.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/settings/settings.h"

namespace {

// Counted in frames at 60 a second, so 7200 frames, however long they take on the wall clock. The
// message in Until spells out the 120 and has to change with it.
constexpr float UntilLimitSeconds = 120;

// Runs of blanks collapse here, so an argument that may hold spaces is taken from the line itself
// with Rest.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Tells "tap X Y" from "tap NAME". An empty word would also leave end at the terminator, hence the
// separate check.
bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtof(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// The command itself is word 0, so words must not be empty: the first message names words[0].
float Number(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw PilotFailure("missing a number after '" + words[0] + "'");
    try {
        size_t used = 0;
        const float value = std::stof(words[index], &used);
        // stof stops quietly at the first character it can't use: "0.5x" gives 0.5 with 3 of 4
        // characters used. The throw lands in the catch below, so this, a plain word and an
        // out-of-range number end in the same message.
        if (used != words[index].size()) throw std::invalid_argument(words[index]);
        return value;
    } catch (const std::exception&) {
        throw PilotFailure("'" + words[index] + "' is not a number");
    }
}

// Returns the line after its first `words` words, inner and trailing blanks kept. For "until
// visible Extra Card" and 2, `at` stops at the blank after "until", then at the one after
// "visible", and the result is "Extra Card". A line with nothing further gives an empty string.
std::string Rest(const std::string& line, size_t words) {
    size_t at = 0;
    for (size_t i = 0; i < words; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    const size_t start = line.find_first_not_of(" \t", at);
    return start == std::string::npos ? "" : line.substr(start);
}

// Judges one object by looking up through its parents; See applies the same rules from the root
// down, so a change to one belongs in the other.
bool IsShown(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    // A picture or a text switched off draws nothing, though its object stays.
    if (const auto* graphic = object.Get<Graphic>(); graphic && !graphic->Enabled()) return false;
    // The walk begins at the object itself, so its own canvas and group count too. Alphas are
    // tested one by one and not multiplied: a group at 0.01 inside another at 0.01 still counts as
    // shown.
    for (const Object* node = &object; node; node = node->Parent()) {
        if (const auto* canvas = node->Get<Canvas>(); canvas && !canvas->Enabled()) return false;
        if (const auto* group = node->Get<CanvasGroup>(); group && group->Enabled() && group->alpha <= 0) return false;
    }
    return true;
}

// What a player reads: the text without its markup.
std::string Plain(const std::string& text) {
    // A '<' with no '>' after it is ordinary text: "<b>Hi</b>" becomes "Hi", while "3 < 5" stays
    // whole.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close != std::string::npos) {
            i = close;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// Recurses to the root first, so the names read from the top down, as in "Root/Panel/Button".
std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

// A seeded run's date: a fresh data folder starts on a fixed day, and a run that carries on in the folder of an
// earlier one starts when that one stopped. So the date, and all the game draws from it (the day's tasks, the time
// left on a timer, when a day ends), never depends on when the run happens. An unseeded run keeps the device's date.
constexpr UtcTime SeededStart{std::chrono::sys_days{std::chrono::year(2027) / 1 / 4} + std::chrono::hours(9)};

std::filesystem::path DateFile(const GameOptions& game) { return game.dataDir / "pilot-date"; }

// Without a seed the date file is not even looked at, and KeepDate does not write one.
UtcTime StartDate(const GameOptions& game) {
    if (!game.seed) return std::chrono::time_point_cast<UtcTime::duration>(std::chrono::system_clock::now());
    const std::filesystem::path file = DateFile(game);
    if (!std::filesystem::exists(file)) return SeededStart;
    const std::string text = Files::Read(file);
    UtcTime::rep microseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), microseconds);
    // The whole text must be the number, so even a trailing line break is refused. KeepDate writes
    // the bare count in UtcTime's own unit, and both ends must keep to that unit.
    if (error != std::errc() || end != text.data() + text.size())
        throw PilotFailure("the date in " + file.string() + " is not a number of microseconds: " + text);
    return UtcTime(UtcTime::duration(microseconds));
}

// Walks the scene as IsShown judges each object, top down: what an inactive object, a disabled canvas or an
// invisible group hides, is hidden with all below it.
void See(const Object& object, PilotSight& sight) {
    // The object's own flag is enough, because the walk never goes below an inactive parent.
    // IsShown starts in the middle of the tree and has to ask about the whole hierarchy.
    if (!object.ActiveSelf()) return;
    if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->Enabled()) return;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled() && group->alpha <= 0) return;
    // A disabled graphic hides this object alone; its children are still visited below. An object
    // with no graphic at all counts as shown, which lets scene objects outside the UI be found by
    // name.
    if (const auto* graphic = object.Get<Graphic>(); !graphic || graphic->Enabled()) {
        sight.shown.push_back(&object);
        if (const auto* label = object.Get<Label>(); label && label->Enabled() && !label->Text().empty())
            sight.texts.emplace_back(&object, Plain(label->Text()));
    }
    // Parents come before their children in both lists, and FindVisible's first match depends on
    // that order.
    for (const auto& child : object.Children()) See(*child, sight);
}

}  // namespace

// The date is read from the member _options, since the parameter has been moved from by then. The
// tap is in place before the game is built, so lines logged during its start are collected too.
// Prepared saves and rewritten settings must also come before the Game, which is built from
// _options.game.
Pilot::Pilot(Options options, std::ostream& out)
    : _options(std::move(options)),
      _out(out),
      _clock(StartDate(_options.game)),
      _tap([this](Log::Level level, std::string_view message) {
          // The view is copied into the log, which keeps its lines for the whole run: "until log"
          // searches from the first one, and Bot walks it by index.
          _log.emplace_back(message);
          if (level == Log::Level::Error) _errors.emplace_back(message);
      }) {
    WritePreparedSaves();
    // The monkey's taps follow the game's seed, so that seeded runs differ and each repeats.
    if (_options.game.seed) _random.seed(static_cast<std::mt19937::result_type>(*_options.game.seed));
    // A scenario's ad-vendor script lies beside it, as its prepared saves do.
    for (std::string& set : _options.game.sets) {
        constexpr std::string_view key = "adNetworkScript=";
        // An empty value is left as it is; joined to the script's folder it would turn into the
        // path of that folder.
        if (!set.starts_with(key) || set.size() == key.size()) continue;
        const std::filesystem::path script = set.substr(key.size());
        // With the script in "runs", "adNetworkScript=ads.txt" becomes
        // "adNetworkScript=runs/ads.txt". An absolute path is left alone.
        if (script.is_relative()) set = std::string(key) + (_options.scriptFolder / script).string();
    }
    _game = std::make_unique<Game>(_options.game, _clock, Game::Device{.offscreen = true, .silent = true});
    // The pilot tells everything unless a logLevel was set on its command line.
    const bool levelSet =
        std::ranges::any_of(_options.game.sets, [](const std::string& set) { return set.rfind("logLevel=", 0) == 0; });
    if (!levelSet) Log::SetLevel(Log::Level::Trace);
    // The designers' switches are set before the main scene applies them as it starts.
    for (const std::string& assignment : _options.debugSwitches) GameDesign::Debug().Apply(assignment);
}

Pilot::~Pilot() {
    // An exception leaving a destructor would end the process through std::terminate, so a failed
    // write is logged instead.
    try {
        KeepDate();
    } catch (const std::exception& error) {
        Log::Error("The pilot could not keep its date: {}", error.what());
    }
}

// Called from the destructor and from Exit, the two ways a run stops with its date kept. The next
// seeded run in this data folder reads the file back in StartDate.
void Pilot::KeepDate() const {
    if (!_options.game.seed) return;
    Files::CreateFolders(_options.game.dataDir);
    Files::Write(DateFile(_options.game), std::to_string(_clock.UtcNow().time_since_epoch().count()));
}

void Pilot::Exit() const {
    KeepDate();
    // _Exit runs no destructors and flushes no streams, so the date is kept by hand just before.
    // Answers to earlier commands are already out, because main flushes after each command. The
    // exit code is 0, so a planned kill counts as success.
    std::_Exit(0);
}

void Pilot::WritePreparedSaves() const {
    if (_options.preparedSaves.empty()) return;
    // The game does not exist yet, so the settings are loaded here from the same file and with the
    // same overrides, for the savePassword that encrypts the saves.
    const Settings settings = Settings::Load(_options.game.assetsDir / "settings.json", _options.game.sets);
    const std::filesystem::path folder = _options.game.dataDir / "saveData";
    Files::CreateFolders(folder);
    for (const std::string& prepared : _options.preparedSaves) {
        // The first '=' splits the pair, so the JSON path may hold more of them, but the save's
        // name can't.
        const size_t equals = prepared.find('=');
        if (equals == std::string::npos || equals == 0) throw PilotFailure("a prepared save is FILE=JSON: " + prepared);
        // Joining paths with / keeps an absolute right-hand side as it is, so only a relative path
        // starts at the script's folder.
        const std::filesystem::path json = _options.scriptFolder / prepared.substr(equals + 1);
        Files::Write(folder / prepared.substr(0, equals), Cryptor::Encrypt(Files::Read(json), settings.savePassword));
    }
}

// The one place where the game advances. The kill test comes first, then the frame, the waiting
// and at last the timing, so the wall time includes the waits.
void Pilot::Frame() {
    // With killAtFrame at 100 the run ends once FrameCount stands at 99 and another frame is asked
    // for. A negative value turns this off.
    if (_options.killAtFrame >= 0 && Time::FrameCount() + 1 >= _options.killAtFrame) Exit();
    const auto start = std::chrono::steady_clock::now();
    // Taken before the frame runs, so a frame that changes the state is booked to the state it
    // began in.
    const std::string state = Game::StateName().empty() ? "None" : Game::StateName();
    _game->GetHost().Frame(false);
    if (const std::optional<double> logic = _game->GetHost().LastLogicMs())
        _logicByState[state].push_back(static_cast<float>(*logic));
    // At real pace a frame lasts at least 16666 microseconds from its start. A slow frame is not
    // made up for by shorter ones later.
    if (_realPace)
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
    else
        Tasks::WaitForWorkers();  // work begun in a frame is done by the next, as on a fast device
    // The same for the saves, so that a command that reads them, or a kill, finds them as the frame left them.
    if (SaveLoadManager::Exists()) SaveLoadManager::Instance().FinishWrites();
    const auto end = std::chrono::steady_clock::now();
    // Measured from the end of the last frame, not from this one's start, so time spent between
    // frames, on commands or the bot's looking, also goes to this state.
    _wallSecondsByState[state] += std::chrono::duration<double>(end - std::exchange(_lastFrameEnd, end)).count();
}

void Pilot::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds up to whole frames at 60 a second: 0.01 s is 0.6 frames and waits one. The small
// subtraction absorbs rounding in the product, so 24.0005 waits 24 frames and not 25. A negative
// time waits none.
void Pilot::WaitSeconds(float seconds) { Frames(std::max(0, static_cast<int>(std::ceil(seconds * 60 - 1e-3f)))); }

// The condition is asked before each frame, so one that already holds costs no frame. It is asked
// up to 7200 times and should be cheap.
template <class Condition>
void Pilot::Until(const std::string& what, Condition condition) {
    const int limit = static_cast<int>(UntilLimitSeconds * 60);
    for (int i = 0; i < limit; ++i) {
        if (condition()) return;
        Frame();
    }
    throw PilotFailure("waited 120 s for " + what);
}

// The bot asks many questions between two frames, and what is on screen changes only inside frames: one walk of
// the scene a frame answers them all.
const PilotSight& Pilot::Seen() const {
    // The frame number is the cache's key. The lists hold plain pointers into the scene, and a
    // frame may destroy objects, so nothing taken from here should be held across a call to Frame.
    if (_sightFrame != Time::FrameCount()) {
        _sight.shown.clear();
        _sight.texts.clear();
        for (const auto& root : _game->GetHost().GetWorld().ActiveScene().Roots()) See(*root, _sight);
        _sightFrame = Time::FrameCount();
    }
    return _sight;
}

// Turns fractions of the screen into pixels, so scripts don't depend on the resolution: (0.5,
// 0.25) on a 1000 by 2000 screen is (500, 500). ToFraction is the way back.
glm::vec2 Pilot::ToScreen(float x, float y) const { return glm::vec2(x, y) * glm::vec2(Screen::Size()); }

glm::vec2 Pilot::ToFraction(glm::vec2 screen) const { return screen / glm::vec2(Screen::Size()); }

// The first match in walk order wins when several shown objects share the name. Being covered by
// something else does not count against an object here.
Object* Pilot::FindVisible(const std::string& name) const {
    for (const Object* object : Seen().shown)
        if (object->name == name) return const_cast<Object*>(object);
    return nullptr;
}

// Takes three frames, a number Monkey relies on. The frames between the two events let the game
// see the pointer held down before it is lifted.
void Pilot::Tap(glm::vec2 screen) {
    Input::QueuePointer(Input::PointerEvent::Kind::Down, screen);
    Frames(2);
    Input::QueuePointer(Input::PointerEvent::Kind::Up, screen);
    Frames(1);
}

void Pilot::TapNamed(const std::string& name) {
    const Selectable* control = nullptr;
    // The loop doesn't stop at a match, so the last shown control of that name is the one taken.
    // The checks after it fail with separate messages for missing, disabled and covered.
    for (const Selectable* candidate : Selectable::All())
        if (candidate->GetObject().name == name && IsShown(candidate->GetObject())) control = candidate;
    if (!control) throw PilotFailure("no control named " + name + " is on screen");
    if (!control->IsInteractable()) throw PilotFailure(name + " can't be pressed now");
    const glm::vec2 centre = EventSystem::ScreenCentre(control->GetObject());
    if (!EventSystem::IsUncovered(control->GetObject())) {
        // The ray is cast just to name what lies on top; the decision was made by IsUncovered.
        const EventSystem::Hit hit = EventSystem::Raycast(centre);
        throw PilotFailure(name + " is covered by " + (hit.object ? PathOf(*hit.object) : std::string("nothing")));
    }
    Tap(centre);
}

void Pilot::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    // One move a frame, and at least two even for a zero time. With the frames for down and up,
    // 0.3 s makes 18 + 2 = 20 frames.
    const int steps = std::max(2, static_cast<int>(std::round(seconds * 60)));
    Input::QueuePointer(Input::PointerEvent::Kind::Down, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // The last step has i equal to steps, a factor of 1, so the pointer reaches `to` before it
        // is lifted there.
        Input::QueuePointer(Input::PointerEvent::Kind::Move, glm::mix(from, to, static_cast<float>(i) / steps));
        Frame();
    }
    Input::QueuePointer(Input::PointerEvent::Kind::Up, to);
    Frame();
}

void Pilot::Shot(const std::string& file) {
    const std::filesystem::path path(file);
    // A bare file name has no parent folder to create. Relative paths start at the working folder
    // here, not at the script's.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    _game->GetHost().Capture().SavePng(path);
    _out << "shot " << file << '\n';
}

void Pilot::Stats() {
    _game->GetHost().Capture();
    const FrameStats stats = _game->GetHost().TakeStats();
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    // The ordered type prints the keys as listed; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json line{{"frames", stats.frames},
                                {"logicMsP99", rounded(stats.logicMsP99)},
                                {"logicMsMax", rounded(stats.logicMsMax)},
                                {"drawCalls", stats.drawCalls},
                                {"shadowDrawCalls", stats.shadowDrawCalls},
                                {"uiDrawCalls", stats.uiDrawCalls},
                                {"objects", stats.objects},
                                {"tweens", stats.tweens},
                                {"residentMB", rounded(stats.residentMB)}};
    _out << line.dump() << '\n';
}

// For each state played so far: its frames, the 99th percentile and the worst of their logic, and the pilot's wall time
// in it.
void Pilot::StateStats() {
    // Starting from an explicit object makes a run with no samples print {} and not null.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (auto& [state, logic] : _logicByState) {
        // Sorts a copy, as the list itself goes on growing with later frames.
        std::vector<float> sorted = logic;
        std::ranges::sort(sorted);
        // With 200 samples the index is 198, the second worst; up to 100 samples it is the last,
        // so the percentile equals the worst. A state enters the map with its first sample, so the
        // list is never empty here.
        const float p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        line[state] = {{"frames", sorted.size()},
                       {"logicMsP99", std::round(double{p99} * 1000) / 1000},
                       {"logicMsMax", std::round(double{sorted.back()} * 1000) / 1000},
                       {"wallSeconds", std::round(_wallSecondsByState[state] * 1000) / 1000}};
    }
    _out << line.dump() << '\n';
}

// Positions are printed as fractions, ready to be used in "tap X Y". Covering isn't checked, so a
// control listed here may still be refused by TapNamed.
void Pilot::Buttons() {
    for (const Selectable* control : Selectable::All()) {
        if (!control->IsInteractable() || !IsShown(control->GetObject())) continue;
        const glm::vec2 at = ToFraction(EventSystem::ScreenCentre(control->GetObject()));
        _out << fmt::format("{} {:.3f} {:.3f}\n", control->GetObject().name, at.x, at.y);
    }
}

void Pilot::Texts() {
    for (const auto& [object, text] : Seen().texts) _out << text << '\n';
}

// Reads from disk, not from the game's memory. Frame finishes the save writes, so the file is as
// the last frame left it. Any failure to read or decrypt becomes a PilotFailure naming the file.
std::string Pilot::ReadSave(const std::string& file) const {
    try {
        return Cryptor::Decrypt(Files::Read(_options.game.dataDir / "saveData" / file),
                                _game->GetSettings().savePassword);
    } catch (const std::exception& error) {
        throw PilotFailure("can't read " + file + ": " + error.what());
    }
}

void Pilot::Expect(const std::string& file, const std::string& pointer, const std::string& value) {
    // With exceptions turned off, text that isn't JSON gives a discarded value, which is tested
    // below together with a pointer that leads nowhere.
    const nlohmann::json document = nlohmann::json::parse(ReadSave(file), nullptr, false);
    const nlohmann::json::json_pointer at(pointer);
    if (document.is_discarded() || !document.contains(at)) throw PilotFailure(file + " has nothing at " + pointer);
    const nlohmann::json& found = document.at(at);
    const nlohmann::json wanted = nlohmann::json::parse(value, nullptr, false);
    // The wanted value is read as JSON first and as bare text if that fails: 5 matches the number,
    // "5" in quotes matches the string, and Extra Card, which is no JSON, is compared as a string
    // without needing quotes.
    const bool same = wanted.is_discarded() ? found == nlohmann::json(value) : found == wanted;
    if (!same) throw PilotFailure(file + pointer + " is " + found.dump() + ", not " + value);
}

// An empty pointer stands for the whole document. The ordered type keeps the keys in the save's
// own order.
void Pilot::Dump(const std::string& file, const std::string& pointer) {
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadSave(file), nullptr, false);
    const nlohmann::json::json_pointer at(pointer);
    if (document.is_discarded() || !document.contains(at)) throw PilotFailure(file + " has nothing at " + pointer);
    _out << document.at(at).dump() << '\n';
}

void Pilot::Monkey(float seconds) {
    // Keeps the points 2% away from the screen's edges.
    std::uniform_real_distribution<float> unit(0.02f, 0.98f);
    const int frames = static_cast<int>(seconds * 60);
    // Counts the frames its moves take, 20 for a drag of 0.3 s and 3 for a tap, so these numbers
    // must follow Drag and Tap. The last move may run past the limit: at 59 of 60 frames a drag
    // still plays out, to 79.
    for (int done = 0; done < frames;) {
        const glm::vec2 from = ToScreen(unit(_random), unit(_random));
        // About one move in four is a drag. The draws come from one generator, so an added or
        // dropped draw changes all later moves of a seeded run.
        if (_random() % 4 == 0) {
            const glm::vec2 to = ToScreen(unit(_random), unit(_random));
            Drag(from, to, 0.3f);
            done += 20;
        } else {
            Tap(from);
            done += 3;
        }
    }
}

/// The bot's view of the game through the pilot: the screen as a player sees it, and the pointer.
class PilotBotPlayer final : public BotPlayer {
public:
    // Holds the pilot by reference, so it must not outlive it; Bot makes one on its stack for the
    // length of a call.
    PilotBotPlayer(Pilot& pilot, std::string goal) : _pilot(pilot), _goal(std::move(goal)) {}

    std::string Goal() const override { return _goal; }
    std::string State() const override { return Game::StateName(); }

    // Goes on past a covered or disabled control to another of the same name, and gives nothing
    // when none is left. TapNamed settles on one control and throws instead.
    std::optional<glm::vec2> Control(std::string_view name) const override {
        for (const Selectable* control : Selectable::All()) {
            const Object& object = control->GetObject();
            if (object.name != name || !control->IsInteractable() || !IsShown(object)) continue;
            if (EventSystem::IsUncovered(object)) return _pilot.ToFraction(EventSystem::ScreenCentre(object));
        }
        return std::nullopt;
    }

    std::optional<glm::vec2> Where(std::string_view name) const override {
        const Object* object = _pilot.FindVisible(std::string(name));
        if (!object) return std::nullopt;
        // A rect's centre is returned without the range check that points in the world get below.
        if (object->transform.IsRect()) return _pilot.ToFraction(EventSystem::ScreenCentre(*object));
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        const glm::vec3 screen = camera->WorldToScreenPoint(object->transform.Position());
        const glm::vec2 at = _pilot.ToFraction(glm::vec2(screen));
        // A point behind the camera can still project to coordinates inside the screen, so the
        // depth is tested as well.
        if (screen.z <= 0 || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return std::nullopt;
        return at;
    }

    std::optional<float> Tilt(std::string_view name) const override {
        const Object* object = _pilot.FindVisible(std::string(name));
        // Where is asked just for its verdict, so an object in the world that is off screen has no
        // tilt.
        if (!object || !Where(name)) return std::nullopt;
        if (object->transform.IsRect()) {
            // A screen overlay's world is the screen itself.
            const glm::vec3 up = object->transform.TransformDirection({0, 1, 0});
            // Upright, (0, 1), gives 0 degrees; an up axis along negative x gives 90, and along
            // positive x gives -90.
            return glm::degrees(std::atan2(-up.x, up.y));
        }
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        const glm::vec3 origin = object->transform.Position();
        const glm::vec3 base = camera->WorldToScreenPoint(origin);
        // Projects the object's position and a point a step along its own up axis; the line
        // between them is the tilt as seen through the camera.
        const glm::vec3 top = camera->WorldToScreenPoint(origin + object->transform.TransformDirection({0, 1, 0}));
        const glm::vec2 up = glm::vec2(top) - glm::vec2(base);
        // An up axis pointing along the view shrinks to a dot, and its direction would be noise.
        if (glm::length(up) < 1e-4f) return std::nullopt;
        return glm::degrees(std::atan2(-up.x, up.y));
    }

    // Looks for the words inside one text at a time, case included and markup already removed. A
    // sentence split over two labels is not found.
    bool Shows(std::string_view text) const override {
        return std::ranges::any_of(_pilot.Seen().texts,
                                   [&](const auto& seen) { return seen.second.find(text) != std::string::npos; });
    }

    std::vector<SeenText> TextsOnScreen() const override {
        std::vector<SeenText> seen;
        const Camera* camera = Camera::Main();
        for (const auto& [object, text] : _pilot.Seen().texts) {
            const Canvas* canvas = object->GetInParent<Canvas>();
            glm::vec2 at = EventSystem::ScreenCentre(*object);
            const bool inWorld = canvas && canvas->mode == Canvas::Mode::World;
            // A text on a world canvas has to go through the camera, by the point halfway between
            // two of its corners. Without a camera, or behind it, the text is left out. Positions
            // outside 0 to 1 are passed on, unlike in Where.
            if (inWorld && object->transform.IsRect()) {
                if (!camera) continue;
                const auto corners = object->transform.WorldCorners();
                const glm::vec3 screen = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
                if (screen.z <= 0) continue;
                at = glm::vec2(screen);
            }
            seen.push_back({text, _pilot.ToFraction(at), inWorld});
        }
        return seen;
    }

    // Tap, Drag and Wait run frames, so a strategy that asks again afterwards gets a new walk of
    // the scene.
    void Tap(glm::vec2 at) override { _pilot.Tap(_pilot.ToScreen(at.x, at.y)); }
    void Drag(glm::vec2 from, glm::vec2 to, float seconds) override {
        _pilot.Drag(_pilot.ToScreen(from.x, from.y), _pilot.ToScreen(to.x, to.y), seconds);
    }
    void Wait(float seconds) override { _pilot.WaitSeconds(seconds); }

private:
    Pilot& _pilot;
    std::string _goal;
};

// Plays by the strategies until the goal's log line has come `count` more times, or until the object `stopAt` is on
// screen, before the bot acts on it (an ad page whose outcome the script decides, say). A step in which no strategy
// sees anything to do waits a quarter of a second. Five minutes of game time in which no goal's line comes (a pack, a
// level, a jigsaw card, a pool, a box) fail: a pool takes a score of packs, and a jigsaw level of six cards the bot's
// careful lifting takes five minutes, but each pack and each card shows the game moving.
void Pilot::Bot(const std::string& goal, int count, const std::string& stopAt) {
    const std::optional<std::string> line = BotGoalLine(goal);
    if (!line) throw PilotFailure("no strategy plays towards " + goal + " yet");
    constexpr float PatienceSeconds = 300;
    const std::vector<std::string> everyGoal = AllBotGoalLines();
    // The first look starts at 0 and counts the whole log so far, which sets the base: with 2
    // earlier lines and a count of 3 the target is 5, so old successes don't count.
    size_t read = 0;
    int done = 0, moved = 0;
    // Reads the lines logged since the last look, counting this goal's and every goal's.
    const auto look = [&] {
        for (; read < _log.size(); ++read) {
            const std::string& logged = _log[read];
            if (logged.find(*line) != std::string::npos) ++done;
            if (std::ranges::any_of(everyGoal,
                                    [&](const std::string& any) { return logged.find(any) != std::string::npos; }))
                ++moved;
        }
    };
    look();
    const int target = done + count;
    PilotBotPlayer player(*this, goal);
    float idle = 0;
    while (done < target) {
        // Ends the command as a success even though the target hasn't been reached.
        if (!stopAt.empty() && FindVisible(stopAt)) return;
        const float before = Time::RealNow();
        // The search does the playing: strategies are tried in list order until one acts and
        // returns true, so the order is their priority. One that returns false should have left
        // the pointer alone, because the next is tried in the same step. The comparison with end()
        // needs AllBotStrategies to hand back the same container on each call.
        const auto acted = std::ranges::find_if(AllBotStrategies(),
                                                [&](const BotStrategy& strategy) { return strategy.play(player); });
        if (acted == AllBotStrategies().end())
            WaitSeconds(0.25f);
        else
            Log::Trace("bot: {}", acted->name);
        // Time spent acting counts as well as time spent waiting, so a bot that repeats a useless
        // tap also runs out of patience.
        idle += Time::RealNow() - before;
        const int doneBefore = done, movedBefore = moved;
        look();
        // With a count of 3, a target of 5 and 4 done, this prints 2/3.
        if (done > doneBefore) _out << "bot " << goal << ' ' << (count - (target - done)) << '/' << count << '\n';
        if (moved > movedBefore) idle = 0;
        if (idle > PatienceSeconds) {
            // What the bot was looking at, for whoever finds out why it stood still.
            Shot((_options.game.dataDir / "bot-stuck.png").string());
            throw PilotFailure(fmt::format("the bot made no progress for {1} s on its way towards {0}, in {2}", goal,
                                           PatienceSeconds,
                                           Game::StateName().empty() ? "no state" : Game::StateName()));
        }
    }
}

// Word counts are part of most matches, so a known command with the wrong number of words falls
// through to "unknown command". Those matched by name alone, such as wait or drag, get their
// complaint from Number.
void Pilot::Run(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return;
    const std::string& command = words[0];
    Host& host = _game->GetHost();
    if (command == "wait") {
        WaitSeconds(Number(words, 1));
    } else if (command == "until" && words.size() >= 3) {
        const std::string what = Rest(line, 2);
        if (words[1] == "visible") {
            Until(what + " to show", [&] { return FindVisible(what) != nullptr; });
        } else if (words[1] == "log") {
            // A line logged before the wait began counts too: the game may have got there first.
            Until("the log line " + what, [&] {
                return std::ranges::any_of(
                    _log, [&](const std::string& line) { return line.find(what) != std::string::npos; });
            });
        } else if (words[1] == "state") {
            Until("the state " + what, [&] { return Game::StateName() == what; });
        } else {
            throw PilotFailure("until takes state, visible or log");
        }
    } else if (command == "tap" && words.size() == 3 && IsNumber(words[1]) && IsNumber(words[2])) {
        // It takes two numbers to make a point; "tap Slot 2" goes on to the next branch as a name.
        Tap(ToScreen(Number(words, 1), Number(words, 2)));
    } else if (command == "tap" && words.size() >= 2) {
        // A control's name may hold spaces ("PoolHeader moss-hollow"), so the name is the rest of the line.
        TapNamed(Rest(line, 1));
    } else if (command == "press") {
        // Press, move and release each run one frame, and the pointer stays down between them, so
        // a script can look at the game in the middle of a drag.
        Input::QueuePointer(Input::PointerEvent::Kind::Down, ToScreen(Number(words, 1), Number(words, 2)));
        Frame();
    } else if (command == "move") {
        Input::QueuePointer(Input::PointerEvent::Kind::Move, ToScreen(Number(words, 1), Number(words, 2)));
        Frame();
    } else if (command == "release") {
        // Takes no position: the pointer is lifted where it last was.
        Input::QueuePointer(Input::PointerEvent::Kind::Up, Input::PointerPosition());
        Frame();
    } else if (command == "drag") {
        Drag(ToScreen(Number(words, 1), Number(words, 2)), ToScreen(Number(words, 3), Number(words, 4)),
             Number(words, 5));
    } else if (command == "key" && words.size() == 2) {
        Input::QueueKey(words[1]);
        Frame();
    } else if (command == "state") {
        _out << (Game::StateName().empty() ? "None" : Game::StateName()) << '\n';
    } else if (command == "buttons") {
        Buttons();
    } else if (command == "texts") {
        Texts();
    } else if (command == "expect" && words.size() >= 4) {
        Expect(words[1], words[2], Rest(line, 3));
    } else if (command == "dump" && (words.size() == 2 || words.size() == 3)) {
        Dump(words[1], words.size() == 3 ? words[2] : "");
    } else if (command == "shot" && words.size() == 2) {
        Shot(words[1]);
    } else if (command == "stats" && words.size() == 2 && words[1] == "states") {
        StateStats();
    } else if (command == "stats") {
        Stats();
    } else if (command == "clock" && words.size() == 2 && words[1][0] == '+') {
        // The number is in hours and may have a fraction: "+1.5" shifts the clock by 5400 seconds.
        // Number is given a made-up word list so that bad input gets its usual message. No frame
        // runs here.
        _clock.Shift(std::chrono::duration_cast<UtcTime::duration>(
            std::chrono::duration<double, std::ratio<3600>>(Number({"clock", words[1].substr(1)}, 1))));
    } else if (command == "focus" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
        host.GetWorld().OnFocusChanged.Raise(words[1] == "on");
        Frame();
    } else if (command == "pace" && words.size() == 2 && (words[1] == "real" || words[1] == "fast")) {
        _realPace = words[1] == "real";
    } else if (command == "kill") {
        Exit();
    } else if (command == "monkey") {
        Monkey(Number(words, 1));
    } else if (command == "bot" && words.size() == 3) {
        // The cast drops any fraction, so 2.9 asks for 2.
        Bot(words[1], static_cast<int>(Number(words, 2)));
    } else if (command == "bot" && words.size() == 6 && words[3] == "until" && words[4] == "visible") {
        Bot(words[1], static_cast<int>(Number(words, 2)), words[5]);
    } else {
        throw PilotFailure("unknown command: " + line);
    }
}
