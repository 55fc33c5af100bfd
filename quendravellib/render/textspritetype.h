// CTextSpriteType: the interface description entry "textSpriteType": the type of the screen
// objects that carry a text drawn over a background texture (CSpriteObject), optionally in
// several frames side by side and through the button effect. The type only keeps the
// background's file, the frame count, the effect and the click sound at hand; its objects
// render their text image, load their background and draw themselves.
//
// The effect is loaded under the key "ButtonEffect" only when the entry names an effect
// file; the texture is held from Load to Unload only for a "norefcount" entry (otherwise the
// objects take the texture themselves). The graphics object also makes such types at run
// time, with a size and no entry, for its text objects. "noOfFrames" 0 reads as 1.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/spritetypebase.h"

class CTextSpriteType : public CSpriteTypeBase
{
public:
    explicit CTextSpriteType(CGraphics* pGraphics);
    // A type made at run time for objects of that size.
    CTextSpriteType(CGraphics* pGraphics, std::int32_t iWidth, std::int32_t iHeight);
    CTextSpriteType(const CTextSpriteType& other);
    CTextSpriteType& operator=(const CTextSpriteType&) = delete;
    ~CTextSpriteType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // The effect cache's id of the button effect; 0 for none.
    std::int32_t GetEffectId() override;
    CGraphicsObject* CreateInstance(const CPoint16Value& screenSize) override;

    CGraphics* GetGraphics() const;
    std::uint32_t GetFrameCount() const;
    const CString& GetClickSound() const;
    const CString& GetTextureFile() const;
    const CString& GetEffectFile() const;
    float GetAnimationTime() const;
    // The size the type was made with (0, 0 for an entry of a file).
    const CIntPair& GetObjectSize() const;
    std::int32_t GetTextureId() const;

private:
    CString _TextureFile;           // key textureFile
    std::int32_t _TextureId;        // held from Load to Unload for norefcount; -1 none
    std::uint32_t _FrameCount;      // key noOfFrames, at least 1
    CGraphics* _pGraphics;          // owner; not owned
    float _AnimationTime;           // key defaultAnimationTime
    CIntPair _Size;                 // of the objects, in pixels
    CString _EffectFile;            // key effectFile
    std::int32_t _EffectId;         // 0 none
    CString _ClickSound;            // key clicksound
};

inline CGraphics* CTextSpriteType::GetGraphics() const { return _pGraphics; }
inline std::uint32_t CTextSpriteType::GetFrameCount() const { return _FrameCount; }
inline const CString& CTextSpriteType::GetClickSound() const { return _ClickSound; }
inline const CString& CTextSpriteType::GetTextureFile() const { return _TextureFile; }
inline const CString& CTextSpriteType::GetEffectFile() const { return _EffectFile; }
inline float CTextSpriteType::GetAnimationTime() const { return _AnimationTime; }
inline const CIntPair& CTextSpriteType::GetObjectSize() const { return _Size; }
inline std::int32_t CTextSpriteType::GetTextureId() const { return _TextureId; }
