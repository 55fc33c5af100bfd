/*
 * Keeps device textures in a fixed array of counted slots, with a map from name to slot index
 * beside it. LoadTexture and AddTexture both take a slot from FindFreeSlot, fill it and enter the
 * name; ReleaseTexture undoes that when the count falls to 0. A slot's count, not its pointer,
 * tells whether it is free, since a failed load holds a slot with a null texture. SetDevice has to
 * come before the first load: without a device LoadFile fails, and that empty result is then
 * cached under the name.
 */
#include "render/texturehandler.h"

#include <sstream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/devicetexture.h"
#include "render/textureloader.h"
#include "shell/systemfactory.h"

// Shared by all handlers in the process, though each has its own slots. Runs from 0 to
// _SLOT_COUNT_ inclusive.
std::int32_t CTextureHandler::s_iCursor = 0;

CTextureHandler::CTextureHandler() : _pDevice(nullptr), _iTextureCount(0), _iMemoryEstimate(0) {}

CTextureHandler::~CTextureHandler()
{
    // Slots hold plain pointers that release nothing by themselves, so the references are given
    // back here.
    ReleaseAllTextures();
    _names.clear();
}

// The search skips slots in use, so a reset while textures are held does not hand out their ids
// again.
void CTextureHandler::ResetAllocationCursor() { s_iCursor = 0; }

void CTextureHandler::SetDevice(CRenderDevice* pDevice) { _pDevice = pDevice; }

// Checks the range alone: the id of a free slot passes too.
bool CTextureHandler::IsValidId(std::int32_t iId) const { return iId >= 0 && iId < _SLOT_COUNT_; }

// Searches one full turn of the ring. iStart runs one ahead of the slot looked at, so it is
// already the next cursor when a slot is found: with the cursor at 5 and slot 5 in use, slot 6 is
// returned and the cursor becomes 7.
std::int32_t CTextureHandler::FindFreeSlot(const STextureSlot* aSlots)
{
    // After slot 999 the cursor stands at 1000, one past the array, and has to wrap before the
    // first step.
    std::int32_t iStart = s_iCursor == _SLOT_COUNT_ ? 0 : s_iCursor;
    for (std::int32_t i = 0; i < _SLOT_COUNT_; ++i)
    {
        ++iStart;
        if (aSlots[iStart - 1]._iRefCount == 0)
        {
            s_iCursor = iStart;
            return iStart - 1;
        }
        if (iStart == _SLOT_COUNT_)
            iStart = 0;
    }
    // A full turn ends where it began, so a failed search does not move the starting point.
    s_iCursor = iStart;
    return -1;
}

CString CTextureHandler::ResolveLoadName(const CString& sFileName)
{
    CString sDds = sFileName;
    if (sDds.ReplaceAll(".tga", ".dds") && GetSystemFactory()->FileExists(sDds))
        return sDds;
    return sFileName;
}

CDeviceTexture* CTextureHandler::LoadFile(const CString& sLoadName, bool bVolume, std::uint32_t& iWidth,
                                          std::uint32_t& iHeight, CString& sError) const
{
    if (_pDevice == nullptr)
    {
        sError = "no device";
        return nullptr;
    }
    CTextureLoader::SImageInfo info;
    CDeviceTexture* pTexture = CTextureLoader::CreateTextureFromFile(*_pDevice, sLoadName, bVolume, info, sError);
    // The loader may fill info and still fail later, so sizes are copied only along with a
    // texture; a failed load keeps the 0 x 0 set by LoadTexture.
    if (pTexture != nullptr)
    {
        iWidth = info._iWidth;
        iHeight = info._iHeight;
    }
    return pTexture;
}

std::int32_t CTextureHandler::LoadTexture(const CString& sFileName, bool bLogIfMissing)
{
    // The key is the name as given, before any DDS swap: a.tga and a.dds take two slots even when
    // both are read from a.dds.
    const auto it = _names.find(sFileName);
    if (it != _names.end())
    {
        ++_aSlots[it->second]._iRefCount;
        return it->second;
    }
    const CString sLoadName = ResolveLoadName(sFileName);
    CDeviceTexture* pTexture = nullptr;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (GetSystemFactory()->FileExists(sLoadName))
    {
        CString sError;
        pTexture = LoadFile(sLoadName, sFileName.Find("-VOLUME") != CString::npos, iWidth, iHeight, sError);
        if (pTexture == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "D3DXCreateTextureFromFileEx failed for file: " << sLoadName << " with error: " << sError
                << std::endl;
            CLogStream(__FILE__, __LINE__, _LOG_APPLICATION_DEBUG_) << "Failed to load texture: " << sLoadName
                                                                     << std::endl;
        }
    }
    else if (bLogIfMissing)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Couldn't find texture file: " << sLoadName << "."
                                                                << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_APPLICATION_DEBUG_) << "Couldn't find texture: " << sLoadName
                                                                 << std::endl;
    }
    // The slot is sought after the load, so with a full cache the new texture has no owner and is
    // released. The name is not entered then, and a later call tries the file again.
    const std::int32_t iId = FindFreeSlot(_aSlots);
    if (iId < 0)
    {
        if (pTexture != nullptr)
            pTexture->Release();
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Texture cache is full; not loaded: " << sFileName << std::endl;
        return -1;
    }
    STextureSlot& slot = _aSlots[iId];
    slot._pTexture = pTexture;
    slot._iWidth = iWidth;
    slot._iHeight = iHeight;
    slot._sFileName = sFileName;
    slot._iRefCount = 1;
    ++_iTextureCount;
    // Four bytes a texel at the file's size: 256 x 128 adds 131072. Volume depth and padding are
    // not counted. ReleaseTexture subtracts the same product, so a held slot's width and height
    // must not change.
    _iMemoryEstimate += static_cast<std::int32_t>(iWidth * iHeight * 4);
    _names[sFileName] = iId;
    return iId;
}

// The name is not looked up first: adding one already held takes a second slot and points the map
// at it. The older slot is then reached by id alone and must be released by id.
std::int32_t CTextureHandler::AddTexture(const CString& sName, CDeviceTexture* pTexture, const CIntPair& size)
{
    const std::int32_t iId = FindFreeSlot(_aSlots);
    if (iId < 0)
    {
        // The reference is taken over even on failure, so the caller must not release it again
        // after -1.
        if (pTexture != nullptr)
            pTexture->Release();
        return -1;
    }
    STextureSlot& slot = _aSlots[iId];
    slot._pTexture = pTexture;
    slot._iWidth = static_cast<std::uint32_t>(size.x);
    slot._iHeight = static_cast<std::uint32_t>(size.y);
    slot._sFileName = sName;
    slot._iRefCount = 1;
    _names[sName] = iId;
    ++_iTextureCount;
    _iMemoryEstimate += static_cast<std::int32_t>(slot._iWidth * slot._iHeight * 4);
    return iId;
}

// ReleaseTexture nulls the pointer of a freed slot, so a stale id gives null until the slot is
// reused, and the new texture after that.
CDeviceTexture* CTextureHandler::GetTexture(std::int32_t iId) const
{
    return IsValidId(iId) ? _aSlots[iId]._pTexture : nullptr;
}

CDeviceTexture* CTextureHandler::FindTexture(const CString& sName) const
{
    const auto it = _names.find(sName);
    return it != _names.end() ? _aSlots[it->second]._pTexture : nullptr;
}

std::int32_t CTextureHandler::GetTextureId(const CString& sName) const
{
    const auto it = _names.find(sName);
    return it != _names.end() ? it->second : -1;
}

// For a loaded file this is the image's own size, which can be smaller than the padded device
// texture.
CIntPair CTextureHandler::GetTextureSize(std::int32_t iId) const
{
    if (!IsValidId(iId))
        return CIntPair(0, 0);
    return CIntPair(static_cast<std::int32_t>(_aSlots[iId]._iWidth), static_cast<std::int32_t>(_aSlots[iId]._iHeight));
}

CIntPair CTextureHandler::GetTextureSize(const CString& sName) const
{
    const auto it = _names.find(sName);
    return it != _names.end() ? GetTextureSize(it->second) : CIntPair(0, 0);
}

CString CTextureHandler::GetTextureName(std::int32_t iId) const
{
    return IsValidId(iId) ? _aSlots[iId]._sFileName : CString();
}

std::int32_t CTextureHandler::GetRefCount(std::int32_t iId) const { return IsValidId(iId) ? _aSlots[iId]._iRefCount : 0; }

void CTextureHandler::ReleaseTexture(std::int32_t iId)
{
    // A count below 0 would make the slot look taken for good, since FindFreeSlot tests for
    // exactly 0.
    if (!IsValidId(iId) || _aSlots[iId]._iRefCount == 0)
        return;
    STextureSlot& slot = _aSlots[iId];
    if (--slot._iRefCount > 0)
        return;
    _iMemoryEstimate -= static_cast<std::int32_t>(slot._iWidth * slot._iHeight * 4);
    --_iTextureCount;
    if (slot._pTexture != nullptr)
    {
        slot._pTexture->Release();
        slot._pTexture = nullptr;
    }
    // AddTexture may have given the name to a newer slot, so the entry goes only if it still
    // points here. This needs the slot's name, which is emptied afterwards.
    const auto it = _names.find(slot._sFileName);
    if (it != _names.end() && it->second == iId)
        _names.erase(it);
    slot._sFileName = CString();
}

void CTextureHandler::ReleaseTexture(const CString& sName)
{
    const auto it = _names.find(sName);
    if (it != _names.end())
        ReleaseTexture(it->second);
}

// Puts a new texture behind an id that holders keep. The old one goes before the file is read, so
// a failed reload leaves null in the slot. LoadTexture merely counts up a known name, so this is
// also the way to refill a slot after ReleaseAllTextures.
bool CTextureHandler::ReloadTexture(std::int32_t iId)
{
    if (!IsValidId(iId) || _aSlots[iId]._iRefCount <= 0)
        return false;
    STextureSlot& slot = _aSlots[iId];
    if (slot._pTexture != nullptr)
    {
        slot._pTexture->Release();
        slot._pTexture = nullptr;
    }
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    CString sError;
    slot._pTexture = LoadFile(ResolveLoadName(slot._sFileName), false, iWidth, iHeight, sError);
    return slot._pTexture != nullptr;
}

bool CTextureHandler::ReloadTexture(const CString& sName)
{
    const auto it = _names.find(sName);
    return it != _names.end() && ReloadTexture(it->second);
}

void CTextureHandler::LogTextureReport() const
{
    std::ostringstream text;
    text << "Texture manager info:\n--------------------\n\nNumber of textures: " << _iTextureCount << "\n\nTextures:\n";
    for (const STextureSlot& slot : _aSlots)
    {
        // Chosen by count, not pointer, so that slots with a failed load are listed as errors.
        if (slot._iRefCount == 0)
            continue;
        if (slot._pTexture != nullptr)
            text << slot._sFileName << " (" << slot._iRefCount << ")  [" << slot._iWidth << "x" << slot._iHeight
                 << "]\n";
        else
            text << " *** ERROR *** " << slot._sFileName << " (" << slot._iRefCount
                 << ")  This texture wasn't loaded!\n";
    }
    text << "\n" << "Memory (not very accurate): " << _iMemoryEstimate << "\n";
    CLogStream(__FILE__, __LINE__, _LOG_APPLICATION_DEBUG_) << text.str();
}

void CTextureHandler::ReleaseAllTextures()
{
    for (STextureSlot& slot : _aSlots)
    {
        if (slot._pTexture != nullptr)
        {
            slot._pTexture->Release();
            // Nulling the pointer keeps a second call, or the destructor after a call, from
            // releasing the same reference twice.
            slot._pTexture = nullptr;
        }
    }
    _iTextureCount = 0;
}
