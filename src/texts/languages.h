// The thirteen languages of the game, their codes (saved with the player's record) and what choosing
// one sets: the text table and the two font names that the screens' text formats take.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "texts/text.h"

namespace bw {

// In the order of the title screen's picker.
enum class Language { en, uk, ru, fr, de, es, it, nl, pt, pl, th, id, cn };

inline constexpr std::array kLanguages{Language::en, Language::uk, Language::ru, Language::fr, Language::de,
                                       Language::es, Language::it, Language::nl, Language::pt, Language::pl,
                                       Language::th, Language::id, Language::cn};

// "en", "uk", ... "cn".
std::string_view languageCode(Language language);
std::optional<Language> parseLanguage(std::string_view code);

// A new table object of that language; null for a code without a table.
std::unique_ptr<Text> makeTextTable(Language language);
std::unique_ptr<Text> makeTextTable(std::string_view code);

// The font names of the text fields: the embedded display font and a bitmap font for English, the
// device's sans-serif font for the others, whose scripts those two do not cover.
inline constexpr std::string_view kSansFont = "_sans";
std::string_view textFont(Language language);
std::string_view weaponsFont(Language language);

struct LanguageChoice {
    std::unique_ptr<Text> table;  // null for a code without a table: the current one stays
    std::string font;
    std::string fontWeaponsName;
};

// The language step of loading a saved or picked code. A code without a table (a damaged save) keeps
// the current texts and sets both fonts to the device font.
LanguageChoice chooseLanguage(std::string_view code);

}  // namespace bw
