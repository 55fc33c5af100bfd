/*
 * Turns a track plan into a finished score: timed notes with pitch, velocity and voice. The plan's
 * name seeds a random sequence, and two eight-bar themes are drawn from it, each a row of chords
 * with a melody fitted over them. The writer then lays sections end to end (an intro, a cycle of
 * themes and breaks, a closing theme, an outro), and for every bar adds chords, bass and drums
 * under the melody. A single clock and a single random sequence run through all of this, so the
 * order of calls decides both where notes fall and which notes they are.
 */
#include "composer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "randomsequence.h"

namespace
{
    // Semitones above the tonic for the seven degrees, one row per mode. Pitch() picks the row by
    // the numeric value of eMode, so the rows must stay in that enum's order.
    const int MODE_STEPS[8][7] = {
        {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 9, 10}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 4, 6, 7, 9, 11},
        {0, 2, 4, 5, 7, 9, 10}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11}, {0, 1, 4, 5, 7, 8, 10}};

    // Chord roots as degrees of the mode, four bars each: openings start on the tonic, the
    // second theme's start away from it.
    const int OPENINGS[][4] = {{0, 3, 4, 0}, {0, 5, 3, 4}, {0, 4, 5, 3}, {0, 3, 0, 4}, {0, 5, 2, 6},
                               {0, 6, 5, 6}, {0, 3, 6, 2}, {0, 2, 3, 4}, {0, 1, 0, 6}, {0, 5, 1, 4}};
    const int DEPARTURES[][4] = {{3, 4, 0, 5}, {5, 3, 4, 0}, {3, 0, 3, 4}, {5, 6, 0, 0}, {2, 3, 6, 0},
                                 {3, 5, 1, 4}, {6, 5, 3, 4}, {1, 3, 5, 4}};

    // Note lengths of one bar in eighths; a negative length is a rest. The endings close a
    // phrase on a long note.
    const std::vector<std::vector<int>> RHYTHMS_4 = {{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 2, 4}, {4, 2, 2},
                                                     {1, 1, 2, 2, 2}, {2, 1, 1, 2, 2}, {3, 1, 3, 1},
                                                     {2, 2, 2, 1, 1}, {4, 4}, {2, 4, 2}, {2, 2, 2, -2}};
    // Every bar in the 4-beat banks adds up to 8 eighths, a rest counting by its absolute length:
    // {2, 2, 2, -2} is 6 of notes and 2 of rest. Melody() does not check this, so a bar of another
    // sum would leave a hole or run into the next bar.
    const std::vector<std::vector<int>> ENDINGS_4 = {{2, 2, 4}, {4, 4}, {8}, {2, 6}, {3, 1, 4}};
    const std::vector<std::vector<int>> RHYTHMS_3 = {{2, 2, 2}, {3, 1, 2}, {4, 2}, {2, 1, 1, 2},
                                                     {1, 1, 2, 2}, {2, 4}, {3, 3}, {2, 2, -2}};
    // The 3-beat bars add up to 6. Neither endings bank holds a rest, so a phrase sounds right up
    // to its bar line.
    const std::vector<std::vector<int>> ENDINGS_3 = {{2, 4}, {6}, {1, 1, 4}};

    uint64_t SeedOf(const char* pName)
    {
        // Unsigned arithmetic wraps by definition, and the cast below gives bytes above 127 the
        // same value whether char is signed or not, so a name gives the same seed on every
        // platform.
        uint64_t iHash = 1469598103934665603ULL;
        for (const char* p = pName; *p != 0; ++p)
            iHash = (iHash ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
        return iHash;
    }

    // Division rounding down, for b > 0. FloorDiv(-1, 7) is -((1 + 6) / 7) = -1 where plain
    // division gives 0; Pitch() relies on this to keep its table index within 0 to 6 for degrees
    // below the tonic.
    int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    struct SPhraseNote
    {
        int iUnit;    // eighths from the section's start
        int iUnits;   // eighths long
        int iDegree;  // of the mode, 0 the tonic of the melody's octave
    };

    // A theme of eight bars: its chords and its melody.
    struct STheme
    {
        // One root per bar, as a degree from 0 to 6; Section() starts again from the front when it
        // needs more bars than there are.
        std::vector<int> aChords;
        std::vector<SPhraseNote> aMelody;
    };

    enum ESection
    {
        _SECTION_INTRO_,
        _SECTION_A_,
        _SECTION_B_,
        _SECTION_BREAK_,
        _SECTION_OUTRO_
    };

    // Writes one track into the score it was given. It keeps references to the plan and the score,
    // so both must outlive it, and its clock is never reset, so Write() is meant to run once per
    // object.
    class CTrackWriter
    {
    public:
        // A beat is two eighths, so an eighth lasts 60 / tempo / 2 seconds: 0.25 at tempo 120. The
        // tempo must be above zero. Beats should be 3 or 4, as the rhythm banks only fill bars of
        // 6 or 8 eighths.
        CTrackWriter(const STrackPlan& plan, SScore& score)
            : _plan(plan), _score(score), _rng(SeedOf(plan.pName)),
              _dEighth(30.0 / plan.iTempo), _iUnitsPerBar(plan.iBeats * 2)
        {
        }

        void Write();

    private:
        // Gives 0 to n - 1; n must be above zero. Each call uses up one number of the sequence, so
        // adding, dropping or reordering a draw changes everything composed after it.
        int Roll(int n) { return static_cast<int>(_rng.Next() % static_cast<uint32_t>(n)); }
        double Unit() { return _rng.NextUnit(); }
        // Whatever is not listed here counts as minor, so a new major mode has to be added to the
        // list.
        bool IsMinor() const { return _plan.eMode != _MODE_IONIAN_ && _plan.eMode != _MODE_LYDIAN_ && _plan.eMode != _MODE_MIXOLYDIAN_; }
        // Degrees may lie outside 0 to 6 and carry over into other octaves. With base 60 and the
        // first mode row, degree 9 is octave 1, step 2: 60 + 12 + 4 = 76; degree -1 is octave -1,
        // step 6: 60 - 12 + 11 = 59.
        int Pitch(int iBase, int iDegree) const
        {
            const int iOctave = FloorDiv(iDegree, 7);
            return iBase + 12 * iOctave + MODE_STEPS[_plan.eMode][iDegree - 7 * iOctave];
        }
        // A chord root whose triad is diminished gives way to the one a third below it, which
        // keeps two of its tones.
        int Playable(int iChord) const
        {
            // The replacement can be diminished too, hence the loop. In the seventh mode row,
            // chord 1 (2, 5, 8) gives way to 6 (11, 14, 17), which is diminished as well and gives
            // way to 4 (7, 11, 14), where it stops.
            for (int i = 0; i < 3; ++i)
            {
                const int iThird = (Pitch(0, iChord + 2) - Pitch(0, iChord) + 12) % 12;
                const int iFifth = (Pitch(0, iChord + 4) - Pitch(0, iChord) + 12) % 12;
                if (iThird != 3 || iFifth != 6)
                    break;
                // Adding 5 modulo 7 goes down two degrees without turning negative.
                iChord = (iChord + 5) % 7;
            }
            return iChord;
        }
        // Returns a reference into the constant bank and spends one draw. The theme makers copy
        // the result, so that several bars can share a rhythm.
        const std::vector<int>& Rhythm(bool bEnding)
        {
            const auto& bank = _plan.iBeats == 3 ? (bEnding ? ENDINGS_3 : RHYTHMS_3) : (bEnding ? ENDINGS_4 : RHYTHMS_4);
            return bank[Roll(static_cast<int>(bank.size()))];
        }
        // The chord tone (root, third or fifth of the chord on iChord) nearest to the degree.
        static int NearestChordTone(int iDegree, int iChord);
        // The degree nearest to iFrom that is iTarget in some octave.
        static int NearestOf(int iFrom, int iTarget);
        // A melody over the bars, from the degree d on; with iTarget >= 0 its last note lands on
        // that degree (in the nearest octave). d is left on the last note.
        std::vector<SPhraseNote> Melody(const std::vector<int>& aChords, const std::vector<std::vector<int>>& aRhythms,
                                        int& d, int iTarget, int iLow, int iHigh, int iFirstUnit);
        STheme MakeThemeA();
        STheme MakeThemeB();
        // The chord before the closing tonic of theme A. The coin is tossed only in minor modes
        // other than Phrygian, so the mode also affects how many draws are spent.
        int CadenceApproach() { return _plan.eMode == _MODE_PHRYGIAN_ ? 1 : (IsMinor() && Roll(2) == 0 ? 6 : 4); }

        void Add(double dStart, double dLength, int iPitch, float fVelocity, EVoice eVoice, bool bHumanise);
        void Section(ESection eSection, const STheme& theme, int iRepeat, int iBars);
        void Accompany(int iChord, int iBar, int iBarsInSection, ESection eSection, double dBarStart);
        void Drums(int iChord, int iBar, int iBarsInSection, ESection eSection, double dBarStart);
        int ChordPitch(int iDegree) const;

        const STrackPlan& _plan;
        SScore& _score;
        CRandomSequence _rng;
        double _dEighth;      // seconds
        int _iUnitsPerBar;    // eighths
        double _dTime = 0.0;  // start of the next section
    };

    // Tries the chord's tones from low to high over six octaves. Only a strictly smaller distance
    // replaces the best, so a tie goes to the lower tone: degree 1 over chord 0 is one away from
    // both 0 and 2 and becomes 0.
    int CTrackWriter::NearestChordTone(int iDegree, int iChord)
    {
        int iBest = iDegree;
        int iBestDistance = 1000;
        for (int iOctave = -2; iOctave <= 3; ++iOctave)
            for (int iTone : {0, 2, 4})
            {
                const int iCandidate = iChord + iTone + 7 * iOctave;
                const int iDistance = std::abs(iCandidate - iDegree);
                if (iDistance < iBestDistance)
                {
                    iBest = iCandidate;
                    iBestDistance = iDistance;
                }
            }
        return iBest;
    }

    // iBase is the highest octave of the target not above iFrom. The distances to it and to the
    // next one add up to 7, so they never tie: from 5 to target 0 they are 5 and 2, which gives 7.
    int CTrackWriter::NearestOf(int iFrom, int iTarget)
    {
        const int iBase = iTarget + 7 * FloorDiv(iFrom - iTarget, 7);
        return iFrom - iBase <= iBase + 7 - iFrom ? iBase : iBase + 7;
    }

    // Walks bar by bar, choosing a step from the last note and then correcting it to the range,
    // the chord or the target. aRhythms needs an entry for each chord. Because d goes in and out,
    // a following call can carry on from where this one ended.
    std::vector<SPhraseNote> CTrackWriter::Melody(const std::vector<int>& aChords,
                                                  const std::vector<std::vector<int>>& aRhythms, int& d, int iTarget,
                                                  int iLow, int iHigh, int iFirstUnit)
    {
        std::vector<SPhraseNote> aNotes;
        int iLastStep = 0;
        for (std::size_t iBar = 0; iBar < aChords.size(); ++iBar)
        {
            const std::vector<int>& aRhythm = aRhythms[iBar];
            // The last sounding entry has to be looked up because a bar may end in a rest; going
            // by the last index alone, the target would then be missed.
            int iLastNote = -1;
            for (std::size_t i = 0; i < aRhythm.size(); ++i)
                if (aRhythm[i] > 0)
                    iLastNote = static_cast<int>(i);
            int iUnit = 0;
            for (std::size_t i = 0; i < aRhythm.size(); ++i)
            {
                const int iLength = aRhythm[i];
                if (iLength < 0)
                {
                    // The length is negative, so subtracting it moves the position forward. The
                    // pitch and the last step stay as they were across the rest.
                    iUnit -= iLength;
                    continue;
                }
                // Mostly steps; a leap is followed by a step back; the edges of the range turn
                // the line round.
                int iStep;
                // The last step is the distance really moved, after all corrections, so a jump
                // caused by snapping to a chord tone is answered by a step back too.
                if (std::abs(iLastStep) >= 3)
                    iStep = iLastStep > 0 ? -1 : 1;
                else
                {
                    // The line rises over the first half of the bars and falls over the rest.
                    const double r = Unit();
                    const bool bFirstHalf = 2 * iBar < aChords.size();
                    const int iDirection = Unit() < (bFirstHalf ? 0.66 : 0.34) ? 1 : -1;
                    // With r spread evenly from 0 to 1, a tenth of the notes repeat, 62% move one
                    // degree, 20% two, and 8% three or four. The direction is drawn even when the
                    // note repeats.
                    iStep = r < 0.1 ? 0 : iDirection * (r < 0.72 ? 1 : r < 0.92 ? 2 : 3 + Roll(2));
                }
                // The step is mirrored rather than cut, so the line does not stick at the edge: at
                // 8 with a top of 8, a step of +2 leads to 6.
                if ((d + iStep > iHigh && iStep > 0) || (d + iStep < iLow && iStep < 0))
                    iStep = -iStep;
                int iNext = d + iStep;
                // The strong places are the first beat and, in 4-beat bars, the third. There, and
                // on notes of a half or longer, the line is pulled onto the chord; the other notes
                // may pass between its tones.
                const bool bStrong = iUnit == 0 || (_plan.iBeats == 4 && iUnit == 4);
                const bool bFinal = iBar + 1 == aChords.size() && static_cast<int>(i) == iLastNote;
                if (bFinal && iTarget >= 0)
                    iNext = NearestOf(d, iTarget);
                else if (bStrong || iLength >= 4)
                    iNext = NearestChordTone(iNext, aChords[iBar]);
                // Snapping can carry a note past the range; one degree beyond is let through,
                // anything further is cut back.
                iNext = std::clamp(iNext, iLow - 1, iHigh + 1);
                iLastStep = iNext - d;
                d = iNext;
                // Positions count from the start of the theme: first unit 16, second bar, unit 4
                // of a 4-beat bar gives 16 + 8 + 4 = 28.
                aNotes.push_back({iFirstUnit + static_cast<int>(iBar) * _iUnitsPerBar + iUnit, iLength, d});
                iUnit += iLength;
            }
        }
        return aNotes;
    }

    // A question of four bars ending open, and an answer that starts as it did and closes on
    // the tonic.
    STheme CTrackWriter::MakeThemeA()
    {
        // The second half reuses the first two chords and then closes: {0, 5, 3, 4} is followed by
        // 0, 5, the approach chord and 0.
        const int* pOpening = OPENINGS[Roll(static_cast<int>(std::size(OPENINGS)))];
        STheme theme;
        theme.aChords.assign(pOpening, pOpening + 4);
        theme.aChords.insert(theme.aChords.end(), {pOpening[0], pOpening[1], CadenceApproach(), 0});
        for (int& iChord : theme.aChords)
            iChord = Playable(iChord);
        // Copied after the replacement above, so the melody is fitted to the chords that will
        // really be played and not to the table's.
        const int aOpening[4] = {theme.aChords[0], theme.aChords[1], theme.aChords[2], theme.aChords[3]};
        pOpening = aOpening;
        const std::vector<int> r1 = Rhythm(false), r2 = Rhythm(false), r4 = Rhythm(true), r8 = Rhythm(true);
        // The start is drawn from degrees 2 to 4 and then snapped; over the tonic chord 3 ties and
        // goes down, so the tune begins on 2 or 4.
        int d = NearestChordTone(2 + Roll(3), pOpening[0]);
        std::vector<SPhraseNote> aFirst = Melody({pOpening[0], pOpening[1]}, {r1, r2}, d, -1, -2, 8, 0);
        const int iAfterFirst = d;
        // Aiming at the third of the fourth chord, not the tonic, is what leaves the question
        // open: over chord 4 the target is degree 6.
        std::vector<SPhraseNote> aQuestion =
            Melody({pOpening[2], pOpening[3]}, {r1, r4}, d, (pOpening[3] + 2) % 7, -2, 8, 2 * _iUnitsPerBar);
        // The answer follows a repeat of the first two bars, so the line must go on from their
        // last note and not from the question's.
        d = iAfterFirst;
        std::vector<SPhraseNote> aAnswer =
            Melody({theme.aChords[6], 0}, {Roll(2) == 0 ? r2 : Rhythm(false), r8}, d, 0, -2, 8, 6 * _iUnitsPerBar);
        // Bars 1-2, bars 3-4, bars 1-2 again moved on by four bars, then bars 7-8: the notes stay
        // in time order.
        theme.aMelody = aFirst;
        theme.aMelody.insert(theme.aMelody.end(), aQuestion.begin(), aQuestion.end());
        for (const SPhraseNote& note : aFirst)
            theme.aMelody.push_back({note.iUnit + 4 * _iUnitsPerBar, note.iUnits, note.iDegree});
        theme.aMelody.insert(theme.aMelody.end(), aAnswer.begin(), aAnswer.end());
        return theme;
    }

    // Higher, on chords away from the tonic, ending on the dominant that leads back to A.
    STheme CTrackWriter::MakeThemeB()
    {
        const int* pDeparture = DEPARTURES[Roll(static_cast<int>(std::size(DEPARTURES)))];
        STheme theme;
        theme.aChords.assign(pDeparture, pDeparture + 4);
        theme.aChords.insert(theme.aChords.end(), {pDeparture[0], pDeparture[1], Roll(2) == 0 ? 3 : 1, 4});
        for (int& iChord : theme.aChords)
            iChord = Playable(iChord);
        const int aDeparture[4] = {theme.aChords[0], theme.aChords[1], theme.aChords[2], theme.aChords[3]};
        pDeparture = aDeparture;
        const std::vector<int> r1 = Rhythm(false), r2 = Rhythm(false);
        // Bars 1, 3 and 5 share one rhythm, and bars 2 and 6 another; the fourth and the last take
        // an ending.
        std::vector<std::vector<int>> aRhythms = {r1, r2, r1, Rhythm(true), r1, r2, Rhythm(false), Rhythm(true)};
        int d = NearestChordTone(5 + Roll(3), pDeparture[0]);
        std::vector<SPhraseNote> aFirst = Melody(std::vector<int>(theme.aChords.begin(), theme.aChords.begin() + 4),
                                                 std::vector<std::vector<int>>(aRhythms.begin(), aRhythms.begin() + 4),
                                                 d, -1, 0, 11, 0);
        // Melody() shapes one rise and fall per call, so two calls give the theme two arches. The
        // target 4 stays a chord tone even in modes where Playable() lowers the last chord from 4
        // to 2 or 0.
        std::vector<SPhraseNote> aSecond = Melody(std::vector<int>(theme.aChords.begin() + 4, theme.aChords.end()),
                                                  std::vector<std::vector<int>>(aRhythms.begin() + 4, aRhythms.end()),
                                                  d, 4, 0, 11, 4 * _iUnitsPerBar);
        theme.aMelody = aFirst;
        theme.aMelody.insert(theme.aMelody.end(), aSecond.begin(), aSecond.end());
        return theme;
    }

    // Humanising shifts the start by up to 8 ms either way and scales the velocity by 0.92 to
    // 1.08, at the cost of two draws per note. Chords and held notes pass false, so their tones
    // start exactly together.
    void CTrackWriter::Add(double dStart, double dLength, int iPitch, float fVelocity, EVoice eVoice, bool bHumanise)
    {
        if (bHumanise)
        {
            dStart += (Unit() - 0.5) * 0.016;
            fVelocity *= static_cast<float>(0.92 + 0.16 * Unit());
        }
        // A note at time 0 could be shifted before the start, hence the max. Notes are appended as
        // they are written, not by start time: a section's accompaniment comes before its melody.
        _score.aNotes.push_back({std::max(0.0, dStart), dLength, iPitch, std::clamp(fVelocity, 0.0f, 1.0f), eVoice});
    }

    // The chords sit around the third below the melody's tonic, each tone in the octave that
    // keeps the hand still.
    int CTrackWriter::ChordPitch(int iDegree) const
    {
        // The window runs from iCentre - 6 to iCentre + 5, exactly twelve semitones, so each tone
        // has one place in it. For tonic 60 it is 46 to 57: in the first mode row chord 4 comes
        // out as 55, 47 and 50.
        const int iCentre = _plan.iTonic - 8;
        int iPitch = Pitch(_plan.iTonic - 12, iDegree);
        while (iPitch >= iCentre + 6)
            iPitch -= 12;
        while (iPitch < iCentre - 6)
            iPitch += 12;
        return iPitch;
    }

    void CTrackWriter::Accompany(int iChord, int iBar, int iBarsInSection, ESection eSection, double dBarStart)
    {
        const double dBar = _iUnitsPerBar * _dEighth;
        const double dBeat = 2 * _dEighth;
        const float fLevel = eSection == _SECTION_B_ ? 1.0f : eSection == _SECTION_BREAK_ ? 0.7f : 0.85f;
        const bool bArpeggio = _plan.eChords == _VOICE_PLUCK_ || _plan.eChords == _VOICE_BELL_;
        if (bArpeggio && eSection != _SECTION_OUTRO_)
        {
            static const int PATTERN[] = {0, 2, 4, 7, 4, 2, 0, 4};
            for (int iUnit = 0; iUnit < _iUnitsPerBar; ++iUnit)
            {
                // Chords above degree 3 drop an octave to stay near the others. A 3-beat bar uses
                // just the first six entries of the pattern.
                const int iPitch = Pitch(_plan.iTonic - 12, iChord + PATTERN[iUnit % 8]) - (iChord > 3 ? 12 : 0);
                Add(dBarStart + iUnit * _dEighth, _dEighth * 1.5, iPitch, 0.42f * fLevel * (iUnit % 2 == 0 ? 1.0f : 0.8f),
                    _plan.eChords, true);
            }
        }
        else
        {
            // The outro has one chord held over all its bars, written at bar 0 only. The extra
            // 0.05 s below lets each chord overlap the next, so no gap is heard.
            const double dLength = eSection == _SECTION_OUTRO_ ? dBar * iBarsInSection : dBar;
            if (eSection != _SECTION_OUTRO_ || iBar == 0)
                for (int iTone : {0, 2, 4})
                    Add(dBarStart, dLength + 0.05, ChordPitch(iChord + iTone), 0.38f * fLevel, _plan.eChords, false);
        }

        // The bass: held in slow tracks and at the ends, on the beats with the fifth in between
        // in the others.
        int iRoot = Pitch(_plan.iTonic - 24, iChord);
        // Keeps the root within tonic - 28 to tonic - 17. For tonic 60 in the first mode row,
        // chord 4 stays at 43, while chord 5 goes from 45 to 33.
        if (iRoot > _plan.iTonic - 17)
            iRoot -= 12;
        if (eSection == _SECTION_OUTRO_)
        {
            if (iBar == 0)
                Add(dBarStart, dBar * iBarsInSection, iRoot, 0.7f, _VOICE_BASS_, false);
            return;
        }
        if (_plan.iTempo < 72 || eSection == _SECTION_INTRO_ || eSection == _SECTION_BREAK_)
        {
            Add(dBarStart, dBar * 0.98, iRoot, 0.65f * fLevel, _VOICE_BASS_, false);
            return;
        }
        // The fifth has to drop along with the root, or it would sound an octave too high: for the
        // lowered root 33 it is 52 - 12 = 40.
        const int iFifth = Pitch(_plan.iTonic - 24, iChord + 4) - (iRoot < Pitch(_plan.iTonic - 24, iChord) ? 12 : 0);
        for (int iBeat = 0; iBeat < _plan.iBeats; ++iBeat)
        {
            // The fifth sounds only on the last beat of every second bar, leading into the next
            // one.
            const bool bFifth = iBeat == _plan.iBeats - 1 && iBar % 2 == 1;
            Add(dBarStart + iBeat * dBeat, dBeat * 0.9, bFifth ? iFifth : iRoot, (iBeat == 0 ? 0.72f : 0.55f) * fLevel,
                _VOICE_BASS_, true);
        }
    }

    // iDrums picks the kit, and 0 means no drums. The intro, break and outro are dealt with first
    // and return early, so the switch covers only the A and B sections.
    void CTrackWriter::Drums(int iChord, int iBar, int iBarsInSection, ESection eSection, double dBarStart)
    {
        if (_plan.iDrums == 0)
            return;
        const double dBeat = 2 * _dEighth;
        const bool bLastBar = iBar + 1 == iBarsInSection;
        if (eSection == _SECTION_OUTRO_)
        {
            if (iBar == 0)
                Add(dBarStart, 0.5, _plan.iDrums == 3 ? _plan.iTonic - 24 : 45,
                    0.8f, _plan.iDrums == 2 ? _VOICE_KICK_ : _VOICE_DRUM_, false);
            return;
        }
        if (eSection == _SECTION_INTRO_ || eSection == _SECTION_BREAK_)
        {
            // The intro stays without drums until the last beat of its last bar, where four hits
            // growing from 0.25 to 0.61 lead into the first theme.
            if (bLastBar && eSection == _SECTION_INTRO_)
                for (int i = 0; i < 4; ++i)
                    Add(dBarStart + (_plan.iBeats - 1) * dBeat + i * dBeat / 4, 0.2, _plan.iTonic - 24,
                        0.25f + 0.12f * i, _plan.iDrums == 2 ? _VOICE_SNARE_ : _VOICE_DRUM_, false);
            else if (eSection == _SECTION_BREAK_ && _plan.iDrums != 3)
                for (int iUnit = 0; iUnit < _iUnitsPerBar; ++iUnit)
                    Add(dBarStart + iUnit * _dEighth, 0.05, 0, iUnit % 2 == 0 ? 0.22f : 0.14f, _VOICE_SHAKER_, true);
            return;
        }
        const float fLevel = eSection == _SECTION_B_ ? 1.0f : 0.8f;
        switch (_plan.iDrums)
        {
        case 1:
            Add(dBarStart, 0.4, 45, 0.75f * fLevel, _VOICE_DRUM_, true);
            if (_plan.iBeats == 4)
            {
                Add(dBarStart + 3 * _dEighth, 0.3, 52, 0.4f * fLevel, _VOICE_DRUM_, true);
                Add(dBarStart + 2 * dBeat, 0.3, 48, 0.55f * fLevel, _VOICE_DRUM_, true);
            }
            else
                Add(dBarStart + 2 * dBeat, 0.3, 52, 0.4f * fLevel, _VOICE_DRUM_, true);
            for (int iUnit = 0; iUnit < _iUnitsPerBar; ++iUnit)
                Add(dBarStart + iUnit * _dEighth, 0.05, 0, iUnit % 2 == 0 ? 0.3f : 0.18f, _VOICE_SHAKER_, true);
            break;
        case 2:
            Add(dBarStart, 0.4, 0, 0.8f * fLevel, _VOICE_KICK_, true);
            if (_plan.iBeats == 4)
                Add(dBarStart + 2 * dBeat, 0.4, 0, 0.65f * fLevel, _VOICE_KICK_, true);
            // Counting beats from 0, the snare falls on 1 and 3 in 4-beat bars and on 1 and 2 in
            // 3-beat bars.
            for (int iBeat = 1; iBeat < _plan.iBeats; iBeat += (_plan.iBeats == 4 ? 2 : 1))
                Add(dBarStart + iBeat * dBeat, 0.2, 0, 0.4f * fLevel, _VOICE_SNARE_, true);
            if (bLastBar)
                for (int i = 0; i < 4; ++i)
                    Add(dBarStart + (_plan.iBeats - 1) * dBeat + i * dBeat / 4, 0.15, 0, 0.25f + 0.1f * i, _VOICE_SNARE_, false);
            for (int iUnit = 0; iUnit < _iUnitsPerBar; ++iUnit)
                Add(dBarStart + iUnit * _dEighth, 0.05, 0, iUnit % 2 == 0 ? 0.22f : 0.14f, _VOICE_SHAKER_, true);
            break;
        // Degree -3 is degree 4 an octave lower, so for tonic 60 the drum plays 31 under chord 4
        // and 36 under the others.
        default:
        {
            // Timpani on the chord's root when it is the tonic or the dominant, else on the tonic.
            const int iPitch = Pitch(_plan.iTonic - 24, iChord == 4 ? -3 : 0);
            Add(dBarStart, 0.8, iPitch, 0.7f * fLevel, _VOICE_DRUM_, true);
            if (_plan.iBeats == 4 && eSection == _SECTION_B_)
                Add(dBarStart + 2 * dBeat, 0.6, iPitch, 0.45f, _VOICE_DRUM_, true);
            if (bLastBar)
                for (int i = 0; i < 8; ++i)
                    Add(dBarStart + (_plan.iBeats - 1) * dBeat + i * dBeat / 8, 0.2, iPitch, 0.2f + 0.07f * i, _VOICE_DRUM_, false);
            break;
        }
        }
    }

    // Writes one section starting at _dTime. The chords repeat if iBars exceeds the theme's, so
    // the theme must have at least one; the intro gets accompaniment but no melody.
    void CTrackWriter::Section(ESection eSection, const STheme& theme, int iRepeat, int iBars)
    {
        const double dBar = _iUnitsPerBar * _dEighth;
        for (int iBar = 0; iBar < iBars; ++iBar)
        {
            const int iChord = eSection == _SECTION_OUTRO_ ? 0 : theme.aChords[iBar % theme.aChords.size()];
            Accompany(iChord, iBar, iBars, eSection, _dTime + iBar * dBar);
            Drums(iChord, iBar, iBars, eSection, _dTime + iBar * dBar);
        }

        if (eSection == _SECTION_OUTRO_)
            Add(_dTime, dBar * iBars, _plan.iTonic, 0.6f, _plan.eLead, false);
        else if (eSection == _SECTION_BREAK_)
        {
            // The theme's opening, softly and an octave lower, by the second voice.
            for (const SPhraseNote& note : theme.aMelody)
                if (note.iUnit < iBars * _iUnitsPerBar)
                    Add(_dTime + note.iUnit * _dEighth, note.iUnits * _dEighth * 0.95, Pitch(_plan.iTonic - 12, note.iDegree),
                        0.45f, _plan.eSecond, true);
        }
        else if (eSection != _SECTION_INTRO_)
        {
            // The first time the lead plays the theme; then the second voice takes it with the
            // lead a third below on the longer notes; then the lead with the second an octave down.
            const int iTurn = iRepeat == 0 ? 0 : 1 + (iRepeat - 1) % 2;
            // iRepeat 0, 1, 2, 3, 4 gives turns 0, 1, 2, 1, 2: the plain version is heard once,
            // then the other two alternate.
            const EVoice eMelody = iTurn == 1 ? _plan.eSecond : _plan.eLead;
            for (const SPhraseNote& note : theme.aMelody)
            {
                const double dStart = _dTime + note.iUnit * _dEighth;
                const double dLength = note.iUnits * _dEighth * 0.95;
                const bool bStrong = note.iUnit % _iUnitsPerBar == 0;
                const float fVelocity = bStrong ? 0.8f : 0.68f;
                Add(dStart, dLength, Pitch(_plan.iTonic, note.iDegree), fVelocity, eMelody, true);
                if (iTurn == 1 && note.iUnits >= 2)
                    Add(dStart, dLength, Pitch(_plan.iTonic, note.iDegree - 2), fVelocity * 0.5f, _plan.eLead, true);
                else if (iTurn == 2)
                    Add(dStart, dLength, Pitch(_plan.iTonic - 12, note.iDegree), fVelocity * 0.45f, _plan.eSecond, true);
            }
        }
        // Moved on only after every note is written, since all starts above are counted from the
        // old value.
        _dTime += iBars * dBar;
    }

    void CTrackWriter::Write()
    {
        // Both themes are drawn before any note is added, A first; swapping the two lines would
        // change both.
        const STheme a = MakeThemeA();
        const STheme b = MakeThemeB();
        const double dBar = _iUnitsPerBar * _dEighth;
        Section(_SECTION_INTRO_, a, 0, 4);
        static const ESection CYCLE[] = {_SECTION_A_, _SECTION_B_, _SECTION_A_, _SECTION_BREAK_, _SECTION_B_};
        int iRepeatA = 0, iRepeatB = 0;
        ESection eLast = _SECTION_INTRO_;
        for (int i = 0;; ++i)
        {
            const ESection eNext = CYCLE[i % std::size(CYCLE)];
            const int iBars = eNext == _SECTION_BREAK_ ? 4 : 8;
            // On until the closing A and the outro would reach the length aimed at.
            const double dEnd = _dTime + (eLast == _SECTION_A_ ? 0 : 8 * dBar) + 2 * dBar;
            // The first three sections are written whatever the length. At tempo 120 in 4 beats a
            // bar lasts 2 s; aiming at 90 s, after A, B, A the end would be 56 + 4 = 60, after the
            // break 64 + 16 + 4 = 84, after the second B 80 + 16 + 4 = 100, so it stops there.
            if (i >= 3 && dEnd >= _plan.iSeconds)
                break;
            // Each theme has its own repeat count, and only the one being played goes up, so A and
            // B go through their turns independently.
            Section(eNext, eNext == _SECTION_B_ ? b : a, eNext == _SECTION_A_ ? iRepeatA++ : eNext == _SECTION_B_ ? iRepeatB++ : 0, iBars);
            eLast = eNext;
        }
        // The piece closes on theme A; when the loop already ended on it, it is not played twice
        // in a row.
        if (eLast != _SECTION_A_)
            Section(_SECTION_A_, a, iRepeatA++, 8);
        Section(_SECTION_OUTRO_, a, 0, 2);

        // The last note in the list need not be the last to end, so all are searched. Three
        // seconds are left after it.
        double dEnd = 0.0;
        for (const SNote& note : _score.aNotes)
            dEnd = std::max(dEnd, note.dStart + note.dLength);
        _score.dLength = dEnd + 3.0;
    }
}

// The writer is a temporary that fills the local score through a reference and is gone before the
// score is returned.
SScore CComposer::Compose(const STrackPlan& plan)
{
    SScore score;
    CTrackWriter(plan, score).Write();
    return score;
}
