#include "driver.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/asset_folder.h"
#include "app/register_screens.h"
#include "autoplay_command.h"
#include "boss_command.h"
#include "chimebox/sound_manager.h"
#include "engine/image.h"
#include "engine/painter.h"
#include "engine/text_field.h"
#include "headless_app.h"
#include "host/audio/silent_audio.h"
#include "host/file_store.h"
#include "host/gl_gpu.h"
#include "host/http_client.h"
#include "host/pango_glyphs.h"
#include "host/plugins/stand_ins.h"
#include "host/sdl_window.h"
#include "minigame_state.h"
#include "png_file.h"
#include "process_memory.h"
#include "record_commands.h"
#include "run_commands.h"
#include "service_command.h"
#include "shell/game.h"
#include "shell/main.h"
#include "state.h"

namespace bw::drive {

using nlohmann::json;

// Members are built from top to bottom and destroyed in reverse, so their order matters. `clocks`
// precedes `standIns`, which takes its timers, and `main` follows the parts handed to it in
// Platform, so it is gone before they are.
struct Driver::Impl {
    explicit Impl(const DriveOptions& o)
        : options(o),
          assets(findAssetFolder()),
          window("Brasswick", o.width, o.height, false, true),
          app(parseKind(o.platform), screenSize(o).width, screenSize(o).height, o.locale),
          glyphs(assets + "/fonts/rustler.ttf"),
          audio([this] { return clocks.timers.nowMs(); }),
          store(o.saveDir.empty() ? host::defaultSaveFolder() : std::filesystem::path(o.saveDir)),
          wall(o.nowMs),
          standIns(
              parseKind(o.platform), clocks.timers, [this](const std::string& l) { app.debugLine(l); },
              o.saveDir.empty() ? host::defaultSaveFolder() : std::filesystem::path(o.saveDir)) {
        if (assets.empty()) throw std::runtime_error("the assets folder is missing beside the driver");
        app.verbose = o.verbose;
        // Seeded before Main receives the clocks, so that random numbers drawn while the game
        // starts up follow the seed too.
        clocks.random.reseed(o.seed);
        main = std::make_unique<Main>(
            Platform{app, gpu, glyphs, audio, store, wall, assets, standIns.plugins(http, o.feed)}, clocks);
        standIns.attach(main->stage());
        http.attach(clocks.timers);
        registerScreens(main->game());
        painter = std::make_unique<Painter>(gpu, main->textContext());
    }

    // As the desktop host does: a shape outside the supported range is letterboxed.
    static host::Letterbox screenSize(const DriveOptions& o) {
        return host::letterbox(o.width, o.height, double(o.width) / o.height);
    }

    // Any text other than "ios" or "desktop", an empty one included, means Android.
    static platform::Kind parseKind(const std::string& s) {
        return s == "ios"       ? platform::Kind::Ios
               : s == "desktop" ? platform::Kind::Desktop
                                : platform::Kind::Android;
    }

    // One frame of game time. The simulated wall clock moves by 1000 / 60, about 16.67 ms, however
    // long the step really took, so 60 steps make one second.
    void step() {
        main->step();
        wall.advance(1000.0 / 60);
        ++frame;
    }

    // Renders the current state without stepping. The stage keeps its shape: the letterbox picks
    // the part of the drawable that it covers.
    void draw() {
        int dw = 0, dh = 0;
        window.drawableSize(dw, dh);
        host::Letterbox box = host::letterbox(dw, dh, double(main->stage().width()) / main->stage().height());
        gpu.setViewport(box.x, box.y, box.width, box.height, dw, dh);
        main->render(*painter, dw, dh);
    }

    DriveOptions options;
    std::string assets;
    host::SdlWindow window;
    HeadlessApp app;
    host::GlGpu gpu;
    host::PangoGlyphs glyphs;
    Clocks clocks;
    host::SilentAudio audio;
    host::FileStore store;
    SimulatedClock wall;
    host::HttpClient http;
    host::StandIns standIns;
    ServiceReport serviceReport{standIns};
    std::unique_ptr<Main> main;
    std::unique_ptr<Painter> painter;
    long frame = 0;
    std::map<std::string, json> marks;  // values kept by `mark` for `gained`
    // The sound names asked for since the last `sounds`.
    std::vector<std::string> heard;

    // Moves the names out of the sound manager into `heard`, and does nothing while there is no
    // manager.
    void takeSounds() {
        if (!Game::_sound) return;
        for (auto& n : Game::_sound->takeRequested()) heard.push_back(std::move(n));
    }
};

Driver::Driver(const DriveOptions& options) : impl_(std::make_unique<Impl>(options)) {}

Driver::~Driver() = default;

bool Driver::exitAsked() const { return impl_->app.exitAsked_; }

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The rest of the line after `n` words, for names with blanks in them.
std::string restAfter(const std::string& line, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n; ++k) {
        i = line.find_first_not_of(" \t", i);
        i = line.find_first_of(" \t", i);
        if (i == std::string::npos) return {};
    }
    i = line.find_first_not_of(" \t", i);
    return i == std::string::npos ? std::string() : line.substr(i);
}

// Lets a script write 5 or true for JSON values and a bare word for a string, without quotes.
json valueOf(const std::string& text) {
    json v = json::parse(text, nullptr, false);
    return v.is_discarded() ? json(text) : v;
}

}  // namespace

json Driver::run(const std::string& line) {
    Impl& d = *impl_;
    auto w = words(line);
    // Blank lines and lines whose first word starts with # succeed without doing anything.
    if (w.empty() || w[0][0] == '#') return {{"ok", true}};
    const std::string& cmd = w[0];
    // n counts the arguments without the command itself, hence the n + 1.
    auto need = [&](std::size_t n) {
        if (w.size() < n + 1) throw std::invalid_argument(fmt::format("{} needs {} argument(s)", cmd, n));
    };
    // Throws when the word is missing or is no number.
    auto number = [&](std::size_t i) { return std::stod(w.at(i)); };
    Stage& stage = d.main->stage();

    if (cmd == "wait") {
        need(1);
        // The count is cut to a whole number, so 2.9 steps two frames.
        for (long n = long(number(1)); n > 0; --n) d.step();
        return {{"ok", true}, {"frame", d.frame}};
    }
    if (cmd == "worst") {
        // worst N: steps N frames and reports the longest one's work, in wall-clock milliseconds.
        need(1);
        double longest = 0;
        long at = d.frame;
        for (long n = long(number(1)); n > 0; --n) {
            auto t0 = std::chrono::steady_clock::now();
            d.step();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            // On a tie the earlier frame stays. The frame is read after the step, so it is the
            // count that includes the slow one.
            if (ms > longest) longest = ms, at = d.frame;
        }
        return {{"ok", true}, {"worst_ms", longest}, {"at_frame", at}};
    }
    if (cmd == "until" || cmd == "expect") {
        need(2);
        json want = valueOf(w[2]);
        // The default limit of 3600 frames is one minute of game time.
        long limit = cmd == "until" && w.size() > 3 ? long(number(3)) : 3600;
        // The value is tested before stepping, so `until` with a limit of 2 looks three times and
        // steps twice, and `expect` looks once and steps nothing.
        for (long n = 0;; ++n) {
            json have = stateAt(*d.main, d.frame, w[1]);
            if (have == want) return {{"ok", true}, {"frame", d.frame}, {"value", have}};
            if (cmd == "expect" || n >= limit)
                return {{"ok", false},
                        {"error", fmt::format("{} is {}, not {}", w[1], have.dump(), want.dump())}};
            d.step();
        }
    }
    if (cmd == "seed") {
        // From here on the random source replays as if launched with this seed, so a roll that follows
        // (a task, a drop) does not move with the luck of the runs before it.
        need(1);
        d.clocks.random.reseed(std::stoull(w[1]));
        return {{"ok", true}};
    }
    if (cmd == "mark") {
        need(1);
        // Kept under the state key itself, so marking the same key again replaces the earlier
        // value.
        d.marks[w[1]] = stateAt(*d.main, d.frame, w[1]);
        return {{"ok", true}, {"value", d.marks[w[1]]}};
    }
    if (cmd == "gained" || cmd == "atleast") {
        // gained KEY N: KEY grew by N since it was marked; atleast KEY N: KEY is N or more.
        need(2);
        json have = stateAt(*d.main, d.frame, w[1]);
        auto mark = d.marks.find(w[1]);
        if (cmd == "gained" && mark == d.marks.end())
            return {{"ok", false}, {"error", fmt::format("{} was not marked", w[1])}};
        if (!have.is_number() || (cmd == "gained" && !mark->second.is_number()))
            return {{"ok", false}, {"error", fmt::format("{} is {}, not a number", w[1], have.dump())}};
        // A base of 0 makes `atleast` compare the value itself. `gained` wants the exact growth:
        // marked at 10 and now 15, it holds for 5 and for no other number.
        double base = cmd == "gained" ? mark->second.get<double>() : 0;
        double change = have.get<double>() - base;
        bool holds = cmd == "gained" ? change == number(2) : change >= number(2);
        if (holds) return {{"ok", true}, {"value", have}};
        return {{"ok", false},
                {"error", cmd == "gained" ? fmt::format("{} grew by {}, not {}", w[1], change, w[2])
                                          : fmt::format("{} is {}, less than {}", w[1], have.dump(), w[2])}};
    }
    if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
        Point p;
        int finger = 0;
        // Both words must begin with a digit to count as a position. "3 lives" is therefore looked
        // up as a name, and so is "-5 10".
        bool numeric = w.size() >= 3 && std::isdigit(static_cast<unsigned char>(w[1][0])) &&
                       std::isdigit(static_cast<unsigned char>(w[2][0]));
        if (numeric) {
            p = {float(number(1)), float(number(2))};
            // A touch aimed by name leaves this out and uses finger 0.
            if (w.size() > 3) finger = int(number(3));
        } else {
            need(1);
            std::string target = restAfter(line, 1);
            DisplayObject* o = findVisible(stage, target);
            if (!o) return {{"ok", false}, {"error", fmt::format("nothing visible is named \"{}\"", target)}};
            Rect b = o->getBounds(nullptr);
            // Aims at the middle of the bounds: a box at x 100 that is 40 wide is touched at 120.
            p = {b.x + b.width / 2, b.y + b.height / 2};
        }
        if (cmd == "tap") {
            // A frame runs after the touch begins and another after it ends, so the game sees the
            // finger down for a frame and has handled the release when the answer comes. A tap
            // thus moves the frame count by 2.
            stage.touch(finger, TouchPhase::Began, p);
            d.step();
            stage.touch(finger, TouchPhase::Ended, p);
            d.step();
        } else {
            // No frame is stepped here, so a script can place several fingers or moves within one
            // frame and step afterwards.
            stage.touch(finger,
                        cmd == "press"  ? TouchPhase::Began
                        : cmd == "move" ? TouchPhase::Moved
                                        : TouchPhase::Ended,
                        p);
        }
        return {{"ok", true}, {"x", p.x}, {"y", p.y}};
    }
    if (cmd == "seen" || cmd == "unseen") {
        need(1);
        std::string target = restAfter(line, 1);
        // An object that exists but is hidden counts as not shown, just like one that is missing.
        bool shown = findVisible(stage, target) != nullptr;
        if (shown == (cmd == "seen")) return {{"ok", true}};
        return {{"ok", false}, {"error", fmt::format("\"{}\" is {}", target, shown ? "shown" : "not shown")}};
    }
    if (cmd == "network") {
        // The game runs faster than real time, so a script that needs the replies of a server in place
        // at a given frame waits for them here, in real time, with no frame stepped.
        auto end =
            std::chrono::steady_clock::now() + std::chrono::seconds(w.size() > 1 ? long(number(1)) : 10);
        // Replies are delivered before the time is tested, so even a limit of 0 seconds gives them
        // one chance.
        for (;;) {
            d.http.deliver();
            if (d.http.idle()) return {{"ok", true}};
            if (std::chrono::steady_clock::now() > end)
                return {{"ok", false}, {"error", "web requests are still unanswered"}};
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (cmd == "memory") return {{"ok", true}, {"memory", processMemory()}};
    if (cmd == "back") {
        d.main->handleKeys(Main::kBackKey);
        return {{"ok", true}};
    }
    if (cmd == "suspend") {
        d.main->handleDeactivate();
        return {{"ok", true}};
    }
    if (cmd == "resume") {
        d.main->handleActivate();
        return {{"ok", true}};
    }
    if (cmd == "state") return {{"ok", true}, {"state", gameState(*d.main, d.frame)}};
    if (cmd == "tree") return {{"ok", true}, {"tree", visibleTree(stage, d.main->textContext())}};
    if (cmd == "sounds") {
        d.takeSounds();
        json names = d.heard;
        d.heard.clear();
        return {{"ok", true}, {"sounds", names}};
    }
    if (cmd == "heard" || cmd == "unheard") {
        need(1);
        d.takeSounds();
        // Looks through what was asked for since the last `sounds`, which a script can use to
        // start from an empty list.
        const bool asked = std::find(d.heard.begin(), d.heard.end(), w[1]) != d.heard.end();
        if (asked == (cmd == "heard")) return {{"ok", true}};
        return {{"ok", false}, {"error", fmt::format("\"{}\" was {}asked for", w[1], asked ? "" : "not ")}};
    }
    if (cmd == "text") {
        need(1);
        // The cast of a null pointer is null, so a missing object and one that is no text field
        // get the same answer.
        auto* field = dynamic_cast<TextField*>(findVisible(stage, w[1]));
        if (!field) return {{"ok", false}, {"error", fmt::format("no visible text field \"{}\"", w[1])}};
        // The field's name is a single word here, because the rest of the line is the expected
        // text. With nothing after the name, the field must be empty.
        const std::string want = restAfter(line, 2);
        if (field->text() == want) return {{"ok", true}};
        return {{"ok", false}, {"error", fmt::format("\"{}\" reads \"{}\"", w[1], field->text())}};
    }
    if (cmd == "offset") {
        need(4);
        DisplayObject* a = findVisible(stage, w[1]);
        DisplayObject* b = findVisible(stage, w[2]);
        // When the first object was found, the second is the missing one, and the error names it.
        if (!a || !b) return {{"ok", false}, {"error", fmt::format("\"{}\" is not shown", a ? w[2] : w[1])}};
        const Point pa = a->localToGlobal({0, 0}), pb = b->localToGlobal({0, 0});
        const float dx = pa.x - pb.x, dy = pa.y - pb.y;
        // The distance runs from the second object's origin to the first's. Less than half a unit
        // of difference on each axis is accepted, which absorbs rounding in the transforms.
        if (std::abs(dx - number(3)) < 0.5 && std::abs(dy - number(4)) < 0.5) return {{"ok", true}};
        return {{"ok", false},
                {"error", fmt::format("\"{}\" stands at ({}, {}) from \"{}\"", w[1], dx, dy, w[2])}};
    }
    if (cmd == "switch") {
        need(1);
        // The work of the switch itself, in wall-clock milliseconds; `worst` measures what follows.
        auto t0 = std::chrono::steady_clock::now();
        // Without a second argument the switch passes -1.
        Game::inst->SwitchWindow(Game::window, w[1], w.size() > 2 ? int(number(2)) : -1);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        return {{"ok", true}, {"ms", ms}};
    }
    if (cmd == "shot") {
        need(1);
        // Stepping leaves the picture untouched, so the current state has to be drawn before the
        // pixels are read.
        d.draw();
        int width = 0, height = 0;
        auto pixels = d.gpu.readPixels(width, height);
        std::string error = writePng(w[1], width, height, pixels);
        if (!error.empty()) return {{"ok", false}, {"error", error}};
        return {{"ok", true}, {"file", w[1]}, {"width", width}, {"height", height}};
    }
    if (cmd == "service") return serviceCommand(d.standIns, w);
    // Must stand before autoplayCommand, which would otherwise take the word and send the run's
    // bot into a minigame. Just the frame count is used here; a goal or "revive" is not read.
    if (cmd == "autoplay" && Game::window == "minigame") {
        need(1);
        autoplayMinigame(*d.main, long(number(1)), [&] { d.step(); });
        return {{"ok", true}, {"frame", d.frame}, {"window", Game::window}};
    }
    if (cmd == "monkey") {
        need(1);
        // Draws from the game's own random source, so the same seed and the same commands before
        // it lead to the same sequence.
        monkey(*d.main, d.clocks.random, long(number(1)), [&] { d.step(); });
        return {{"ok", true}, {"frame", d.frame}, {"window", Game::window}};
    }
    // These helpers return nothing for a command that is not theirs, and the search goes on below.
    if (auto answer = recordCommand(*d.main, w)) return *answer;
    if (auto answer = bossCommand(w)) return *answer;
    if (cmd == "skip") {
        need(1);
        if (!skipDistance(int(number(1)))) return {{"ok", false}, {"error", "skip needs a run"}};
        return {{"ok", true}};
    }
    if (auto answer = autoplayCommand(*d.main, d.clocks.random, w,
                                      {.step = [&] { d.step(); }, .frame = [&] { return d.frame; }}))
        return *answer;
    if (cmd == "bench") {
        need(1);
        // The hooks capture local variables by reference, which holds because bench has finished
        // before this block ends.
        BenchHooks hooks{.step = [&] { d.step(); },
                         .drawAndFinish =
                             [&] {
                                 d.draw();
                                 // glFinish waits until the GPU has completed the work, so a time
                                 // taken around this hook covers the drawing and not just its
                                 // submission.
                                 glFinish();
                             },
                         .drawCalls = [&] { return d.painter->drawCalls(); },
                         .quads = [&] { return d.painter->quads(); },
                         .fill =
                             [&] {
                                 Stage& s = d.main->stage();
                                 // The painted area in units of the stage: 1 means the stage was
                                 // covered once over, 2.5 that its pixels were painted two and a
                                 // half times on average.
                                 return d.painter->filledArea() / (double(s.width()) * s.height());
                             },
                         .textureMb = [&] { return double(d.gpu.textureBytes()) / (1024.0 * 1024.0); }};
        return {{"ok", true}, {"bench", bench(*d.main, d.clocks.random, long(number(1)), hooks)}};
    }
    // Reached when no branch above took the command, so a misspelt command fails instead of
    // passing unnoticed.
    return {{"ok", false}, {"error", fmt::format("unknown command \"{}\"", cmd)}};
}

}  // namespace bw::drive
