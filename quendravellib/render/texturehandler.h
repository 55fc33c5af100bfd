// CTextureHandler: the one cache of textures loaded from image files. A holder asks for a
// texture by file name once and keeps the id it gets (a slot from 0 to 999; -1 means no
// texture everywhere), turns the id into the texture each frame with a bounds check and an
// array index, and releases the id once for every successful LoadTexture or AddTexture.
// References are counted per slot, so a file asked for by many holders loads once.
//
// Promises:
// - a missing or broken file never fails the call: the holder gets an id whose texture is
//   null, and the failure is logged (error channel; application debug channel); the cache
//   does not try the same name again while it holds it;
// - a DDS file beside a TGA file of the same name is loaded in its place, under the TGA name;
// - a name with "-VOLUME" in it loads a volume texture;
// - ids are handed out in rising order from a process-wide cursor and wrap after 999, so a
//   released id comes back only when the cursor has come round to it; with all 1000 slots
//   in use the answer is -1 (and a texture just made is released);
// - ReleaseAllTextures drops every texture but keeps ids, names and counts, so ids stay
//   valid (their textures null).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/intpair.h"
#include "foundation/string.h"

class CDeviceTexture;
class CRenderDevice;

class CTextureHandler
{
public:
    static constexpr std::int32_t _SLOT_COUNT_ = 1000;

    CTextureHandler();
    CTextureHandler(const CTextureHandler&) = delete;
    CTextureHandler& operator=(const CTextureHandler&) = delete;
    virtual ~CTextureHandler();

    void SetDevice(CRenderDevice* pDevice);
    CRenderDevice* GetDevice() const;

    std::int32_t LoadTexture(const CString& sFileName, bool bLogIfMissing);
    // The cache takes over the caller's reference.
    std::int32_t AddTexture(const CString& sName, CDeviceTexture* pTexture, const CIntPair& size);
    CDeviceTexture* GetTexture(std::int32_t iId) const;
    // No reference is taken.
    CDeviceTexture* FindTexture(const CString& sName) const;
    std::int32_t GetTextureId(const CString& sName) const;
    CIntPair GetTextureSize(std::int32_t iId) const;
    CIntPair GetTextureSize(const CString& sName) const;
    CString GetTextureName(std::int32_t iId) const;
    std::int32_t GetRefCount(std::int32_t iId) const;
    void ReleaseTexture(std::int32_t iId);
    void ReleaseTexture(const CString& sName);
    // The slot's file again, into the same slot, as a 2D texture; sizes are kept.
    bool ReloadTexture(std::int32_t iId);
    bool ReloadTexture(const CString& sName);
    std::int32_t GetTextureCount() const;
    std::int32_t GetMemoryEstimate() const;
    void LogTextureReport() const;
    void ReleaseAllTextures();

    // The process-wide cursor back to 0 (for tests that count ids from the first).
    static void ResetAllocationCursor();

private:
    struct STextureSlot
    {
        CDeviceTexture* _pTexture = nullptr;   // one reference; null when free, missing or failed
        CString _sFileName;                    // as the caller gave it; empty when free
        std::uint32_t _iWidth = 0;
        std::uint32_t _iHeight = 0;
        std::int32_t _iRefCount = 0;           // 0: free
    };

    // -1 when every slot is in use.
    static std::int32_t FindFreeSlot(const STextureSlot* aSlots);
    // The name to load: the DDS file beside a TGA name when there is one.
    static CString ResolveLoadName(const CString& sFileName);
    // The file as a texture; null on failure, with the reason.
    CDeviceTexture* LoadFile(const CString& sLoadName, bool bVolume, std::uint32_t& iWidth, std::uint32_t& iHeight,
                             CString& sError) const;
    bool IsValidId(std::int32_t iId) const;

    STextureSlot _aSlots[_SLOT_COUNT_];
    std::map<CString, std::int32_t> _names;   // name -> id, case-sensitive
    CRenderDevice* _pDevice;                  // not owned
    std::int32_t _iTextureCount;              // slots in use
    std::int32_t _iMemoryEstimate;            // width x height x 4 over the slots in use

    static std::int32_t s_iCursor;            // just after the slot handed out last
};

inline CRenderDevice* CTextureHandler::GetDevice() const { return _pDevice; }
inline std::int32_t CTextureHandler::GetTextureCount() const { return _iTextureCount; }
inline std::int32_t CTextureHandler::GetMemoryEstimate() const { return _iMemoryEstimate; }
