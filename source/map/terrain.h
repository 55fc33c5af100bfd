// CTerrain: one terrain type of the map, named by the key of its block in the terrain
// definition file. It claims the terrain-bitmap indices of its colour list, and carries the
// movement cost that border paths add up and the values the province and combat rules read.
//
// Promises: the movement cost is never below 0.01 (a lower value is raised and logged);
// colour indices outside 0..255 are refused with a log line and never enter the list, so
// every listed index addresses the map's 256-entry colour table.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

class CTerrain : public CPersistent
{
public:
    struct SObject
    {
        CString _sName;
        float _fValue;
    };

    explicit CTerrain(const CString& sTag);
    ~CTerrain() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The localised text of the tag.
    virtual CString GetName() const;
    virtual const CString& GetTag() const;

    const std::vector<std::int32_t>& GetColors() const;
    CFixedPoint GetMovementCost() const;
    float GetAltitude() const;
    bool IsWater() const;
    bool HasTexture() const;
    const CString& GetTree() const;
    std::int32_t GetDefender() const;
    bool IsInlandSea() const;
    const std::vector<SObject>& GetObjects() const;

private:
    void ReadColors(CPersistentReader& reader);
    void ReadObjects(CPersistentReader& reader);

    CString _sTag;                      // the block's key
    std::vector<std::int32_t> _aColors; // terrain-bitmap indices, 0..255, in file order
    CFixedPoint _fMovementCost;         // at least 0.01 once read
    float _fAltitude;
    bool _bWater;                       // "is_water"
    bool _bTextured;                    // "has_texture"
    CString _sTree;                     // a tree kind's name
    std::int32_t _iDefender;
    bool _bInlandSea;
    std::vector<SObject> _aObjects;     // "objects": name = value
};

inline const CString& CTerrain::GetTag() const { return _sTag; }
inline const std::vector<std::int32_t>& CTerrain::GetColors() const { return _aColors; }
inline CFixedPoint CTerrain::GetMovementCost() const { return _fMovementCost; }
inline float CTerrain::GetAltitude() const { return _fAltitude; }
inline bool CTerrain::IsWater() const { return _bWater; }
inline bool CTerrain::HasTexture() const { return _bTextured; }
inline const CString& CTerrain::GetTree() const { return _sTree; }
inline std::int32_t CTerrain::GetDefender() const { return _iDefender; }
inline bool CTerrain::IsInlandSea() const { return _bInlandSea; }
inline const std::vector<CTerrain::SObject>& CTerrain::GetObjects() const { return _aObjects; }
