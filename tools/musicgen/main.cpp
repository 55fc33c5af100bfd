// musicgen <music folder>: composes, synthesises and encodes the bundled world's music, one
// mp3 file per track named as the screens ask for them (the front end's theme, the in-game
// tracks, the end-of-game track). Every track comes from its plan and its name alone.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "composer.h"
#include "mp3encoder.h"
#include "synthesiser.h"
#include "worldfiles.h"

namespace
{
    // Kilobits a second at a constant rate, so a second of music takes 96000 / 8 = 12000 bytes and
    // a track of 140 s comes to about 1.7 MB.
    constexpr int KILOBITS = 96;

    // name, tonic, mode, tempo, beats, seconds, lead, second, chords, drums
    const STrackPlan TRACKS[] = {
        {"davadirezoze_maintheme", 62, _MODE_DORIAN_, 84, 4, 140, _VOICE_BRASS_, _VOICE_FLUTE_, _VOICE_PAD_, 3},
        {"diesiraeintro", 62, _MODE_AEOLIAN_, 60, 4, 115, _VOICE_ORGAN_, _VOICE_BELL_, _VOICE_ORGAN_, 0},
        {"battleofdamascus", 64, _MODE_PHRYGIAN_DOMINANT_, 104, 4, 125, _VOICE_REED_, _VOICE_PLUCK_, _VOICE_PAD_, 1},
        {"chooseyourpath", 67, _MODE_MIXOLYDIAN_, 92, 4, 115, _VOICE_FLUTE_, _VOICE_PLUCK_, _VOICE_PLUCK_, 1},
        {"cityofjerusalem", 62, _MODE_PHRYGIAN_DOMINANT_, 76, 4, 125, _VOICE_REED_, _VOICE_FLUTE_, _VOICE_PAD_, 1},
        {"mood_asongformerchants", 65, _MODE_IONIAN_, 100, 3, 115, _VOICE_PLUCK_, _VOICE_FLUTE_, _VOICE_PLUCK_, 1},
        {"einekleinecourtmusik", 67, _MODE_IONIAN_, 112, 4, 110, _VOICE_FLUTE_, _VOICE_PLUCK_, _VOICE_PLUCK_, 0},
        {"emperoroftheselands", 60, _MODE_AEOLIAN_, 80, 4, 135, _VOICE_BRASS_, _VOICE_REED_, _VOICE_PAD_, 3},
        {"highlandwanderer", 69, _MODE_MIXOLYDIAN_, 96, 3, 115, _VOICE_FLUTE_, _VOICE_REED_, _VOICE_PAD_, 1},
        {"mareatlanticum", 64, _MODE_DORIAN_, 70, 3, 125, _VOICE_FLUTE_, _VOICE_BELL_, _VOICE_PAD_, 0},
        {"mood_discovernewland", 62, _MODE_LYDIAN_, 72, 4, 125, _VOICE_FLUTE_, _VOICE_BELL_, _VOICE_PAD_, 0},
        {"mood_nightoverourempire", 59, _MODE_AEOLIAN_, 60, 4, 125, _VOICE_BELL_, _VOICE_FLUTE_, _VOICE_PAD_, 0},
        {"parabellum", 60, _MODE_HARMONIC_MINOR_, 108, 4, 115, _VOICE_BRASS_, _VOICE_REED_, _VOICE_PAD_, 2},
        {"mood_landofglory", 63, _MODE_IONIAN_, 76, 4, 125, _VOICE_BRASS_, _VOICE_FLUTE_, _VOICE_PAD_, 3},
        {"swashbucklingprivateers", 57, _MODE_AEOLIAN_, 126, 3, 125, _VOICE_REED_, _VOICE_PLUCK_, _VOICE_PLUCK_, 2},
        {"war_acrucevictoria", 62, _MODE_DORIAN_, 100, 4, 115, _VOICE_BRASS_, _VOICE_REED_, _VOICE_PAD_, 2},
        {"war_eastvswest", 64, _MODE_PHRYGIAN_DOMINANT_, 112, 4, 115, _VOICE_REED_, _VOICE_BRASS_, _VOICE_PAD_, 2},
        {"war_toconstantinople", 57, _MODE_HARMONIC_MINOR_, 96, 4, 120, _VOICE_BRASS_, _VOICE_REED_, _VOICE_PAD_, 3},
        {"prologue_velderon", 66, _MODE_AEOLIAN_, 66, 4, 125, _VOICE_FLUTE_, _VOICE_BELL_, _VOICE_PAD_, 0},
        {"travelsouth", 67, _MODE_MIXOLYDIAN_, 88, 4, 115, _VOICE_PLUCK_, _VOICE_REED_, _VOICE_PLUCK_, 1},
        {"somewhere", 60, _MODE_LYDIAN_, 64, 4, 125, _VOICE_BELL_, _VOICE_FLUTE_, _VOICE_PAD_, 0},
    };
    // Taken from the table itself, so a new row is picked up by the work loop, the result slots
    // and the summary without another edit.
    constexpr std::size_t TRACK_COUNT = std::size(TRACKS);

    // What one finished track adds to the summary. A worker writes just the slot of the index it
    // has claimed, so the slots need no lock, and a track that failed leaves its zeros behind.
    struct SResult
    {
        double dSeconds = 0.0;
        std::size_t iBytes = 0;
    };
}

// Returns 2 for a wrong argument count, before any work is done, and 0 once the summary is
// printed.
int main(int argc, char** argv)
{
    WorldFiles::SetProgramName("musicgen");
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: musicgen <music folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    const auto start = std::chrono::steady_clock::now();

    // Tracks are independent: a few at once, as the machine allows.
    std::vector<SResult> aResults(TRACK_COUNT);
    // The next track nobody has claimed. The atomic post-increment gives an index to exactly one
    // worker; each worker stops on its first index past the table, so the counter ends above
    // TRACK_COUNT.
    std::atomic<std::size_t> iNext(0);
    std::atomic<bool> bFailed(false);
    auto work = [&]() {
        for (std::size_t i = iNext++; i < TRACK_COUNT; i = iNext++)
        {
            const SScore score = CComposer::Compose(TRACKS[i]);
            const std::vector<int16_t> aPcm = CSynthesiser::Render(score);
            const std::string sMp3 = Mp3Encoder::Encode(aPcm, CSynthesiser::SAMPLE_RATE, KILOBITS);
            // An empty string is how the encoder reports failure. No file is written for this
            // track, but the worker goes on with the others and main reports the failure at the
            // end.
            if (sMp3.empty())
            {
                bFailed = true;
                continue;
            }
            WorldFiles::WriteFile(folder / (std::string(TRACKS[i].pName) + ".mp3"), sMp3);
            // The samples are interleaved left and right, so half their number is the count of
            // frames.
            aResults[i].dSeconds = static_cast<double>(aPcm.size() / 2) / CSynthesiser::SAMPLE_RATE;
            aResults[i].iBytes = sMp3.size();
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // worker and holds larger machines to four.
    const unsigned iWorkers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> aThreads;
    // Counts from 1 because the main thread is a worker too: four workers mean three new threads
    // plus the direct call below.
    for (unsigned i = 1; i < iWorkers; ++i)
        aThreads.emplace_back(work);
    work();
    // The workers hold references to main's locals, and the flag and the results are complete only
    // after the last join, so nothing below may move above it.
    for (std::thread& thread : aThreads)
        thread.join();
    if (bFailed)
        WorldFiles::Fail("the encoder refused a track");

    double dSeconds = 0.0;
    std::size_t iBytes = 0;
    for (const SResult& result : aResults)
    {
        dSeconds += result.dSeconds;
        iBytes += result.iBytes;
    }
    // Wall-clock time for the whole run, composing and synthesis included, not the sum over the
    // threads.
    const double dTook = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("musicgen: %zu tracks, %.0f s of music, %.1f MB, encoded by %s, in %.1f s\n", TRACK_COUNT, dSeconds,
                iBytes / 1e6, Mp3Encoder::Version().c_str(), dTook);
    return 0;
}
