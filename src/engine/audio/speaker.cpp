/*
 * Owns an OpenAL device and context, opened either on the default output or as a loopback, and
 * maps each voice to its stream. OpenAL calls act on the thread's current context, so the
 * constructor makes its own current, and the destructor does so again before tearing down. Start()
 * only creates a stream; Feed() sets it playing and later erases it once it has run out.
 */
#include "engine/audio/speaker.h"

#include <cstdarg>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_loadso.h>

namespace quorvex::engine {

struct Speaker::Context {
    // Declared before the context, so that it is destroyed after it: a device cannot be closed
    // while it has contexts.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> handle{nullptr, alcDestroyContext};
};

namespace {

/// ALSA prints a page of complaints on a machine without a sound card, unless the calling thread has a handler.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, std::va_list);
    using SetHandler = Handler (*)(Handler);
    // The library stays loaded, because the handler is kept inside it.
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    if (const auto setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_local"))) {
        setHandler([](const char*, int, const char*, int, const char*, std::va_list) {});
    }
}

std::unique_ptr<Speaker> SpeakerOn(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto context = std::make_unique<Speaker::Context>();
    // Taken over before the context is created, so that a failure there still closes the device.
    context->device.reset(device);
    context->handle.reset(alcCreateContext(device, attributes));
    return context->handle ? std::make_unique<Speaker>(std::move(context)) : nullptr;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::OpenDefault() {
    HushAlsa();
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return SpeakerOn(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback(int rate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return SpeakerOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Speaker::Speaker(std::unique_ptr<Context> opened) : context(std::move(opened)) {
    MakeCurrent();
}

Speaker::~Speaker() {
    MakeCurrent();
    // Streams delete their sources and buffers, which needs the context; only then is it released
    // from the thread, before the member is destroyed.
    streams.clear();
    alcSetThreadContext(nullptr);
}

void Speaker::MakeCurrent() {
    alcSetThreadContext(context->handle.get());
}

void Speaker::Start(Voice voice, const std::filesystem::path& file, bool loop) {
    try {
        // Built in place, since a stream cannot be copied; when its constructor throws, no entry
        // is left behind.
        streams.try_emplace(voice, file, loop);
    } catch (const std::runtime_error&) {
        // The mixer has checked the file, so hundreds of sounds are playing, and one more will not be missed.
    }
}

void Speaker::SetLevels(Voice voice, float gain, float pitch) {
    // The voice is unknown here when its start failed or its stream has already run out.
    if (const auto stream = streams.find(voice); stream != streams.end()) stream->second.SetLevels(gain, pitch);
}

void Speaker::Stop(Voice voice) {
    if (const auto stream = streams.find(voice); stream != streams.end()) stream->second.Stop();
}

void Speaker::SetPaused(bool pause) {
    paused = pause;
    if (paused) {
        for (auto& [voice, stream] : streams) stream.Pause();
        alcDevicePauseSOFT(context->device.get());
    } else {
        // The streams are not resumed here: the next Feed() finds them not playing and restarts
        // them.
        alcDeviceResumeSOFT(context->device.get());
    }
}

void Speaker::Feed() {
    if (paused) return;
    for (auto stream = streams.begin(); stream != streams.end();) {
        stream = stream->second.Feed() ? std::next(stream) : streams.erase(stream);
    }
}

void Speaker::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(context->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace quorvex::engine
