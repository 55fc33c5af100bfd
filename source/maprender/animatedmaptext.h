// CAnimatedMapText: a short-lived text over a province that rises, grows and fades: battle
// and siege losses, messages, tax income. Its look is an "animatedmaptext" type (speed and
// text block) and a copy of the caller's text block, which holds the text; it is drawn with
// the font "AnimatedMapText".
//
// Step adds to its age; progress = age x speed x 2, clamped at 2, where it is finished.
// From progress 1.5 it fades linearly to nothing at 2 while its scale grows as 2 - alpha.
// SetTime sets the age (the finished mark stays). Made hidden by the province record, which
// steps it each frame and destroys it. Main thread only.
#pragma once

#include <memory>

#include "foundation/string.h"
#include "render/3dobject.h"
#include "render/deviceresource.h"

class CAnimatedMapTextType;
class CMapTextInfo;
class CMaterialInfo;
class CRenderView;
class CScene;

class CAnimatedMapText : public C3DObject, public CDeviceResource
{
public:
    static constexpr float _MAX_PROGRESS_ = 2.0f;
    static constexpr const char* _FONT_ = "AnimatedMapText";

    // The view is not used; the text starts at the given progress.
    CAnimatedMapText(CGraphics* pGraphics, CScene* pScene, const CMapTextInfo& textInfo, CAnimatedMapTextType* pType,
                     CRenderView* pView, float fStartProgress);
    ~CAnimatedMapText() override;
    // A text of the "animatedmaptext" type of that name; null when there is no such type.
    static CAnimatedMapText* Create(CGraphics& graphics, CScene* pScene, const CString& sTypeName,
                                    const CMapTextInfo& textInfo, CRenderView* pView);
    // The same with the type's own text block holding the text.
    static CAnimatedMapText* Create(CGraphics& graphics, CScene* pScene, const CString& sTypeName, const CString& sText,
                                    CRenderView* pView);
    const CString& GetText() const;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The age becomes the time.
    void SetTime(float fTime) override;
    float GetTime() override;
    bool IsFinished() override;
    void OnLostDevice() override;
    void OnResetDevice() override;

    void Step(float fAmount);
    float GetProgress() const;
    // 1 up to progress 1.5, then falling to 0 at 2.
    float GetAlpha() const;
    float GetTextScale() const;
    const CMapTextInfo& GetTextInfo() const;
    CScene* GetOwnScene() const;

private:
    void SetAge(float fAge);

    CGraphics* _pGraphics;            // not owned
    CScene* _pScene;                  // not owned
    CMaterialInfo* _pFont;            // not owned; may be null
    std::unique_ptr<CMapTextInfo> _pTextInfo;
    float _fAge;
    float _fProgress;
    float _fSpeed;
    float _fMaxProgress;
    bool _bFinished;
    CAnimatedMapTextType* _pTextType; // not owned
};

inline float CAnimatedMapText::GetProgress() const { return _fProgress; }
inline const CMapTextInfo& CAnimatedMapText::GetTextInfo() const { return *_pTextInfo; }
inline CScene* CAnimatedMapText::GetOwnScene() const { return _pScene; }
