// The promotion feed, fetched once, and its home ad: a full-screen picture of another game that opens
// its store page, laid over everything until it is closed.
#include <fmt/format.h>

#include <algorithm>

#include "engine/image.h"
#include "engine/picture_file.h"
#include "services/mobile_ads.h"

namespace bw {

namespace {
constexpr std::uint32_t kBackdrop = 0x070C17;
}

void MobileAdsAndInapps::loadXML() {
    strXMLPath = feed::address(config_.feedHost, kind_);
    if (strXMLPath.empty()) {
        log("loadXML: no feed server is set");
        return;
    }
    log("loadXML: " + strXMLPath);
    platform::HttpRequest request{
        .method = "POST",
        .url = strXMLPath,
        .body = "cache=no+cache",
        .headers = {{"pragma", "no-cache"}},
        .maxBytes = feed::kMaxReplyBytes,
        .connectTimeoutMs = feed::kConnectTimeoutMs,
        .timeoutMs = feed::kReplyTimeoutMs,
    };
    try {
        // The callback holds this, so the request's id is kept for the destructor to cancel. A
        // send that throws is only logged, and the game goes on without home ads.
        pendingRequests_.push_back(
            plugins_.http.send(std::move(request), [this](const platform::HttpReply& r) { onFeed(r); }));
    } catch (const std::exception& e) {
        log(fmt::format("loadXML error: {}: {}", strXMLPath, e.what()));
    }
}

void MobileAdsAndInapps::onFeed(const platform::HttpReply& reply) {
    if (!reply.ok) {
        log("onXMLLoadError: " + reply.error);
        // A wrong answer is the server's fault; no answer at all is a device without a network.
        if (reply.status != 0) hooks_.fault(fmt::format("promotion feed {}: {}", strXMLPath, reply.error));
        return;
    }
    std::string error;
    // A null result means the reply was unusable and error says why; loadAds() then returns at its
    // first test.
    arrData = feed::parse(reply.body, error);
    if (!arrData) {
        log("onXMLLoadComplete Error: " + error);
        hooks_.fault(fmt::format("promotion feed {}: {}", strXMLPath, error));
    }
    loadAds();
}

// Builds three lists that share one index: the link, the picture address and the texture of a
// slot. Code that adds to one must add to the others, or a picture would open another game's page.
void MobileAdsAndInapps::loadAds() {
    if (!arrData) return;
    // The feed is read from its end: of the chosen slots A, B, C in feed order, C gets index 0.
    // When more than kMaxSlots qualify, those nearest the start of the feed are left out.
    for (auto it = arrData->rbegin(); it != arrData->rend() && homeAdsArr_.size() < feed::kMaxSlots; ++it) {
        if (!feed::chosen(*it, config_.storeId)) continue;
        std::optional<std::string> picture = feed::pictureAddress(it->imgurl);
        if (!picture) {
            log("HOMEADS: skipped a slot whose picture is not a web address");
            // Skipping before either list has grown keeps their indices in step.
            continue;
        }
        homeAdsArr_.push_back({it->adurl});
        log("HOMEADS: " + *picture);
        pictureAddresses_.push_back(*picture);
    }
    // Sized in advance because replies may come in any order and each writes to its own index. A
    // null entry means the picture is not there.
    homeAdTextures_.assign(homeAdsArr_.size(), nullptr);
    picturesPending_ = int(pictureAddresses_.size());
    // Starts the first kMaxTransfers downloads; after that each finished one starts the next from
    // onPicture(). With fewer pictures than that, the surplus calls return at once.
    for (std::size_t n = 0; n < feed::kMaxTransfers; ++n) sendNextPicture();
}

void MobileAdsAndInapps::sendNextPicture() {
    if (picturesSent_ >= pictureAddresses_.size()) return;
    // The index is claimed before sending and captured by value, since picturesSent_ will have
    // moved on when the reply comes.
    std::size_t index = picturesSent_++;
    platform::HttpRequest request{
        .url = pictureAddresses_[index],
        .maxBytes = feed::kMaxPictureBytes,
        .connectTimeoutMs = feed::kConnectTimeoutMs,
        .timeoutMs = feed::kPictureTimeoutMs,
    };
    pendingRequests_.push_back(plugins_.http.send(
        std::move(request), [this, index](const platform::HttpReply& r) { onPicture(index, r); }));
}

void MobileAdsAndInapps::onPicture(std::size_t index, const platform::HttpReply& reply) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
    try {
        // A failed transfer is thrown into the same handler as a picture that cannot be decoded.
        // Either way the texture stays null and showHomeAds() passes over the slot.
        if (!reply.ok) throw PictureError(reply.error);
        PictureFile picture = decodePicture(bytes, OpaquePng::Rgba8, feed::kMaxPictureSide);
        homeAdTextures_.at(index) = std::make_shared<Texture>(uploadPicture(hooks_.gpu(), picture), 1.0f);
    } catch (const std::exception& e) {
        log(fmt::format("homeAds{}: {}", index, e.what()));
        hooks_.fault(fmt::format("promotion picture {}: {}", pictureAddresses_[index], e.what()));
    }
    // Runs after success and failure alike, so one bad picture does not stop the rest of the
    // queue.
    sendNextPicture();
    if (--picturesPending_ == 0) log("loading homeAds complete!");
}

// False for an index outside the list as well as for a slot whose picture has failed or is still
// on its way.
bool MobileAdsAndInapps::homeAdLoaded(int index) const {
    return index >= 0 && std::size_t(index) < homeAdTextures_.size() && homeAdTextures_[std::size_t(index)];
}

// Returns true only when an overlay is on screen; on false, showPendingInterstitial() goes on to
// the ad networks.
bool MobileAdsAndInapps::showHomeAds() {
    log("showHomeAds");
    int count = int(homeAdsArr_.size());
    // currentToShow_ begins at -1, so the first call starts at slot 0. With no slots at all the
    // loop below does not run, and the remainder by count is not evaluated.
    if (++currentToShow_ >= count) currentToShow_ = 0;
    int found = -1;
    // Tries each slot once, beginning after the last one shown. With three slots and slot 1 shown
    // last, the order is 2, 0, 1.
    for (int tried = 0, at = currentToShow_; tried < count; ++tried, at = (at + 1) % count) {
        if (homeAdLoaded(at)) {
            found = at;
            break;
        }
    }
    if (found < 0) return false;
    // openHomeAdLink() reads this index when the picture is tapped, so it must name the slot
    // really shown and not the one the search began with.
    currentToShow_ = found;
    log(fmt::format("showHomeAds founded homeAds{}", found));
    // Without its close button the overlay could not be left on a device without a back key.
    TexturePtr close = hooks_.texture("close_bt");
    if (!close) {
        log("showHomeAds: no close button, so no home ad");
        return false;
    }
    // A second request while one is shown replaces it rather than stacking two.
    if (homeAds_sp) {
        hooks_.root().removeChild(homeAds_sp.get());
        homeAds_sp->dispose();
    }
    buildHomeAdOverlay(homeAdTextures_[std::size_t(found)], close);
    log("showHomeAds should be on screen");
    return true;
}

void MobileAdsAndInapps::buildHomeAdOverlay(const TexturePtr& texture, const TexturePtr& close) {
    StageLayout s = hooks_.layout();
    homeAds_sp = std::make_shared<Container>();
    homeAds_sp->name = "homeAds_sp";
    homeAds_sp->addChild(std::make_shared<Quad>(s.width, s.height, kBackdrop));

    auto picture = std::make_shared<Image>(texture);
    picture->name = "homeAds_picture";
    // Fits the picture into 960 by 640 without distorting it. A 1024 by 768 texture first gets
    // 0.9375, which makes it 720 high, so the height decides instead: 640 / 768 is about 0.833,
    // giving a width of about 853 and side margins of about 53.
    float scale = 960.0f / texture->width();
    if (texture->height() * scale > 640) scale = 640.0f / texture->height();
    picture->scaleX = picture->scaleY = scale;
    picture->x = s.mX + (960 - texture->width() * scale) / 2;
    picture->y = (640 - texture->height() * scale) / 2;
    homeAds_sp->addChild(picture);
    hooks_.bindButton(picture, [this] { openHomeAdLink(); });

    auto button = std::make_shared<Image>(close);
    button->name = "homeAds_close";
    button->x = 3 + s.iphoneX;
    button->y = 3;
    homeAds_sp->addChild(button);
    hooks_.bindButton(button, [this] { closeHomeAds(); });
    hooks_.root().addChild(homeAds_sp);
}

// Leaves the overlay up and the continuation pending, whether or not the page opens; both are
// settled when the player closes the ad.
void MobileAdsAndInapps::openHomeAdLink() {
    const std::string& adurl = homeAdsArr_.at(std::size_t(currentToShow_)).url;
    std::optional<std::string> link = feed::storeLink(kind_, adurl);
    if (!link) {
        log("Error occurred! the store link is neither a package nor a store address: " + adurl);
        return;
    }
    log("goto url: " + *link);
    try {
        hooks_.openUrl(*link);
    } catch (const std::exception& e) {
        log(fmt::format("Error occurred! {}", e.what()));
    }
}

void MobileAdsAndInapps::closeHomeAds() {
    if (!homeAds_sp) return;
    hooks_.root().removeChild(homeAds_sp.get());
    homeAds_sp->dispose();
    // Cleared before doAfterAds(), so the continuation starts with no overlay on record. A second
    // close stops at the first test and cannot run the continuation again.
    homeAds_sp.reset();
    doAfterAds();
}

bool MobileAdsAndInapps::doCloseHomeAds() {
    // Looks for the name that buildHomeAdOverlay() gives the container. The result tells the
    // caller whether there was an ad to close.
    if (!hooks_.root().getChildByName("homeAds_sp")) return false;
    closeHomeAds();
    return true;
}

}  // namespace bw
