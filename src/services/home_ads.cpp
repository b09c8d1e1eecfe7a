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
        pendingRequests_.push_back(
            plugins_.http.send(std::move(request), [this](const platform::HttpReply& r) { onFeed(r); }));
    } catch (const std::exception& e) {
        log(fmt::format("loadXML error: {}: {}", strXMLPath, e.what()));
    }
}

void MobileAdsAndInapps::onFeed(const platform::HttpReply& reply) {
    if (!reply.ok) {
        log("onXMLLoadError: " + reply.error);
        return;
    }
    std::string error;
    arrData = feed::parse(reply.body, error);
    if (!arrData) log("onXMLLoadComplete Error: " + error);
    loadAds();
}

void MobileAdsAndInapps::loadAds() {
    if (!arrData) return;
    std::vector<std::string> pictures;
    for (auto it = arrData->rbegin(); it != arrData->rend(); ++it) {
        if (!feed::chosen(*it, config_.storeId)) continue;
        std::optional<std::string> picture = feed::pictureAddress(it->imgurl);
        if (!picture) {
            log("HOMEADS: skipped a slot whose picture is not a web address");
            continue;
        }
        homeAdsArr_.push_back({it->adurl});
        log("HOMEADS: " + *picture);
        pictures.push_back(*picture);
    }
    homeAdTextures_.assign(homeAdsArr_.size(), nullptr);
    picturesPending_ = int(pictures.size());
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        platform::HttpRequest request{
            .url = pictures[n],
            .maxBytes = feed::kMaxPictureBytes,
            .connectTimeoutMs = feed::kConnectTimeoutMs,
            .timeoutMs = feed::kPictureTimeoutMs,
        };
        int index = int(n);
        pendingRequests_.push_back(plugins_.http.send(
            std::move(request), [this, index](const platform::HttpReply& r) { onPicture(index, r); }));
    }
}

void MobileAdsAndInapps::onPicture(int index, const platform::HttpReply& reply) {
    std::string name = fmt::format("homeAds{}", index);
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
    int w = 0, h = 0;
    try {
        if (!reply.ok) throw PictureError(reply.error);
        if (!feed::pictureSize(bytes, w, h)) throw PictureError("not a PNG or JPEG");
        if (w <= 0 || h <= 0 || w > feed::kMaxPictureSide || h > feed::kMaxPictureSide)
            throw PictureError(fmt::format("{}x{} pixels is too large", w, h));
        PictureFile picture = decodePicture(bytes);
        homeAdTextures_.at(std::size_t(index)) =
            std::make_shared<Texture>(uploadPicture(hooks_.gpu(), picture), 1.0f);
    } catch (const std::exception& e) {
        log(fmt::format("{}: {}", name, e.what()));
    }
    if (--picturesPending_ == 0) log("loading homeAds complete!");
}

bool MobileAdsAndInapps::homeAdLoaded(int index) const {
    return index >= 0 && std::size_t(index) < homeAdTextures_.size() && homeAdTextures_[std::size_t(index)];
}

bool MobileAdsAndInapps::showHomeAds() {
    log("showHomeAds");
    int count = int(homeAdsArr_.size());
    if (++currentToShow_ >= count) currentToShow_ = 0;
    int found = -1;
    for (int tried = 0, at = currentToShow_; tried < count; ++tried, at = (at + 1) % count) {
        if (homeAdLoaded(at)) {
            found = at;
            break;
        }
    }
    if (found < 0) return false;
    currentToShow_ = found;
    log(fmt::format("showHomeAds founded homeAds{}", found));
    // A second request while one is shown replaces it rather than stacking two.
    if (homeAds_sp) {
        hooks_.root().removeChild(homeAds_sp.get());
        homeAds_sp->dispose();
    }
    buildHomeAdOverlay(homeAdTextures_[std::size_t(found)]);
    log("showHomeAds should be on screen");
    return true;
}

void MobileAdsAndInapps::buildHomeAdOverlay(const TexturePtr& texture) {
    StageLayout s = hooks_.layout();
    homeAds_sp = std::make_shared<Container>();
    homeAds_sp->name = "homeAds_sp";
    homeAds_sp->addChild(std::make_shared<Quad>(s.width, s.height, kBackdrop));

    auto picture = std::make_shared<Image>(texture);
    picture->name = "homeAds_picture";
    float scale = 960.0f / texture->width();
    if (texture->height() * scale > 640) scale = 640.0f / texture->height();
    picture->scaleX = picture->scaleY = scale;
    picture->x = s.mX + (960 - texture->width() * scale) / 2;
    picture->y = (640 - texture->height() * scale) / 2;
    homeAds_sp->addChild(picture);
    hooks_.bindButton(picture, [this] { openHomeAdLink(); });

    if (TexturePtr close = hooks_.texture("close_bt")) {
        auto button = std::make_shared<Image>(close);
        button->name = "homeAds_close";
        button->x = 3 + s.iphoneX;
        button->y = 3;
        homeAds_sp->addChild(button);
        hooks_.bindButton(button, [this] { closeHomeAds(); });
    }
    hooks_.root().addChild(homeAds_sp);
}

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
    homeAds_sp.reset();
    doAfterAds();
}

bool MobileAdsAndInapps::doCloseHomeAds() {
    if (!hooks_.root().getChildByName("homeAds_sp")) return false;
    closeHomeAds();
    return true;
}

}  // namespace bw
