/*
 * Turns the terrain seen around the screen's centre into the loudness of seven looping sounds. The
 * first Update gathers the screen size, the camera heights and a terrain lookup and hands them to
 * the second, which does the work: it sums weights by class, sets a target for each loop, moves
 * the stored levels a step and sends them, scaled by a gain, to the sound system. The levels and
 * targets live on between calls, and Start and Stop leave them as they are. Event sounds are tried
 * last, at the forest loop's fresh level.
 */
#include "ingame/terrainambience.h"

#include <cstdlib>
#include <ostream>

#include "database/gamelogchannel.h"
#include "map/intpoint.h"
#include "foundation/logstream.h"
#include "map/map.h"
#include "map/terrain.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "render/vector2.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

// Indexed by ELoop, so the order here has to follow the enum: entry 4, "shoresea", belongs to
// _SHORESEA_ = 4.
const char* const CTerrainAmbience::LOOP_NAMES[_LOOP_COUNT_] = {"desert", "jungle", "mountainranges", "opensea",
                                                                 "shoresea", "forest", "plains"};

namespace
{
    // The order the loops are started and stopped in, and the order they fade in.
    constexpr int START_ORDER[CTerrainAmbience::_LOOP_COUNT_] = {
        CTerrainAmbience::_DESERT_, CTerrainAmbience::_JUNGLE_,   CTerrainAmbience::_MOUNTAINRANGES_,
        CTerrainAmbience::_OPENSEA_, CTerrainAmbience::_PLAINS_, CTerrainAmbience::_SHORESEA_,
        CTerrainAmbience::_FOREST_};
    constexpr int FADE_ORDER[CTerrainAmbience::_LOOP_COUNT_] = {
        CTerrainAmbience::_DESERT_, CTerrainAmbience::_JUNGLE_, CTerrainAmbience::_MOUNTAINRANGES_,
        CTerrainAmbience::_OPENSEA_, CTerrainAmbience::_FOREST_, CTerrainAmbience::_PLAINS_,
        CTerrainAmbience::_SHORESEA_};

    // The thirteen offsets from the screen's centre.
    constexpr float SAMPLE_OFFSETS[CTerrainAmbience::SAMPLE_COUNT][2] = {
        {0, 0},     {-50, -50}, {-50, 50},  {50, 50},  {50, -50}, {-50, -25}, {-50, 25},
        {50, 25},   {50, -25},  {-25, -50}, {-25, 50}, {25, 50},  {25, -50}};

    // Six classes feed seven loops: the sea class serves both sea loops, and Update picks which
    // one. _CLASS_COUNT_ also stands for "counts towards no class".
    enum EClass
    {
        _SEA_,
        _MOUNTAIN_,
        _DESERT_CLASS_,
        _JUNGLE_CLASS_,
        _FOREST_CLASS_,
        _PLAINS_CLASS_,
        _CLASS_COUNT_
    };

    // The id is looked up by name at each use and not kept. The true asks for the log line on a
    // missing loop; the event sounds pass false.
    std::int32_t LoopId(int iLoop)
    {
        return GetSoundSystem()->GetSoundId(CString(CTerrainAmbience::LOOP_NAMES[iLoop]), true);
    }

    // The class and weight of a terrain name; false for a name outside the table.
    bool Classify(const CTerrain& terrain, int& iClass, float& fWeight)
    {
        // Desert, jungle and marsh weigh four, so a little of them is heard among much else: one
        // desert sample and four of plains give 4 to 4, an equal share.
        fWeight = 1.0f;
        // Water is settled before the name is read, so a water terrain needs no entry in the names
        // below.
        if (terrain.IsWater())
        {
            iClass = _SEA_;
            return true;
        }
        const CString& sName = terrain.GetTag();
        // Stays at _CLASS_COUNT_ for "pti", which is a known name without a class: the result is
        // true, so nothing is logged, and the caller must not use the class as an index.
        iClass = _CLASS_COUNT_;
        if (sName == "hills" || sName == "mountains" || sName == "impassable_mountains")
            iClass = _MOUNTAIN_;
        else if (sName == "desert")
            iClass = _DESERT_CLASS_, fWeight = 4.0f;
        else if (sName == "jungle" || sName == "marsh")
            iClass = _JUNGLE_CLASS_, fWeight = 4.0f;
        else if (sName == "decidous_forest" || sName == "coniferous_forest")
            iClass = _FOREST_CLASS_;
        else if (sName == "steppe" || sName == "plains" || sName == "farmland")
            iClass = _PLAINS_CLASS_;
        else if (sName == "pti")
            fWeight = 0.0f;
        else
            return false;
        return true;
    }
}

CTerrainAmbience::CTerrainAmbience() { _Random.SeedRandomFromTime(); }

CTerrainAmbience::CTerrainAmbience(std::uint32_t iSeed) { _Random.Seed(iSeed); }

void CTerrainAmbience::Start()
{
    // The loops begin at volume 0; the first sampling Update gives them their level.
    CSoundSystem* pSound = GetSoundSystem();
    for (int iLoop : START_ORDER)
        pSound->StartSound(LoopId(iLoop), 1, 0, 128);
}

void CTerrainAmbience::Stop()
{
    CSoundSystem* pSound = GetSoundSystem();
    for (int iLoop : START_ORDER)
        pSound->Stop(LoopId(iLoop));
}

void CTerrainAmbience::Update(CGraphics* pGraphics, const CMapCamera* pCamera, CRenderView* pView)
{
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (pGraphics != nullptr && pGraphics->GetDevice() != nullptr)
        pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
    // The map's view covers the screen: its size where the device tells none.
    if ((iWidth == 0 || iHeight == 0) && pView != nullptr)
    {
        // One missing dimension replaces both, so width and height come from the same source.
        iWidth = pView->GetWidth();
        iHeight = pView->GetHeight();
    }
    CMapLogic* pMap = GetMapLogic();
    // Holds plain pointers, which is enough because the lookup is used only during this call.
    // Without a map, a graphical map or a view it answers null for each point, and the loops then
    // fade down.
    const FTerrainAt terrainAt = [pMap, pView](float fX, float fY) -> const CTerrain* {
        float fMapX = 0.0f;
        float fMapZ = 0.0f;
        if (pMap == nullptr || g_pGraphicalMap == nullptr || pView == nullptr
            || !g_pGraphicalMap->ScreenToMap(CVector2(fX, fY), pView, fMapX, fMapZ))
            return nullptr;
        return pMap->GetTerrainAt(CIntPoint(CIntPoint::TruncateToInt(fMapX), CIntPoint::TruncateToInt(fMapZ)));
    };
    // Without a camera the heights 0, 0 and 1 make the height factor 1 - 0 / 1 = 1, so the volume
    // is not reduced.
    const float fHeight = pCamera != nullptr ? pCamera->GetHeight() : 0.0f;
    const float fMin = pCamera != nullptr ? static_cast<float>(pCamera->GetMinHeight()) : 0.0f;
    const float fMax = pCamera != nullptr ? static_cast<float>(pCamera->GetMaxHeight()) : 1.0f;
    Update(static_cast<std::int32_t>(iWidth), static_cast<std::int32_t>(iHeight), fHeight, fMin, fMax, terrainAt);
}

void CTerrainAmbience::Update(std::int32_t iWidth, std::int32_t iHeight, float fCameraHeight, float fMinHeight,
                              float fMaxHeight, const FTerrainAt& terrainAt)
{
    // Every seventh call samples.
    if (_iFrameCounter++ < SAMPLE_FRAMES - 1)
        return;
    // Six calls return while the counter reads 0 to 5; the seventh reads 6 and gets here. The
    // fades lie behind the same gate, so a level moves at most one step in seven calls.
    _iFrameCounter = 0;

    // The thirteen points around the centre, classed.
    const float fCentreX = static_cast<float>(iWidth / 2);
    const float fCentreY = static_cast<float>(iHeight / 2);
    std::array<float, _CLASS_COUNT_> afSums{};
    for (const auto& offset : SAMPLE_OFFSETS)
    {
        // An empty lookup function counts as off the map. Such points add nothing to the total
        // either, so the shares are taken over the points that did hit terrain.
        const CTerrain* pTerrain = terrainAt ? terrainAt(fCentreX + offset[0], fCentreY + offset[1]) : nullptr;
        if (pTerrain == nullptr)
            continue;
        int iClass = _CLASS_COUNT_;
        float fWeight = 0.0f;
        if (!Classify(*pTerrain, iClass, fWeight))
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Unhandled terrain " << pTerrain->GetTag() << " found when processing sounds" << std::endl;
            continue;
        }
        // Keeps "pti" out of the array, where its class would be one past the end.
        if (iClass < _CLASS_COUNT_)
            afSums[static_cast<std::size_t>(iClass)] += fWeight;
    }
    const float fSea = afSums[_SEA_];
    const float fMountain = afSums[_MOUNTAIN_];
    const float fDesert = afSums[_DESERT_CLASS_];
    const float fJungle = afSums[_JUNGLE_CLASS_];
    const float fForest = afSums[_FOREST_CLASS_];
    const float fPlains = afSums[_PLAINS_CLASS_];

    const float fTotal = fPlains + fForest + fSea + fMountain + fJungle + fDesert;
    const CQevSettings& settings = GetQevSettings();
    // The height above the minimum is measured against the maximum height: with 50 and 1000, a
    // camera at 525 gives 1 - 475 / 1000 = 0.525. A maximum of 0 becomes 1 to avoid dividing by
    // zero.
    const float fRange = fMaxHeight != 0.0f ? fMaxHeight : 1.0f;
    const float fGain = (settings.GetMasterVolume() * 0.01f) * (settings.GetSoundEffectsVolume() * 0.01f)
                        * (1.0f - (fCameraHeight - fMinHeight) / fRange);

    // The targets.
    if (fTotal < 1.0f)
        _afTargets.fill(0.0f);
    else
    {
        // Runs from 6000 for a class out of view to 9500 for one that fills it. Three desert and
        // ten plains samples weigh 12 and 10: desert gets 3500 * 12 / 22 + 6000, about 7909.
        const auto share = [fTotal](float fValue) { return SHARE_RANGE * fValue / fTotal + BASE_LEVEL; };
        _afTargets[_DESERT_] = share(fDesert);
        _afTargets[_JUNGLE_] = share(fJungle);
        _afTargets[_MOUNTAINRANGES_] = share(fMountain);
        _afTargets[_FOREST_] = share(fForest);
        _afTargets[_PLAINS_] = share(fPlains);
        if (fSea < fTotal - 2.0f)
        {
            // Land weighing more than 2 makes it a shore: 10 sea and 3 plains give 10 < 11. With
            // 11 sea and 2 plains, 11 < 11 fails and the open sea plays. The other sea loop drops
            // to the base level, so the two cross over through the fades.
            _afTargets[_OPENSEA_] = BASE_LEVEL;
            _afTargets[_SHORESEA_] = share(fSea);
        }
        else
        {
            _afTargets[_SHORESEA_] = BASE_LEVEL;
            _afTargets[_OPENSEA_] = share(fSea);
        }
    }

    // The fades.
    CSoundSystem* pSound = GetSoundSystem();
    for (int iLoop : FADE_ORDER)
    {
        // The level is kept without the gain, and it is sent below even when unchanged, so a new
        // volume setting or camera height is heard at the next sample.
        float& fLevel = _afLevels[static_cast<std::size_t>(iLoop)];
        const float fTarget = _afTargets[static_cast<std::size_t>(iLoop)];
        if (fLevel < fTarget)
            fLevel += FADE_STEP;
        else if (fLevel > fTarget + FADE_STEP)
        {
            // Falling needs more than a whole step of distance, which keeps a level from swinging
            // around its target. For 7909, a rise from 7800 ends at 8000, and 8000 is not above
            // 8109, so it rests there.
            fLevel -= FADE_STEP;
            if (fLevel < 0.0f)
                fLevel = 0.0f;
        }
        pSound->SetSoundLevel(LoopId(iLoop), static_cast<std::int32_t>(fLevel * fGain));
    }

    // Event sounds with much forest in view.
    if (fForest > fTotal * 0.3333333f)
        for (const char* pTerrain : {"forest", "shoresea", "plains"})
            PlayEventSound(pTerrain, fGain);
}

// Starts at most one short sound at a time: the three names tried by Update share one id, so once
// one plays the later tries return.
void CTerrainAmbience::PlayEventSound(const char* pTerrain, float fGain)
{
    CSoundSystem* pSound = GetSoundSystem();
    if (pSound->IsPlaying(_iEventSoundId))
        return;
    // Draws 1 to 64 and goes on only for 1 to 5, a chance of about 8% a try; the number becomes
    // the suffix of the sound's name.
    const int iDraw = std::abs(_Random.Next()) % 64 + 1;
    if (iDraw >= 6)
        return;
    const CString sName = CString(pTerrain) + "_event_" + CString(iDraw);
    // A missing sound leaves -1 in the member, in place of the last id.
    _iEventSoundId = pSound->GetSoundId(sName, false);
    if (_iEventSoundId == -1)
        return;
    // The forest loop's level sets the volume for all three names: a gain of 0.5 and a level of
    // 7000 give 3500.
    const std::int32_t iVolume = static_cast<std::int32_t>(fGain * _afLevels[_FOREST_]);
    pSound->StartSound(_iEventSoundId, 0, iVolume, 128);
    // The pan falls between -10000 and 9999.
    pSound->SetPan(_iEventSoundId, std::abs(_Random.Next()) % 20000 - 10000);
    pSound->SetSoundLevel(_iEventSoundId, iVolume);
}
