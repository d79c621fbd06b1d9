/*
 * Turns RGBA textures into an MP4 with FFmpeg. Open builds the muxer, the encoders and their
 * streams, writes the header and allocates the reused picture. AddFrame scales a texture into that
 * picture as YUV 4:2:0 and passes it to Impl::Encode, which moves packets from codec to file.
 * Sound waits in memory until Finish, which drains the video codec, encodes the sound to the
 * picture's length and writes the trailer. The calls must come in the order Open, AddFrame,
 * Finish, and a failing step returns false with its reason in _error.
 */
#include "engine/video/VideoEncoder.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/Texture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Engine {

struct VideoEncoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    int scalerWidth = 0;
    int scalerHeight = 0;
    bool headerWritten = false;

    // Runs after a failed Open too, so members may still be null; the FFmpeg free functions accept
    // that, while format needs the check before pb is read. The output is closed before the format
    // context that points to it goes, and the streams are freed with that context.
    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&sound);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends one frame (none flushes) and writes every packet the codec hands back.
    bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
        // One frame in does not mean one packet out: the codec may hold frames back and later
        // return several. EAGAIN means it wants more input, EOF that a flush is complete, and both
        // count as success.
        if (avcodec_send_frame(codec, frame) < 0) return false;
        for (;;) {
            const int got = avcodec_receive_packet(codec, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return false;
            // Without a duration the container ends the clip where the last frame starts, losing it.
            if (packet->duration == 0 && codec == video) packet->duration = 1;
            // Codec and stream may count time in different units, since the muxer can change the
            // stream's time base when the header is written. With 1/25 for the codec and 1/12800
            // for the stream, tick 3 becomes 1536.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, so the same one
            // serves the next round.
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

VideoEncoder::VideoEncoder() = default;

VideoEncoder::~VideoEncoder() {
    // Read before the reset, which clears _impl. The reset must also precede the removal, because
    // it closes the file and some systems refuse to delete an open one.
    const bool unfinished = _impl && !_finished;
    _impl.reset();
    std::error_code ignored;
    if (unfinished) std::filesystem::remove(_file, ignored);
}

bool VideoEncoder::Fail(std::string message) {
    _error = std::move(message);
    return false;
}

bool VideoEncoder::Open(const std::filesystem::path& file, const VideoEncoderSettings& settings) {
    // The codecs' progress chatter would fill the build log.
    av_log_set_level(AV_LOG_ERROR);
    _impl = std::make_unique<Impl>();
    _file = file;
    _frames = 0;
    _finished = false;
    Impl& s = *_impl;
    // 4:2:0 stores colour at half the width and height, hence the even sizes: 960x540 has colour
    // planes of 480x270.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 ||
        settings.framesPerSecond <= 0)
        return Fail("the picture size must be even and positive, the frame rate positive");
    if (avformat_alloc_output_context2(&s.format, nullptr, "mp4", file.string().c_str()) < 0)
        return Fail("no MP4 muxer");

    // An FFmpeg build may lack libx264; the MPEG-4 encoder then takes its place.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("no video encoder");
    s.video = avcodec_alloc_context3(codec);
    s.video->width = settings.width;
    s.video->height = settings.height;
    // One tick is one frame, so the frame counter can serve as the timestamp: frame 50 at 25 per
    // second shows at 2 s.
    s.video->time_base = AVRational{1, settings.framesPerSecond};
    s.video->framerate = AVRational{settings.framesPerSecond, 1};
    s.video->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame every two seconds keeps seeking (the rewind) cheap.
    s.video->gop_size = settings.framesPerSecond * 2;
    s.video->thread_count = 1;
    // MP4 keeps the codec setup in the file header instead of in the packets. The flag has to be
    // set before the codec opens.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    // The preset and crf options belong to x264; the fallback gets a fixed bit rate, and
    // settings.quality has no effect on it.
    if (codec->id == AV_CODEC_ID_H264) {
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "crf", std::to_string(settings.quality).c_str(), 0);
    } else {
        s.video->bit_rate = 600000;
    }
    const int opened = avcodec_open2(s.video, codec, &options);
    av_dict_free(&options);
    if (opened < 0) return Fail("the video encoder did not open");
    s.videoStream = avformat_new_stream(s.format, nullptr);
    s.videoStream->time_base = s.video->time_base;
    // Copied after opening, because the codec fills in its header data only then.
    avcodec_parameters_from_context(s.videoStream->codecpar, s.video);

    // The sound stream has to exist before the file header is written, even though its samples
    // follow in Finish.
    if (settings.soundSampleRate > 0) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!aac) return Fail("no sound encoder");
        s.sound = avcodec_alloc_context3(aac);
        s.sound->sample_rate = settings.soundSampleRate;
        s.sound->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&s.sound->ch_layout, 2);
        s.sound->bit_rate = 64000;
        s.sound->time_base = AVRational{1, settings.soundSampleRate};
        s.sound->thread_count = 1;
        if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(s.sound, aac, nullptr) < 0) return Fail("the sound encoder did not open");
        s.soundStream = avformat_new_stream(s.format, nullptr);
        s.soundStream->time_base = s.sound->time_base;
        avcodec_parameters_from_context(s.soundStream->codecpar, s.sound);
    }

    if (avio_open(&s.format->pb, file.string().c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail("cannot write " + file.string());
    AVDictionary* muxOptions = nullptr;
    // The index goes first, so playback can start before the whole file is read.
    av_dict_set(&muxOptions, "movflags", "+faststart", 0);
    const int header = avformat_write_header(s.format, &muxOptions);
    av_dict_free(&muxOptions);
    if (header < 0) return Fail("the file header could not be written");
    s.headerWritten = true;
    s.picture = av_frame_alloc();
    s.picture->format = s.video->pix_fmt;
    s.picture->width = settings.width;
    s.picture->height = settings.height;
    s.packet = av_packet_alloc();
    if (av_frame_get_buffer(s.picture, 0) < 0) return Fail("no memory for a frame");
    return true;
}

bool VideoEncoder::AddFrame(const Texture& frame) {
    if (!_impl || !_impl->headerWritten || _finished) return Fail("the encoder is not open");
    Impl& s = *_impl;
    if (frame.Width() <= 0 || frame.Height() <= 0) return Fail("an empty frame");
    // The scaler is kept between frames and rebuilt only when the size of the incoming texture
    // changes.
    if (!s.scaler || s.scalerWidth != frame.Width() || s.scalerHeight != frame.Height()) {
        sws_freeContext(s.scaler);
        s.scaler = sws_getContext(frame.Width(), frame.Height(), AV_PIX_FMT_RGBA, s.video->width, s.video->height,
                                  AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        s.scalerWidth = frame.Width();
        s.scalerHeight = frame.Height();
        if (!s.scaler) return Fail("no picture scaler");
    }
    // The encoder may still hold a reference to the previous picture. This gives the frame a
    // buffer of its own in that case, so that drawing the new picture does not alter the earlier
    // one.
    if (av_frame_make_writable(s.picture) < 0) return Fail("no writable frame");
    const std::uint8_t* source[] = {frame.Pixels().data()};
    // Bytes per row, four to a pixel with no padding: 960 pixels make 3840.
    const int stride[] = {frame.Width() * 4};
    sws_scale(s.scaler, source, stride, 0, frame.Height(), s.picture->data, s.picture->linesize);
    s.picture->pts = _frames++;
    return s.Encode(s.video, s.videoStream, s.picture) || Fail("a frame could not be encoded");
}

// Called from Finish once the video is flushed, when _frames is final and fixes the length of the
// track.
bool VideoEncoder::WriteSound() {
    Impl& s = *_impl;
    AVFrame* chunk = av_frame_alloc();
    chunk->format = s.sound->sample_fmt;
    chunk->sample_rate = s.sound->sample_rate;
    av_channel_layout_copy(&chunk->ch_layout, &s.sound->ch_layout);
    // A frame size of 0 means the codec accepts chunks of any length.
    const int size = s.sound->frame_size > 0 ? s.sound->frame_size : 1024;
    chunk->nb_samples = size;
    bool ok = av_frame_get_buffer(chunk, 0) >= 0;
    // The track is as long as the picture: cut or padded with silence.
    const std::int64_t total = _frames * s.sound->sample_rate / s.video->framerate.num;
    // Works in whole chunks, so the last may run past the total. 50 frames at 25 per second and
    // 48000 Hz need 96000 samples; with chunks of 1024 the last starts at 95232 and ends at 96256.
    for (std::int64_t at = 0; ok && at < total; at += size) {
        ok = av_frame_make_writable(chunk) >= 0;
        auto* left = reinterpret_cast<float*>(chunk->data[0]);
        auto* right = reinterpret_cast<float*>(chunk->data[1]);
        for (int i = 0; i < size; ++i) {
            // Interleaved input is split into one plane per channel: at 1024 and i 3 give index
            // 2054 for the left and 2055 for the right. Beyond the end of _sound both are silent.
            const std::size_t sample = std::size_t(at + i) * 2;
            left[i] = sample + 1 < _sound.size() ? std::clamp(_sound[sample], -1.0f, 1.0f) : 0.0f;
            right[i] = sample + 1 < _sound.size() ? std::clamp(_sound[sample + 1], -1.0f, 1.0f) : 0.0f;
        }
        chunk->pts = at;
        ok = ok && s.Encode(s.sound, s.soundStream, chunk);
    }
    av_frame_free(&chunk);
    return ok && s.Encode(s.sound, s.soundStream, nullptr);
}

bool VideoEncoder::Finish() {
    if (!_impl || !_impl->headerWritten || _finished) return Fail("the encoder is not open");
    Impl& s = *_impl;
    if (!s.Encode(s.video, s.videoStream, nullptr)) return Fail("the last frames could not be encoded");
    if (s.sound && !WriteSound()) return Fail("the sound could not be encoded");
    if (av_write_trailer(s.format) < 0) return Fail("the file could not be completed");
    // Set only after the trailer is written, so the destructor keeps the file; after an earlier
    // failure it stays false and the file is removed.
    _finished = true;
    _impl.reset();
    return true;
}

}  // namespace Engine
