// Feeds arbitrary replies to the promotion feed's reader and each slot it keeps to the address checks, and
// the same bytes to the decoder as a picture of the feed, under the feed's bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/picture_file.h"
#include "services/promotion_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        (void)bw::decodePicture({bytes, size}, bw::OpaquePng::Rgba8, bw::feed::kMaxPictureSide);
    } catch (const bw::PictureError&) {
    }
    std::string reply(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto slots = bw::feed::parse(reply, error);
    if (!slots) return 0;
    for (const auto& slot : *slots) {
        (void)bw::feed::pictureAddress(slot.imgurl);
        (void)bw::feed::storeLink(bw::platform::Kind::Android, slot.adurl);
        (void)bw::feed::storeLink(bw::platform::Kind::Ios, slot.adurl);
    }
    return 0;
}
