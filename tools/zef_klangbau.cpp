// Renders a sound recipe (sound/<name>.klang) to a 16-bit mono WAV file. A recipe is
// readable text: voices with a wave, an envelope and notes; the build runs this tool for
// every recipe, as it runs rsvg-convert for every picture. Usage: zef_klangbau in out
//
// Recipe lines (a # at the start of a word begins a comment):
//   tempo 80            beats per minute (default 60: a beat is a second)
//   rate 22050          samples per second
//   peak -12            the loudest sample of the result, in dBFS
//   loop 48             a music loop of this many beats: tails and echoes wrap round
//   voice <name>        starts a voice; the lines below belong to it
//     wave sine|triangle|square|saw|noise
//     partials 1:1 2.76:0.3   additive wave: frequency ratio and amplitude of each partial
//     envelope A D S R    attack and decay in seconds, sustain level 0..1, release in seconds
//     gain -6             level of the voice in dB
//     lowpass 800         a two-pole low-pass at this frequency (noise becomes a thud or a hiss)
//     highpass 200        a one-pole high-pass
//     vibrato 5 0.004     rate in Hz and depth as a fraction of the frequency
//     echo 0.35 0.3       a delay in seconds and how much of each repeat comes back
//     legato 0.9          the part of a note's length that it is held
//     velocity 0.7        loudness of the notes that follow, 0..1
//     notes C4/1 E4+G4/2 C5>G4/0.5 -/1 (A3 E4)*2
//         a note is a pitch (C4, F#5, Bb3), a chord (C4+E4), a slide (C5>G4) or a rest (-),
//         with its length in beats after the slash (1 when none); a group in brackets
//         repeats as often as the star says.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

struct Note {
    double start = 0, beats = 1;
    std::vector<double> from, to;   // Hz, one per chord tone
    double velocity = 1;
};

struct Voice {
    std::string name;
    std::string wave = "sine";
    std::vector<std::pair<double, double>> partials;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double gain_db = 0;
    double lowpass = 0, highpass = 0;
    double vib_rate = 0, vib_depth = 0;
    double echo_time = 0, echo_feedback = 0;
    double legato = 0.9, velocity = 1;
    double cursor = 0;   // in beats
    std::vector<Note> notes;
};

struct Recipe {
    double tempo = 60;
    double rate = 22050;
    double peak_db = -12;
    double loop_beats = 0;
    std::vector<Voice> voices;
};

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    fprintf(stderr, "zef_klangbau: %s: %s\n", where.c_str(), what.c_str());
    exit(1);
}

double pitch(const std::string& name, const std::string& where)
{
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') fail(where, "not a pitch: " + name);
    int semitone = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    char* end = nullptr;
    long octave = strtol(name.c_str() + i, &end, 10);
    if (!end || *end || end == name.c_str() + i) fail(where, "not a pitch: " + name);
    int midi = static_cast<int>((octave + 1) * 12 + semitone);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Splits "(A B)*2 C" into tokens, expanding the repeated groups.
void expand(const std::vector<std::string>& in, size_t& i, std::vector<std::string>& out, const std::string& where,
            int depth)
{
    while (i < in.size()) {
        const std::string& t = in[i++];
        if (t == "(") {
            std::vector<std::string> group;
            expand(in, i, group, where, depth + 1);
            int times = 1;
            if (i < in.size() && in[i].size() > 1 && in[i][0] == '*') times = atoi(in[i++].c_str() + 1);
            if (times < 1) fail(where, "a group repeats at least once");
            for (int k = 0; k < times; ++k) out.insert(out.end(), group.begin(), group.end());
        } else if (t == ")") {
            if (depth == 0) fail(where, "a bracket closes that never opened");
            return;
        } else {
            out.push_back(t);
        }
    }
    if (depth > 0) fail(where, "a bracket is not closed");
}

void add_notes(Voice& v, const std::string& text, const std::string& where)
{
    std::string spaced;
    for (char c : text) {
        if (c == '(' || c == ')')
            spaced += std::string(" ") + c + " ";
        else if (c == '|')
            spaced += ' ';   // bar lines only help the reader
        else
            spaced += c;
    }
    // "*2" stays glued to nothing: split it off the bracket it follows
    std::istringstream in(spaced);
    std::vector<std::string> raw, tokens;
    for (std::string t; in >> t;) raw.push_back(t);
    size_t i = 0;
    expand(raw, i, tokens, where, 0);
    for (const std::string& t : tokens) {
        size_t slash = t.find('/');
        std::string what = t.substr(0, slash);
        double beats = slash == std::string::npos ? 1.0 : atof(t.c_str() + slash + 1);
        if (beats <= 0) fail(where, "a note needs a length: " + t);
        if (what != "-") {
            Note n;
            n.start = v.cursor;
            n.beats = beats;
            n.velocity = v.velocity;
            std::stringstream chord(what);
            for (std::string tone; std::getline(chord, tone, '+');) {
                size_t arrow = tone.find('>');
                n.from.push_back(pitch(tone.substr(0, arrow), where));
                n.to.push_back(arrow == std::string::npos ? n.from.back() : pitch(tone.substr(arrow + 1), where));
            }
            v.notes.push_back(n);
        }
        v.cursor += beats;
    }
}

Recipe read(const std::string& path)
{
    std::ifstream in(path);
    if (!in) fail(path, "cannot read");
    Recipe r;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = path + ":" + std::to_string(number);
        // a comment starts with a # at the start of a word, so F#4 stays a pitch
        for (size_t h = line.find('#'); h != std::string::npos; h = line.find('#', h + 1))
            if (h == 0 || line[h - 1] == ' ' || line[h - 1] == '\t') {
                line.erase(h);
                break;
            }
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        std::string rest;
        std::getline(words, rest);
        std::istringstream args(rest);
        double a = 0, b = 0, c = 0, d = 0;
        if (key == "voice") {
            r.voices.emplace_back();
            args >> r.voices.back().name;
            continue;
        }
        // the recipe's own numbers; every other line belongs to the voice above it
        const std::pair<const char*, double*> ganz[] = {
            {"tempo", &r.tempo}, {"rate", &r.rate}, {"peak", &r.peak_db}, {"loop", &r.loop_beats}};
        auto eigen = std::find_if(std::begin(ganz), std::end(ganz), [&key](const auto& g) { return key == g.first; });
        if (eigen != std::end(ganz)) {
            args >> *eigen->second;
            continue;
        }
        if (r.voices.empty()) fail(where, "'" + key + "' belongs to a voice");
        Voice& v = r.voices.back();
        if (key == "wave")
            args >> v.wave;
        else if (key == "partials") {
            v.wave = "partials";
            for (std::string p; args >> p;) {
                size_t colon = p.find(':');
                if (colon == std::string::npos) fail(where, "a partial is ratio:amplitude");
                v.partials.emplace_back(atof(p.c_str()), atof(p.c_str() + colon + 1));
            }
        } else if (key == "envelope") {
            if (!(args >> a >> b >> c >> d)) fail(where, "envelope needs attack, decay, sustain and release");
            v.attack = a, v.decay = b, v.sustain = c, v.release = d;
        } else if (key == "gain")
            args >> v.gain_db;
        else if (key == "lowpass")
            args >> v.lowpass;
        else if (key == "highpass")
            args >> v.highpass;
        else if (key == "vibrato")
            args >> v.vib_rate >> v.vib_depth;
        else if (key == "echo")
            args >> v.echo_time >> v.echo_feedback;
        else if (key == "legato")
            args >> v.legato;
        else if (key == "velocity")
            args >> v.velocity;
        else if (key == "notes")
            add_notes(v, rest, where);
        else
            fail(where, "unknown line '" + key + "'");
    }
    if (r.voices.empty()) fail(path, "no voice");
    if (r.tempo <= 0 || r.rate < 8000 || r.peak_db > 0) fail(path, "tempo, rate or peak out of range");
    return r;
}

double envelope(const Voice& v, double t, double held)
{
    auto before_release = [&v](double s) {
        if (s < v.attack) return s / v.attack;
        s -= v.attack;
        if (s < v.decay) return 1.0 - (1.0 - v.sustain) * s / v.decay;
        return v.sustain;
    };
    if (t < held) return before_release(t);
    double level = before_release(held);
    double r = t - held;
    return r >= v.release ? 0.0 : level * (1.0 - r / v.release);
}

// The deterministic noise of the build: the same recipe always gives the same file.
struct Noise {
    uint32_t state = 22222;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

double wave(const Voice& v, double phase, Noise& noise)
{
    double p = phase - std::floor(phase);
    if (v.wave == "sine") return std::sin(2 * PI * p);
    if (v.wave == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    // square and saw from their first few harmonics: rounder than the sharp edges
    if (v.wave == "square") {
        double s = 0;
        for (int k = 1; k <= 7; k += 2) s += std::sin(2 * PI * k * p) / k;
        return s * 0.9;
    }
    if (v.wave == "saw") {
        double s = 0;
        for (int k = 1; k <= 6; ++k) s += std::sin(2 * PI * k * p) / k;
        return s * 0.6;
    }
    if (v.wave == "noise") return noise.next();
    if (v.wave == "partials") {
        double s = 0;
        for (auto [ratio, amp] : v.partials) s += amp * std::sin(2 * PI * ratio * phase);
        return s;
    }
    fail(v.name, "unknown wave " + v.wave);
}

void render_voice(const Recipe& r, const Voice& v, double offset_beats, std::vector<double>& out)
{
    const double spb = 60.0 / r.tempo;
    const double gain = std::pow(10.0, v.gain_db / 20.0);
    Noise noise;
    for (const Note& n : v.notes) {
        double held = n.beats * spb * v.legato;
        double length = held + v.release;
        size_t first = static_cast<size_t>((n.start + offset_beats) * spb * r.rate);
        size_t count = static_cast<size_t>(length * r.rate);
        for (size_t k = 0; k < n.from.size(); ++k) {
            double phase = 0;
            for (size_t s = 0; s < count && first + s < out.size(); ++s) {
                double t = static_cast<double>(s) / r.rate;
                double glide = std::min(1.0, t / std::max(held, 1e-6));
                double f = n.from[k] * std::pow(n.to[k] / n.from[k], glide);
                if (v.vib_rate > 0) f *= 1.0 + v.vib_depth * std::sin(2 * PI * v.vib_rate * t);
                phase += f / r.rate;
                out[first + s] += gain * n.velocity * envelope(v, t, held) * wave(v, phase, noise) / n.from.size();
            }
        }
    }
}

void filter(const Recipe& r, const Voice& v, std::vector<double>& x)
{
    if (v.lowpass > 0) {
        // two one-pole stages: a soft slope without ringing
        double a = 1.0 - std::exp(-2 * PI * v.lowpass / r.rate);
        for (int stage = 0; stage < 2; ++stage) {
            double y = 0;
            for (double& s : x) s = y += a * (s - y);
        }
    }
    if (v.highpass > 0) {
        double a = std::exp(-2 * PI * v.highpass / r.rate), y = 0, prev = 0;
        for (double& s : x) {
            y = a * (y + s - prev);
            prev = s;
            s = y;
        }
    }
    if (v.echo_time > 0) {
        size_t d = static_cast<size_t>(v.echo_time * r.rate);
        for (size_t i = d; i < x.size(); ++i) x[i] += v.echo_feedback * x[i - d];
    }
}

void write_wav(const std::string& path, const std::vector<double>& x, int rate)
{
    std::vector<int16_t> pcm(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::max(-1.0, std::min(1.0, x[i])) * 32767));
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v);
        s += static_cast<char>(v >> 8);
    };
    std::string h = "RIFF";
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    u32(h, 36 + data);
    h += "WAVEfmt ";
    u32(h, 16);
    u16(h, 1);   // PCM
    u16(h, 1);   // mono
    u32(h, static_cast<uint32_t>(rate));
    u32(h, static_cast<uint32_t>(rate * 2));
    u16(h, 2);
    u16(h, 16);
    h += "data";
    u32(h, data);
    std::string tmp = path + ".tmp";
    std::ofstream out(tmp, std::ios::binary);
    out.write(h.data(), static_cast<std::streamsize>(h.size()));
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(data));
    out.close();
    if (!out || std::rename(tmp.c_str(), path.c_str()) != 0) fail(path, "cannot write");
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 3) fail("usage", "zef_klangbau recipe.klang out.wav");
    Recipe r = read(argv[1]);
    const double spb = 60.0 / r.tempo;
    std::vector<double> mix;
    size_t from = 0, length = 0;
    if (r.loop_beats > 0) {
        // three rounds played back to back; the middle one has the tails of the round
        // before it in its start, so the file repeats without a seam
        length = static_cast<size_t>(r.loop_beats * spb * r.rate);
        from = length;
        mix.assign(3 * length, 0.0);
    } else {
        double end = 0;
        for (const Voice& v : r.voices)
            for (const Note& n : v.notes)
                end = std::max(end, n.start * spb + n.beats * spb * v.legato + v.release + v.echo_time * 4);
        length = static_cast<size_t>(end * r.rate) + 1;
        mix.assign(length, 0.0);
    }
    for (const Voice& v : r.voices) {
        std::vector<double> part(mix.size(), 0.0);
        for (int round = 0; round < (r.loop_beats > 0 ? 3 : 1); ++round) render_voice(r, v, round * r.loop_beats, part);
        filter(r, v, part);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += part[i];
    }
    std::vector<double> out(mix.begin() + static_cast<long>(from), mix.begin() + static_cast<long>(from + length));
    double peak = 0;
    for (double s : out) peak = std::max(peak, std::fabs(s));
    if (peak <= 0) fail(argv[1], "the recipe is silent");
    double scale = std::pow(10.0, r.peak_db / 20.0) / peak;
    for (double& s : out) s *= scale;
    // a cue ends in silence: no click when the last samples stop
    if (r.loop_beats <= 0)
        for (size_t i = 0; i < std::min<size_t>(64, out.size()); ++i)
            out[out.size() - 1 - i] *= static_cast<double>(i) / 64;
    write_wav(argv[2], out, static_cast<int>(r.rate));
    return 0;
}
