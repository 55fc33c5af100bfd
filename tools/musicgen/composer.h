// CComposer: writes a track's score from its plan, with the generator's own random sequence
// seeded from the track's name, so the same plan always gives the same notes.
//
// The form is an introduction, then a theme (A, eight bars: a question and its answer), a
// second theme (B) on other chords, A again varied, a quieter break, and so on to the length
// aimed at, closing on A and a held tonic. Melodies move mostly by step and land on chord tones
// on the strong beats; the bass, the chords and the drums follow the same bars.
#pragma once

#include "score.h"

class CComposer
{
public:
    static SScore Compose(const STrackPlan& plan);
};
