// Reads animation libraries from their zip archives: "library.json" (the description), "version"
// (exactly "2") and the PNG atlases of the texture group that suits the content scale. A load always
// ends on a later display frame, one atlas a frame, with exactly one of its two callbacks. Decoding
// in the background leaves the frames free while the atlases are decoded on worker threads; the frame
// the load ends on then depends on the machine, so a replay that must repeat frame by frame decodes
// on the frame itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets.h"

namespace bw {

class AnimationLibrary;
struct PreparedLibrary;

namespace platform {
class Gpu;
}

class LibraryLoader {
public:
    using Ready = std::function<void(std::shared_ptr<AnimationLibrary>)>;
    // One line that names the library and the fault.
    using Failed = std::function<void(const std::string& error)>;

    // `contentScale`: the display's pixels a point, as a whole number. `gpu` outlives every load.
    LibraryLoader(platform::Gpu& gpu, int contentScale, PostToLaterFrame post, bool background = false);

    // `archive` may be null (the file was not loaded); that fails as well.
    void load(std::string name, BytesPtr archive, Ready onReady, Failed onFailed) const;

    // Starts reading the archive and decoding its atlases, on a worker thread when decoding in the
    // background, so that a later load of it only has to upload the atlases. A preparation that is
    // never loaded is dropped with its last owner.
    std::shared_ptr<PreparedLibrary> prepare(std::string name, BytesPtr archive) const;
    void load(std::shared_ptr<PreparedLibrary> prepared, Ready onReady, Failed onFailed) const;

private:
    platform::Gpu& gpu_;
    int contentScale_;
    PostToLaterFrame post_;
    bool background_;
};

}  // namespace bw
