// CMapRenderingOptions: which layers the map renderer draws, the `mapRenderingOptions` block
// of settings.txt. The layers drawn are those whose bits are set in both the flags (the
// user's choices) and the mask (the screen's choice).
//
// Promises:
// - bit 0 of the flags follows render trees, bit 2 shadows and bit 6 on map; every other
//   bit of the low 16 stays set;
// - only renderTrees and onmap are stored; shadows is a copy of the graphics setting, and
//   the mask and the map mode belong to the screens;
// - unknown keys in the block are ignored without a message.
#pragma once

#include <cstdint>

#include "foundation/persistent.h"

class CMapRenderingOptions : public CPersistent
{
public:
    enum ELayerBit : std::uint32_t
    {
        _LAYER_TREES_ = 1u << 0,
        _LAYER_SHADOWS_ = 1u << 2,
        _LAYER_ON_MAP_ = 1u << 6
    };

    CMapRenderingOptions();
    ~CMapRenderingOptions() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Sets the three layer bits from the three booleans.
    void PostRead() override;

    // Each stores its boolean and sets or clears its layer bit.
    void SetRenderTrees(bool bValue);
    void SetShadows(bool bValue);
    void SetOnMap(bool bValue);
    bool GetRenderTrees() const;
    bool GetShadows() const;
    bool GetOnMap() const;

    std::uint32_t GetLayers() const;
    // The flags AND the mask.
    std::uint32_t GetVisibleLayers() const;
    void SetLayerMask(std::uint32_t iMask);
    std::uint32_t GetLayerMask() const;
    void SetMapMode(std::int32_t iMode);
    std::int32_t GetMapMode() const;
    // Flags ^= mask; render trees then follows bit 0.
    void ToggleLayers(std::uint32_t iMask);

private:
    void SetLayerBit(std::uint32_t iBit, bool bValue);

    bool _bRenderTrees;         // stored as renderTrees
    bool _bShadows;             // copy of the graphics shadows setting
    std::uint32_t _iLayers;     // the user's layer flags
    std::uint32_t _iLayerMask;  // the screen's layer mask
    std::int32_t _iMapMode;     // the map mode in force
    bool _bOnMap;               // stored as onmap
};

inline bool CMapRenderingOptions::GetRenderTrees() const { return _bRenderTrees; }
inline bool CMapRenderingOptions::GetShadows() const { return _bShadows; }
inline bool CMapRenderingOptions::GetOnMap() const { return _bOnMap; }
inline std::uint32_t CMapRenderingOptions::GetLayers() const { return _iLayers; }
inline std::uint32_t CMapRenderingOptions::GetVisibleLayers() const { return _iLayers & _iLayerMask; }
inline void CMapRenderingOptions::SetLayerMask(std::uint32_t iMask) { _iLayerMask = iMask; }
inline std::uint32_t CMapRenderingOptions::GetLayerMask() const { return _iLayerMask; }
inline void CMapRenderingOptions::SetMapMode(std::int32_t iMode) { _iMapMode = iMode; }
inline std::int32_t CMapRenderingOptions::GetMapMode() const { return _iMapMode; }
