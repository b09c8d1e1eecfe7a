// Choosing a language: its table and the two font names of the text fields.
#include <gtest/gtest.h>

#include <set>

#include "texts/languages.h"

namespace bw {
namespace {

// The trailing blank in the expected string comes from the loop, which adds one after each code.
// Parsing is exact: upper case and the empty string give no language.
TEST(Language, CodesRoundTripInThePickersOrder) {
    std::string codes;
    for (Language language : kLanguages) {
        codes += std::string(languageCode(language)) + ' ';
        EXPECT_EQ(parseLanguage(languageCode(language)), language);
    }
    EXPECT_EQ(codes, "en uk ru fr de es it nl pt pl th id cn ");
    EXPECT_EQ(parseLanguage("EN"), std::nullopt);
    EXPECT_EQ(parseLanguage(""), std::nullopt);
}

TEST(Language, ChoosingACodeMakesItsTableAndFonts) {
    // Holds addresses that outlive each choice. The final count matches only if no two languages
    // share a table and no address is used again.
    std::set<const TextTable*> tables;
    for (Language language : kLanguages) {
        const LanguageChoice choice = chooseLanguage(languageCode(language));
        ASSERT_NE(choice.table, nullptr);
        tables.insert(&choice.table->txts());
        // The English choice has an empty table of its own: its lines come from the fallback,
        // which is why "_yes" still answers "Yes" below.
        EXPECT_EQ(choice.table->txts().empty(), language == Language::en);
        const bool english = language == Language::en;
        EXPECT_EQ(choice.font, english ? "rustler" : "_sans");
        EXPECT_EQ(choice.fontWeaponsName, english ? "white_font_4" : "_sans");
    }
    EXPECT_EQ(tables.size(), kLanguages.size());
    EXPECT_EQ(chooseLanguage("ru").table->text("_yes"), "Да");
    EXPECT_EQ(chooseLanguage("en").table->text("_yes"), "Yes");
}

// A null table tells the caller that there is nothing to switch to, while the fonts are still set.
// "zh-CN" and "english" show that a code must match whole.
TEST(Language, ACodeWithoutATableKeepsTheTextsAndTakesTheDeviceFont) {
    for (const char* code : {"xx", "", "zh-CN", "english"}) {
        const LanguageChoice choice = chooseLanguage(code);
        EXPECT_EQ(choice.table, nullptr) << code;
        EXPECT_EQ(choice.font, "_sans");
        EXPECT_EQ(choice.fontWeaponsName, "_sans");
    }
}

TEST(Language, TablesAreMadeByCode) {
    EXPECT_EQ(makeTextTable("de")->text("_yes"), "Ja");
    EXPECT_TRUE(makeTextTable("en")->txts().empty());
    // An unknown code gives null, unlike "en", whose table exists but is empty.
    EXPECT_EQ(makeTextTable("xx"), nullptr);
}

}  // namespace
}  // namespace bw
