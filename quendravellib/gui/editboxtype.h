// CEditBoxType: the `editBoxType` element type, a field the player types into: border,
// background texture, font, localised initial text, position, size and orientation.
#pragma once

#include "foundation/point16.h"
#include "gui/guitexttype.h"

#include <cstdint>

class CGraphicsObject;
class CGuiEditBox;

class CEditBoxType : public CGuiTextType
{
public:
    CEditBoxType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CEditBoxType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // An edit box of the type's values, placed in an area of the size under the parent
    // object (the screen root for null); not registered with the manager.
    CGuiEditBox* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                              std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    const CPoint16& GetBorderSize() const { return _BorderSize; }
    const CString& GetTextureFile() const { return _sTextureFile; }
    const CPoint16& GetPosition() const { return _Position; }
    const CPoint16& GetSize() const { return _Size; }

private:
    CPoint16 _BorderSize;
    CString _sTextureFile;
    CPoint16 _Position;
    CPoint16 _Size;                 // of the edit field
};
