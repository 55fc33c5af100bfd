// CPopup: the small window in which the player sets where the messages of one type appear
// (the log, a popup, a text on the map). It opens showing the type's settings; OK stores the
// three boxes into the type and writes every type to the player's custom message-type file,
// Cancel changes nothing. Message settings are this machine's own: no command is posted.
//
// The window type must hold "ok_button", "cancel_button", "title_text", "log_button",
// "popup_button" and "onmap_button". A missing child is logged once and the popup closes at
// its first poll without touching the type. A failed write is logged and shown in a notice;
// the settings stay as set in memory. Two popups of one type: the last confirmed wins.
// Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "gui/idlerdialog.h"

class CCheckBox;
class CGameIdler;
class CMessageType;
class CWindow;

class CPopup : public CIdlerDialog
{
public:
    CPopup(CGameIdler* pIdler, const CString& sWindowType, CMessageType* pType);
    // Closes the window.
    ~CPopup() override;
    CPopup(const CPopup&) = delete;
    CPopup& operator=(const CPopup&) = delete;

    // Open until OK or Cancel.
    bool Update() override;

    void OnOk();
    void OnCancel();
    void SetPosition(CIntPair position);
    CIntPair GetSize() const;
    void Hide();
    // The window, or null when its type is missing.
    CWindow* GetWindow() const { return _pWindow; }
    bool IsDone() const { return _bDone; }

    // Where a popup opened at the cursor stands: 150 above it, pushed back from the right and
    // bottom edges, never from the left and top ones.
    static CIntPair PlaceAtCursor(CIntPair cursor, CIntPair size, CIntPair screen);

private:
    CCheckBox* Box(const char* pName) const;

    CMessageType* _pType;       // the database's
    bool _bDone;
    CWindow* _pWindow;          // the GUI manager's
    CGameIdler* _pIdler;        // not owned
    CGuiOwnerDelegate<CPopup> _OkDelegate;
    CGuiOwnerDelegate<CPopup> _CancelDelegate;
};
