// The promotion feed is outside input: its reply, its pictures and its store links are checked here
// before anything of theirs is loaded, shown or opened. Limits are bytes, pixels and counts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"

namespace bw {

struct FeedSlot {
    std::string slotid;
    std::string adurl;
    std::string imgurl;
};

// A chosen slot: its store link as the feed gave it.
struct HomeAd {
    std::string url;
};

namespace feed {

inline constexpr std::size_t kMaxReplyBytes = std::size_t{256} * 1024;
inline constexpr std::size_t kMaxPictureBytes = std::size_t{4} * 1024 * 1024;
// A side in pixels, as the decoder reads it; a picture is held as 4 bytes a pixel.
inline constexpr int kMaxPictureSide = 2048;
// Slots taken from a feed, and pictures downloading at once: a feed of thousands of slots holds at most
// 16 pictures of 16 MB on the GPU and 4 replies in memory.
inline constexpr std::size_t kMaxSlots = 16;
inline constexpr std::size_t kMaxTransfers = 4;
inline constexpr int kConnectTimeoutMs = 5000;
inline constexpr int kReplyTimeoutMs = 10000;
inline constexpr int kPictureTimeoutMs = 20000;

// The feed's address on that server, or empty when no server is set (the game then contacts nobody).
// A server without a scheme is spoken to over https.
std::string address(const std::string& host, platform::Kind kind);

// The reply's slot list. Nothing, with `error` saying why, when the reply is no JSON object with a
// list "slots"; a slot whose three fields are not all texts is left out and the others are kept.
std::optional<std::vector<FeedSlot>> parse(const std::string& reply, std::string& error);

// The slot promotes another game: an interstitial slot whose link names neither this game nor its store
// identifier.
bool chosen(const FeedSlot& slot, const std::string& storeId);

// The picture's address without its query part; nothing unless it is an http or https address.
std::optional<std::string> pictureAddress(const std::string& imgurl);

// The link that opens the store page: on Android "market://details?id=" and a package identifier, on iOS
// a web or app-store address; nothing for anything else.
std::optional<std::string> storeLink(platform::Kind kind, const std::string& adurl);

}  // namespace feed
}  // namespace bw
