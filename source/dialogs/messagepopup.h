// CMessagePopup: the popup of a game message whose type asks for one, made from the dialog
// type "DefaultPopup": a header and up to six lines of the type's texts, the flags of the
// countries involved, and one button (CenterOK) or, for a type with the option flag, two
// (AgreeButton, DeclineButton). The popup grows with its text and cascades over eleven
// placement offsets; any button closes it. With a callback the second of two buttons runs the
// message copy's activation, the sender's callback. A right click on it asks its screen for
// the message-setting popup of its type; the popup stays open.
//
// Create refuses a "DefaultPopup" that lacks any named text box, button or position type with
// one Error line: a popup is never made half-built. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "dialogs/dialog.h"
#include "gui/guiownerdelegate.h"

class CGuiElement;
class CGuiManager;
class CMessage;
class CMessageType;

class CMessagePopup : public CDialog
{
public:
    static constexpr const char* WINDOW_TYPE = "DefaultPopup";
    // What a right click asks for: the message-setting popup of the type.
    using FOpenSettings = std::function<void(CMessageType*)>;

    // The popup for the copy (owned from now on), or null when the interface's popup type is
    // incomplete (the copy is deleted then). bCallback: the copy's activation is a callback.
    static CMessagePopup* Create(CGameIdler* pScreen, CMessage* pMessage, bool bCallback,
                                 FOpenSettings openSettings);
    // Whether the interface has everything a popup needs; logs one Error line naming what
    // is missing.
    static bool CheckType(CGuiManager* pManager);

    ~CMessagePopup() override;

    // The second button: with a callback on a two-button popup it runs the callback; it
    // closes the popup in any case.
    void OnDecline() override;
    // The callback with the popup's copy, then closed.
    void OnCallback();
    void OnCenterOK();
    // A right click on the background or a button.
    void OpenSettings(CGuiElement* pWidget);

    const CMessage& GetMessage() const { return *_pMessage; }
    // The placement offset slot it took (0 to 10).
    int GetSlot() const { return _iSlot; }

private:
    CMessagePopup(CGameIdler* pScreen, CMessage* pMessage, bool bCallback, FOpenSettings openSettings);
    void SetTexts();
    void LayOut();
    void SetButtons();
    void SetShields();
    void Place();

    std::unique_ptr<CMessage> _pMessage;
    bool _bCallback;
    bool _bDeclineCalls;                   // two buttons and a callback
    FOpenSettings _OpenSettings;
    CGuiOwnerDelegate<CMessagePopup> _CenterDelegate;
    CGuiOwnerDelegate<CMessagePopup> _SettingsDelegate;
    int _iSlot;
};
