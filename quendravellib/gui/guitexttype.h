// CGuiTextType: what the three text-bearing element types share (the text box, the instant
// text box and the edit box): a font, an initial text localised when read, and an
// orientation keyword whose value Resolve stores. They have no parent.
#pragma once

#include "gui/guitype.h"

#include <cstdint>

class CGuiTextType : public CGuiType
{
public:
    ~CGuiTextType() override;

    // font, text, orientation; the rest to CGuiType.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The orientation value from the keyword.
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    const CString& GetFont() const { return _sFont; }
    const CString& GetText() const { return _sText; }
    const CString& GetOrientationKeyword() const { return _sOrientation; }
    std::int32_t GetOrientation() const { return _iOrientation; }

protected:
    // pSource names the type in the report of a missing text key.
    CGuiTextType(CGraphics* pGraphics, CGuiManager* pManager, const char* pSource);

private:
    const char* _pSource;           // a literal
    CString _sFont;
    CString _sText;                 // localised when read
    CString _sOrientation;          // as read
    std::int32_t _iOrientation;     // set by Resolve
};
