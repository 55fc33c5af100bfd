/*
 * Draws one sprite through a type it may share with other groups, keeping its own rotation, crops,
 * alpha and colour and writing them into the type at each Render. While shown it holds one
 * reference on the type, taken by Show and given back by Hide or, if the group is still visible,
 * by the destructor. Without a type, Render and the calls that would pass a setting on to it skip
 * that work.
 */
#include "render/spritegroup.h"

#include "render/spritetype.h"

CSpriteGroup::CSpriteGroup(const CPoint16Value& referenceSize, CSpriteType* pType)
    : CContainerObject(referenceSize),
      _pType(pType),
      _Time(0.0f),
      _Orientation(0.0f),
      _FrameValue(0),
      _MarginA{0, 0},
      _MarginB{0, 0},
      _DrawFactor(1.0f)
{
}

CSpriteGroup::~CSpriteGroup()
{
    // A group deleted while shown gives its use of the type back.
    if (_Visible && _pType != nullptr)
        _pType->Release();
}

void CSpriteGroup::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                          std::uint16_t iFrame, std::int32_t)
{
    if (_pType == nullptr)
        return;
    Update();
    _pType->SetQuarterTurns(_Orientation);
    _pType->SetAlpha(_DrawFactor);
    _pType->SetColour(*GetColor());
    // A copy, since the caller's matrix is const; the group's scale travels to the type in the
    // last element.
    CMatrix4 world = *pWorld;
    world.m[3][3] = _Scale;
    _pType->Draw(pGraphics, pDevice, &world, fTime, iFrame, nullptr, GetState());
    _pType->SetQuarterTurns(-_Orientation);
    // Alpha goes back to 1 so that the next user of the type does not inherit this group's value;
    // the colour stays as set.
    _pType->SetAlpha(1.0f);
}

void CSpriteGroup::Show()
{
    // Tested before the base call, so that a second Show in a row takes no second reference, which
    // a single Hide could not give back.
    if (!_Visible && _pType != nullptr)
    {
        _pType->AddRef();
        // The casts cut fractions off, 12.7 to 12, and naming the base class bypasses any override
        // of SetPosition.
        CContainerObject::SetPosition(CIntPair(static_cast<std::int32_t>(_PositionX), static_cast<std::int32_t>(_PositionY)));
    }
    CContainerObject::Show();
}

void CSpriteGroup::Hide()
{
    if (_Visible && _pType != nullptr)
        _pType->Release();
    CContainerObject::Hide();
}

void CSpriteGroup::SetTime(float fTime) { _Time = fTime; }

float CSpriteGroup::GetTime() { return _Time; }

void CSpriteGroup::SetFrame(std::uint16_t iFrame) { _FrameValue = iFrame; }

std::uint16_t CSpriteGroup::GetFrame() { return _FrameValue; }

void CSpriteGroup::Update()
{
    if (_pType == nullptr)
        return;
    _pType->SetQuarterTurns(_Orientation);
    // Puts this group's crops back, which another group of the same type may have replaced since
    // the last draw.
    _pType->SetCropRightBottom(_MarginA[0], _MarginA[1]);
    _pType->SetCropLeftTop(_MarginB[0], _MarginB[1]);
}

void CSpriteGroup::SetSpriteRotation(float fQuarterTurns) { _Orientation = fQuarterTurns; }

CPoint16Value CSpriteGroup::GetSize()
{
    if (_pType == nullptr)
        return CPoint16Value{};
    const CPoint16Value size = _pType->GetSize();
    // A texture 128 wide with 4 frames gives 32, and at scale 1.5 a width of 48; the conversion to
    // 16 bits drops fractions.
    const float fFrameWidth = static_cast<float>(size.x / _pType->GetFrameCount());
    return CPoint16Value{static_cast<std::uint16_t>(fFrameWidth * _Scale),
                         static_cast<std::uint16_t>(static_cast<float>(size.y) * _Scale)};
}

void CSpriteGroup::SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom)
{
    _MarginA[0] = static_cast<std::uint16_t>(iRight);
    _MarginA[1] = static_cast<std::uint16_t>(iBottom);
    if (_pType != nullptr)
        _pType->SetCropRightBottom(_MarginA[0], _MarginA[1]);
}

void CSpriteGroup::SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop)
{
    _MarginB[0] = static_cast<std::uint16_t>(iLeft);
    _MarginB[1] = static_cast<std::uint16_t>(iTop);
    if (_pType != nullptr)
        _pType->SetCropLeftTop(_MarginB[0], _MarginB[1]);
}

void CSpriteGroup::SetTypeTransparencyCheck(bool bCheck)
{
    // Not kept in the group: the setting goes straight to the type and so reaches its other users
    // too.
    if (_pType != nullptr)
        _pType->SetTransparencyCheck(bCheck);
}

void CSpriteGroup::SetTypeAlwaysTransparent()
{
    if (_pType != nullptr)
        _pType->SetAlwaysTransparent();
}

void CSpriteGroup::SetAlpha(float fAlpha) { _DrawFactor = fAlpha; }

const CString& CSpriteGroup::GetTextureFile()
{
    // Static, because a reference is returned and has to stay valid after the call.
    static const CString s_sNone;
    return _pType != nullptr ? _pType->GetClickSound() : s_sNone;
}

CSpriteTypeBase* CSpriteGroup::GetType() { return _pType; }

CSpriteType* CSpriteGroup::GetSpriteType() { return _pType; }
