// A wrong rig, symbol file or sheet stops the bake with one line naming the file, the line and the fault.
#include "bake/bake_error.h"
#include "bake/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace bw::bake::test {
namespace {

namespace fs = std::filesystem;

// Every case gets this sheet, so "dot" and "bar" are parts that its own file can refer to, or
// clash with by using the same name.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="dot" transform="translate(10 10)"><circle r="5"/></g>
<g id="bar"><rect width="10" height="3"/></g>
</svg>
)svg";

constexpr const char* kButtonRig = R"(layers:
  - name: bt
    keyframes:
      - {ref: $up}
      - {ref: $down, alpha: $fade}
)";

struct Case {
    // Serves as both the test's name and its folder's name, so it must be unique and hold only
    // characters that GoogleTest accepts in a test name.
    const char* name;
    const char* file;  // written into the library (or the rig folder when it starts with "rigs/")
    const char* text;
    const char* where;  // the file and line the message must name
    const char* fault;  // and a piece of its wording
};

// The expected line is found by counting the \n marks in the text, not the source lines it is
// split over: in UnknownField four of them come before the bad field, hence "m.yaml:5:". Where a
// case gives no number, only the file is checked. In OverlappingKeyframes the first keyframe fills
// frames 0 to 3, so one starting at 2 collides with it.
const Case kCases[] = {
    {"UnknownField", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes:\n        - {ref: dot, rotaion: 4}\n",
     "m.yaml:5:", "unknown field \"rotaion\""},
    {"MissingRef", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes:\n        - {duration: 2}\n        - {ref: dott}\n",
     "m.yaml:6:", "no part or movie \"dott\""},
    {"NotANumber", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes:\n        - {ref: dot, loc: [1, up]}\n",
     "m.yaml:5:", "loc must be a number"},
    {"OverlappingKeyframes", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes:\n        - {ref: dot, duration: 4}\n        - {ref: "
     "bar, index: 2}\n",
     "m.yaml:6:", "starts at 2"},
    {"LayerWithoutKeyframes", "m.yaml", "a:\n  layers:\n    - name: x\n      keyframes: []\n",
     "m.yaml:3:", "needs keyframes"},
    {"LoopOfNoLength", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes: [{ref: dot, label: run}]\n    - name: y\n"
     "      keyframes: [{ref: bar, label: run_stop}]\n",
     "m.yaml:4:", "share frame 0"},
    {"MovieInsideItself", "m.yaml",
     "a:\n  layers:\n    - name: x\n      keyframes: [{ref: b}]\nb:\n  layers:\n    - name: y\n      "
     "keyframes: [{ref: a}]\n",
     "m.yaml:", "which shows it"},
    {"BrokenYaml", "m.yaml", "a:\n  layers:\n    - name: x\n      keyframes: [{ref: dot}\n", "m.yaml:", ""},
    {"NoSuchRig", "m.yaml", "a:\n  rig: buton\n", "m.yaml:2:", "no rig \"buton\""},
    {"SlotWithoutValue", "m.yaml", "a:\n  rig: button\n  with: {up: dot, down: bar}\n",
     "rigs/button.yaml:5:", "slot $fade has no value in"},
    {"ValueForNoSlot", "m.yaml", "a:\n  rig: button\n  with: {up: dot, down: bar, fade: 0.5, glow: 1}\n",
     "m.yaml:3:", "no slot $glow"},
    {"BadSlotValue", "m.yaml", "a:\n  rig: button\n  with:\n    up: dot\n    down: bar\n    fade: 2\n",
     "m.yaml:6:", "alpha must lie between 0 and 1"},
    {"PrefixNamesAMissingPart", "m.yaml", "a:\n  rig: button\n  parts: hero_\n  with: {fade: 1}\n",
     "rigs/button.yaml:4:", "no part or movie \"hero_up\""},
    {"MovieNamedLikeAPart", "m.yaml", "dot:\n  layers:\n    - name: x\n      keyframes: [{ref: bar}]\n",
     "m.yaml:1:", "has the name of a part"},
    {"TurnedPart", "extra.svg",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n<g id=\"spin\" "
     "transform=\"rotate(4)\">"
     "<rect width=\"2\" height=\"2\"/></g>\n</svg>\n",
     "extra.svg:2:", "translate(X Y)"},
    {"PartDrawnTwice", "zz.svg",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n\n<g id=\"dot\"><rect width=\"2\" "
     "height=\"2\"/></g>\n"
     "</svg>\n",
     "zz.svg:3:", "also drawn in"},
    {"SheetWithoutViewBox", "extra.svg",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>\n", "extra.svg:1:", "viewBox"},
};

// GoogleTest finds this overload through the type's namespace; without it a failure would print
// the struct's raw bytes, which are just pointers.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RigErrors : public ::testing::TestWithParam<Case> {};

TEST_P(RigErrors, NameTheFileAndLine) {
    const Case& c = GetParam();
    // Each case has a folder to itself, emptied first, so that files left by an earlier run or
    // written by another case cannot change which fault is reported.
    const fs::path root = fs::temp_directory_path() / "bake_rig_errors" / c.name;
    fs::remove_all(root);
    fs::create_directories(root / "lib");
    fs::create_directories(root / "rigs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // sources are read.
    const auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(root / "lib" / "parts.svg", kSheet);
    write(root / "rigs" / "button.yaml", kButtonRig);
    write(root / "lib" / c.file, c.text);

    LibrarySpec plan;
    plan.sourceFolders = {(root / "lib").string()};
    plan.rigFolder = (root / "rigs").string();
    try {
        // Reading alone has to raise the fault; no archive is written here.
        readSources(plan);
        FAIL() << "the bake went through";
    } catch (const BakeError& e) {
        const std::string what = e.what();
        // Messages are expected to carry the full path, so the short form in the table is
        // completed with the same folders that the plan was given.
        const std::string where = std::string(c.where).rfind("rigs/", 0) == 0
                                      ? (root / c.where).string()
                                      : (root / "lib" / c.where).string();
        EXPECT_EQ(what.rfind(where, 0), 0u) << what;
        EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
}

// The case's name replaces the default running number, so a failure reads as
// Bake/RigErrors.NameTheFileAndLine/UnknownField.
INSTANTIATE_TEST_SUITE_P(Bake, RigErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::bake::test
