// CLedgerTableWindow: a sheet of headed groups of label and value lines, laid out top to
// bottom in columns: a column that would grow past the height limit continues in the next
// one to the right, without repeating the group's heading. It builds every text box once,
// in its constructor, and takes no input.
//
// A group list that is empty, or a group whose lines are not label and value pairs (an odd
// count), is refused: one error is logged and the sheet holds no text box. The text boxes
// are the manager's: the sheet only closes them. Closed, never deleted, by its users.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "gui/guielement.h"

class CInstantTextBox;

// One group: the text box types of its heading and lines, the heading text and the lines as
// label, value, label, value, ...
struct CLedgerTableGroup
{
    CString sHeadingType;
    CString sLineType;
    CString sHeadingText;
    std::vector<CString> asLines;
};

class CLedgerTableWindow : public CGuiElement
{
public:
    CLedgerTableWindow(std::vector<CLedgerTableGroup> aGroups, CGuiManager* pManager, std::int32_t iHeightLimit,
                       std::int32_t iOriginX, std::int32_t iOriginY);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    bool HitTest(const CVector2& position) const override;
    void Update(CMouse* pMouse) override;
    void ReservedHook(std::int32_t iValue) override;
    void Close() override;
    void Show() override;
    void Hide() override;
    // "GraphicalTableLedger".
    CString GetTypeName() const override;

    const std::vector<CInstantTextBox*>& GetTextBoxes() const { return _apTexts; }
    bool IsRefused() const { return _bRefused; }

protected:
    ~CLedgerTableWindow() override;

private:
    // Whether the groups can be laid out; logs why not.
    bool CheckGroups() const;
    void Layout();
    CInstantTextBox* Place(const CString& sType, const CString& sText, std::int32_t x, std::int32_t y);

    CString _sTypeName;                     // "GraphicalTableLedger"
    std::vector<CLedgerTableGroup> _aGroups;
    std::int32_t _iHeightLimit;             // from the origin
    std::int32_t _iOriginX;
    std::int32_t _iOriginY;
    std::vector<CInstantTextBox*> _apTexts; // in creation order
    bool _bRefused;
};
