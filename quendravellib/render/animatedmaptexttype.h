// CAnimatedMapTextType: the interface description entry "animatedmaptext": a rising, fading
// note over the map (messages, battle losses, tax income). It holds the speed of the rise
// (0.01 by default) and the text block (font, colour, text box, alignment) that the map's
// animated texts copy when they are made; it makes no object itself and holds no device
// resources. A text block that reads with errors is reported once, with the file, and keeps
// what was read.
#pragma once

#include "render/3dobjecttype.h"
#include "render/maptextinfo.h"

class CGraphics;

class CAnimatedMapTextType : public C3DObjectType
{
public:
    explicit CAnimatedMapTextType(CGraphics* pGraphics);
    ~CAnimatedMapTextType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // The map makes these texts itself: null.
    CGraphicsObject* CreateInstance() override;

    float GetSpeed() const;
    const CMapTextInfo& GetTextBlock() const;

private:
    CGraphics* _pGraphics;      // owner; not owned
    float _Speed;               // key speed
    CMapTextInfo _TextBlock;    // key textblock
};

inline float CAnimatedMapTextType::GetSpeed() const { return _Speed; }
inline const CMapTextInfo& CAnimatedMapTextType::GetTextBlock() const { return _TextBlock; }
