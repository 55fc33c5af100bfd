/*
 * Shows one save file as a list row and turns clicks on it into calls on the set-up window. The
 * constructor takes the title from the file name, lets ReadHeader read date and player from the
 * head of the file, and then fills the date and the shield. Clicks on row or shield arrive in
 * Select, those on the check box in the two check box handlers. Select and OnCheckBoxUncheck
 * depend on the selected flag, which this code reads but does not set.
 */
#include "frontend/savegameentry.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "database/countrydatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "frontend/gamesetup.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "render/graphicsobject.h"

const char* const CSaveGameEntry::TEMPLATE = "savegameentry";

namespace
{
    // What the row reads of a save: its first statement and the start of its second.
    constexpr std::size_t MAX_HEADER_BYTES = 4096;
}

CSaveGameEntry::CSaveGameEntry(CGuiManager* pManager, CScene* pParent, const CString& sFileName, CGameSetup* pSetup)
    : CListEntry(pManager, pParent, TEMPLATE),
      _sFileName(sFileName),
      _sTitle(TitleOf(sFileName)),
      _pSetup(pSetup),
      _ShieldDelegate(this, &CSaveGameEntry::Select),
      _CheckDelegate(this, &CSaveGameEntry::OnCheckBoxClick)
{
    _CheckDelegate.SetRadioClick(&CSaveGameEntry::OnCheckBoxUncheck);
    CWindow* pWindow = GetWindow();
    if (pWindow != nullptr)
    {
        if (CInstantTextBox* pTitle = pWindow->FindInstantTextBox("title"))
            pTitle->SetText(_sTitle);
        if (CCheckBox* pBox = pWindow->FindCheckBox("save_game"))
            pBox->AddListener(&_CheckDelegate);
    }
    // Must come before the date and shield are filled, as it sets _Date, _bDateRead and
    // _PlayerTag. It runs without a window too, so the getters have their values either way.
    ReadHeader();
    if (pWindow == nullptr)
        return;
    if (CInstantTextBox* pDate = pWindow->FindInstantTextBox("date"))
        pDate->SetText(_bDateRead ? _Date.ToLocalizedString() : CString("-"));
    if (CIcon* pShield = pWindow->FindIcon("shield"))
    {
        if (pShield->GetSprite() != nullptr)
            pShield->GetSprite()->SetOwner(_PlayerTag.GetIndex());
        // Index 0 counts as no country: the shield is hidden and gets no listener.
        if (_PlayerTag.GetIndex() != 0)
            pShield->AddListener(&_ShieldDelegate);
        else
            pShield->Hide();
    }
}

CSaveGameEntry::~CSaveGameEntry()
{
    if (CWindow* pWindow = GetWindow())
    {
        if (CCheckBox* pBox = pWindow->FindCheckBox("save_game"))
            pBox->RemoveListener(&_CheckDelegate);
        if (CIcon* pShield = pWindow->FindIcon("shield"))
            pShield->RemoveListener(&_ShieldDelegate);
    }
}

CString CSaveGameEntry::TitleOf(const CString& sFileName)
{
    const std::string& sName = sFileName.ToStdString();
    // "war.qev" gives "war", and so does "war.qev.bak", because the search stops at the first
    // match and drops all that follows.
    const std::size_t iAt = sName.find(".qev");
    return iAt == std::string::npos ? sFileName : CString(sName.substr(0, iAt).c_str());
}

CCheckBox* CSaveGameEntry::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox("save_game") : nullptr;
}

void CSaveGameEntry::ReadHeader()
{
    // The name is the listing's bare file name: a name with a folder part is not read.
    const std::string& sName = _sFileName.ToStdString();
    if (sName.empty() || sName.find_first_of("/\\") != std::string::npos || sName == "." || sName == "..")
        return;
    try
    {
        const CString sPath = CString(CGameSetup::SAVE_FOLDER) + "\\" + _sFileName;
        std::ifstream file(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        if (!file.is_open())
            return;
        std::string sText(MAX_HEADER_BYTES, '\0');
        file.read(sText.data(), static_cast<std::streamsize>(sText.size()));
        // A file shorter than the limit ends the read early; the text is cut to the bytes that
        // came, so 100 bytes leave 100 characters and no zero padding for the lexer.
        sText.resize(static_cast<std::size_t>(file.gcount()));
        CByteBuffer bytes;
        bytes.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        // The reader works through a pointer to bytes, which is declared earlier and therefore
        // destroyed later.
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&bytes, false, CFile::_MODE_TEXT_)), "UNNAMED_SESSION");
        // The first statement of a save is its date, whatever its key.
        reader.ReadStatement();
        // Parsed into a local first: if the parsing throws, _Date and _bDateRead stay untouched
        // and the row shows "-".
        CDate date;
        date.SetFromText(reader.GetValue().GetText());
        _Date = date;
        _bDateRead = true;
        if (!reader.ReadStatement() || !(reader.GetKey().GetText() == "player"))
            return;
        if (CCountryDatabase* pDatabase = GetCountryDatabase())
            _PlayerTag = pDatabase->FindTag(reader.GetValue().GetText());
    }
    catch (const std::exception&)
    {
        // The row stays with its title and what was read.
    }
}

void CSaveGameEntry::Select()
{
    if (_pSetup == nullptr)
        return;
    if (IsSelected() && _PlayerTag.NamesCountry())
    {
        _pSetup->PickSaveCountry(_PlayerTag);
        return;
    }
    // A selected row whose save names no country also gets here; its box, if already checked, ends
    // the click without loading the save again.
    CCheckBox* pBox = GetCheckBox();
    if (pBox != nullptr && !pBox->IsChecked())
    {
        pBox->Check();
        _pSetup->OnSaveChosen(pBox);
    }
}

void CSaveGameEntry::OnCheckBoxClick()
{
    if (_pSetup != nullptr)
        _pSetup->OnSaveChosen(GetCheckBox());
}

void CSaveGameEntry::OnCheckBoxUncheck()
{
    // The chosen save stays chosen until another is: its box is checked again.
    if (IsSelected())
        if (CCheckBox* pBox = GetCheckBox())
            pBox->Check();
}
