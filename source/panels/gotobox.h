// CGotoBox ("goto_box"): finds a province by name or number and centres the map on it. Typing
// into "goto_edit" lists, in id order, the provinces whose names begin with the text (a row of
// "save_game_entry" each, CGotoProvinceEntry); "goto" is enabled while the text is a whole
// name. "goto" or Enter goes: to the province of the typed number, else to the first name
// the text begins; a row's click goes to its province; every go empties the box and hides
// it. "cancel" only hides it, text and list kept. Names compare with ASCII letters folded
// and every other byte as it is. It only moves the camera. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui/editboxlistener.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CCheckBox;
class CGameIdler;
class CGotoBox;
class CListBox;

class CGotoProvinceEntry : public CListEntry
{
public:
    CGotoProvinceEntry(CGotoBox* pBox, CGameIdler& screen, std::int32_t iProvinceId, const CString& sName);
    ~CGotoProvinceEntry() override;

    std::int32_t GetProvinceId() const { return _iProvinceId; }
    CCheckBox* GetCheckBox() const;

private:
    void OnClicked();

    std::int32_t _iProvinceId;
    CGotoBox* _pBox;                     // not owned; owns the list that owns the row
    CGuiOwnerDelegate<CGotoProvinceEntry> _Delegate;
};

class CGotoBox : public CGotoWindow
{
public:
    static constexpr const char* OWNER_NAME = "GotoBox";
    // The longest text the box takes, in bytes.
    static constexpr std::size_t MAX_TEXT_LENGTH = 64;

    explicit CGotoBox(CGameIdler& screen);
    ~CGotoBox() override;
    CGotoBox(const CGotoBox&) = delete;
    CGotoBox& operator=(const CGotoBox&) = delete;

    // CGotoWindow. Show brings the box to the front and gives the edit box the focus.
    bool IsShown() const override;
    void Show() override;
    void Hide() override;

    void OnGoClicked() { Go(); }
    void Go();
    void OnEditChanged();
    void OnProvinceChosen(CCheckBox* pSender);

    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetList() const;
    // The province a number or a name leads to: a whole number that is a province id, else
    // the first name it begins; -1 for none.
    static std::int32_t FindTarget(const CString& sText);
    // Whether the name begins with the text, ASCII letters in any case.
    static bool BeginsWith(const CString& sName, const CString& sText);

private:
    class CEditListener : public CEditBoxListener
    {
    public:
        explicit CEditListener(CGotoBox* pBox) : _pBox(pBox) {}
        void OnTextChanged(CEditBox& source) override;
        void OnEnter(CEditBox& source) override;

    private:
        CGotoBox* _pBox;
    };

    void AddRow(CListBox* pList, std::int32_t iProvinceId);
    // The rows out of the list. Inside a row's click they are only closed and kept until
    // the next clearing outside one: the clicked row is still answering its box.
    void ClearList();

    CGameIdler& _Screen;
    CWindow* _pWindow = nullptr;         // the GUI manager's; goes with the in-game interface
    std::int32_t _iChosenProvince = -1;  // the row's province while its choice is carried out
    std::vector<CListEntry*> _apRetired; // owned; closed rows of a click
    CGuiOwnerDelegate<CGotoBox> _GoDelegate;
    CGuiOwnerDelegate<CGotoBox> _CancelDelegate;
    CEditListener _EditListener;
    CPanelLookup _Lookup;
};
