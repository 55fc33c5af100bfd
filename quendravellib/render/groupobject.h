// CGroupObject: a node of the 2D screen tree with its own local and world matrix, a name, a
// scale and a size. Pixel positions are given in a reference screen (origin at the top
// left, y downwards); the matrices use the centre of that screen as origin with y upwards,
// and the screen pass sets the world matrix of every node it draws. Windows and most
// interface elements derive from it.
#pragma once

#include "render/basicgraphicsobject.h"

class CGroupObject : public CBasicGraphicsObject
{
public:
    // The reference size: the screen in which pixel positions are given.
    explicit CGroupObject(const CPoint16Value& referenceSize);
    ~CGroupObject() override;

    // 1.0 when the point lies in the node's rectangle, edges included; else 0.0.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetSpriteRotation(float fRotation) override;
    void SetScale(float fScale) override;
    float GetScale() override;
    const CMatrix4* GetLocalMatrix() override;
    const CMatrix4* GetWorldMatrix() override;
    void SetWorldMatrix(const CMatrix4& matrix) override;
    bool SetName(const CString& sName) override;
    const CString& GetName() override;
    // The top-left corner at the pixel position: translation (x - W/2, H/2 - h - y, -1).
    void SetPosition(const CIntPair& position) override;
    void MoveBy(const CIntPair& offset) override;
    // The top-left corner in pixels from the world matrix.
    CVector2 GetPosition() override;
    void SetWorldPosition(const CIntPair& position) override;
    // The top-left corner in whole pixels from the local matrix.
    CIntPair GetScreenPosition() override;
    // As GetPosition, with the height of the given size.
    virtual CVector2 GetPositionForSize(const CPoint16Value& size);

    void SetHitSize(std::int16_t iWidth, std::int16_t iHeight);
    const CPoint16Value& GetReferenceSize() const;

protected:
    // The translation for a top-left corner at (x, y) of a node h pixels high.
    CVector3 PixelToCentred(const CIntPair& position, float fHeight) const;
    // The top-left corner of a node h pixels high whose matrix holds the translation.
    CVector2 CentredToPixel(const CMatrix4& matrix, float fHeight) const;

    CMatrix4 _LocalMatrix;                 // placement relative to the parent
    CMatrix4 _WorldMatrix;                 // placement on the screen
    float _SpriteRotation;                 // SetSpriteRotation; kept only
    float _Scale;
    float _PositionX;                      // the last pixel position given
    float _PositionY;
    CPoint16Value _ReferenceSize;          // the screen pixel positions are given in
    CString _Name;
    std::int16_t _HitWidth;                // the node's own size for hit tests
    std::int16_t _HitHeight;
};

inline const CPoint16Value& CGroupObject::GetReferenceSize() const { return _ReferenceSize; }
