/*
 * Maps task kinds to their stored texts and back through one table, and tells which kinds are
 * counted in runs.
 */
#include "data/task.h"

namespace bw {

namespace {
struct KindText {
    TaskKind kind;
    std::string_view text;
};
// Rows must follow the enum's order, because taskKindText uses the kind's value as the index:
// Barrel is 3 and reads row 3, "barrel".
constexpr std::array<KindText, 11> kKinds = {{
    {TaskKind::Kill, "kill"},
    {TaskKind::Headshot, "headshot"},
    {TaskKind::Killboss, "killboss"},
    {TaskKind::Barrel, "barrel"},
    {TaskKind::Return, "return"},
    {TaskKind::Killgun, "killgun"},
    {TaskKind::Coins, "coins"},
    {TaskKind::Box, "box"},
    {TaskKind::Killboss100, "killboss100"},
    {TaskKind::Dolores, "dolores"},
    {TaskKind::Special, "special"},
}};
}  // namespace

std::string_view taskKindText(TaskKind kind) { return kKinds[static_cast<std::size_t>(kind)].text; }

std::optional<TaskKind> parseTaskKind(std::string_view text) {
    for (const KindText& row : kKinds) {
        if (row.text == text) return row.kind;
    }
    return std::nullopt;
}

bool countsInRuns(TaskKind kind) { return kind != TaskKind::Dolores && kind != TaskKind::Special; }

}  // namespace bw
