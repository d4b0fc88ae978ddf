#ifndef GFW_SOUND_ALLEGRO_H
#define GFW_SOUND_ALLEGRO_H

#include "gfw_sound.h"

#include <allegro.h>

#include <map>

// The library's digital sound through its ALSA driver, which PulseAudio and PipeWire
// desktops route. A music loop keeps its own voice, so it resumes where it paused.
class GfwSoundAllegro : public GfwSoundBackendIfc {
public:
    ~GfwSoundAllegro() override;
    bool open(const std::string& device, std::string& why) override;
    void close() override;
    bool load(int id, const std::string& path) override;
    void playCue(int id, int volume) override;
    void playMusic(int id, int volume) override;

private:
    SAMPLE* sample(int id) const;

    std::map<int, SAMPLE*> samples;
    std::map<int, int> music_voice;   // id -> the library's voice
    int playing = -1;
    bool installed = false;
};

#endif
