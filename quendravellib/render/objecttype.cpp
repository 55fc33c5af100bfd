/*
 * Reads the settings common to graphics types and decides when a type loads or unloads.
 * LoadForMode and UnloadForMode test _Loaded and the load type, then call the virtual Load or
 * Unload. The remaining hooks do nothing or answer null until a derived type overrides them.
 */
#include "render/objecttype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CObjectType::CObjectType()
    : _pTextureHandler(nullptr), _RefCount(0), _NoRefCount(false), _LoadType(_LOAD_ALWAYS_), _Loaded(false)
{
}

CObjectType::~CObjectType() = default;

void CObjectType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_Name);
        break;
    case _KEYWORD_LOADTYPE_:
    {
        CString sValue;
        reader.ReadString(sValue);
        _LoadType = sValue == "FRONTEND" ? _LOAD_FRONTEND_ : sValue == "INGAME" ? _LOAD_INGAME_ : _LOAD_ALWAYS_;
        break;
    }
    case _KEYWORD_NOREFCOUNT_:
        reader.ReadBool(_NoRefCount);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// An override must set _Loaded too, or call this one; otherwise LoadForMode would load the type
// again.
void CObjectType::Load(CGraphics*) { _Loaded = true; }

void CObjectType::Unload(CGraphics*) { _Loaded = false; }

void CObjectType::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}

void CObjectType::UpdateType(float, std::int32_t) {}

void CObjectType::AddRef() { ++_RefCount; }

std::int32_t CObjectType::Release()
{
    // The last release answers 0 and a surplus one -1, so callers can tell them apart.
    const std::int32_t iLeft = _RefCount - 1;
    _RefCount = iLeft < 0 ? 0 : iLeft;
    return iLeft;
}

void CObjectType::OnLostDevice() {}

void CObjectType::OnResetDevice() {}

CGraphicsObject* CObjectType::CreateInstance(const CPoint16Value&) { return nullptr; }

CGraphicsObject* CObjectType::CreateInstance() { return nullptr; }

void CObjectType::RegisterResources(std::vector<CMeshPart*>&) {}

CGraphicsObject* CObjectType::CreateMapText(CGraphics*, const CMatrix4&, const CString&, std::uint32_t, float)
{
    return nullptr;
}

CGraphicsObject* CObjectType::CreateArrowObject(CGraphics*, const CMatrix4&, const CMatrix4&) { return nullptr; }

bool CObjectType::LoadForMode(CGraphics* pGraphics, std::uint32_t iLoadType)
{
    // With mode 1, an _LOAD_INGAME_ type is skipped; mode 0 loads only _LOAD_ALWAYS_ types.
    if (_Loaded || (_LoadType != _LOAD_ALWAYS_ && _LoadType != iLoadType))
        return false;
    Load(pGraphics);
    return true;
}

bool CObjectType::UnloadForMode(CGraphics* pGraphics, std::uint32_t iLoadType)
{
    if (!_Loaded || (_LoadType != _LOAD_ALWAYS_ && _LoadType != iLoadType))
        return false;
    Unload(pGraphics);
    return true;
}
