// Every translated table has the shape of the English one: the same keys, kinds, list lengths,
// placeholders and line breaks, and nothing empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "texts/languages.h"
#include "texts/placeholder.h"
#include "texts/text_tables.h"

namespace bw {
namespace {

const TextTable& english() { return Text::txtsOriginal(); }

// The texts of a value, a text being a list of one.
std::vector<std::string> texts(const TextValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return {*s};
    return std::get<TextList>(value);
}

// The placeholders in a text, in their order. A '%' that starts none must be a literal percent sign,
// which is always followed by a blank; anything else is reported as "%?".
std::vector<std::string> markers(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        auto known = std::find_if(kPlaceholders.begin(), kPlaceholders.end(), [&](Placeholder p) {
            return text.compare(at, placeholderText(p).size(), placeholderText(p)) == 0;
        });
        if (known != kPlaceholders.end()) {
            found.emplace_back(placeholderText(*known));
        } else if (at + 1 >= text.size() || text[at + 1] != ' ') {
            found.emplace_back("%?");
        }
    }
    return found;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

int lineBreaks(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

constexpr std::string_view kNoBreakSpace = "\u00a0";

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

class TranslatedTable : public testing::TestWithParam<Language> {
protected:
    const TextTable& own() const { return table_->txts(); }
    std::unique_ptr<Text> table_ = makeTextTable(GetParam());
};

TEST_P(TranslatedTable, HoldsEveryEnglishKeyButTheTranslationHelpAndNoOther) {
    std::set<std::string> expected, actual;
    for (const auto& [key, value] : english()) {
        if (key != "_helpTranslate") expected.insert(key);
    }
    for (const auto& [key, value] : own()) actual.insert(key);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(own().count("_boss_14") + own().count("_boss_16"), 0u);
}

TEST_P(TranslatedTable, KeepsKindsListLengthsPlaceholdersAndLineBreaks) {
    for (const auto& [key, value] : own()) {
        auto base = english().find(key);
        if (base == english().end()) continue;  // reported by the key test
        SCOPED_TRACE(key);
        ASSERT_EQ(value.index(), base->second.index());
        const auto ours = texts(value), theirs = texts(base->second);
        ASSERT_EQ(ours.size(), theirs.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            SCOPED_TRACE(ours[i]);
            EXPECT_EQ(sorted(markers(ours[i])), sorted(markers(theirs[i])));
            EXPECT_EQ(lineBreaks(ours[i]), lineBreaks(theirs[i]));
        }
    }
}

TEST_P(TranslatedTable, HasNoEmptyValueAndNoBlankAtEitherEnd) {
    for (const auto& [key, value] : own()) {
        SCOPED_TRACE(key);
        for (const std::string& text : texts(value)) {
            if (key == "blankText" || key == "noText") {
                EXPECT_EQ(text, " ");
                continue;
            }
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(isBlank(text.front()) || isBlank(text.back())) << '"' << text << '"';
        }
    }
}

// The numbers that state rules, and the name in the rating prompt, read the same in every language. A
// percent sign after a number is followed by a blank, as some languages also put one before it.
TEST_P(TranslatedTable, KeepsRuleNumbersAndTheProductName) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> kept = {
        {"_day1", {"1"}},
        {"_day2", {"2"}},
        {"_day3", {"3"}},
        {"_day4", {"4"}},
        {"_reward_killboss100", {"100% ", "100 % "}},
        {"_char1_name_abil", {"5% ", "5 % "}},
        {"_char2_name_abil", {"8% ", "8 % "}},
        {"_char3_name_abil", {"10% ", "10 % "}},
        {"_char4_name_abil", {"15% ", "15 % "}},
        {"_rateTitle", {"Brasswick"}},
    };
    for (const auto& [key, spellings] : kept) {
        std::string text = table_->text(key);
        for (auto at = text.find(kNoBreakSpace); at != std::string::npos; at = text.find(kNoBreakSpace, at)) {
            text.replace(at, kNoBreakSpace.size(), " ");
        }
        EXPECT_TRUE(std::any_of(spellings.begin(), spellings.end(),
                                [&](const std::string& s) { return text.find(s) != std::string::npos; }))
            << key << ": " << text;
    }
}

// The road sign's product name is rendered in the script of the sign's other words: a language whose
// saloon is not spelt in Latin letters does not spell the name in them either.
TEST_P(TranslatedTable, WritesTheSignsProductNameInItsOwnScript) {
    const auto sign = table_->list("_signText");
    ASSERT_EQ(sign.size(), 4u);
    auto latin = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(),
                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    if (!latin(sign[1])) {
        EXPECT_FALSE(latin(sign[2])) << sign[2];
    }
}

std::string languageName(const testing::TestParamInfo<Language>& info) {
    return std::string(languageCode(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllTranslations, TranslatedTable,
                         testing::Values(Language::uk, Language::ru, Language::fr, Language::de, Language::es,
                                         Language::it, Language::nl, Language::pt, Language::pl, Language::th,
                                         Language::id, Language::cn),
                         languageName);

TEST(EnglishTable, HasTheListsAndTheOneLineBreakAndNoBossWithoutAName) {
    const Text_en en;
    EXPECT_TRUE(en.txts().empty());
    EXPECT_EQ(en.list("_random_text").size(), 12u);
    EXPECT_EQ(en.list("_signText").size(), 4u);
    EXPECT_EQ(en.list("_signHorseNextBar").size(), 1u);
    int breaks = 0;
    for (const auto& [key, value] : english()) {
        for (const std::string& text : texts(value)) {
            breaks += lineBreaks(text);
            const auto found = markers(text);
            EXPECT_EQ(std::count(found.begin(), found.end(), "%?"), 0) << key;
        }
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(lineBreaks(en.text("_noRings")), 1);
    EXPECT_EQ(english().count("_boss_14") + english().count("_boss_16"), 0u);
    EXPECT_EQ(english().size(), 112u);
}

// Chinese runs its words together; a blank may only stand beside Latin letters, digits or signs.
TEST(ChineseTable, HasNoBlankBetweenTwoChineseCharacters) {
    const Text_cn cn;
    auto isHan = [](const std::string& s, std::size_t at) {
        return at < s.size() && static_cast<unsigned char>(s[at]) >= 0xE4 &&
               static_cast<unsigned char>(s[at]) <= 0xE9;
    };
    for (const auto& [key, value] : cn.txts()) {
        for (const std::string& text : texts(value)) {
            for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
                bool before = at >= 3 && isHan(text, at - 3);
                EXPECT_FALSE(before && isHan(text, at + 1)) << key << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace bw
