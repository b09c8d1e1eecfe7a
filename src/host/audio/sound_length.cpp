/*
 * Works out a duration as frames divided by sample rate. The first twelve bytes choose the reader:
 * a RIFF/WAVE header leads to a walk over the chunks, and anything else is offered to stb_vorbis.
 */
#include "host/audio/sound_length.h"

#include <stb_vorbis.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace bw::host {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // Little-endian: 44 AC 00 00 in hex is 44100. The top byte is widened to unsigned before the
    // shift, since as an int a value of 0x80 or more would run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::optional<double> wavLengthMs(std::ifstream& in, std::string& error) {
    // RIFF chunks: find "fmt " for the frame size and rate, then "data" for the byte count.
    std::uint32_t rate = 0, frameBytes = 0;
    unsigned char head[8];
    // Skips "RIFF", the overall size and "WAVE" to reach the first chunk header.
    in.seekg(12);
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            std::vector<unsigned char> fmt(size);
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), size)) break;
            rate = le32(&fmt[4]);
            frameBytes = fmt[12] | (fmt[13] << 8);
            // RIFF pads odd-sized chunks to an even length; without the skip the next header would
            // be read one byte early.
            if (size % 2) in.seekg(1, std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // A "data" chunk ahead of "fmt " leaves both at zero, and the divisions below need
            // them.
            if (rate == 0 || frameBytes == 0) break;
            const auto frames = size / frameBytes;  // whole frames
            return 1000.0 * double(frames) / rate;
        } else {
            in.seekg(size + size % 2, std::ios::cur);
        }
    }
    error = "not a PCM WAV file";
    return std::nullopt;
}

}  // namespace

std::optional<double> soundLengthMs(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // Zeroed so that a file shorter than twelve bytes fails the comparisons instead of matching
    // leftover memory.
    char magic[12] = {};
    in.read(magic, sizeof magic);
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
        return wavLengthMs(in, error);
    in.close();

    int status = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(path.c_str(), &status, nullptr);
    if (!vorbis) {
        error = "not an Ogg Vorbis or WAV file";
        return std::nullopt;
    }
    // The count is per channel, so stereo needs no halving.
    unsigned samples = stb_vorbis_stream_length_in_samples(vorbis);
    unsigned rate = stb_vorbis_get_info(vorbis).sample_rate;
    stb_vorbis_close(vorbis);
    if (samples == 0 || rate == 0) {
        error = "holds no sound";
        return std::nullopt;
    }
    return 1000.0 * samples / rate;
}

}  // namespace bw::host
