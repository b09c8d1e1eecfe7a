/*
 * Works out where the promotion feed lives, reads its reply into slots and decides which slots,
 * pictures and store links may be used. The functions keep no state. A reply goes through parse(),
 * then each slot through chosen() and pictureAddress(), and storeLink() is applied only when a
 * link is about to be opened. Text from the feed is checked against narrow patterns here before it
 * becomes an address, and a refusal is an empty optional.
 */
#include "services/promotion_feed.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace bw::feed {

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// No blank, control character or quote: the address is handed on as one word.
bool plainAddress(const std::string& s) {
    // The unsigned parameter matters: as a signed char, a byte such as 0xC3 would be negative and
    // be refused by the test against 0x20.
    return !s.empty() && std::none_of(s.begin(), s.end(), [](unsigned char c) {
        return c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>';
    });
}

bool webAddress(const std::string& s) {
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWith(s, scheme) && s.size() > scheme.size() && plainAddress(s)) return true;
    return false;
}

// A Java-style package name: two or more dot-separated words of letters, digits and underscores, each
// starting with a letter.
bool packageIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 255) return false;
    // wordStart is true while a word still lacks its first letter. "com.game" ends with two words
    // and passes, "com" has only one, "com..game" fails at the second dot, and "com." ends with
    // wordStart still true.
    int words = 0;
    bool wordStart = true;
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '.') {
            if (wordStart) return false;
            wordStart = true;
            continue;
        }
        if (wordStart) {
            if (!std::isalpha(c)) return false;
            ++words;
            wordStart = false;
        } else if (!std::isalnum(c) && c != '_') {
            return false;
        }
    }
    return !wordStart && words >= 2;
}

}  // namespace

std::string address(const std::string& host, platform::Kind kind) {
    if (host.empty()) return {};
    // A host that names its scheme keeps it; one without gets https. Trailing slashes are then
    // dropped because the path added below begins with one.
    std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + (kind == platform::Kind::Ios ? "/a/ad/112.json/true" : "/a/ad/111.json/true");
}

std::optional<std::vector<FeedSlot>> parse(const std::string& reply, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded()) {
        error = "the reply is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("slots") || !doc["slots"].is_array()) {
        error = "the reply has no list \"slots\"";
        return std::nullopt;
    }
    std::vector<FeedSlot> slots;
    for (const auto& s : doc["slots"]) {
        // An entry that is no object or lacks one of the three strings is skipped and does not
        // spoil the rest, so an empty list is a valid result and not an error.
        if (!s.is_object()) continue;
        auto text = [&](const char* key) -> const std::string* {
            auto it = s.find(key);
            return it != s.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
        };
        const std::string *slotid = text("slotid"), *adurl = text("adurl"), *imgurl = text("imgurl");
        if (slotid && adurl && imgurl) slots.push_back({*slotid, *adurl, *imgurl});
    }
    return slots;
}

// The test for an empty storeId is needed because find() reports an empty string as present in any
// text, which would turn every slot away.
bool chosen(const FeedSlot& slot, const std::string& storeId) {
    return slot.slotid.find("InterstitialAd") != std::string::npos &&
           slot.adurl.find("brasswick") == std::string::npos &&
           (storeId.empty() || slot.adurl.find(storeId) == std::string::npos);
}

std::optional<std::string> pictureAddress(const std::string& imgurl) {
    // Cuts off the query before the check; without a question mark the whole text is kept.
    std::string a = imgurl.substr(0, imgurl.find('?'));
    if (!webAddress(a)) return std::nullopt;
    return a;
}

std::optional<std::string> storeLink(platform::Kind kind, const std::string& adurl) {
    if (kind == platform::Kind::Ios) {
        if (webAddress(adurl)) return adurl;
        for (std::string_view scheme : {"itms-apps://", "itms-appss://"})
            if (startsWith(adurl, scheme) && adurl.size() > scheme.size() && plainAddress(adurl))
                return adurl;
        return std::nullopt;
    }
    // Only letters, digits, underscores and dots pass this test, so the text appended below cannot
    // add further parameters to the link.
    if (!packageIdentifier(adurl)) return std::nullopt;
    return "market://details?id=" + adurl;
}

}  // namespace bw::feed
