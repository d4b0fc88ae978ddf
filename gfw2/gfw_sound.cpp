/*
 * Keeps the game's sound state and hands it to a backend. start reads the player's settings from
 * the user ini, loads the speaker pictures and opens the device when sound is on. openDevice reads
 * every registered file into the backend once and resumes the wanted loop. play, music and the
 * volume setters reach the backend only while sound is on and the device is open; until then music
 * just remembers the wanted loop.
 */
#include "gfw_sound.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <guichan/actionlistener.hpp>
#include <guichan/exception.hpp>
#include <guichan/graphics.hpp>
#include <guichan/image.hpp>

#include <algorithm>

GfwSound ggfw_sound;

bool GfwSoundRecorder::open(const std::string& device, std::string& why)
{
    if (fails) why = "no device " + device;
    is_open = !fails;
    return is_open;
}

void GfwSoundRecorder::close()
{
    is_open = false;
    music = -1;
}

bool GfwSoundRecorder::load(int, const std::string& path)
{
    // The recorder only checks that the file exists; the paths it cannot find are listed for a
    // test.
    if (gfw_is_file(path)) return true;
    unreadable.push_back(path);
    return false;
}

void GfwSound::addCue(int id, const std::string& file) { files.push_back({id, file, false}); }
void GfwSound::addMusic(int id, const std::string& file) { files.push_back({id, file, true}); }

void GfwSound::setSpeakerPictures(const std::string& on_path, const std::string& off_path)
{
    speaker_paths[0] = on_path;
    speaker_paths[1] = off_path;
}

namespace {
// A hand-edited volume is brought into range; an unreadable one keeps the default.
int read_volume(const char* key, int def)
{
    return std::clamp(gfw_config::get_int("sound", key, def), 0, GfwSound::VolumeMax);
}
}

void GfwSound::start(GfwSoundBackendIfc* b)
{
    // The backend in use before is closed before the new one replaces it.
    stop();
    backend = b;
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    on = gfw_config::get_int("sound", "on", 1) != 0;
    // The current values serve as defaults, so a missing key keeps them.
    cue_volume = read_volume("cue_volume", cue_volume);
    music_volume = read_volume("music_volume", music_volume);
    device = gfw_config::get_string("sound", "device", device);
    gfw_config::override_config_file("");
    // the pictures need the display's image loader, which is there by now
    for (int k = 0; k < 2; ++k) {
        // A picture already loaded by an earlier start is kept; reset deletes them.
        if (speaker[k] || speaker_paths[k].empty()) continue;
        try {
            speaker[k] = gcn::Image::load(speaker_paths[k], true);
        } catch (const gcn::Exception&) {
            gfw_debug(0, 0, "sound: cannot load %s", speaker_paths[k].c_str());
        }
    }
    if (on) openDevice();
}

void GfwSound::stop()
{
    closeDevice();
    backend = nullptr;
    // The next start loads every file again, possibly into another backend.
    loaded = false;
}

bool GfwSound::openDevice()
{
    if (device_open) return true;
    if (!backend) return false;
    std::string why;
    if (!backend->open(device, why)) {
        // The failure is logged once until reset, though every later open tries again.
        if (!failure_logged) gfw_debug(0, 0, "sound: %s; the game plays on without sound", why.c_str());
        failure_logged = true;
        return false;
    }
    device_open = true;
    // every file once, when the device first opens: never in the middle of a game
    if (!loaded) {
        for (const File& f : files)
            if (!backend->load(f.id, f.path)) gfw_debug(0, 0, "sound: cannot read %s", f.path.c_str());
        loaded = true;
    }
    if (wanted_music >= 0) backend->playMusic(wanted_music, toLibrary(music_volume));
    return true;
}

void GfwSound::closeDevice()
{
    if (device_open && backend) backend->close();
    device_open = false;
}

void GfwSound::play(int cue)
{
    // Volume 8 reaches the backend as 8 * 255 / 10 = 204; a cue volume of 0 sends nothing.
    if (on && device_open && cue_volume > 0) backend->playCue(cue, toLibrary(cue_volume));
}

void GfwSound::music(int id)
{
    // MusicDefault is resolved before MusicKeep, and asking again for the loop already wanted
    // calls nothing.
    if (id == MusicDefault) id = default_music;
    if (id == MusicKeep) id = last_loop;
    if (id == wanted_music) return;
    wanted_music = id;
    // Only a real loop is remembered, so after MusicNone a MusicKeep brings back the loop that
    // played before the silence.
    if (id >= 0) last_loop = id;
    if (on && device_open) backend->playMusic(id, toLibrary(music_volume));
}

void GfwSound::setEnabled(bool enabled)
{
    if (enabled == on) return;
    on = enabled;
    // off lets the device go, so a silent game costs the mixer nothing
    if (on)
        openDevice();
    else
        closeDevice();
}

void GfwSound::setCueVolume(int volume) { cue_volume = std::clamp(volume, 0, VolumeMax); }

void GfwSound::setMusicVolume(int volume)
{
    volume = std::clamp(volume, 0, VolumeMax);
    if (volume == music_volume) return;
    music_volume = volume;
    // The loop is started again to apply the volume; the backend resumes it where it was.
    if (on && device_open && wanted_music >= 0) backend->playMusic(wanted_music, toLibrary(music_volume));
}

void GfwSound::store()
{
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    gfw_config::set_int("sound", "on", on ? 1 : 0);
    gfw_config::set_int("sound", "cue_volume", cue_volume);
    gfw_config::set_int("sound", "music_volume", music_volume);
    gfw_config::override_config_file("");
}

void GfwSound::toggle()
{
    setEnabled(!on);
    store();
    speaker_until = gfw_clock_ms() + SpeakerMs;
    // the same tock as a button: what was switched on can be heard at once
    play(CueButton);
}

// A value of -1 means the speaker has not been shown since reset.
bool GfwSound::speakerShown() const { return speaker_until >= 0 && gfw_clock_ms() < speaker_until; }

void GfwSound::drawSpeaker(gcn::Graphics* graphics, int screen_width)
{
    gcn::Image* picture = speaker[on ? 0 : 1];
    if (!graphics || !picture || !speakerShown()) return;
    graphics->_beginDraw();
    // Top right corner, 12 pixels from both edges.
    graphics->drawImage(picture, screen_width - picture->getWidth() - 12, 12);
    graphics->_endDraw();
}

void GfwSound::reset()
{
    // The device goes first; the values restored match the member defaults.
    stop();
    files.clear();
    for (gcn::Image*& p : speaker) {
        delete p;
        p = nullptr;
    }
    on = true;
    cue_volume = 8;
    music_volume = 6;
    device = "default";
    failure_logged = false;
    wanted_music = last_loop = default_music = MusicNone;
    speaker_until = -1;
}

gcn::ActionListener* gfw_button_cue()
{
    struct Cue : gcn::ActionListener {
        void action(const gcn::ActionEvent&) override { ggfw_sound.play(GfwSound::CueButton); }
    };
    // One listener, shared by every caller.
    static Cue cue;
    return &cue;
}
