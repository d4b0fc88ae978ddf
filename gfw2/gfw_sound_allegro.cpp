#include "gfw_sound_allegro.h"

#include <dlfcn.h>

#include <string>

namespace {
void say_nothing(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints every failed probe on standard error ("cannot find card
// '0'" and more) where there is no device, which reads like a fault of the game. One
// line in our log says it instead. The library is already loaded by the driver's
// module, so asking for it here loads nothing new.
void quiet_sound_library()
{
    static bool done = false;
    if (done) return;
    done = true;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(say_nothing);
}

// Six periods of 1024 frames, about 140 ms at 44.1 kHz: measured through PulseAudio's
// ALSA plugin, a buffer of 35 ms kept 4 % of the sound and one of 93 ms 15 %, as the
// driver refills it only every few milliseconds; this one keeps it all.
const char* const DRIVER_SETTINGS = "[sound]\nsound_freq = 44100\nalsa_fragsize = 1024\nalsa_numfrags = 6\n";
}

GfwSoundAllegro::~GfwSoundAllegro()
{
    close();
    for (auto& [id, s] : samples) destroy_sample(s);
}

bool GfwSoundAllegro::open(const std::string& device, std::string& why)
{
    quiet_sound_library();
    // the driver reads its settings from the library's configuration: ours stay in
    // memory, so no configuration file of the user's is read or written
    std::string settings = std::string(DRIVER_SETTINGS) + "alsa_device = " + device + "\n";
    push_config_state();
    set_config_data(settings.c_str(), static_cast<int>(settings.size()));
    // the files are mastered with headroom; the mixer need not halve every voice
    set_volume_per_voice(0);
    int rc = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
    pop_config_state();
    installed = rc == 0 && digi_driver && digi_driver->id != DIGI_NONE;
    if (installed) return true;
    why = std::string("no sound device (") + (allegro_error[0] ? allegro_error : "none found") + ")";
    if (rc == 0) remove_sound();
    return false;
}

void GfwSoundAllegro::close()
{
    if (!installed) return;
    // the voices go with the driver; the loaded samples stay for the next open
    remove_sound();
    installed = false;
    music_voice.clear();
    playing = -1;
}

bool GfwSoundAllegro::load(int id, const std::string& path)
{
    SAMPLE* s = load_wav(path.c_str());
    if (!s) return false;
    if (SAMPLE* old = sample(id)) destroy_sample(old);
    samples[id] = s;
    return true;
}

SAMPLE* GfwSoundAllegro::sample(int id) const
{
    auto it = samples.find(id);
    return it == samples.end() ? nullptr : it->second;
}

void GfwSoundAllegro::playCue(int id, int volume)
{
    if (SAMPLE* s = sample(id)) play_sample(s, volume, 128, 1000, 0);
}

void GfwSoundAllegro::playMusic(int id, int volume)
{
    if (id != playing && playing >= 0) voice_stop(music_voice[playing]);
    playing = -1;
    SAMPLE* s = sample(id);
    if (!s) return;
    auto it = music_voice.find(id);
    if (it == music_voice.end()) {
        // the highest priority: a burst of cues never takes the music's voice
        s->priority = 255;
        int v = allocate_voice(s);
        if (v < 0) return;
        voice_set_playmode(v, PLAYMODE_LOOP);
        it = music_voice.emplace(id, v).first;
    }
    voice_set_volume(it->second, volume);
    voice_start(it->second);
    playing = id;
}
