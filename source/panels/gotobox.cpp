/*
 * Finds a province by typed name, by number or by a click on a list row, and centers the screen on
 * it. A text change rebuilds the list from the names that begin with the text. A clicked row puts
 * its id in _iChosenProvince for the length of the click; otherwise the value is -1. That value
 * steers the shared steps: Go skips the text search, and ClearList sets rows aside instead of
 * deleting them, because the clicked row is still inside its callback.
 */
#include "panels/gotobox.h"

#include <limits>

#include "gamestate/gameidler.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "panels/boundededit.h"
#include "panels/diplomacyview.h"
#include "panels/unitwindowhost.h"
#include "province/province.h"

namespace
{
    // The C library's lower case in the "C" locale: ASCII letters only, every other byte
    // as it is (a byte above 127 is never a negative argument here).
    char Lowered(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : c;
    }

    // Slot 0 is not a valid id, so a list of 100 slots has ids 1 to 99.
    std::int32_t ProvinceCount() { return static_cast<std::int32_t>(GetProvinceList().size()); }

    // NONE leads to the name search, while TOO_LONG ends in no target without one.
    enum class ENumber
    {
        NONE,
        VALUE,
        TOO_LONG
    };

    // Leading white space, a sign, digits; what follows is ignored. A number that leaves
    // 32 bits is too long.
    ENumber ReadNumber(const CString& sText, std::int64_t& iValue)
    {
        std::size_t i = 0;
        const std::size_t n = sText.Length();
        while (i < n && (sText.GetAt(i) == ' ' || (sText.GetAt(i) >= '\t' && sText.GetAt(i) <= '\r')))
            ++i;
        bool bNegative = false;
        if (i < n && (sText.GetAt(i) == '+' || sText.GetAt(i) == '-'))
            bNegative = sText.GetAt(i++) == '-';
        if (i >= n || sText.GetAt(i) < '0' || sText.GetAt(i) > '9')
            return ENumber::NONE;
        std::int64_t iRead = 0;
        for (; i < n && sText.GetAt(i) >= '0' && sText.GetAt(i) <= '9'; ++i)
        {
            iRead = iRead * 10 + (sText.GetAt(i) - '0');
            // Checked after each digit, so the 64-bit value cannot overflow however long the text
            // is. The limit is 2147483648, one past the 32-bit maximum, to let -2147483648
            // through; the return below turns the positive one away.
            if (iRead > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
                return ENumber::TOO_LONG;
        }
        iValue = bNegative ? -iRead : iRead;
        return iValue >= std::numeric_limits<std::int32_t>::min() && iValue <= std::numeric_limits<std::int32_t>::max()
                   ? ENumber::VALUE
                   : ENumber::TOO_LONG;
    }
}

// ---- CGotoProvinceEntry

CGotoProvinceEntry::CGotoProvinceEntry(CGotoBox* pBox, CGameIdler& screen, std::int32_t iProvinceId, const CString& sName)
    : CListEntry(screen.GetGuiManager(), screen.GetScene(), CString("save_game_entry")),
      _iProvinceId(iProvinceId),
      _pBox(pBox),
      _Delegate(this, &CGotoProvinceEntry::OnClicked, nullptr, nullptr, &CGotoProvinceEntry::OnClicked)
{
    if (CCheckBox* pCheck = GetCheckBox())
    {
        pCheck->SetCaption(sName, CString());
        pCheck->AddListener(&_Delegate);
    }
    if (CInstantTextBox* pLabel = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(CString("label")) : nullptr)
        pLabel->SetText(sName);
}

CGotoProvinceEntry::~CGotoProvinceEntry()
{
    if (CCheckBox* pCheck = GetCheckBox())
        pCheck->RemoveListener(&_Delegate);
}

CCheckBox* CGotoProvinceEntry::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox(CString("game")) : nullptr;
}

// Nothing of the row is touched after the call, which can take it out of the list and close its
// window.
void CGotoProvinceEntry::OnClicked()
{
    if (_pBox != nullptr)
        _pBox->OnProvinceChosen(GetCheckBox());
}

// ---- CGotoBox

void CGotoBox::CEditListener::OnTextChanged(CEditBox& source)
{
    // A cut text tells again, once it fits.
    if (!CutToLength(source, MAX_TEXT_LENGTH))
        _pBox->OnEditChanged();
}

// Enter takes the Go button's path without asking here whether the button is enabled, which
// matters for a number or a partial name.
void CGotoBox::CEditListener::OnEnter(CEditBox&) { _pBox->OnGoClicked(); }

CGotoBox::CGotoBox(CGameIdler& screen)
    : _Screen(screen),
      _GoDelegate(this, &CGotoBox::OnGoClicked),
      _CancelDelegate(this, &CGotoBox::Hide),
      _EditListener(this)
{
    _pWindow = MakeUnitWindow(screen, _Lookup, "goto_box");
    if (_pWindow == nullptr)
        return;
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->Hide();
    if (CEngineButton* pGo = _Lookup.Button(_pWindow, "goto"))
        pGo->AddListener(&_GoDelegate);
    if (CEngineButton* pCancel = _Lookup.Button(_pWindow, "cancel"))
        pCancel->AddListener(&_CancelDelegate);
    if (CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit")))
    {
        pEdit->SetSingleLine(true);
        pEdit->AddListener(&_EditListener);
    }
    else
        _Lookup.LogMissing(_pWindow, CString("goto_edit"));
    FindListBoxOrLog(_Lookup, _pWindow, "provinces");
}

// Rows set aside are no longer in the list, so they are deleted here, ahead of the early return.
CGotoBox::~CGotoBox()
{
    for (CListEntry* pRow : _apRetired)
        delete pRow;
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pGo = _pWindow->FindButton(CString("goto")))
        pGo->RemoveListener(&_GoDelegate);
    if (CEngineButton* pCancel = _pWindow->FindButton(CString("cancel")))
        pCancel->RemoveListener(&_CancelDelegate);
    if (CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit")))
        pEdit->RemoveListener(&_EditListener);
    // The rows point to this box: they go with it.
    if (CListBox* pList = GetList())
        pList->DeleteAllRows();
    _pWindow->Close();
}

bool CGotoBox::IsShown() const { return _pWindow != nullptr && _pWindow->IsShown(); }

void CGotoBox::Show()
{
    if (_pWindow == nullptr)
        return;
    _pWindow->BringToFront();
    _pWindow->Show();
    if (CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit")))
        pEdit->SetFocus();
}

void CGotoBox::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

CListBox* CGotoBox::GetList() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("provinces"))) : nullptr;
}

bool CGotoBox::BeginsWith(const CString& sName, const CString& sText)
{
    if (sText.Length() > sName.Length())
        return false;
    for (std::size_t i = 0; i < sText.Length(); ++i)
        if (Lowered(sName.GetAt(i)) != Lowered(sText.GetAt(i)))
            return false;
    return true;
}

// "12" and "12abc" both read as 12 and give province 12 if the list has more than 12 slots; "-5"
// gives -1 with no name search. Among names, the lowest matching id is taken.
std::int32_t CGotoBox::FindTarget(const CString& sText)
{
    // A number goes to its province: one that is no province id goes nowhere. A text that
    // reads as 0 or as no number is a name.
    std::int64_t iNumber = 0;
    const ENumber eNumber = ReadNumber(sText, iNumber);
    if (eNumber == ENumber::TOO_LONG)
        return -1;
    if (eNumber == ENumber::VALUE && iNumber != 0)
        return iNumber >= 1 && iNumber < ProvinceCount() ? static_cast<std::int32_t>(iNumber) : -1;
    const std::vector<CProvince*>& provinces = GetProvinceList();
    for (std::int32_t i = 1; i < ProvinceCount(); ++i)
        if (provinces[static_cast<std::size_t>(i)] != nullptr && BeginsWith(provinces[static_cast<std::size_t>(i)]->GetName(), sText))
            return i;
    return -1;
}

void CGotoBox::ClearList()
{
    CListBox* pList = GetList();
    if (pList == nullptr)
        return;
    if (_iChosenProvince == -1)
    {
        for (CListEntry* pRow : _apRetired)
            delete pRow;
        _apRetired.clear();
        pList->DeleteAllRows();
        return;
    }
    // The sender is among these rows and its callback has not returned, so deleting it would pull
    // the object from under the call. The windows close now; the objects wait for the next
    // clearing outside a click, or for the destructor.
    for (CListEntry* pRow : pList->GetRows())
    {
        pRow->CloseWindow();
        _apRetired.push_back(pRow);
    }
    // The rows belong to _apRetired now, so the list must let go of them without deleting them.
    pList->Clear();
}

void CGotoBox::AddRow(CListBox* pList, std::int32_t iProvinceId)
{
    const CProvince* pProvince = CProvince::FindProvince(iProvinceId);
    if (pProvince == nullptr)
        return;
    pList->AddRow(new CGotoProvinceEntry(this, _Screen, iProvinceId, pProvince->GetName()), true);
}

void CGotoBox::OnEditChanged()
{
    if (_pWindow == nullptr)
        return;
    ClearList();
    CListBox* pList = GetList();
    CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit"));
    CEngineButton* pGo = _pWindow->FindButton(CString("goto"));
    if (pGo != nullptr)
        pGo->Disable();
    const CString sText = pEdit != nullptr ? pEdit->GetRawText() : CString();
    if (sText.IsEmpty() || pList == nullptr)
        return;
    // Lists the chosen row alone; a search could bring in other provinces whose names begin with
    // the same text.
    if (_iChosenProvince != -1)
    {
        AddRow(pList, _iChosenProvince);
        return;
    }
    const std::vector<CProvince*>& provinces = GetProvinceList();
    for (std::int32_t i = 1; i < ProvinceCount(); ++i)
    {
        const CProvince* pProvince = provinces[static_cast<std::size_t>(i)];
        if (pProvince == nullptr || !BeginsWith(pProvince->GetName(), sText))
            continue;
        AddRow(pList, i);
        // The name already begins with the text, so equal length means equal but for ASCII case:
        // "rom" lists Rome with the button off, "rome" turns it on.
        if (pProvince->GetName().Length() == sText.Length() && pGo != nullptr)
            pGo->Enable();
    }
}

// The chosen id goes before the text, which keeps provinces of the same name apart. Without a
// target the screen stays where it is, yet the edit is emptied and the box hidden.
void CGotoBox::Go()
{
    if (_pWindow == nullptr)
        return;
    CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit"));
    const std::int32_t iTarget =
        _iChosenProvince != -1 ? _iChosenProvince : FindTarget(pEdit != nullptr ? pEdit->GetRawText() : CString());
    if (CProvince* pProvince = iTarget > 0 ? CProvince::FindProvince(iTarget) : nullptr)
        _Screen.CenterOnProvince(pProvince);
    if (pEdit != nullptr)
    {
        pEdit->SetText(CString());
        pEdit->RefreshText();
    }
    Hide();
    ClearList();
}

void CGotoBox::OnProvinceChosen(CCheckBox* pSender)
{
    CListBox* pList = GetList();
    if (pList == nullptr || pSender == nullptr)
        return;
    const CGotoProvinceEntry* pChosen = nullptr;
    for (CListEntry* pRow : pList->GetRows())
    {
        auto* pEntry = dynamic_cast<CGotoProvinceEntry*>(pRow);
        CCheckBox* pCheck = pEntry != nullptr ? pEntry->GetCheckBox() : nullptr;
        if (pCheck == nullptr)
            continue;
        if (pCheck != pSender)
            pCheck->Reset();
        else if (pChosen == nullptr)
            pChosen = pEntry;
    }
    if (pChosen == nullptr)
        return;
    // Read before the edit is written, as a text change can reach ClearList and close the sender's
    // window. The id must be set before that too, or ClearList would delete the clicked row.
    const CString sCaption = pSender->GetCaption();
    _iChosenProvince = pChosen->GetProvinceId();
    if (CGuiEditBox* pEdit = _pWindow->FindEditBox(CString("goto_edit")))
        pEdit->SetText(sCaption);
    Go();
    // Reset after Go, which takes its target from the id and whose ClearList still needs it to
    // spare the clicked row.
    _iChosenProvince = -1;
}
