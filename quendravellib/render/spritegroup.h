// CSpriteGroup: the screen object of a "spriteType" entry. Every copy of one sprite shares
// its type, which holds the texture and draws; the group keeps what differs per copy (the
// orientation in quarter turns, the crops, the alpha, the colour, the scale, a frame and a
// time) and writes it into the type right before the type draws it, so copies with other
// values draw with their own. A shown group holds one use of its type's texture.
#pragma once

#include "render/containerobject.h"

class CSpriteType;

class CSpriteGroup : public CContainerObject
{
public:
    CSpriteGroup(const CPoint16Value& referenceSize, CSpriteType* pType);
    ~CSpriteGroup() override;

    // Draws one frame through the type with the world matrix's (4, 4) set to the scale and
    // the state as the frame override; afterwards the type keeps the negated orientation
    // and an alpha of 1.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The first Show takes a use of the type and places the group again at its position
    // (its size is known once the texture is held).
    void Show() override;
    void Hide() override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    // Writes the orientation and the crops into the type.
    void Update() override;
    void SetSpriteRotation(float fQuarterTurns) override;
    // One frame of the type times the scale.
    CPoint16Value GetSize() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;
    void SetTypeTransparencyCheck(bool bCheck) override;
    void SetTypeAlwaysTransparent() override;
    void SetAlpha(float fAlpha) override;
    // The type's click sound.
    const CString& GetTextureFile() override;
    CSpriteTypeBase* GetType() override;
    CSpriteType* GetSpriteType();

    float GetAlpha() const;
    float GetOrientation() const;

private:
    CSpriteType* _pType;           // not owned
    float _Time;                   // SetTime
    float _Orientation;            // quarter turns
    std::uint16_t _FrameValue;     // SetFrame
    std::uint16_t _MarginA[2];     // crop right, bottom
    std::uint16_t _MarginB[2];     // crop left, top
    float _DrawFactor;             // the type's alpha while this group draws
};

inline float CSpriteGroup::GetAlpha() const { return _DrawFactor; }
inline float CSpriteGroup::GetOrientation() const { return _Orientation; }
