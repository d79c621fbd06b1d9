/*
 * Opens an audio file with FFmpeg and either measures its length or turns it into stereo float
 * samples. Both public functions first get the file and its best audio stream from OpenAudio. The
 * length comes from the stream's own duration where that can be relied on; otherwise, and for
 * samples in every case, DecodeFrames pushes the whole stream through a decoder and hands each
 * frame to a callback. The callback counts samples or collects them through SampleAt. Smart
 * pointers own the FFmpeg objects, so each early return frees them.
 */
#include "engine/audio/ClipLength.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace {

// FFmpeg's free functions take the address of the pointer to clear it. Here that is the deleter's
// own copy, as unique_ptr has already let go of its pointer.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;

// The file with its best audio stream, or nothing.
Format OpenAudio(const std::string& path, int& streamIndex) {
    // Sets FFmpeg's log level for the whole process, not just for this file.
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return nullptr;
    // Ownership starts only after a successful open, because avformat_open_input frees the context
    // itself when it fails.
    Format format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
    streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // The conditional needs the explicit move, since a unique_ptr cannot be copied into its
    // result.
    return streamIndex < 0 ? nullptr : std::move(format);
}

// Hands every decoded frame to `onFrame`; returns the sample rate, or nothing when decoding fails.
std::optional<int> DecodeFrames(AVFormatContext* format, int streamIndex,
                                const std::function<void(const AVFrame&)>& onFrame) {
    AVStream* stream = format->streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return std::nullopt;
    std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return std::nullopt;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return std::nullopt;

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    auto drain = [&] {
        // One packet can yield several frames or none, so this reads until the decoder has no
        // more. The frame is reused each time, so onFrame must copy what it wants to keep.
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            onFrame(*frame);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format, packet.get()) >= 0) {
        // Packets of other streams, such as cover art, are skipped. Draining after each accepted
        // packet keeps room in the decoder for the next; a packet it rejects is left out and
        // decoding goes on.
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    // A null packet marks the end of input, which makes the decoder give up the frames it still
    // holds back. Without it the tail of the clip could be missing.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    if (decoder->sample_rate <= 0) return std::nullopt;
    return decoder->sample_rate;
}

// Sample i of channel c, whatever the decoder's layout; formats the clips do not use read as silence.
float SampleAt(const AVFrame& frame, int channel, int i) {
    const int channels = frame.ch_layout.nb_channels;
    // Planar formats (the names ending in P) keep one plane per channel, indexed by i alone.
    // Packed ones interleave all channels in plane 0: in stereo, sample 3 of channel 1 is at 3 * 2
    // + 1 = 7. Integers are divided by half their range, so a 16-bit 16384 becomes 0.5.
    switch (frame.format) {
        case AV_SAMPLE_FMT_FLTP:
            return reinterpret_cast<const float*>(frame.extended_data[channel])[i];
        case AV_SAMPLE_FMT_FLT:
            return reinterpret_cast<const float*>(frame.extended_data[0])[i * channels + channel];
        case AV_SAMPLE_FMT_S16P:
            return reinterpret_cast<const std::int16_t*>(frame.extended_data[channel])[i] / 32768.0f;
        case AV_SAMPLE_FMT_S16:
            return reinterpret_cast<const std::int16_t*>(frame.extended_data[0])[i * channels + channel] / 32768.0f;
        // Unsigned 8-bit audio has its silence at 128, so that is taken off first: 0 gives -1 and
        // 192 gives 0.5.
        case AV_SAMPLE_FMT_U8:
            return (reinterpret_cast<const std::uint8_t*>(frame.extended_data[0])[i * channels + channel] - 128) /
                   128.0f;
        case AV_SAMPLE_FMT_S32P:
            return float(reinterpret_cast<const std::int32_t*>(frame.extended_data[channel])[i] / 2147483648.0);
        default:
            return 0.0f;
    }
}

}

std::optional<double> ReadClipLength(const std::string& path) {
    int streamIndex = -1;
    Format format = OpenAudio(path, streamIndex);
    if (!format) return std::nullopt;
    AVStream* stream = format->streams[streamIndex];
    // A duration estimated from the bit rate is only a guess, so it does not count as exact.
    bool exact = format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    if (exact && stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    // Counts the decoded samples, so encoder padding and variable bit rates do not skew the answer.
    int64_t samples = 0;
    // nb_samples counts per channel, so stereo does not double the length: 88200 samples at 44100
    // Hz are 2 seconds.
    std::optional<int> rate =
        DecodeFrames(format.get(), streamIndex, [&](const AVFrame& f) { samples += f.nb_samples; });
    if (!rate) return std::nullopt;
    return static_cast<double>(samples) / *rate;
}

std::optional<std::vector<float>> ReadClipSamples(const std::string& path, int sampleRate) {
    int streamIndex = -1;
    Format format = OpenAudio(path, streamIndex);
    if (!format || sampleRate <= 0) return std::nullopt;
    std::vector<float> source;
    std::optional<int> rate = DecodeFrames(format.get(), streamIndex, [&](const AVFrame& f) {
        const int channels = f.ch_layout.nb_channels;
        for (int i = 0; i < f.nb_samples; ++i) {
            const float left = SampleAt(f, 0, i);
            source.push_back(left);
            source.push_back(channels > 1 ? SampleAt(f, 1, i) : left);
        }
    });
    if (!rate) return std::nullopt;
    // Linear resampling is plenty for a soundtrack of effects and speech.
    const std::size_t frames = source.size() / 2;
    // Source frames to move on per output frame. From 22050 to 44100 Hz it is 0.5, so output frame
    // 3 lies at 1.5 and mixes source frames 1 and 2 half and half.
    const double step = double(*rate) / sampleRate;
    const auto outFrames = std::size_t(std::floor(double(frames) / step));
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const auto a = std::size_t(at);
        // The last source frame has no successor, so it is blended with itself. With no frames at
        // all the loop does not run, and frames - 1 cannot wrap around.
        const std::size_t b = std::min(a + 1, frames - 1);
        const float t = float(at - double(a));
        for (int c = 0; c < 2; ++c) out[i * 2 + c] = source[a * 2 + c] * (1.0f - t) + source[b * 2 + c] * t;
    }
    return out;
}

}
