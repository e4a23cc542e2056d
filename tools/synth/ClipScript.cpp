/*
 * Turns the text of a clip script into ClipDescription values and stops at the first thing it
 * can't read with a ScriptError. Parse joins indented lines to their clip, ClipOf splits a clip at
 * its first ':' and its voices at each '|', VoiceOf walks the words of a voice, and NoteOf turns a
 * word into a pitch, glide, chord, drum hit or rest. Within a voice the order is fixed: the wave
 * first, because notes are read according to it, then options, then notes. The helpers throw bare
 * reasons, and Parse puts the file and line in front of them.
 */
#include "synth/ClipScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace korv::tools {

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole text must be the number: from_chars skips no spaces and `end` must reach the last
// character, so "", "2x" and "+1" are refused. It also reads "inf" and "nan", which is why
// isfinite is checked.
float Number(std::string_view text, std::string_view what) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        throw ScriptError(std::string(what) + " \"" + std::string(text) +
                          "\" is not a number of zero or more");
    return value;
}

Wave WaveNamed(const std::string& word) {
    static const std::pair<const char*, Wave> WAVES[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},   {"drums", Wave::Drums}};
    for (auto [name, wave] : WAVES)
        if (word == name)
            return wave;
    throw ScriptError("\"" + word + "\" is not a wave (sine, square, triangle, saw, noise, drums)");
}

// Cuts at each '/' and reads the piece after the last one separately, so "0.01/0.1/0.5/0.2" gives
// three parts in the loop and the fourth below it. An empty piece, as in "0.1//1/0", is refused by
// Number.
Envelope EnvelopeOf(const std::string& value) {
    std::vector<float> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = value.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(Number(std::string_view(value).substr(start, slash - start), "env"));
    parts.push_back(Number(std::string_view(value).substr(start), "env"));
    if (parts.size() != 4 || parts[2] > 1)
        throw ScriptError("env=" + value + " is not attack/decay/sustain/release with sustain at most 1");
    return {parts[0], parts[1], parts[2], parts[3]};
}

// The word must contain '=', which VoiceOf has checked; the first one separates key from value.
void ApplyOption(Voice& voice, const std::string& word) {
    std::size_t equals = word.find('=');
    std::string key = word.substr(0, equals), value = word.substr(equals + 1);
    if (key == "tempo") {
        voice.tempo = Number(value, "tempo");
        if (voice.tempo <= 0)
            throw ScriptError("tempo must be above 0");
    } else if (key == "vol") {
        voice.volume = Number(value, "vol");
        if (voice.volume > 1)
            throw ScriptError("vol must be at most 1");
    } else if (key == "at") {
        voice.start = Number(value, "at");
    } else if (key == "env") {
        voice.envelope = EnvelopeOf(value);
    } else if (key == "lp") {
        // For "800>200" the '>' is at 3, so the cutoff starts at 800 and ends at 200. Without a
        // '>' the substr takes the whole value. Zero is refused here because Voice uses 0 to mean
        // no low-pass and no sweep.
        std::size_t sweep = value.find('>');
        voice.lowPass = Number(std::string_view(value).substr(0, sweep), "lp");
        if (sweep != std::string::npos)
            voice.lowPassEnd = Number(std::string_view(value).substr(sweep + 1), "lp");
        if (voice.lowPass <= 0 || (sweep != std::string::npos && voice.lowPassEnd <= 0))
            throw ScriptError("lp must be above 0 Hz");
    } else if (key == "hp") {
        voice.highPass = Number(value, "hp");
    } else if (key == "det") {
        voice.detune = Number(value, "det");
    } else {
        throw ScriptError("unknown option \"" + key + "\" (tempo, vol, at, env, lp, hp, det)");
    }
}

Drum DrumNamed(const std::string& hit) {
    static const std::pair<const char*, Drum> DRUMS[] = {
        {"k", Drum::Kick}, {"s", Drum::Snare}, {"h", Drum::Hat}, {"o", Drum::OpenHat}};
    for (auto [name, drum] : DRUMS)
        if (hit == name)
            return drum;
    throw ScriptError("\"" + hit + "\" is not a drum hit (k, s, h, o or -)");
}

// A "-" matches none of the branches, so the note keeps frequency 0 and Drum::None, which is a
// rest on any wave. In a drums voice the whole pitch must name one hit, so "k+s" is refused.
Note NoteOf(const std::string& word, Wave wave) {
    std::size_t colon = word.find(':');
    std::string pitch = word.substr(0, colon);
    Note note;
    if (pitch != "-" && wave == Wave::Drums) {
        note.drum = DrumNamed(pitch);
    } else if (std::size_t glide = pitch.find('>'); glide != std::string::npos) {
        if (pitch.find('+') != std::string::npos)
            throw ScriptError("the note " + word + " glides and is a chord: it may be one of them");
        note.frequency = ClipScript::Frequency(pitch.substr(0, glide));
        note.glideTo = ClipScript::Frequency(pitch.substr(glide + 1));
    } else if (pitch != "-") {
        std::size_t plus = pitch.find('+');
        note.frequency = ClipScript::Frequency(pitch.substr(0, plus));
        // For "C4+E4+G4" C4 is already the main frequency; the loop then cuts E4 from between the
        // two '+' and G4 after the last. There `next` is npos, and substr clips the huge length to
        // the end of the text.
        for (std::size_t next; plus != std::string::npos; plus = next) {
            next = pitch.find('+', plus + 1);
            note.chord.push_back(ClipScript::Frequency(pitch.substr(plus + 1, next - plus - 1)));
        }
    }
    if (colon != std::string::npos)
        note.beats = Number(std::string_view(word).substr(colon + 1), "beats");
    // Beats default to 1, so only a written ":0" gets here; Number has already refused negatives
    // and an empty count.
    if (!(note.beats > 0))
        throw ScriptError("the note " + word + " lasts no time");
    return note;
}

/// Closes the innermost "[": its notes are heard `times` times in all.
void Repeat(std::vector<Note>& notes, std::vector<std::size_t>& groups, std::string_view times) {
    // Each entry of `groups` is the index in `notes` where a still open '[' began, the innermost
    // last.
    if (groups.empty())
        throw ScriptError("a ']' without its '['");
    // A bare ']' keeps the count at 1, so its notes are heard once and nothing is copied.
    float count = 1;
    if (!times.empty()) {
        if (times[0] != 'x')
            throw ScriptError("expected ']' or ']xN', found ']" + std::string(times) + "'");
        count = Number(times.substr(1), "the repeat count");
    }
    // Number lets through 0 and fractions, so "]x0" and "]x2.5" are stopped here.
    if (count < 1 || count != std::floor(count))
        throw ScriptError("a group repeats a whole number of times, at least once");
    std::size_t first = groups.back(), end = notes.size();
    groups.pop_back();
    for (int i = 1; i < static_cast<int>(count); ++i)
        notes.insert(notes.end(), notes.begin() + static_cast<std::ptrdiff_t>(first),
                     notes.begin() + static_cast<std::ptrdiff_t>(end));
}

/// A word of notes: "[" before it opens groups, "]xN" after it closes them.
void ReadNotes(std::string word, Voice& voice, std::vector<std::size_t>& groups) {
    // The index is stored before this word's note is added, so it points at the first note inside
    // the group.
    while (!word.empty() && word[0] == '[') {
        groups.push_back(voice.notes.size());
        word.erase(0, 1);
    }
    std::size_t close = word.find(']');
    std::string note = word.substr(0, close);
    if (!note.empty())
        voice.notes.push_back(NoteOf(note, voice.wave));
    // One word may close several groups. For "[[C4:2]x2]x3" the text left is "C4:2]x2]x3": the
    // first pass hands "x2" to the inner group, the second "x3" to the outer one. Whatever follows
    // a ']' counts as its repeat count, so a note needs a space before it.
    while (close != std::string::npos) {
        std::size_t next = word.find(']', close + 1);
        Repeat(voice.notes, groups, std::string_view(word).substr(close + 1, next - close - 1));
        close = next;
    }
}

Voice VoiceOf(std::string_view text) {
    std::vector<std::string> words = Words(text);
    if (words.empty())
        throw ScriptError("an empty voice");
    Voice voice;
    voice.wave = WaveNamed(words[0]);
    std::vector<std::size_t> groups;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // No note contains '=', so that character alone tells an option from notes. An option is
        // refused once a note or a '[' has been read, so one set of options holds for the whole
        // voice.
        if (words[i].find('=') != std::string::npos) {
            if (!voice.notes.empty() || !groups.empty())
                throw ScriptError("the option " + words[i] + " comes after the notes");
            ApplyOption(voice, words[i]);
        } else {
            ReadNotes(words[i], voice, groups);
        }
    }
    if (!groups.empty())
        throw ScriptError("a '[' without its ']'");
    // Brackets with nothing between them pass the group checks, so a voice of "[ ]" is caught
    // here.
    if (voice.notes.empty())
        throw ScriptError("a voice without notes");
    return voice;
}

// Only the first ':' ends the head; later ones belong to note lengths such as "C4:2". `line` is
// the number of the clip's first line.
ClipDescription ClipOf(std::string_view text, int line) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw ScriptError("expected \"name: voices\"");
    std::vector<std::string> head = Words(text.substr(0, colon));
    ClipDescription clip;
    clip.line = line;
    if (head.empty() || head.size() > 2 || (head.size() == 2 && head[1] != "loop"))
        throw ScriptError("expected \"name\" or \"name loop\" before ':'");
    clip.name = head[0];
    clip.loop = head.size() == 2;
    // WriteBundle uses the name as a file name, so separators and dots are kept out. The lambda
    // takes unsigned char because isalnum is undefined for negative values.
    bool plain = std::all_of(clip.name.begin(), clip.name.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    if (!plain)
        throw ScriptError("the clip name \"" + clip.name + "\" may hold only letters, digits, '_' and '-'");
    std::string_view rest = text.substr(colon + 1);
    // Each pass takes the voice before a '|', and the last voice is read after the loop. A '|' at
    // the very end leaves an empty voice, which VoiceOf refuses.
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest = rest.substr(bar + 1))
        clip.voices.push_back(VoiceOf(rest.substr(0, bar)));
    clip.voices.push_back(VoiceOf(rest));
    return clip;
}

}  // namespace

// Counts semitones from A4 and doubles the frequency every 12. For "C#4" the semitone is 0 + 1, so
// fromA4 is 0 + 1 - 9 = -8 and the result is about 277.2 Hz. Octaves change at C, so "Cb4" gives
// -10, the same as "B3".
float ClipScript::Frequency(std::string_view pitch) {
    static const int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The size check also makes pitch[1] valid for the sharp and flat test below.
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G')
        throw ScriptError("\"" + std::string(pitch) + "\" is not a note (C4, F#5, Bb3 or -)");
    int semitone = SEMITONES[pitch[0] - 'A'];
    std::size_t i = 1;
    if (pitch[i] == '#')
        ++semitone, ++i;
    else if (pitch[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    auto [end, error] = std::from_chars(pitch.data() + i, pitch.data() + pitch.size(), octave);
    if (error != std::errc() || end != pitch.data() + pitch.size() || octave < 0 || octave > 9)
        throw ScriptError("\"" + std::string(pitch) + "\" is not a note (C4, F#5, Bb3 or -)");
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.f * std::pow(2.f, fromA4 / 12.f);
}

std::vector<ClipDescription> ClipScript::Parse(std::string_view text, std::string_view fileName) {
    // Gather each clip's lines first: an indented line continues the clip above.
    std::vector<std::pair<int, std::string>> clips;
    std::istringstream in{std::string(text)};
    int number = 0;
    // Builds the error without throwing it, so that the callers' `throw` is visible where it
    // happens.
    auto fail = [&](int line, const std::string& why) {
        return ScriptError(std::string(fileName) + ":" + std::to_string(line) + ": " + why);
    };
    for (std::string line; std::getline(in, line);) {
        ++number;
        // '\r' counts as blank, so empty lines of a file with Windows line ends are skipped too. A
        // '#' starts a comment only as the first visible character, which leaves "F#5" alone.
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (clips.empty())
                throw fail(number, "an indented line before any clip");
            // The joined text keeps only the number of the clip's first line, so an error in a
            // continuation line is reported at the line with the name.
            clips.back().second += " " + line;
        } else {
            clips.emplace_back(number, line);
        }
    }
    std::vector<ClipDescription> parsed;
    std::set<std::string> names;
    for (const auto& [line, clipText] : clips) {
        try {
            parsed.push_back(ClipOf(clipText, line));
        } catch (const ScriptError& e) {
            throw fail(line, e.what());
        }
        // Covers one script only; ReadClips checks names across scripts.
        if (!names.insert(parsed.back().name).second)
            throw fail(line, "a second clip named " + parsed.back().name);
    }
    return parsed;
}

}  // namespace korv::tools
