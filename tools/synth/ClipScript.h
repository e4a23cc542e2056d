#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korv::tools {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise, Drums };

/// The drum kit's hits, written k, s, h and o in a drums voice.
enum class Drum { None, Kick, Snare, Hat, OpenHat };

/// Attack and decay to the sustain level while the note is held, then release, in seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.05f;
};

struct Note {
    float frequency = 0;       // 0 is a rest
    float glideTo = 0;         // a pitch reached at the end of the held note, 0 for none
    std::vector<float> chord;  // further pitches sounding with the first
    Drum drum = Drum::None;
    float beats = 1;
};

/// One line of notes on one wave.
struct Voice {
    Wave wave = Wave::Sine;
    float tempo = 60;  // beats per minute: at 60 a beat lasts a second
    float volume = 0.5f;
    float start = 0;  // seconds into the clip
    Envelope envelope;
    float lowPass = 0;     // cutoff in Hz at each note's start, 0 for none
    float lowPassEnd = 0;  // the cutoff reached at the end of the held note, 0 for a steady one
    float highPass = 0;    // cutoff in Hz, 0 for none
    float detune = 0;      // cents of a second, slightly detuned oscillator, 0 for none
    std::vector<Note> notes;
};

struct ClipDescription {
    std::string name;
    bool loop = false;
    std::vector<Voice> voices;
    int line = 0;
};

/// The sound clips as written in content/audio, one clip per line (an indented line goes on
/// with the clip above; a line that starts with '#' is a comment):
///
///   name [loop]: wave [option=value ...] note ... | wave ... note ...
///
/// Waves: sine, square, triangle, saw, noise (noise takes a new level at twice the note's
/// frequency, so a higher note is a brighter hiss) and drums, whose notes are hits: k (kick),
/// s (snare), h (closed hat), o (open hat).
/// Options: tempo=BPM (60), vol=0..1 (0.5), at=seconds (0), env=attack/decay/sustain/release
/// (0.005/0/1/0.05), lp=Hz or lp=Hz>Hz (a low-pass filter, swept over each held note), hp=Hz (a
/// high-pass filter), det=cents (a second oscillator detuned by that much, for warmth).
/// A note is a pitch (C4, F#5, Bb3; A4 is 440 Hz) or '-' for a rest, with ":beats" when it is
/// not one beat long; C4>G4 glides from C4 to G4 while held, C4+E4+G4 is a chord. "[" and "]xN"
/// around notes repeat them N times ("]" alone once). A loop lasts exactly its notes; what
/// rings past its end is heard at its start, so it repeats seamlessly.
class ClipScript {
public:
    /// Raises ScriptError with "file:line: " and the reason.
    static std::vector<ClipDescription> Parse(std::string_view text, std::string_view fileName);
    /// The frequency of a pitch name such as "C#4"; raises ScriptError on anything else.
    static float Frequency(std::string_view pitch);
};

}  // namespace korv::tools
