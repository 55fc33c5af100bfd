// CEditBoxType: the `editBoxType` element type, a field the player types into: border,
// background texture, font, localised initial text, position, size and orientation.
#pragma once

#include "foundation/point16.h"
#include "gui/guitype.h"

#include <cstdint>

class CEditBoxType : public CGuiType
{
public:
    CEditBoxType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CEditBoxType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The orientation value from the keyword.
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    const CPoint16& GetBorderSize() const { return _BorderSize; }
    const CString& GetTextureFile() const { return _sTextureFile; }
    const CString& GetFont() const { return _sFont; }
    const CString& GetText() const { return _sText; }
    const CPoint16& GetPosition() const { return _Position; }
    const CPoint16& GetSize() const { return _Size; }
    std::int32_t GetOrientation() const { return _iOrientation; }

private:
    CPoint16 _BorderSize;
    CString _sTextureFile;
    CString _sFont;
    CString _sText;                 // localised when read
    CPoint16 _Position;
    CPoint16 _Size;                 // of the edit field
    std::int32_t _iOrientation;     // set by Resolve
    CString _sOrientation;          // as read
};
