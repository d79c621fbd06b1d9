/*
 * Opens a video file with FFmpeg and hands out its pictures one by one as RGBA textures with their
 * times. Open sets up the demuxer, the codec and the timing values that the other methods rely on.
 * Next pulls decoded frames through Receive, drops those that lie before a seek target, and
 * converts the first one that remains. Seek only jumps to an earlier point and records the target;
 * the exact positioning happens in the following Next. Once the stream ends or an error occurs,
 * Next returns nothing until a Seek succeeds.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Larger pictures are no clip of ours and would only exhaust memory.
constexpr int MAX_SIDE = 8192;
constexpr int SCALER_ALIGN = 64;
// MP4 and WebM, by the names of their demuxers.
constexpr const char* SHIPPED_CONTAINERS = "mov,matroska";

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns the FFmpeg objects of one clip and the state that Next and Seek share.
struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    double timeBase = 0.0;
    double startTime = 0.0;
    double length = 0.0;
    double frameRate = 25.0;
    // After a seek, frames before this time are decoded but not returned.
    double skipBefore = -1.0;
    bool draining = false;
    bool finished = false;
    // The last frame skipped, held back so that a seek past the last frame still yields it.
    AVFrame* skipped = av_frame_alloc();
    bool hasSkipped = false;
    std::vector<std::uint8_t> scratch;

    // The free functions accept null pointers, so this also cleans up after an Open that stopped
    // halfway.
    ~Impl() {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_frame_free(&frame);
        av_frame_free(&skipped);
        av_packet_free(&packet);
    }

    double TimeOf(const AVFrame* f) const {
        // Prefers the timestamp FFmpeg estimated over the frame's own. The stream's start is
        // subtracted so that clips begin at 0: a stamp of 90000 at 1/90000 second per tick with a
        // start of 0.5 gives 0.5 seconds. A frame without a stamp counts as time 0.
        const std::int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        return pts != AV_NOPTS_VALUE ? std::max(0.0, static_cast<double>(pts) * timeBase - startTime) : 0.0;
    }

    // None when the frame cannot be converted (a size or pixel format the scaler refuses).
    std::optional<VideoFrame> Convert(AVFrame* frame) {
        const int w = frame->width;
        const int h = frame->height;
        // Keeps the existing scaler while size and pixel format stay the same, and replaces it
        // when a frame differs.
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr || w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
            av_frame_unref(frame);
            return std::nullopt;
        }
        // The scaler's vector code writes whole blocks past the end of a row, so it gets rows padded to an
        // aligned stride and a spare row; the picture is copied out without the padding.
        const int stride = FFALIGN(w * 4, SCALER_ALIGN);
        // A picture 100 pixels wide has rows of 400 bytes, padded here to 448. The extra
        // SCALER_ALIGN bytes leave room to move the start up to an aligned address.
        scratch.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h + 1) + SCALER_ALIGN);
        auto* aligned =
            reinterpret_cast<std::uint8_t*>(FFALIGN(reinterpret_cast<std::uintptr_t>(scratch.data()), SCALER_ALIGN));
        std::uint8_t* planes[4] = {aligned, nullptr, nullptr, nullptr};
        int strides[4] = {stride, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            std::memcpy(rgba.data() + row * static_cast<std::size_t>(y),
                        aligned + static_cast<std::size_t>(stride) * static_cast<std::size_t>(y), row);
        }
        VideoFrame out;
        // The time must be read before the frame is unreferenced below, since that resets its
        // fields.
        out.time = TimeOf(frame);
        // Rounding absorbs small errors in the time: 2.0 seconds at 25 frames per second is index
        // 50.
        out.index = std::llround(out.time * frameRate);
        out.texture = std::make_shared<Texture>(w, h, std::move(rgba));
        av_frame_unref(frame);
        return out;
    }

    // 1: a frame is in `frame`; 0: the stream ended; negative: an error.
    int Receive() {
        for (;;) {
            // The decoder is asked first and fed only when it wants more input, because one packet
            // may yield no frame or several.
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) return 1;
            if (got == AVERROR_EOF) return 0;
            if (got != AVERROR(EAGAIN)) return got;
            // A draining decoder gets no more packets, so a request for input here counts as the
            // end.
            if (draining) return 0;
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                // End of file (or a cut-off one): let the decoder give out what it still holds.
                draining = true;
                // A null packet tells the decoder that no more input follows.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(codec, packet);
                av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) return sent;
            } else {
                av_packet_unref(packet);
            }
        }
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::filesystem::path& file) {
    // Opening again releases the previous clip with its Impl.
    _impl = std::make_unique<Impl>();
    Impl& d = *_impl;
    // Only the containers the clips ship in, read from local files: a playlist or reference movie under a
    // clip's name would otherwise make the demuxer open other files or URLs.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", SHIPPED_CONTAINERS, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int result = avformat_open_input(&d.format, file.c_str(), nullptr, &options);
    // The open call leaves options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (result < 0) {
        _error = "cannot open " + file.string() + ": " + AvError(result);
        return false;
    }
    if ((result = avformat_find_stream_info(d.format, nullptr)) < 0) {
        _error = "cannot read " + file.string() + ": " + AvError(result);
        return false;
    }
    const AVCodec* decoder = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.stream < 0 || decoder == nullptr) {
        _error = "no video stream in " + file.string();
        return false;
    }
    AVStream* stream = d.format->streams[d.stream];
    d.codec = avcodec_alloc_context3(decoder);
    if (avcodec_parameters_to_context(d.codec, stream->codecpar) < 0 ||
        (result = avcodec_open2(d.codec, decoder, nullptr)) < 0) {
        _error = "cannot decode the video of " + file.string();
        return false;
    }
    d.timeBase = av_q2d(stream->time_base);
    // In seconds; TimeOf subtracts it and Seek adds it back, so callers see times counted from 0.
    d.startTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * d.timeBase : 0.0;
    // Without a usable average rate the default of 25 stays, which keeps the divisions by the rate
    // in Next valid.
    if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0) d.frameRate = av_q2d(stream->avg_frame_rate);
    // The stream's duration counts in its own time base, the container's in AV_TIME_BASE units.
    // With neither known the length stays 0.
    if (stream->duration != AV_NOPTS_VALUE)
        d.length = stream->duration * d.timeBase;
    else if (d.format->duration != AV_NOPTS_VALUE)
        d.length = static_cast<double>(d.format->duration) / AV_TIME_BASE;
    if (d.codec->width <= 0 || d.codec->height <= 0 || d.codec->width > MAX_SIDE || d.codec->height > MAX_SIDE) {
        _error = "the video of " + file.string() + " has no usable picture size";
        return false;
    }
    return true;
}

std::optional<VideoFrame> VideoDecoder::Next() {
    if (_impl == nullptr || _impl->codec == nullptr || _impl->finished) return std::nullopt;
    Impl& d = *_impl;
    auto convert = [&](AVFrame* frame) {
        // The size is taken first because Convert unreferences the frame even when it fails, and
        // the message needs it.
        const int w = frame->width;
        const int h = frame->height;
        std::optional<VideoFrame> converted = d.Convert(frame);
        if (!converted) {
            _error = "cannot convert a frame of " + std::to_string(w) + "x" + std::to_string(h);
            d.finished = true;
        }
        return converted;
    };
    for (;;) {
        const int got = d.Receive();
        if (got < 0) {
            _error = "decoding failed: " + AvError(got);
            d.finished = true;
            return std::nullopt;
        }
        if (got == 0) {
            d.finished = true;
            // Reached with a held frame when the seek target lay beyond the last frame. That frame
            // is returned once; the next call finds finished set and returns nothing.
            if (!d.hasSkipped) return std::nullopt;
            d.hasSkipped = false;
            return convert(d.skipped);
        }
        // Half a frame of tolerance picks the frame nearest to the target. At 25 frames per second
        // it is 0.02: a seek to 0.97 returns the frame at 0.96, while a seek to 0.99 skips it and
        // returns the one at 1.00.
        if (d.TimeOf(d.frame) + 0.5 / d.frameRate < d.skipBefore) {
            // Moving a frame needs an empty destination, or the buffers it held would leak.
            av_frame_unref(d.skipped);
            av_frame_move_ref(d.skipped, d.frame);
            d.hasSkipped = true;
            continue;
        }
        // The target is reached, so later frames are returned without this test holding them back;
        // times are at least 0 and pass a limit of -1.
        d.skipBefore = -1.0;
        d.hasSkipped = false;
        av_frame_unref(d.skipped);
        return convert(d.frame);
    }
}

bool VideoDecoder::Seek(double seconds) {
    if (_impl == nullptr || _impl->codec == nullptr) return false;
    Impl& d = *_impl;
    // Converts to stream ticks: 2 seconds with a start of 0.5 and a time base of 1/1000 gives
    // 2500.
    const auto target = static_cast<std::int64_t>((std::max(seconds, 0.0) + d.startTime) / d.timeBase);
    // The backward flag lands at or before the target, usually on a key frame, and Next decodes
    // forward from there. On failure the position flags keep their values.
    if (av_seek_frame(d.format, d.stream, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Discards frames buffered from the old position and lets a drained decoder accept packets
    // again.
    avcodec_flush_buffers(d.codec);
    d.skipBefore = seconds;
    d.draining = false;
    d.finished = false;
    d.hasSkipped = false;
    av_frame_unref(d.skipped);
    _error.clear();
    return true;
}

int VideoDecoder::width() const { return _impl && _impl->codec ? _impl->codec->width : 0; }
int VideoDecoder::height() const { return _impl && _impl->codec ? _impl->codec->height : 0; }
double VideoDecoder::length() const { return _impl ? _impl->length : 0.0; }
double VideoDecoder::frameRate() const { return _impl ? _impl->frameRate : 0.0; }

}  // namespace Engine
