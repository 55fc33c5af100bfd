// CPathArrow: a movement arrow on the map, one CArrowSegment a step of a path, and one
// progress (100 a step) shared out over the segments: segment k shows progress - 100 k,
// held to 0 .. 100. The unit's side hides the segment of a step it has left and, when the
// arrow is made again, carries the progress over. Everything but the terrain height is here;
// CMoveArrow answers heights from the graphical map. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/vector3.h"

class CArrowSegment;
class CArrowType;
class CGraphics;
class CScene;

class CPathArrow
{
public:
    // A step's path points, and the step's map position.
    using SPathPiece = std::vector<CVector3>;

    CPathArrow(CArrowType* pType, CGraphics* pGraphics, CScene* pScene, std::int32_t iFirstSpan);
    virtual ~CPathArrow();
    CPathArrow(const CPathArrow&) = delete;
    CPathArrow& operator=(const CPathArrow&) = delete;

    // The height of a map point; 0 here.
    virtual float GetHeight(float fX, float fZ) const;

    // The progress a new arrow starts from when the old one stood at iStored: whole steps
    // already passed are dropped.
    static std::int32_t CarriedProgress(std::int32_t iStored);
    void AddProgress(std::int32_t iDelta);
    std::int32_t GetProgress() const;
    void ShowAll();
    void HideAll();
    const std::vector<CArrowSegment*>& GetSegments() const;
    // Hides the first shown segment and answers it (null when none is shown).
    CArrowSegment* HideFirstShown();

protected:
    // One segment a step with points, walking the pieces and the steps together; the first
    // made fades in, the last carries the head. Derived constructors call it.
    void BuildSegments(const std::vector<SPathPiece>& aPath, const std::vector<CVector3>& aSteps);

private:
    void ShareProgress();

    std::vector<CArrowSegment*> _apSegments;   // owned, in path order
    std::int32_t _iProgress;
    CGraphics* _pGraphics;
    CScene* _pScene;
    std::int32_t _iFirstSpan;
    CArrowType* _pType;
};

inline std::int32_t CPathArrow::GetProgress() const { return _iProgress; }
inline const std::vector<CArrowSegment*>& CPathArrow::GetSegments() const { return _apSegments; }
