/*
 * Fills the font, text and orientation of a text-bearing type; the orientation stays 0 until
 * Resolve turns its word into a number.
 */
#include "gui/guitexttype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CGuiTextType::CGuiTextType(CGraphics* pGraphics, CGuiManager* pManager, const char* pSource)
    : CGuiType(pGraphics, pManager), _pSource(pSource), _iOrientation(0)
{
}

CGuiTextType::~CGuiTextType() = default;

void CGuiTextType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FONT_: reader.ReadString(_sFont); break;
    // Localised at once, while the reader still knows the line to give for a missing key.
    case _KEYWORD_TEXT_: ReadLocalisedText(reader, _pSource, _sText); break;
    case _KEYWORD_ORIENTATION_: reader.ReadString(_sOrientation); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

void CGuiTextType::Resolve(const CGuiTypeMap&)
{
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CGuiTextType::GetParent() const
{
    return CString();
}
