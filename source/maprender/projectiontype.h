// CProjectionType ("projectionType"): the look of a marker laid from straight above onto
// the geometry of another object of the map, like a light shone down: the marker under a
// selected army, projected onto the province it stands in. Its objects are CProjection.
//
// A marker grows from 0.1 to its size over "expanding" seconds, then (when "pulsating")
// pulses its alpha between "pulseLowest" and 1; after "duration" seconds (0: for ever) it
// fades over "fadeout" seconds, pulsing whatever "pulsating" says, and is finished once
// that is over. The square turns about the vertical by "spin". Drawing leaves every state
// it touched as the scene pass expects it. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/3dobjecttype.h"
#include "render/matrix4.h"

class CCamera;
class CGraphicsObject;

class CProjectionType : public C3DObjectType
{
public:
    explicit CProjectionType(CGraphics* pGraphics);
    ~CProjectionType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The texture while the type is loaded.
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;

    // Draws the marker once onto the target as the camera sees it, at the time now; the
    // phase time follows now while the marker grows, and the finished flag is set once the
    // fade is over (nothing is drawn then, nor ever after).
    void RenderProjection(CGraphicsObject* pTarget, CCamera& camera, const CVector3& offset, float fStartTime,
                          float& fPhaseTime, bool& bFinished, float fNow);

    // The side of the square e seconds after the start (and whether it is still growing).
    float GetSquareSize(float fElapsed, bool& bGrowing) const;
    // The alpha of a marker of side s, e seconds after the start, pulsing from the phase
    // time; a negative answer: the marker is finished.
    float GetAlpha(float fNow, float fElapsed, float fPhaseTime, float fSide) const;
    // The alpha as the texture factor: a x 255 truncated, in all four bytes.
    static std::uint32_t GetTextureFactor(float fAlpha);
    // Camera space into the marker's texture: the camera's rotation undone, the look from
    // 50 above the target's translation plus the offset, turned by r about the vertical, an
    // orthographic square of the side, and the bias into texture coordinates.
    static CMatrix4 BuildTextureMatrix(const CMatrix4& view, const CVector3& target, const CVector3& offset, float fSide,
                                       float fTurn);

    const CString& GetTextureFile() const;
    std::int32_t GetTextureId() const;
    bool IsAdditive() const;
    float GetSize() const;
    // The whole life, fade included; 0 for a marker that lives until it is removed.
    float GetLifetime() const { return _Duration > 0.0f ? _Duration + _Fadeout : 0.0f; }
    float GetSpin() const;

private:
    CGraphics* _pGraphics;       // not owned
    std::int32_t _TextureId;     // -1 none
    CString _TextureFile;        // key textureFile
    bool _Additive;              // key additative
    bool _Pulsating;             // key pulsating
    float _Expanding;            // key expanding, seconds
    float _Size;                 // key size, map units
    float _PulseLowest;          // key pulseLowest
    float _PulseSpeed;           // key pulseSpeed
    float _Spin;                 // key spin
    float _Duration;             // key duration, seconds; 0 for ever
    float _Fadeout;              // key fadeout, seconds
};

inline const CString& CProjectionType::GetTextureFile() const { return _TextureFile; }
inline std::int32_t CProjectionType::GetTextureId() const { return _TextureId; }
inline bool CProjectionType::IsAdditive() const { return _Additive; }
inline float CProjectionType::GetSize() const { return _Size; }
inline float CProjectionType::GetSpin() const { return _Spin; }
