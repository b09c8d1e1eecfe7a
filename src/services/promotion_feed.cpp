#include "services/promotion_feed.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace bw::feed {

namespace {

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// No blank, control character or quote: the address is handed on as one word.
bool plainAddress(const std::string& s) {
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

unsigned be16(std::span<const std::uint8_t> b, std::size_t at) { return unsigned(b[at]) << 8 | b[at + 1]; }

}  // namespace

std::string address(const std::string& host, platform::Kind kind) {
    if (host.empty()) return {};
    std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + (kind == platform::Kind::Ios ? "/a/ad/112.json/true" : "/a/ad/111.json/true");
}

std::optional<std::vector<FeedSlot>> parse(const std::string& reply, std::string& error) {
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

bool chosen(const FeedSlot& slot, const std::string& storeId) {
    return slot.slotid.find("InterstitialAd") != std::string::npos &&
           slot.adurl.find("brasswick") == std::string::npos &&
           (storeId.empty() || slot.adurl.find(storeId) == std::string::npos);
}

std::optional<std::string> pictureAddress(const std::string& imgurl) {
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
    if (!packageIdentifier(adurl)) return std::nullopt;
    return "market://details?id=" + adurl;
}

bool pictureSize(std::span<const std::uint8_t> b, int& width, int& height) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) {
        auto be32 = [&](std::size_t at) { return long(be16(b, at)) << 16 | be16(b, at + 2); };
        width = int(std::min(be32(16), 0x7FFFFFFFL));
        height = int(std::min(be32(20), 0x7FFFFFFFL));
        return true;
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    // Walk the JPEG's segments to the first frame header.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        unsigned length = be16(b, at + 2);
        if (length < 2) return false;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return false;
            height = int(be16(b, at + 5));
            width = int(be16(b, at + 7));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace bw::feed
