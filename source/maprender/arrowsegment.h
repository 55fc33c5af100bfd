// CArrowSegment: one step of a unit's movement arrow on the map. From the path points of its
// step it builds a ribbon along a cardinal spline (tension -0.4, four sections a span and a
// fifth looking ahead), one terrain height (the larger of the two edges, + 0.6) for both
// edges; the last segment of an arrow also carries a flat arrowhead. Each vertex carries a
// step number in its colour's blue byte, and the arrow effect ("tec0") gets the segment's
// progress as "CurrentState" with the type's two colours, so it can draw the covered part of
// the path apart from the rest. The geometry is built once; only the progress changes.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/transformobject.h"
#include "render/vector2.h"
#include "render/vector3.h"

class CArrowType;
class CGraphics;
class CScene;
struct CPrimitiveBuffer;
struct CVertexStrip;

class CArrowSegment : public CTransformObject
{
public:
    static constexpr float _TENSION_ = -0.4f;
    static constexpr float _LIFT_ = 0.6f;
    static constexpr std::int32_t _FADED_VERTICES_ = 12;
    static constexpr std::int32_t _SUBDIVISIONS_ = 4;
    // The terrain height at a map point (x, z).
    using FHeight = std::function<float(float fX, float fZ)>;

    // The ribbon of a step as the strip builder takes it.
    struct SRibbon
    {
        std::vector<CVector3> _aPositions;
        std::vector<CVector2> _aTexCoords;
        std::vector<std::uint32_t> _aiColors;
        std::int32_t _iStepCount = 0;
    };
    struct SHead
    {
        std::vector<CVector3> _aPositions;
        std::vector<CVector2> _aTexCoords;
        std::uint32_t _iColor = 0;
    };

    // The points are the step's path points; origin is the step's map position.
    CArrowSegment(CArrowType* pType, CGraphics* pGraphics, const std::vector<CVector3>& aPoints, CScene* pScene,
                  std::int32_t iFirstSpan, FHeight height, const CVector3& origin, bool bFade);
    ~CArrowSegment() override;

    // Rebuilds the ribbon and its body.
    void BuildGeometry(bool bFade);
    // The arrowhead at the ribbon's end; the arrow's last segment only.
    void BuildHead();
    void SetProgress(std::int32_t iProgress);
    std::int32_t GetProgress() const;
    // progress x 0.01 x step count / 256, as the effect receives it.
    float GetCurrentState() const;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime, std::uint16_t iFrame,
                std::int32_t iValue) override;

    const SRibbon& GetRibbon() const;
    const SHead* GetHead() const;
    const CVertexStrip* GetBody() const;

    // The ribbon of points (relative to origin once moved) of width fSize.
    static SRibbon BuildRibbon(const std::vector<CVector3>& aPoints, const CVector3& origin, float fSize,
                               std::int32_t iFirstSpan, bool bFade, const FHeight& height);
    static SHead BuildHeadGeometry(const SRibbon& ribbon, float fSize);

private:
    CArrowType* _pType;
    CGraphics* _pGraphics;
    CScene* _pScene;
    std::vector<CVector3> _aPoints;
    std::int32_t _iFirstSpan;
    FHeight _height;
    CVector3 _origin;
    SRibbon _ribbon;
    std::unique_ptr<SHead> _pHeadGeometry;
    std::unique_ptr<CVertexStrip> _pBody;
    std::unique_ptr<CPrimitiveBuffer> _pHead;
    std::int32_t _iProgress;            // 0 .. 100
};

inline void CArrowSegment::SetProgress(std::int32_t iProgress) { _iProgress = iProgress; }
inline std::int32_t CArrowSegment::GetProgress() const { return _iProgress; }
inline const CArrowSegment::SRibbon& CArrowSegment::GetRibbon() const { return _ribbon; }
inline const CArrowSegment::SHead* CArrowSegment::GetHead() const { return _pHeadGeometry.get(); }
inline const CVertexStrip* CArrowSegment::GetBody() const { return _pBody.get(); }
