// CTerrainAmbience: the in-game screen's background sound. Seven loops play all the time a
// game runs; every seventh frame thirteen points around the screen's centre are looked up on
// the map, and each loop's level moves 200 towards the share of its terrain class in view,
// scaled by the master and effect volumes and by the camera's height. With much forest in
// view short event sounds ("forest_event_3" and the like) join at a random stereo place.
//
// Promises:
// - nothing here reads or writes game state beyond the map's terrain: the event sounds draw
//   from a generator of this object's own, seeded from the calendar time, never from the
//   game's synchronised one;
// - a loop missing from the sound registry is logged at each lookup (the registry's line) and
//   its id -1 is ignored by the sound system; a missing event sound is not logged;
// - a terrain outside the known names is logged for every sample that lands on it.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/random.h"
#include "foundation/string.h"

class CGraphics;
class CMapCamera;
class CRenderView;
class CSoundSystem;
class CTerrain;

class CTerrainAmbience
{
public:
    enum ELoop
    {
        _DESERT_ = 0,
        _JUNGLE_ = 1,
        _MOUNTAINRANGES_ = 2,
        _OPENSEA_ = 3,
        _SHORESEA_ = 4,
        _FOREST_ = 5,
        _PLAINS_ = 6,
        _LOOP_COUNT_ = 7
    };
    static const char* const LOOP_NAMES[_LOOP_COUNT_];
    static constexpr int SAMPLE_FRAMES = 7;
    static constexpr int SAMPLE_COUNT = 13;
    static constexpr float FADE_STEP = 200.0f;
    static constexpr float BASE_LEVEL = 6000.0f;
    static constexpr float SHARE_RANGE = 3500.0f;

    // The terrain under a screen point; null off the map.
    using FTerrainAt = std::function<const CTerrain*(float fX, float fY)>;

    CTerrainAmbience();
    // A fixed seed in place of the calendar time.
    explicit CTerrainAmbience(std::uint32_t iSeed);

    // The loops started silent, looping; again after a device reset.
    void Start();
    void Stop();
    // The frame's step: the screen's size from the graphics object, the terrain from the map
    // under the view, the height from the camera.
    void Update(CGraphics* pGraphics, const CMapCamera* pCamera, CRenderView* pView);
    // The same with what it reads handed over: the screen's size, the camera's height and its
    // lowest and highest heights, and the terrain lookup.
    void Update(std::int32_t iWidth, std::int32_t iHeight, float fCameraHeight, float fMinHeight, float fMaxHeight,
                const FTerrainAt& terrainAt);

    float GetLevel(int iLoop) const { return _afLevels[static_cast<std::size_t>(iLoop)]; }
    float GetTarget(int iLoop) const { return _afTargets[static_cast<std::size_t>(iLoop)]; }
    std::int32_t GetEventSoundId() const { return _iEventSoundId; }

private:
    void PlayEventSound(const char* pTerrain, float fGain);

    int _iFrameCounter = 0;
    std::array<float, _LOOP_COUNT_> _afLevels{};
    std::array<float, _LOOP_COUNT_> _afTargets{};
    CRandom _Random;                    // this machine's own
    std::int32_t _iEventSoundId = -1;
};
