#ifndef GFW_SOUND_H
#define GFW_SOUND_H

// Sound: short cues for what happens and one music loop at a time. The library mixes
// them in its own thread, so nothing here needs the loop's ticks. The game names its
// files once; the player's choices (on or off, a volume for cues and one for music)
// live in the user ini, under [sound].

#include <string>
#include <vector>

namespace gcn {
class ActionListener;
class Graphics;
class Image;
}

// Where the sound goes: the library's mixer, or a recorder for tests.
class GfwSoundBackendIfc {
public:
    virtual ~GfwSoundBackendIfc() = default;
    // Opens the device; false, and why, when there is none.
    virtual bool open(const std::string& device, std::string& why) = 0;
    // Stops everything and lets the device go.
    virtual void close() = 0;
    // Reads the file of a cue or a music loop; false when it cannot be read.
    virtual bool load(int id, const std::string& path) = 0;
    // volume 0 to 255
    virtual void playCue(int id, int volume) = 0;
    // Starts a loop, or resumes it where it stopped; another loop pauses. -1 pauses all.
    virtual void playMusic(int id, int volume) = 0;
};

// Remembers what was played instead of playing it: the headless display's backend.
class GfwSoundRecorder : public GfwSoundBackendIfc {
public:
    bool open(const std::string& device, std::string& why) override;
    void close() override;
    bool load(int id, const std::string& path) override;
    void playCue(int id, int) override { cues.push_back(id); }
    void playMusic(int id, int) override { music = id; }

    // A test's device that does not exist.
    bool fails = false;
    bool is_open = false;
    std::vector<int> cues;
    int music = -1;
    std::vector<std::string> unreadable;
};

class GfwSound {
public:
    // The framework's own cues; the game's numbers follow them.
    static constexpr int CueButton = 0, CueFocus = 1;
    // What a screen asks for besides a loop of its own: silence, the last loop that
    // played (a screen between others, such as the inventory), or the game's default.
    static constexpr int MusicNone = -1, MusicKeep = -2, MusicDefault = -3;
    static constexpr int VolumeMax = 10;
    // How long the speaker shows after M.
    static constexpr long SpeakerMs = 1500;

    // The game names its files (relative to the runtime folder) before start().
    void addCue(int id, const std::string& file);
    void addMusic(int id, const std::string& file);
    void setDefaultMusic(int id) { default_music = id; }
    void setSpeakerPictures(const std::string& on, const std::string& off);

    // Reads the settings and, when sound is on, opens the device and loads every file
    // once. Without a device the game plays on silently; the log says why, once.
    void start(GfwSoundBackendIfc* backend);
    void stop();
    // A backend that goes away stops the sound when it is the one in use.
    void release(GfwSoundBackendIfc* b)
    {
        if (b == backend) stop();
    }
    bool deviceOpen() const { return device_open; }

    void play(int cue);
    // The music of a screen: a loop's number, MusicNone or MusicKeep.
    void music(int id);
    int currentMusic() const { return wanted_music; }

    // For the settings screen: each change acts at once; store() keeps it.
    bool enabled() const { return on; }
    void setEnabled(bool enabled);
    int cueVolume() const { return cue_volume; }
    void setCueVolume(int volume);
    int musicVolume() const { return music_volume; }
    void setMusicVolume(int volume);
    // Writes the three settings to the user ini; a failure is told as for every store.
    void store();

    // The M key: on becomes off and off on, stored at once, and the speaker shows.
    void toggle();
    bool speakerShown() const;
    void drawSpeaker(gcn::Graphics* graphics, int screen_width);

    // Forgets files and settings (tests).
    void reset();

private:
    struct File {
        int id;
        std::string path;
        bool music;
    };
    bool openDevice();
    void closeDevice();
    static int toLibrary(int volume) { return volume * 255 / VolumeMax; }

    GfwSoundBackendIfc* backend = nullptr;
    std::vector<File> files;
    std::string speaker_paths[2];
    gcn::Image* speaker[2] = {nullptr, nullptr};
    bool on = true;
    int cue_volume = 8, music_volume = 6;
    std::string device = "default";
    bool device_open = false;
    bool loaded = false;
    bool failure_logged = false;
    int wanted_music = MusicNone;
    int last_loop = MusicNone;
    int default_music = MusicNone;
    long speaker_until = -1;
};

extern GfwSound ggfw_sound;

// Plays the button cue; every button of the framework listens with it first.
gcn::ActionListener* gfw_button_cue();

#endif
