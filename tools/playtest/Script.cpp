/*
 * Lets a Lua file play the game. RunScript registers global functions that carry the player and
 * the run's goal as upvalues. A call from the script goes through Bound, which builds a
 * short-lived Call; its method reads arguments by stack position, acts through the player's hand
 * or session or looks through Sight, and leaves its results on the Lua stack. Whatever lies above
 * the arguments at the end is returned, so a method must pop its scratch values. C++ exceptions
 * become Lua errors, and one that the script does not catch leaves RunScript as a runtime_error.
 */
#include "playtest/Script.h"

// Lua's C++ build, whose errors are exceptions, so they unwind these functions properly.
#include <fmt/format.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerTarget.h"
#include "engine/video/VideoPlayer.h"
#include "orvex/utility/variable/VariableSO.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float DEFAULT_PATIENCE = 10;  // game seconds
constexpr float RESTING_SPEED = 0.25f;  // pixels a frame: a figure that breathes is at rest
constexpr int RESTING_FRAMES = 8;       // More than one, as a window that overshoots also stands still where it turns.
constexpr float FAINTEST_HEARD = 0.001f;  // linear gain, -60 dB

/// One call from the script: its arguments, and the functions that it may have called.
class Call {
public:
    // The upvalues are read back unchecked, so their order must be the one in which RunScript
    // pushes them: player, then goal.
    explicit Call(lua_State* lua)
        : lua(lua),
          player(*static_cast<Player*>(lua_touserdata(lua, lua_upvalueindex(1)))),
          runGoal(*static_cast<const Goal*>(lua_touserdata(lua, lua_upvalueindex(2)))) {}

    void Click() {
        // The index of the matching name is cast straight to PointerButton, so the names must
        // stand in the order of its enumerators. The null ends the list for luaL_checkoption.
        static constexpr const char* BUTTONS[] = {"left", "right", "middle", nullptr};
        player.hand.Click(PointOn(1), static_cast<PointerButton>(luaL_checkoption(lua, 2, "left", BUTTONS)));
    }
    void Hold() { player.hand.Hold(PointOn(1), Number(2)); }
    // Only the start has to be reachable by the pointer. The end is just the middle of its box, so
    // it may be covered by something else.
    void Drag() { player.hand.Drag(PointOn(1), MiddleOf(2)); }
    void Hover() { player.hand.MoveTo(PointOn(1)); }
    // Moves to the target first, as the hand presses where it is. With Move and Release, a script
    // can make a drag in separate steps and look at the screen between them.
    void Press() {
        Hover();
        player.hand.Press();
    }
    void Move() { player.hand.GlideTo(MiddleOf(1)); }
    void Release() { player.hand.Release(); }
    void Scroll() { player.hand.Scroll(Number(1)); }
    void Key() { player.hand.Key(String(1), Number(2, 0)); }
    void TypeText() { player.hand.Type(String(1)); }
    void Resize() { player.hand.Resize(TruncateToInt(Number(1)), TruncateToInt(Number(2))); }

    void Wait() { player.session.Wait(Number(1)); }
    void Await() {
        const std::string_view target = String(1);
        // One match or several will do here. No frame runs between the last failed check and Find,
        // so Find meets the same empty result and throws the reason, with a list of what the
        // screen shows.
        if (!player.session.WaitUntil([&] { return !Sight::FindAll(target).empty(); }, Number(2, DEFAULT_PATIENCE))) {
            Sight::Find(target);
        }
    }
    void AwaitReady();
    void Restart() { player.session.Restart(); }
    void Shot() { player.session.Shot(std::string(String(1))); }
    void Play() {
        // The run's goal stands in only when the second argument is absent or nil. An empty table
        // is a goal of its own, with no field set.
        if (lua_isnoneornil(lua, 2)) return player.Play(String(1), runGoal);
        player.Play(String(1), {OptionalField(2, "days"), OptionalField(2, "cars"), OptionalField(2, "frames")});
    }

    void Measure();

    void Visible() { lua_pushboolean(lua, !Sight::FindAll(String(1)).empty()); }
    void Text() { Push(Sight::TextOf(Sight::Find(String(1)))); }
    void Variable();
    void Screen();
    void Where();
    void At();
    void Pictures();
    void Heard();

private:
    // A view into Lua's own string, valid while the argument stays on the stack, as it does for
    // the whole call. It ends at the first zero byte.
    std::string_view String(int argument) const { return luaL_checkstring(lua, argument); }
    float Number(int argument) const { return static_cast<float>(luaL_checknumber(lua, argument)); }
    // The fallback serves for an absent or nil argument; one of another type that is no number
    // still raises an error.
    float Number(int argument, float fallback) const {
        return static_cast<float>(luaL_optnumber(lua, argument, fallback));
    }
    std::optional<int> OptionalField(int argument, const char* name) const;
    Vec2 GivenPoint(int argument) const;
    // A table is a point and is taken as it is, even if nothing there takes the pointer. A string
    // is looked up, and Sight throws if the object cannot be reached.
    Vec2 PointOn(int argument) const {
        return lua_istable(lua, argument) ? GivenPoint(argument) : Sight::PointOn(Sight::Find(String(argument)));
    }
    // The bounds can be dereferenced because Find returns only what shows: FindAll drops path
    // matches without bounds, and a match by text needs visible text.
    Vec2 MiddleOf(int argument) const {
        return lua_istable(lua, argument) ? GivenPoint(argument)
                                          : Sight::BoundsOf(Sight::Find(String(argument)))->Center();
    }

    // Passes the length along, so zero bytes survive; Pictures pushes whole image files through
    // here.
    void Push(std::string_view text) const { lua_pushlstring(lua, text.data(), text.size()); }
    void Push(const Sight::Thing& thing) const;

    lua_State* lua;
    Player& player;
    const Goal& runGoal;
};

/// Scripts count from the top of the window and the engine from the bottom.
float FlipY(float y) {
    // The same sum converts both ways: in a window 720 high, 100 becomes 620 and 620 becomes 100.
    return Service<Engine::Screen>().Size().y - y;
}

// Waits until exactly one match has stopped moving, is interactable and can be reached. WaitUntil
// runs the check once before the first frame and again after each one. The first check that finds
// the target has no earlier place to compare with, so readiness takes at least nine checks, which
// is eight frames.
void Call::AwaitReady() {
    const std::string_view target = String(1);
    std::optional<Vec2> lastMiddle;
    int restingFrames = 0;
    const auto isReady = [&] {
        const std::vector<Object*> found = Sight::FindAll(target);
        if (found.size() != 1) return false;
        const Vec2 middle = Sight::BoundsOf(*found[0])->Center();
        const bool isAtRest = lastMiddle && glm::distance(*lastMiddle, middle) < RESTING_SPEED;
        // Kept at every check, so the speed is measured from one frame to the next and not from
        // where the target was first seen.
        lastMiddle = middle;
        // A single frame of faster movement starts the count again.
        restingFrames = isAtRest ? restingFrames + 1 : 0;
        // The reachability test comes last because it may probe the whole grid of points, which is
        // wasted on a target that still moves.
        return restingFrames >= RESTING_FRAMES && Sight::IsInteractable(*found[0]) && Sight::ReachablePoint(*found[0]);
    };
    if (player.session.WaitUntil(isReady, Number(2, DEFAULT_PATIENCE))) return;
    // Find throws if the target is missing or ambiguous, and PointOn if it is covered. Only when
    // both succeed is a lock or movement left as the reason.
    Sight::PointOn(Sight::Find(target));
    throw std::runtime_error(fmt::format("'{}' stays locked or keeps moving", target));
}

/// The memory that the process holds at present, in MiB.
double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    // The first two fields of statm are total and resident size in pages: 25600 resident pages of
    // 4096 bytes make 100 MiB. If the file cannot be read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Starts the kernel's high-water mark of resident memory again from what is resident now.
void ResetPeakMemory() {
    // The temporary stream closes at the end of the statement, which flushes the write. A failure
    // is ignored, and the mark then goes on from before.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most memory resident at once since the process started or the mark was last reset, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in kB and padded with blanks, which stod skips; it stops at the unit.
        // 204800 kB gives 200.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Runs the script's function and returns a table of what its frames cost. An error in the function
// passes straight through, and no table is made.
void Call::Measure() {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    struct DrawCallCounter : Tracked {
        int most = 0;
    } counter;
    const SessionOptions& options = player.session.Options();
    // In the other modes stepping draws nothing, so there is no count to follow and draw_calls
    // stays 0 in the result.
    if (options.drawsEveryFrame || options.showsWindow) {
        player.session.onFrame.Add(
            {&counter, [&counter] { counter.most = std::max(counter.most, Service<Renderer>().DrawCalls()); }});
    }
    // The session's list keeps growing, across restarts too, so the frames of this call are those
    // from here on. An index stays good when the vector reallocates, where an iterator would not.
    const std::size_t first = player.session.Measured().frameMs.size();
    const double began = player.session.WallSeconds();
    ResetPeakMemory();
    // lua_call consumes the function that it calls. Calling a copy leaves the argument in place,
    // without which Bound would count one result too few.
    lua_pushvalue(lua, 1);
    lua_call(lua, 0, 0);

    const double wallSeconds = player.session.WallSeconds() - began;
    std::vector<float> frameMs(player.session.Measured().frameMs.begin() + static_cast<std::ptrdiff_t>(first),
                               player.session.Measured().frameMs.end());
    // Sorting puts the best time first, the slowest last and the median at size / 2: index 2 of
    // five frames, and the upper of the middle two of four. A function that ran no frames gets
    // zeros.
    std::ranges::sort(frameMs);
    lua_newtable(lua);
    const auto set = [this](const char* name, double value) {
        lua_pushnumber(lua, value);
        lua_setfield(lua, -2, name);
    };
    set("frames", static_cast<double>(frameMs.size()));
    set("wall_s", wallSeconds);
    set("frame_ms", frameMs.empty() ? 0 : frameMs[frameMs.size() / 2]);
    set("best_ms", frameMs.empty() ? 0 : frameMs.front());
    set("slowest_ms", frameMs.empty() ? 0 : frameMs.back());
    set("draw_calls", counter.most);
    // Less the frame times that the session keeps, which grow by two numbers a frame.
    const Measurements& measured = player.session.Measured();
    // Covers the whole session and not only this call, since all of it is resident. Two floats a
    // frame are 8 bytes, so 131072 frames, about 36 game minutes, make 1 MiB.
    const double keptMebibytes =
        static_cast<double>((measured.logicMs.size() + measured.frameMs.size()) * sizeof(float)) / (1024 * 1024);
    set("resident_mib", ResidentMebibytes() - keptMebibytes);
    set("peak_mib", PeakMebibytes() - keptMebibytes);
}

void Call::Pictures() {
    lua_newtable(lua);
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty loop, so the script gets
    // an empty table. The order of the entries is whatever the file system gives.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::PicturesFolder(), noFolder)) {
        if (!entry.is_regular_file()) continue;
        // The picture is decoded only for its size; the script gets the bytes of the file as they
        // are.
        const Int2 size = Bitmap::Load(entry.path()).Size();
        lua_newtable(lua);
        Push(ReadFile(entry.path()));
        lua_setfield(lua, -2, "bytes");
        lua_pushinteger(lua, size.x);
        lua_setfield(lua, -2, "w");
        lua_pushinteger(lua, size.y);
        lua_setfield(lua, -2, "h");
        // The finished entry is on top with the list beneath it, at -2, and the length plus one is
        // the list's next free index.
        lua_rawseti(lua, -2, luaL_len(lua, -2) + 1);
    }
}

// Lists the names of the clips that can be heard now, sounds first and then videos. A clip that
// two sources play is listed twice.
void Call::Heard() {
    lua_newtable(lua);
    for (const AudioSource* source : AllScenes().FindComponents<AudioSource>()) {
        // A source without an output counts as having an output gain of 1. Volume 0.5 through an
        // output at 0.001 gives 0.0005, which is too faint to list.
        const float gain = source->IsMuted() ? 0 : source->Volume() * (source->Output() ? source->Output()->Gain() : 1);
        if (!source->IsPlaying() || gain < FAINTEST_HEARD) continue;
        Push(source->Clip()->Name());
        lua_rawseti(lua, -2, luaL_len(lua, -2) + 1);
    }
    for (const VideoPlayer* player : AllScenes().FindComponents<VideoPlayer>()) {
        if (!player->IsSounding() || (player->Output() ? player->Output()->Gain() : 1) < FAINTEST_HEARD) continue;
        Push(player->Clip()->Name());
        lua_rawseti(lua, -2, luaL_len(lua, -2) + 1);
    }
}

void Call::Variable() {
    const auto variables = Assets().All<Orvex::VariableSO>();
    // Either of the two names will do, and the first variable that matches wins.
    const auto variable = std::ranges::find_if(variables, [name = String(1)](const Orvex::VariableSO* candidate) {
        return candidate->Name() == name || candidate->VariableName() == name;
    });
    if (variable == variables.end()) throw std::runtime_error(fmt::format("unknown variable '{}'", String(1)));

    const Orvex::BoxedValue value = (*variable)->GetValue();
    if (const bool* flag = value.As<bool>()) return lua_pushboolean(lua, *flag);
    // Pushed as a Lua integer, so that 3 prints as 3, where a float would print as 3.0.
    if (const int* whole = value.As<int>()) return lua_pushinteger(lua, *whole);
    if (const float* real = value.As<float>()) return lua_pushnumber(lua, *real);
    Push(value.ToText());
}

void Call::Screen() {
    lua_newtable(lua);
    lua_Integer count = 0;
    for (const Sight::Thing& thing : Sight::Survey()) {
        Push(thing);
        lua_rawseti(lua, -2, ++count);
    }
}

void Call::Where() {
    Object& object = Sight::Find(String(1));
    Push({&object, Sight::TextOf(object), *Sight::BoundsOf(object),
          Sight::IsInteractable(object) && Sight::ReachablePoint(object)});
}

void Call::At() {
    // The object that is hit may be a part of a control, such as its label, and not the control
    // itself.
    Object* front = Engine::PointerTarget::At(GivenPoint(1)).hit;
    if (front) return Push(front->Path());
    // Without this the call would return no value at all, which is not the same as nil to
    // functions such as print.
    lua_pushnil(lua);
}

std::optional<int> Call::OptionalField(int argument, const char* name) const {
    if (!lua_istable(lua, argument)) return std::nullopt;
    // lua_getfield pushes a value even when the field is missing, so the pop below is due in both
    // cases.
    const bool isGiven = lua_getfield(lua, argument, name) != LUA_TNIL;
    const std::optional<int> value = isGiven ? std::optional(TruncateToInt(Number(-1))) : std::nullopt;
    lua_pop(lua, 1);
    return value;
}

// Accepts {100, 200} as well as {x = 100, y = 200}, and looks for each coordinate by index first.
// The argument must be a positive index, as a negative one would shift with each push.
Vec2 Call::GivenPoint(int argument) const {
    const auto coordinate = [&](int index, const char* name) {
        if (lua_geti(lua, argument, index) == LUA_TNIL) {
            lua_pop(lua, 1);
            lua_getfield(lua, argument, name);
        }
        const float value = Number(-1);
        lua_pop(lua, 1);
        return value;
    };
    return {coordinate(1, "x"), FlipY(coordinate(2, "y"))};
}

void Call::Push(const Sight::Thing& thing) const {
    lua_newtable(lua);
    Push(thing.object->Path());
    lua_setfield(lua, -2, "path");
    Push(thing.text);
    lua_setfield(lua, -2, "text");
    lua_pushboolean(lua, thing.interactable);
    lua_setfield(lua, -2, "interactable");
    // Differs from the field above for a covered button: it is enabled, but not interactable, as
    // Survey and Where also ask for a reachable point.
    lua_pushboolean(lua, Sight::IsInteractable(*thing.object));
    lua_setfield(lua, -2, "enabled");
    // The top edge in the engine's terms is max.y. In a window 720 high, a box from 600 to 650 is
    // given as y = 70 and h = 50.
    const Rect& box = thing.bounds;
    for (const auto& [name, value] :
         {std::pair("x", box.min.x), {"y", FlipY(box.max.y)}, {"w", box.Size().x}, {"h", box.Size().y}}) {
        lua_pushnumber(lua, value);
        lua_setfield(lua, -2, name);
    }
}

/// Returns what the function has pushed, and turns its exception into an error at the script's line.
template <void (Call::*FUNCTION)()>
int Bound(lua_State* lua) {
    const int arguments = lua_gettop(lua);
    // Lua's own errors are not std::exception, so those from the argument checks pass the handler
    // below and keep their message.
    try {
        Call call(lua);
        (call.*FUNCTION)();
    } catch (const std::exception& error) {
        // The message goes in as an argument, so that a percent sign in it is not read as a
        // format.
        return luaL_error(lua, "%s", error.what());
    }
    return lua_gettop(lua) - arguments;
}

constexpr luaL_Reg FUNCTIONS[] = {
    {"click", Bound<&Call::Click>},
    {"hold", Bound<&Call::Hold>},
    {"drag", Bound<&Call::Drag>},
    {"hover", Bound<&Call::Hover>},
    {"press", Bound<&Call::Press>},
    {"move", Bound<&Call::Move>},
    {"release", Bound<&Call::Release>},
    {"scroll", Bound<&Call::Scroll>},
    {"key", Bound<&Call::Key>},
    {"type_text", Bound<&Call::TypeText>},
    {"resize", Bound<&Call::Resize>},
    {"wait", Bound<&Call::Wait>},
    {"await", Bound<&Call::Await>},
    {"await_ready", Bound<&Call::AwaitReady>},
    {"restart", Bound<&Call::Restart>},
    {"shot", Bound<&Call::Shot>},
    {"play", Bound<&Call::Play>},
    {"visible", Bound<&Call::Visible>},
    {"text", Bound<&Call::Text>},
    {"variable", Bound<&Call::Variable>},
    {"screen", Bound<&Call::Screen>},
    {"where", Bound<&Call::Where>},
    {"at", Bound<&Call::At>},
    {"pictures", Bound<&Call::Pictures>},
    {"heard", Bound<&Call::Heard>},
    {"measure", Bound<&Call::Measure>},
    {nullptr, nullptr},
};

int AddTraceback(lua_State* lua) {
    // Level 2 leaves out this handler and the function that raised the error. luaL_tolstring makes
    // text of any error value, even a table.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 2);
    return 1;
}

}  // namespace

void RunScript(const std::filesystem::path& file, Player& player, const Goal& runGoal) {
    // Closes the state on every way out. The exception below copies its message before that
    // happens.
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);

    // With the table of globals on top, luaL_setfuncs makes each entry a global function.
    lua_pushglobaltable(lua);
    // Lua does not own what light userdata points to; both objects are the caller's and outlive
    // the state.
    lua_pushlightuserdata(lua, &player);
    lua_pushlightuserdata(lua, const_cast<Goal*>(&runGoal));
    luaL_setfuncs(lua, FUNCTIONS, 2);
    lua_pushboolean(lua, player.session.Options().launch.touch);
    lua_setglobal(lua, "TOUCH");
    // Lua integers are signed, so a seed from 2^63 upwards appears negative.
    lua_pushinteger(lua, static_cast<lua_Integer>(player.session.Options().seed));
    lua_setglobal(lua, "SEED");
    lua_getglobal(lua, "package");
    // Replaces the default search path, so that require "menu" loads menu.lua from the script's
    // own folder.
    lua_pushstring(lua, (file.parent_path() / "?.lua").c_str());
    lua_setfield(lua, -2, "path");

    lua_pushcfunction(lua, AddTraceback);
    // The loaded chunk lies on top of the traceback function, which is why the handler is at -2.
    // Either failure leaves its message on top.
    if (luaL_loadfile(lua, file.c_str()) != LUA_OK || lua_pcall(lua, 0, 0, -2) != LUA_OK) {
        throw std::runtime_error(lua_tostring(lua, -1));
    }
}

}  // namespace Playtest
