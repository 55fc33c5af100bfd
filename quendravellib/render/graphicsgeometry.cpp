// The graphics object's small services: placing objects in the two 2D trees, the vertex
// buffers built from point lists, and the forwards to the caches.
#include "render/graphics.h"

#include <algorithm>
#include <cstring>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/devicebuffer.h"
#include "render/primitivebuffer.h"
#include "render/renderdevice.h"

namespace
{
// Only writes an error line; it neither throws nor returns a status, so each caller has to return
// null or false itself.
void LogRefused(const char* pWhat, const char* pWhy)
{
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << pWhat << ": " << pWhy << "; nothing is built."
                                                            << std::endl;
}

// One vertex at least, and no more than a 16-bit count holds.
bool CountFits(std::size_t iCount, const char* pWhat)
{
    if (iCount > 0 && iCount <= 0xFFFF)
        return true;
    LogRefused(pWhat, iCount == 0 ? "no positions" : "more than 65535 positions");
    return false;
}

// Appends values as raw bytes.
class CVertexWriter
{
public:
    // Holds a borrowed pointer into the locked buffer and moves it on with each write. There is no
    // end check, so the calls for one vertex must add up to exactly the stride, in the order the
    // vertex format expects: position, normal, colour, texture coordinates.
    explicit CVertexWriter(std::uint8_t* pData) : _pData(pData) {}
    void Float(float fValue) { Put(&fValue, sizeof(fValue)); }
    void Vector(const CVector3& v)
    {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    void Color(std::uint32_t iColor) { Put(&iColor, sizeof(iColor)); }

private:
    void Put(const void* pValue, std::size_t iSize)
    {
        std::memcpy(_pData, pValue, iSize);
        _pData += iSize;
    }
    std::uint8_t* _pData;
};

// A write-only buffer of count x stride bytes, locked whole; null (logged, the buffer gone)
// when it cannot be made or locked.
CDeviceBuffer* MakeLockedBuffer(CRenderDevice& device, std::uint32_t iCount, std::uint32_t iStride,
                                std::uint32_t iFormat, std::uint8_t*& pData, const char* pWhat)
{
    // The product stays far inside 32 bits: at most 65535 vertices of 40 bytes, the largest stride
    // used here, give 2,621,400.
    CDeviceBuffer* pBuffer = device.CreateVertexBuffer(iCount * iStride, _USAGE_WRITEONLY_, iFormat);
    if (pBuffer == nullptr)
    {
        LogRefused(pWhat, "the device made no vertex buffer");
        return nullptr;
    }
    pData = pBuffer->Lock(0, 0);
    if (pData == nullptr)
    {
        LogRefused(pWhat, "the vertex buffer could not be locked");
        // The new reference is given back here because the caller gets only null. On success the
        // caller receives both the reference and the open lock, and has to unlock.
        pBuffer->Release();
        return nullptr;
    }
    return pBuffer;
}
}

namespace
{
// A new record of the unlocked buffer.
template <typename T>
T* MakeRecord(CRenderDevice* pDevice, CDeviceBuffer* pBuffer, std::uint32_t iStride, std::size_t iCount,
              std::uint32_t iFormat, const CMatrix4& transform)
{
    // The record takes over the reference to the buffer, and its destructor releases it. The
    // transform is only stored; the vertices stay as they were written. Whoever receives the
    // record has to delete it.
    T* pRecord = new T();
    pRecord->_pDevice = pDevice;
    pRecord->_pVertexBuffer = pBuffer;
    pRecord->_iStride = static_cast<decltype(pRecord->_iStride)>(iStride);
    pRecord->_iVertexCount = static_cast<decltype(pRecord->_iVertexCount)>(iCount);
    pRecord->_iFormat = iFormat;
    pRecord->_transform = transform;
    return pRecord;
}
}

CVertexStrip::~CVertexStrip()
{
    if (_pVertexBuffer != nullptr)
        _pVertexBuffer->Release();
}

CPrimitiveBuffer::~CPrimitiveBuffer()
{
    if (_pVertexBuffer != nullptr)
        _pVertexBuffer->Release();
}

// Calls AttachTo directly, so the object must already be out of any tree; AttachToScreen and
// AttachToOverlayRoot detach it first.
void CGraphics::AttachToScreenRoot(CGraphicsObject* pObject) { pObject->AttachTo(&_ScreenRoot); }

void CGraphics::AttachToScreen(CGraphicsObject* pObject, CGraphicsObject* pParent)
{
    pObject->Detach();
    pObject->AttachTo(pParent != nullptr ? pParent : &_ScreenRoot);
}

void CGraphics::AttachToOverlayRoot(CGraphicsObject* pObject)
{
    pObject->Detach();
    pObject->AttachTo(&_OverlayRoot);
}

void CGraphics::MoveToFirstChild(CGraphicsObject* pObject, CGraphicsObject* pParent)
{
    pObject->Detach();
    CGraphicsObject* pBase = pParent != nullptr ? pParent : &_ScreenRoot;
    // Read after the Detach: if the object was already the first child, its next sibling has taken
    // that place, and an earlier read would link the object to itself.
    CGraphicsObject* pFirst = pBase->GetFirstChild();
    pObject->SetPrevious(pBase);
    pObject->SetNextSibling(pFirst);
    if (pFirst != nullptr)
        pFirst->SetPrevious(pObject);
    pBase->SetFirstChild(pObject);
}

void CGraphics::SendToBack(CGraphicsObject* pObject, CGraphicsObject* pReference)
{
    pObject->Detach();
    CGraphicsObject* pBase = pReference != nullptr ? pReference : &_ScreenRoot;
    CGraphicsObject* pTarget = pBase;
    // A target without a next sibling but with children is swapped for its second child. Take the
    // screen root with children A, B and C: the target becomes B, its previous is A, and the
    // result is A, object, B, C. With A alone the target is null and the object goes in front of
    // A.
    if (pTarget->GetNextSibling() == nullptr && pTarget->GetFirstChild() != nullptr)
        pTarget = pTarget->GetFirstChild()->GetNextSibling();
    CGraphicsObject* pPrevious = pTarget != nullptr ? pTarget->GetPrevious() : nullptr;
    // The previous link alone does not tell a sibling from a parent; only a sibling's next link
    // leads back to the target.
    if (pPrevious != nullptr && pPrevious->GetNextSibling() == pTarget)
    {
        pPrevious->SetNextSibling(pObject);
        pObject->SetPrevious(pPrevious);
        pObject->SetNextSibling(pTarget);
        pTarget->SetPrevious(pObject);
        return;
    }
    // No such place among siblings: the target is a first child (its previous link is its
    // parent), a root, or there is no target. The object goes first under the parent.
    CGraphicsObject* pParent = pPrevious != nullptr ? pPrevious : pBase;
    CGraphicsObject* pFirst = pParent->GetFirstChild();
    pObject->SetPrevious(pParent);
    pObject->SetNextSibling(pFirst);
    if (pFirst != nullptr)
        pFirst->SetPrevious(pObject);
    pParent->SetFirstChild(pObject);
}

void CGraphics::DetachObject(CGraphicsObject* pObject) { pObject->Detach(); }

void CGraphics::RemoveGuiObject(CGraphicsObject* pObject)
{
    pObject->Detach();
    // The first child's previous link is the one tree link from the children back to this object.
    // Clearing it keeps that link from dangling once the object is deleted; the children stay
    // linked to each other.
    if (CGraphicsObject* pFirst = pObject->GetFirstChild())
        pFirst->SetPrevious(nullptr);
    const auto it = std::find(_GuiObjects.begin(), _GuiObjects.end(), pObject);
    if (it != _GuiObjects.end())
        _GuiObjects.erase(it);
}

// An empty colour or texture list means that the vertices lack that part. All list checks come
// before the buffer is made, so a refusal has nothing to free.
CVertexStrip* CGraphics::CreateVertexStrip(const std::vector<CVector3>& aPositions,
                                           const std::vector<CVector2>& aTexCoords, CMatrix4 transform,
                                           const std::vector<std::uint32_t>& aColors)
{
    const char* pWhat = "Vertex strip";
    const std::size_t iCount = aPositions.size();
    if (!CountFits(iCount, pWhat))
        return nullptr;
    if (aColors.empty() && aTexCoords.empty())
    {
        LogRefused(pWhat, "neither colours nor texture coordinates");
        return nullptr;
    }
    // Longer lists are accepted and their surplus is ignored; a shorter one would be read past its
    // end in the write loop.
    if ((!aColors.empty() && aColors.size() < iCount) || (!aTexCoords.empty() && aTexCoords.size() < iCount))
    {
        LogRefused(pWhat, "a per-vertex list is shorter than the positions");
        return nullptr;
    }
    const bool bColors = !aColors.empty();
    const bool bTexture = !aTexCoords.empty();
    std::uint32_t iFormat = _FVF_XYZ_ | _FVF_NORMAL_;
    // 24 bytes are six floats, position and normal. A colour adds 4 and a coordinate pair 8, so a
    // strip with both has 24 + 4 + 8 = 36 bytes a vertex. Format flags and stride must change
    // together.
    std::uint32_t iStride = 24;
    if (bColors)
    {
        iFormat |= _FVF_DIFFUSE_;
        iStride += 4;
    }
    if (bTexture)
    {
        iFormat |= _FVF_TEX1_;
        iStride += 8;
    }
    std::uint8_t* pData = nullptr;
    CDeviceBuffer* pBuffer =
        MakeLockedBuffer(*_pDevice, static_cast<std::uint32_t>(iCount), iStride, iFormat, pData, pWhat);
    if (pBuffer == nullptr)
        return nullptr;
    CVertexWriter writer(pData);
    for (std::size_t i = 0; i < iCount; ++i)
    {
        writer.Vector(aPositions[i]);
        writer.Vector(CVector3(1.0f, 1.0f, 1.0f));
        if (bColors)
            writer.Color(aColors[i]);
        if (bTexture)
        {
            writer.Float(aTexCoords[i].x);
            writer.Float(aTexCoords[i].y);
        }
    }
    pBuffer->Unlock();
    return MakeRecord<CVertexStrip>(_pDevice, pBuffer, iStride, iCount, iFormat, transform);
}

CPrimitiveBuffer* CGraphics::CreatePrimitiveObject(const std::vector<CVector3>& aPositions,
                                                   const std::vector<CVector3>& aNormals, CMatrix4 transform,
                                                   std::uint32_t iColor, CString sTextureName,
                                                   CString sSecondTextureName,
                                                   const std::vector<std::vector<float>>& aTexCoords)
{
    const char* pWhat = "Primitive";
    const std::size_t iCount = aPositions.size();
    if (!CountFits(iCount, pWhat))
        return nullptr;
    // The first matching layout decides.
    enum ELayout
    {
        _COLORED_TEXTURED_,
        _COLORED_,
        _TEXTURED_,
        _TWO_TEXTURES_
    };
    // With only the second name, a colour other than 0 and texture coordinates, the layout is
    // _COLORED_TEXTURED_; the same with colour 0 gives _COLORED_. The first name alone gives
    // _TEXTURED_, and both names leave _TWO_TEXTURES_.
    ELayout eLayout = _TWO_TEXTURES_;
    if (sTextureName.IsEmpty() && !sSecondTextureName.IsEmpty() && iColor != 0 && !aTexCoords.empty())
        eLayout = _COLORED_TEXTURED_;
    else if (sTextureName.IsEmpty())
        eLayout = _COLORED_;
    else if (sSecondTextureName.IsEmpty())
        eLayout = _TEXTURED_;
    static const std::uint32_t s_aiFormat[4] = {_FVF_XYZ_ | _FVF_NORMAL_ | _FVF_DIFFUSE_ | _FVF_TEX1_,
                                                _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_DIFFUSE_, _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_,
                                                _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_};
    // The tables are indexed by ELayout, so their order must follow the enum. A stride is 24 bytes
    // for position and normal, 4 for a colour and 4 for each texture float: 24 + 4 + 8 = 36, 24 +
    // 4 = 28, 24 + 8 = 32 and 24 + 16 = 40.
    static const std::uint32_t s_aiStride[4] = {36, 28, 32, 40};
    static const std::size_t s_aiTexFloats[4] = {2, 0, 2, 4};
    // The coloured layouts ignore aNormals, which may then be short or empty; the other two write
    // no vertex colour.
    const bool bOwnNormals = eLayout == _TEXTURED_ || eLayout == _TWO_TEXTURES_;
    const std::size_t iTexFloats = s_aiTexFloats[eLayout];
    if ((bOwnNormals && aNormals.size() < iCount) || (iTexFloats > 0 && aTexCoords.size() < iCount))
    {
        LogRefused(pWhat, "a per-vertex list is shorter than the positions");
        return nullptr;
    }
    // The inner lists can differ in length, so each is checked before the buffer exists, and the
    // write loop can then index them without a test. Extra values are ignored.
    for (std::size_t i = 0; i < iCount && iTexFloats > 0; ++i)
        if (aTexCoords[i].size() < iTexFloats)
        {
            LogRefused(pWhat, "a vertex has too few texture coordinates");
            return nullptr;
        }
    const std::uint32_t iFormat = s_aiFormat[eLayout];
    const std::uint32_t iStride = s_aiStride[eLayout];
    std::uint8_t* pData = nullptr;
    CDeviceBuffer* pBuffer =
        MakeLockedBuffer(*_pDevice, static_cast<std::uint32_t>(iCount), iStride, iFormat, pData, pWhat);
    if (pBuffer == nullptr)
        return nullptr;
    CVertexWriter writer(pData);
    for (std::size_t i = 0; i < iCount; ++i)
    {
        writer.Vector(aPositions[i]);
        writer.Vector(bOwnNormals ? aNormals[i] : CVector3(0.0f, 1.0f, 0.0f));
        if (!bOwnNormals)
            writer.Color(iColor);
        for (std::size_t j = 0; j < iTexFloats; ++j)
            writer.Float(aTexCoords[i][j]);
    }
    pBuffer->Unlock();
    const auto idOf = [this](const CString& sName) { return sName.IsEmpty() ? -1 : _TextureHandler.GetTextureId(sName); };
    CPrimitiveBuffer* pPrimitive = MakeRecord<CPrimitiveBuffer>(_pDevice, pBuffer, iStride, iCount, iFormat, transform);
    if (eLayout == _COLORED_TEXTURED_)
    {
        // The first name is empty in this layout, so the swap puts the one texture there is into
        // _iTextureId and -1, for no texture, into _iSecondTextureId.
        pPrimitive->_iTextureId = idOf(sSecondTextureName);
        pPrimitive->_iSecondTextureId = idOf(sTextureName);
    }
    else
    {
        pPrimitive->_iTextureId = idOf(sTextureName);
        pPrimitive->_iSecondTextureId = idOf(sSecondTextureName);
    }
    return pPrimitive;
}

void CGraphics::LoadTextureByName(CString sName) { _TextureHandler.LoadTexture(sName, true); }

// An array parameter is really a pointer, so the compiler does not check its length; the caller
// must supply room for two values.
CDeviceTexture* CGraphics::GetTextureWithSize(CString sName, std::int32_t aiSize[2])
{
    const std::int32_t iId = _TextureHandler.LoadTexture(sName, true);
    const CIntPair size = _TextureHandler.GetTextureSize(iId);
    aiSize[0] = size.x;
    aiSize[1] = size.y;
    return _TextureHandler.GetTexture(iId);
}

void CGraphics::LoadAnimationSet(CString sFolder, std::vector<CString> asNames)
{
    _AnimationHandler.LoadAnimations(sFolder, asNames);
}
