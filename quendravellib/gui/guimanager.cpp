#include "gui/guimanager.h"

#include "foundation/keywords.h"
#include "foundation/languagesetting.h"
#include "foundation/persistentreader.h"
#include "gui/3dbuttontype.h"
#include "gui/buttontype.h"
#include "gui/editboxtype.h"
#include "gui/icontype.h"
#include "gui/instanttextboxtype.h"
#include "gui/listboxtype.h"
#include "gui/radiobuttongrouptype.h"
#include "gui/scrollbargrouptype.h"
#include "gui/scrollbartype.h"
#include "gui/textboxtype.h"
#include "gui/windowtype.h"
#include "render/graphics.h"

CGuiManager::CGuiManager(CGraphics* pGraphics, const CLanguageSetting& language)
    : _pGraphics(pGraphics), _Language(language)
{
}

CGuiManager::~CGuiManager()
{
    _Types.DeleteAll();
}

void CGuiManager::Write(CPersistentWriter&) const {}

void CGuiManager::ReadFile(CPersistentReader& reader, const CString& sFileName)
{
    _sFileName = sFileName.IsEmpty() ? reader.GetFileName() : sFileName;
    reader.ReadObject(*this);
    _sFileName = CString();
}

void CGuiManager::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_GUITYPES_)
    {
        reader.SkipValue();
        return;
    }
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    const CString sFileName = _sFileName.IsEmpty() ? reader.GetFileName() : _sFileName;
    _Types.BeginDeferred();
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        if (CGuiType* pType = HandleTypeToken(reader, CGuiType::GetKeyword(reader)))
        {
            reader.ReadObject(*pType);
            _Types.Add(pType, sFileName);
        }
        else
            reader.ReportUnexpected();
        reader.EndStatement();
    }
    reader.NextToken();
    _Types.EndDeferred(sFileName);
}

CGuiType* CGuiManager::HandleTypeToken(CPersistentReader&, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GUIBUTTONTYPE_: return new CButtonType(_pGraphics, this);
    case _KEYWORD_TEXTBOXTYPE_: return new CTextBoxType(_pGraphics, this);
    case _KEYWORD_SCROLLBARTYPE_: return new CScrollbarType(_pGraphics, this);
    case _KEYWORD_WINDOWTYPE_: return new CWindowType(_pGraphics, this);
    case _KEYWORD_RADIOBUTTONGROUPTYPE_: return new CRadioButtonGroupType(_pGraphics, this);
    case _KEYWORD_SCROLLBARGROUPTYPE_: return new CScrollbarGroupType(_pGraphics, this);
    case _KEYWORD_LISTBOXTYPE_: return new CListBoxType(_pGraphics, this);
    case _KEYWORD_EDITBOXTYPE_: return new CEditBoxType(_pGraphics, this);
    case _KEYWORD_3DBUTTONTYPE_: return new C3dButtonType(_pGraphics, this);
    case _KEYWORD_ICONTYPE_: return new CIconType(_pGraphics, this);
    case _KEYWORD_INSTANTTEXTBOXTYPE_: return new CInstantTextBoxType(_pGraphics, this);
    default: return nullptr;
    }
}

void CGuiManager::ResolveTypes()
{
    CGuiType::ResolveAll(_Types);
}

CGuiType* CGuiManager::FindType(const CString& sName) const
{
    return _Types.Find(sName);
}

const CTextForm& CGuiManager::GetTextForm() const
{
    return _Language.GetForm();
}

CIntPair CGuiManager::GetScreenSize() const
{
    return _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair();
}
