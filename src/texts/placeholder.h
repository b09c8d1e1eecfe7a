// The markers that some texts carry and that the screen showing them fills in just before: task
// counts and rewards, weapon and character names, the special task's boss.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bw {

enum class Placeholder { num, reward, gun, character, name };

inline constexpr std::array kPlaceholders{Placeholder::num, Placeholder::reward, Placeholder::gun,
                                          Placeholder::character, Placeholder::name};

// "%NUM", "%REWARD", "%GUN", "%CHAR", "%NAME".
std::string_view placeholderText(Placeholder marker);

// `text` with the first occurrence of `marker` replaced by `value`; unchanged when it has none.
std::string fillPlaceholder(std::string_view text, Placeholder marker, std::string_view value);

}  // namespace bw
