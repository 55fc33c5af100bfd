// The notes a track is made of, and the plan a track is composed from.
//
// A score is plain data: the composer writes it from the track's plan and seed alone, and the
// synthesiser renders it; neither keeps state between tracks, so tracks can be made side by side.
#pragma once

#include <cstdint>
#include <vector>

enum EVoice
{
    _VOICE_FLUTE_,   // breathy sine with a late vibrato
    _VOICE_BRASS_,   // harmonics that brighten with the attack
    _VOICE_REED_,    // odd harmonics, nasal
    _VOICE_PLUCK_,   // harmonics that die away, the higher ones first
    _VOICE_BELL_,    // two-operator frequency modulation, long decay
    _VOICE_PAD_,     // two detuned saws through a soft low-pass
    _VOICE_ORGAN_,   // steady drawbar harmonics
    _VOICE_BASS_,    // round low tone with a soft pluck
    _VOICE_KICK_,    // falling sine
    _VOICE_DRUM_,    // pitched hand drum or timpani
    _VOICE_SNARE_,   // filtered noise with a short tone
    _VOICE_SHAKER_,  // short bright noise
    _VOICE_COUNT_
};

enum EMode
{
    _MODE_IONIAN_,
    _MODE_DORIAN_,
    _MODE_PHRYGIAN_,
    _MODE_LYDIAN_,
    _MODE_MIXOLYDIAN_,
    _MODE_AEOLIAN_,
    _MODE_HARMONIC_MINOR_,
    _MODE_PHRYGIAN_DOMINANT_
};

struct SNote
{
    double dStart;    // seconds from the track's start
    double dLength;   // seconds the note is held (the release follows)
    int iPitch;       // MIDI note number; for the unpitched drums only a colour
    float fVelocity;  // 0 .. 1
    EVoice eVoice;
};

// What a track is like; the seed (from its name) decides the notes.
struct STrackPlan
{
    const char* pName;   // file name in the music folder, without ".mp3"
    int iTonic;          // MIDI note number of the tonic in the melody's octave
    EMode eMode;
    int iTempo;          // beats a minute
    int iBeats;          // beats a bar: 3 or 4
    int iSeconds;        // the form goes on until its closing theme and outro reach this
    EVoice eLead;        // carries the themes
    EVoice eSecond;      // answers, doubles and takes the theme over on repeats
    EVoice eChords;      // sustained chords, or an arpeggio when plucked
    int iDrums;          // 0 none, 1 hand drums, 2 marching drums, 3 timpani
};

struct SScore
{
    std::vector<SNote> aNotes;
    double dLength = 0.0;  // seconds until the last note has been released
};
