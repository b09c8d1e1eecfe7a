// Every character of every table has a glyph in the installed fonts that will draw it: the device's
// sans-serif chain (Noto Sans, Noto Sans Thai, WenQuanYi Micro Hei) for the translations and for the
// English lines that they fall back to, and Roboto Slab Bold, which the English display font is cut
// from, for English.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "texts/languages.h"

namespace bw {
namespace {

struct CharSetFree {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using CharSet = std::unique_ptr<FcCharSet, CharSetFree>;

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

bool hasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

// The characters of the installed font of that family and weight; null when fontconfig would have to
// substitute another family.
CharSet installedCharSet(const std::string& family, int weight) {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(nullptr, wanted.get(), &result));
    if (!font || !hasFamily(font.get(), family)) return nullptr;
    int gotWeight = 0;
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &gotWeight);
    if (gotWeight != weight) return nullptr;
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &set) != FcResultMatch) return nullptr;
    return CharSet(FcCharSetCopy(set));
}

// Decodes UTF-8; a malformed sequence gives U+FFFF, which no font maps, so it is reported too.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            out.push_back(0xFFFF);
            ++at;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out.push_back(c);
        at += length;
    }
    return out;
}

std::vector<std::string> texts(const TextValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return {*s};
    return std::get<TextList>(value);
}

// Fails with the table, key and code point of each character that none of `fonts` draws.
void expectCovered(const TextTable& table, const std::string& tableName,
                   const std::vector<FcCharSet*>& fonts) {
    for (const auto& [key, value] : table) {
        for (const std::string& text : texts(value)) {
            for (char32_t c : codePoints(text)) {
                if (c < 0x20) continue;  // line breaks are not drawn
                bool drawn = false;
                for (FcCharSet* font : fonts) drawn = drawn || FcCharSetHasChar(font, c);
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
                EXPECT_TRUE(drawn) << tableName << " " << key << ": no glyph for " << hex << " in \"" << text
                                   << '"';
            }
        }
    }
}

TEST(GlyphCoverage, TheSansSerifChainDrawsEveryTable) {
    std::vector<CharSet> chain;
    std::vector<FcCharSet*> sets;
    for (const char* family : {"Noto Sans", "Noto Sans Thai", "WenQuanYi Micro Hei"}) {
        chain.push_back(installedCharSet(family, FC_WEIGHT_REGULAR));
        ASSERT_NE(chain.back(), nullptr) << family << " is not installed";
        sets.push_back(chain.back().get());
    }
    expectCovered(Text::txtsOriginal(), "en", sets);
    for (Language language : kLanguages) {
        expectCovered(makeTextTable(language)->txts(), std::string(languageCode(language)), sets);
    }
}

TEST(GlyphCoverage, TheDisplayFontDrawsEnglish) {
    const CharSet slab = installedCharSet("Roboto Slab", FC_WEIGHT_BOLD);
    ASSERT_NE(slab, nullptr) << "Roboto Slab Bold is not installed";
    expectCovered(Text::txtsOriginal(), "en", {slab.get()});
}

}  // namespace
}  // namespace bw
