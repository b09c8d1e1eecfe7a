/*
 * Runs a driver script in batches and stops at the first failure. runScript gathers lines until no
 * repeat is open, then hands them to runLines, which sends plain lines to the driver and calls
 * itself for the body of a repeat. Each line keeps its number, so a failure deep inside nested
 * blocks still names the right place in the script.
 */
#include "script.h"

#include <fmt/format.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace bw::drive {

namespace {

struct ScriptLine {
    int number = 0;
    std::string text;
};

std::string firstWord(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    return word;
}

bool fail(const ScriptLine& line, const std::string& why) {
    std::fprintf(stderr, "brasswick-drive: line %d failed: %s%s%s\n", line.number, line.text.c_str(),
                 why.empty() ? "" : ": ", why.c_str());
    return false;
}

// The index of the "end" that closes the block opened at `open`, or lines.size() when none does.
std::size_t blockEnd(const std::vector<ScriptLine>& lines, std::size_t open, std::size_t last) {
    // The repeat at `open` counts too, so depth is 1 after the first line and the end that brings
    // it back to 0 is the matching one.
    int depth = 0;
    for (std::size_t i = open; i < last; ++i) {
        std::string word = firstWord(lines[i].text);
        if (word == "repeat") ++depth;
        if (word == "end" && --depth == 0) return i;
    }
    return lines.size();
}

bool runLines(Driver& driver, const std::vector<ScriptLine>& lines, std::size_t from, std::size_t to,
              std::ostream& answers) {
    for (std::size_t i = from; i < to; ++i) {
        const ScriptLine& line = lines[i];
        std::string word = firstWord(line.text);
        // An end that closes a repeat is jumped over below, so one met here is unpaired.
        if (word == "end") return fail(line, "no repeat opens this end");
        if (word != "repeat") {
            nlohmann::json answer = driver.run(line.text);
            answers << answer.dump() << std::endl;
            // An answer without an "ok" key counts as a failure.
            if (!answer.value("ok", false)) return fail(line, "");
            continue;
        }
        std::size_t close = blockEnd(lines, i, to);
        if (close == lines.size()) return fail(line, "the block has no end");
        std::istringstream in(line.text);
        // When no number follows, the stream fails and `check` stays empty, which the test below
        // turns into an error.
        long times = -1;
        in >> word >> times;
        std::string check;
        std::getline(in >> std::ws, check);
        if (times < 0 || check.empty()) return fail(line, "repeat needs a count and a check");
        long passes = 0;
        // The check runs before each pass, so a count of 3 allows three passes and four checks,
        // and a check that holds at once gives zero passes. Its answers are not printed.
        for (; !driver.run(check).value("ok", false); ++passes) {
            if (passes == times) return fail(line, fmt::format("\"{}\" fails after {} passes", check, times));
            if (!runLines(driver, lines, i + 1, close, answers)) return false;
        }
        answers << nlohmann::json{{"ok", true}, {"passes", passes}}.dump() << std::endl;
        // The loop's own increment then steps past the end line.
        i = close;
    }
    return true;
}

}  // namespace

bool runScript(Driver& driver, std::istream& script, std::ostream& answers) {
    std::vector<ScriptLine> pending;
    int number = 0, depth = 0;
    for (std::string text; std::getline(script, text);) {
        pending.push_back({++number, text});
        std::string word = firstWord(text);
        // A stray end leaves depth at 0, so it is run at once and runLines reports it.
        depth += word == "repeat" ? 1 : word == "end" && depth > 0 ? -1 : 0;
        if (depth > 0) continue;
        if (!runLines(driver, pending, 0, pending.size(), answers)) return false;
        pending.clear();
    }
    // Lines are left here only when a repeat was never closed, and runLines then fails on it.
    return runLines(driver, pending, 0, pending.size(), answers);
}

}  // namespace bw::drive
