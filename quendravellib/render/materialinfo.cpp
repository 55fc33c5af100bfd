/*
 * Supplies neutral defaults for the font interface, so a font kind overrides only the operations
 * it supports and callers need no check of the kind. Two defaults build on other virtual methods:
 * MeasureLine on GetTextWidth and GetLineHeight on GetHeight.
 */
#include "render/materialinfo.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CMaterialInfo::CMaterialInfo() = default;

CMaterialInfo::~CMaterialInfo() = default;

// Keys other than the name go on to CPersistent, so an override in a font kind has to pass its
// unknown keys here or the name is never read.
void CMaterialInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_Name);
    else
        CPersistent::HandleToken(reader, iKey);
}

void CMaterialInfo::OnLostDevice() {}

void CMaterialInfo::OnResetDevice() {}

CDeviceTexture* CMaterialInfo::CreateTextTexture(CDeviceTexture*, CIntPair&, CIntPair&, const CString&, CDeviceTexture*,
                                                 std::int32_t, std::int32_t, const CIntPair&, std::int32_t, bool,
                                                 std::int32_t, bool)
{
    return nullptr;
}

void CMaterialInfo::DrawText3D(const CString&, std::int32_t, std::int32_t, const CVector3*, const CVector3*,
                               const CVector3*, float, float)
{
}

void CMaterialInfo::DrawScreenText(const CString&, std::int32_t, std::int32_t, CIntPair, CIntPair, std::int32_t,
                                   std::int32_t, CIntPair&)
{
}

std::int32_t CMaterialInfo::GetTextHeight(const CString&) { return 0; }

std::int32_t CMaterialInfo::GetTextWidth(const CString&) { return 0; }

void CMaterialInfo::MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths)
{
    // Replaces whatever the caller's vector held; iKerning stays 0 in each entry, since characters
    // measured alone have no neighbour.
    aWidths.assign(sLine.Length(), SCharacterWidth());
    for (std::size_t i = 0; i < sLine.Length(); ++i)
    {
        aWidths[i].iAdvance = GetTextWidth(sLine.SubString(i, i + 1));
        aWidths[i].bBlank = sLine.GetAt(i) == ' ';
    }
}

std::int32_t CMaterialInfo::GetHeight() { return 0; }

std::int32_t CMaterialInfo::GetLineHeight() { return GetHeight(); }

void CMaterialInfo::FitText(const CString&, CString&, std::int32_t, std::int32_t, const CIntPair&) {}

std::int32_t CMaterialInfo::MeasureTextBlock(const CString&, std::int32_t, std::int32_t, const CIntPair&, CPoint16Value&)
{
    return 0;
}

void CMaterialInfo::SetColor(const CColor&) {}

// A default colour whatever was passed to SetColor, which stores nothing here.
CColor CMaterialInfo::GetColor() const { return CColor(); }

void CMaterialInfo::RestoreColor() {}
