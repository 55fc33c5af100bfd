// CListEntry: the base of every row a list box shows: a choice item that owns one window
// built from a named window template of the interface files. A derived row class finds the
// children it needs in that window by name in its own constructor.
//
// Positions are relative to the object the row hangs under. The row's window is the GUI manager's: destroying the entry closes
// it, and the manager deletes it. Main thread only.
#pragma once

#include "gui/choiceitem.h"
#include "gui/listrow.h"

class CGuiManager;
class CScene;
class CWindow;

class CListEntry : public CChoiceItem, public CListRow
{
public:
    // The window of the template under the scene the manager's window creation takes; a
    // template it does not know leaves the entry without a window (logged by the manager).
    CListEntry(CGuiManager* pManager, CScene* pParent, const CString& sTemplate);
    ~CListEntry() override;

    void SetPosition(const CPoint16& position) override;
    void SetPriority(float fPriority) override;
    void CloseWindow() override;
    void GetSize(CPoint16& size) const override;
    void Show() override;
    void Hide() override;
    void GetPosition(CPoint16& position) const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void DetachParentObject() override;
    void BringToFront() override;
    void SendToBack() override;
    void SetName(const CString& sName) override;

    CWindow* GetWindow() const { return _pWindow; }
    bool IsVisible() const { return _bVisible; }

protected:
    // A row without a window: the derived class draws it with widgets of its own and
    // overrides every row operation.
    explicit CListEntry(CGuiManager* pManager);

private:
    CWindow* _pWindow;              // the manager's; null once closed
    bool _bVisible;
    CGuiManager* _pManager;         // not owned
};
