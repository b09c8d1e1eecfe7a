// Lookups fall back to English key by key, and to a single blank for a key that no table holds.
#include <gtest/gtest.h>

#include "brasswick/settings.h"
#include "texts/languages.h"
#include "texts/placeholder.h"
#include "texts/text_tables.h"

namespace bw {
namespace {

// A table of our own, to show the rules on values that no shipped table holds.
class SmallTable : public Text {
public:
    // The base is built before any member of SmallTable would be, so its table comes from a static
    // function that creates it on first use.
    SmallTable() : Text(table()) {}
    static const TextTable& table() {
        // Each row serves one rule: an empty text, a plain override, a list shorter than the
        // English one, and a blank that can be told from the usual " ".
        static const TextTable kTable = {
            {"_yes", ""}, {"_no", "Non"}, {"_signText", TextList{"a", "b"}}, {"blankText", "~"}};
        return kTable;
    }
};

TEST(TextLookup, TriesTheLanguageThenEnglishThenABlank) {
    const SmallTable small;
    EXPECT_EQ(small.text("_no"), "Non");
    // SmallTable has no "_error", so English answers.
    EXPECT_EQ(small.text("_error"), "Error");
    EXPECT_EQ(small.text("_yes"), "~") << "an empty text answers the table's own blank";
    EXPECT_EQ(small.list("_signText").size(), 2u) << "a list is answered whole, not merged with English";
    // Neither table has this key or the next. The answer is then " " and not "~", which stands in
    // only for a text that is present but empty.
    EXPECT_EQ(small.text("_boss_14"), " ");
    EXPECT_EQ(small.text("noSuchKey"), " ");
    EXPECT_EQ(std::get<std::string>(small.getText()), " ");
}

// The translated tables leave "_helpTranslate" out, so each lookup must fall through to the very
// line that English gives.
TEST(TextLookup, TranslationsShowTheHelpLineInEnglishWithTheSupportAddress) {
    const Text_en en;
    const std::string& help = en.text("_helpTranslate");
    EXPECT_NE(help.find(settings::kSupportMail), std::string::npos);
    // rfind from position 0 can only match at the start, which makes this a test of the prefix.
    EXPECT_EQ(help.rfind("Found error in translation", 0), 0u);
    for (Language language : kLanguages) {
        const auto table = makeTextTable(language);
        EXPECT_EQ(table->text("_helpTranslate"), help) << languageCode(language);
        EXPECT_EQ(table->text("_boss_14"), " ");
        EXPECT_EQ(table->text("_boss_16"), " ");
        EXPECT_EQ(std::get<std::string>(table->getText()), " ");
    }
    EXPECT_EQ(Text_de().text("_yes"), "Ja");
}

// text() on a list gives its first entry, and list() on a single text wraps it in a list of one.
// An unknown key gives one blank in either form, so front() is valid on the result.
TEST(TextLookup, TypedReadsNeverComeBackEmpty) {
    const Text_en en;
    EXPECT_EQ(std::get<TextList>(en.getText("_signHorseNextBar")), TextList{"Shoot Zombies"});
    EXPECT_EQ(en.text("_signHorseNextBar"), "Shoot Zombies");
    EXPECT_EQ(en.text("_signText"), "Soontown");
    ASSERT_EQ(en.list("_yes").size(), 1u);
    EXPECT_EQ(en.list("_yes").front(), "Yes");
    ASSERT_EQ(en.list("noSuchKey").size(), 1u);
    EXPECT_EQ(en.list("noSuchKey").front(), " ");
}

TEST(Placeholders, FillOnlyTheFirstOccurrence) {
    EXPECT_EQ(fillPlaceholder("Kill %NUM zombies, %NUM!", Placeholder::num, "10"), "Kill 10 zombies, %NUM!");
    EXPECT_EQ(fillPlaceholder("No marker", Placeholder::gun, "Revolver"), "No marker");
    // The inserted value is not searched again. Filling until no marker was left would never end
    // here, as the value brings the marker back each time.
    EXPECT_EQ(fillPlaceholder("%CHAR", Placeholder::character, "%CHAR%CHAR"), "%CHAR%CHAR");
    EXPECT_EQ(fillPlaceholder("%NAME", Placeholder::name, "'Big Dude'"), "'Big Dude'");
    EXPECT_EQ(placeholderText(Placeholder::reward), "%REWARD");
}

// Only the first marker is filled, so a text with a second "%REWARD" would keep a '%' and fail the
// last check. The reward must therefore hold no '%' itself.
TEST(Placeholders, EveryLanguageTakesTheRewardInItsTaskTexts) {
    for (Language language : kLanguages) {
        const auto table = makeTextTable(language);
        const std::string reward = "5 " + table->text("_gemsName");
        const std::string filled = fillPlaceholder(table->text("_rewardTake"), Placeholder::reward, reward);
        EXPECT_NE(filled.find(reward), std::string::npos) << filled;
        EXPECT_EQ(filled.find('%'), std::string::npos) << filled;
    }
}

}  // namespace
}  // namespace bw
