// Feeds arbitrary archives to the animation library loader, with a graphics device that keeps no
// pixels: a load must end in a library or in one error line, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/fake_gpu.h"
#include "engine/frame_queue.h"
#include "movie/animation_library.h"
#include "movie/library_data.h"
#include "movie/library_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    bw::test::FakeGpu gpu;
    bw::test::FrameQueue frames;
    bw::LibraryLoader loader(gpu, 2, frames.poster());
    auto archive = std::make_shared<bw::Bytes>(bytes, bytes + size);
    bool ended = false;
    loader.load(
        "fuzz", archive,
        [&](std::shared_ptr<bw::AnimationLibrary> library) {
            ended = true;
            // The seed's movie, if the mutation kept it: building it walks every layer and frame.
            try {
                if (library->hasSymbol("seed_mc")) (void)library->createDisplay("seed_mc");
            } catch (const bw::LibraryError&) {
            }
        },
        [&](const std::string&) { ended = true; });
    frames.runAll();
    if (!ended) __builtin_trap();
    return 0;
}
