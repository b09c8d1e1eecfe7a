/*
 * Turns a language code into the text table and the fonts that go with it. chooseLanguage parses
 * the code once and, from the resulting enum value, makes the table and picks both fonts, so the
 * three belong to the same language. parseLanguage finds its match by running languageCode over
 * kLanguages, which keeps the spelling of the codes in one switch.
 */
#include "texts/languages.h"

#include "texts/text_tables.h"

namespace bw {

std::string_view languageCode(Language language) {
    switch (language) {
        case Language::en: return "en";
        case Language::uk: return "uk";
        case Language::ru: return "ru";
        case Language::fr: return "fr";
        case Language::de: return "de";
        case Language::es: return "es";
        case Language::it: return "it";
        case Language::nl: return "nl";
        case Language::pt: return "pt";
        case Language::pl: return "pl";
        case Language::th: return "th";
        case Language::id: return "id";
        case Language::cn: return "cn";
    }
    return {};
}

// The match is exact, so "EN" or "en-US" gives nullopt. A new language must be added to kLanguages
// too, or its code is not recognised.
std::optional<Language> parseLanguage(std::string_view code) {
    for (Language language : kLanguages) {
        if (languageCode(language) == code) return language;
    }
    return std::nullopt;
}

std::unique_ptr<Text> makeTextTable(Language language) {
    switch (language) {
        case Language::en: return std::make_unique<Text_en>();
        case Language::uk: return std::make_unique<Text_uk>();
        case Language::ru: return std::make_unique<Text_ru>();
        case Language::fr: return std::make_unique<Text_fr>();
        case Language::de: return std::make_unique<Text_de>();
        case Language::es: return std::make_unique<Text_es>();
        case Language::it: return std::make_unique<Text_it>();
        case Language::nl: return std::make_unique<Text_nl>();
        case Language::pt: return std::make_unique<Text_pt>();
        case Language::pl: return std::make_unique<Text_pl>();
        case Language::th: return std::make_unique<Text_th>();
        case Language::id: return std::make_unique<Text_id>();
        case Language::cn: return std::make_unique<Text_cn>();
    }
    // Reached only by a value outside the enumerators; a null result is left to the overload that
    // takes a code.
    return std::make_unique<Text_en>();
}

std::unique_ptr<Text> makeTextTable(std::string_view code) {
    const std::optional<Language> language = parseLanguage(code);
    return language ? makeTextTable(*language) : nullptr;
}

std::string_view textFont(Language language) { return language == Language::en ? "rustler" : kSansFont; }

std::string_view weaponsFont(Language language) {
    return language == Language::en ? "white_font_4" : kSansFont;
}

LanguageChoice chooseLanguage(std::string_view code) {
    const std::optional<Language> language = parseLanguage(code);
    if (!language) return {nullptr, std::string(kSansFont), std::string(kSansFont)};
    // The members are filled by position: table, text font, weapons font. Swapping the two fonts
    // would still compile.
    return {makeTextTable(*language), std::string(textFont(*language)), std::string(weaponsFont(*language))};
}

}  // namespace bw
