/*
 * Plays clips through SDL_mixer and gives each started sound a voice id of its own. Open sets up
 * the device; Start loads the clip or takes it from the cache, plays it on a free channel and ties
 * the new id to that channel. The other calls find the channel again through the id and do nothing
 * once the id is stopped, released or its channel reused. The channel list here and the mixer's
 * own channels share their indexes, so both must grow together.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
constexpr int FIRST_CHANNELS = 16;

// Maps 0..1 to the mixer's whole-number scale; adding 0.5 rounds to the nearest step. With a
// maximum of 128, 0.7 gives 89.6 + 0.5, cut to 90. Values outside the range are clamped.
int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}

struct MixerAudioBackend::Impl {
    struct Channel {
        VoiceId voice = 0;
        // A chunk that views a loaded chunk from its start offset on; it owns no samples.
        Mix_Chunk* offsetView = nullptr;
    };

    int frequency = 0;
    int bytesPerFrame = 0;
    // Ids start at 1 because 0 means no voice, both in a channel and as the result of a failed
    // Start.
    VoiceId nextVoice = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<Channel> channels;
    std::unordered_map<VoiceId, int> voiceChannels;

    // The order matters: playback halts before any samples go, and the views go before the chunks
    // whose samples they point into.
    ~Impl() {
        Mix_HaltChannel(-1);
        for (Channel& channel : channels) FreeView(channel);
        for (auto& [path, chunk] : chunks) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void FreeView(Channel& channel) {
        if (channel.offsetView) Mix_FreeChunk(channel.offsetView);
        channel.offsetView = nullptr;
    }

    Mix_Chunk* Load(const std::string& path) {
        auto found = chunks.find(path);
        if (found != chunks.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) Log::Warning("audio: cannot load " + path + ": " + Mix_GetError());
        // A failed load is stored too, as nullptr, so the file is not tried again and the warning
        // appears once per path.
        chunks.emplace(path, chunk);
        return chunk;
    }

    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // With every channel busy, the mixer's channels and the list double together, for example
        // from 16 to 32, and the clip is tried again. The result can still be negative, which
        // Start handles. Growing the list moves its entries, so references into it from before
        // this call must not be used.
        if (channel < 0) {
            Mix_AllocateChannels(static_cast<int>(channels.size()) * 2);
            channels.resize(channels.size() * 2);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        return channel;
    }

    Channel* Find(VoiceId voice) {
        auto found = voiceChannels.find(voice);
        if (found == voiceChannels.end()) return nullptr;
        Channel& channel = channels[found->second];
        // Checks that the channel still belongs to this voice, so that an old id cannot steer a
        // newer sound.
        return channel.voice == voice ? &channel : nullptr;
    }
};

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
MixerAudioBackend::~MixerAudioBackend() = default;

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint16 format = 0;
    int channelCount = 0;
    // Asks for the format actually opened, which may differ from the one requested. Start needs it
    // to turn seconds into bytes: 2 channels of 16 bits make 4 bytes per frame.
    Mix_QuerySpec(&impl->frequency, &format, &channelCount);
    impl->bytesPerFrame = channelCount * SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(FIRST_CHANNELS);
    impl->channels.resize(FIRST_CHANNELS);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(impl)));
}

VoiceId MixerAudioBackend::Start(const std::string& path, float volume, double startOffset, bool loop) {
    Mix_Chunk* chunk = _impl->Load(path);
    if (!chunk) return 0;
    Mix_Chunk* played = chunk;
    if (startOffset > 0) {
        // The cast cuts to whole frames before multiplying by the frame size, so the view cannot
        // begin in the middle of a frame. At 44100 Hz and 4 bytes, 0.5 s skips 22050 * 4 = 88200
        // bytes.
        Uint32 skip = static_cast<Uint32>(startOffset * _impl->frequency) * _impl->bytesPerFrame;
        // An offset at or past the end leaves nothing to play, so no voice is started.
        if (skip >= chunk->alen) return 0;
        played = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    }
    int index = _impl->PlayOnFreeChannel(played, loop);
    if (index < 0) {
        if (played != chunk) Mix_FreeChunk(played);
        Log::Warning("audio: no free channel for " + path);
        return 0;
    }
    Mix_Volume(index, ToMixerVolume(volume));
    Impl::Channel& channel = _impl->channels[index];
    // The mixer chose this channel because its last sound was over. That sound's id and view may
    // still be recorded here, so both are cleared before the new voice moves in.
    _impl->voiceChannels.erase(channel.voice);
    Impl::FreeView(channel);
    channel.voice = _impl->nextVoice++;
    channel.offsetView = played != chunk ? played : nullptr;
    _impl->voiceChannels[channel.voice] = index;
    return channel.voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (Impl::Channel* channel = _impl->Find(voice)) {
        Mix_HaltChannel(static_cast<int>(channel - _impl->channels.data()));
        Impl::FreeView(*channel);
        channel->voice = 0;
    }
    _impl->voiceChannels.erase(voice);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Impl::Channel* channel = _impl->Find(voice)) {
        int index = static_cast<int>(channel - _impl->channels.data());
        paused ? Mix_Pause(index) : Mix_Resume(index);
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Impl::Channel* channel = _impl->Find(voice))
        Mix_Volume(static_cast<int>(channel - _impl->channels.data()), ToMixerVolume(volume));
}

// Only forgets the id: a sound still playing goes on, but can no longer be controlled. Its view
// stays until the channel is reused or the backend is destroyed.
void MixerAudioBackend::Release(VoiceId voice) { _impl->voiceChannels.erase(voice); }

std::unique_ptr<AudioBackend> AudioBackend::CreateDevice() {
    if (auto mixer = MixerAudioBackend::Open()) return mixer;
    return CreateNull();
}

}
