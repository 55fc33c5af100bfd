// CAnimationData: a vertex-morph animation: frames shown whole one after the other at a
// fixed speed (frames per second), looping; frame 0's indices and triangle count serve
// every frame. Read from the text animation files (.zyva) and from their binary cache.
//
// The text form's keys: version, versionName, speed, frames (the author's count, kept),
// stance, EffectStartFrame, textureFile and frame (a block appended to the frames). The
// files come from mods, so every frame is checked when its block ends and refused with the
// file and line when it breaks the rules the drawing relies on: its vertex values are whole
// vertices, its values are numbers; the first frame's indices come in threes and name its
// vertices, its triangle count lies between 0 and its index count / 3; every later frame
// has the first frame's vertex count and locator names. A text file larger than
// _MAX_FILE_SIZE_ is not read.
//
// The cache (file name: the text file's with "b" appended) is little-endian and packed:
// "ZYVAB" and a zero byte, u16 1, u16 4 (the format); u16 frame count F, u16 index count I,
// u16 triangle count, f32 speed, u16 EffectStartFrame, u16 length L and L + 1 bytes of the
// texture name (its last byte a terminator, not trusted); I u16 indices; u16 locator name
// count N and N names (u16 length and the bytes plus a terminator), in the order of frame
// 0's locators; then per frame u16 locator count M, M matrices of 16 f32 (rows in order),
// u16 vertex value count V and V f32. The reader trusts none of it: every count is checked
// against the bytes left, M <= N, V a multiple of 9 and alike in every frame, I a multiple
// of 3 with every index below the vertex count, the triangle count at most I / 3, no byte
// after the last frame; a cache that breaks a rule is refused whole, logged, and nothing is
// kept of it. An animation beyond the 16-bit counts, or without frames, is not cached.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/persistent.h"
#include "foundation/string.h"

class CAnimationFrame;

class CAnimationData : public CPersistent
{
public:
    static constexpr std::uint32_t _MAX_FILE_SIZE_ = 32u * 1024u * 1024u;

    CAnimationData();
    ~CAnimationData() override;
    CAnimationData(const CAnimationData&) = delete;
    CAnimationData& operator=(const CAnimationData&) = delete;

    // A block of version, versionName, frames and textureFile, then one frame block per frame.
    void Write(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The text file's first statement read into this animation; false (logged) when the file
    // is missing, too large or cannot be read, and the frames stay as they were.
    bool ReadTextFile(const CString& sFile);
    // The cache appended to the frames, with the speed, EffectStartFrame and textureFile;
    // false (logged) when it is refused, and then nothing is changed.
    bool ReadZyvabFile(const CString& sFile);
    // The same from the bytes of a cache; the name is the one the log gives.
    bool ReadZyvabBytes(const std::uint8_t* pData, std::size_t iSize, const CString& sName);
    // The cache of this animation under the name; false (logged) when it cannot be cached or
    // written. A read-only file of that name is made writable first.
    bool WriteZyvabFile(const CString& sFile) const;
    // The 16-bit counts hold it and it has frames.
    bool CanBeCached() const;

    // Deletes every frame and sets EffectStartFrame to 0; the rest is kept.
    void Clear();

    float GetSpeed() const;
    void SetSpeed(float fSpeed);
    const std::vector<CAnimationFrame*>& GetFrames() const;
    std::vector<CAnimationFrame*>& GetFrames();
    CString GetTextureFile() const;
    void SetTextureFile(const CString& sFile);
    std::uint16_t GetEffectStartFrame() const;
    void SetEffectStartFrame(std::uint16_t iFrame);
    float GetVersion() const;
    const CString& GetVersionName() const;
    std::int32_t GetFrameCountAsWritten() const;
    const CString& GetStance() const;

private:
    // The rules above for a frame about to be appended; the reason when it breaks one.
    bool AcceptsFrame(const CAnimationFrame& frame, CString& sReason) const;

    float _fSpeed;
    float _fVersion;
    CString _sVersionName;
    std::int32_t _iFrames;                 // as the author wrote it
    CString _sStance;
    std::uint16_t _iEffectStartFrame;
    std::vector<CAnimationFrame*> _aFrames;   // owned, in file order
    CString _sTextureFile;
};

inline float CAnimationData::GetSpeed() const { return _fSpeed; }
inline void CAnimationData::SetSpeed(float fSpeed) { _fSpeed = fSpeed; }
inline const std::vector<CAnimationFrame*>& CAnimationData::GetFrames() const { return _aFrames; }
inline std::vector<CAnimationFrame*>& CAnimationData::GetFrames() { return _aFrames; }
inline CString CAnimationData::GetTextureFile() const { return _sTextureFile; }
inline void CAnimationData::SetTextureFile(const CString& sFile) { _sTextureFile = sFile; }
inline std::uint16_t CAnimationData::GetEffectStartFrame() const { return _iEffectStartFrame; }
inline void CAnimationData::SetEffectStartFrame(std::uint16_t iFrame) { _iEffectStartFrame = iFrame; }
inline float CAnimationData::GetVersion() const { return _fVersion; }
inline const CString& CAnimationData::GetVersionName() const { return _sVersionName; }
inline std::int32_t CAnimationData::GetFrameCountAsWritten() const { return _iFrames; }
inline const CString& CAnimationData::GetStance() const { return _sStance; }
