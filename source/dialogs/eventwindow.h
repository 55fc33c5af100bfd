// CEventWindow: the window in which this machine's player answers an event: the event's title
// and description and one button per option, all texts with their placeholders filled from the
// scope. A click on an option posts select_event_option through the screen's session; the
// window changes nothing itself, and every machine applies the answer when it executes it.
//
// An unanswered window answers itself with option 0 on the first poll on a date strictly later
// than its deadline (the opening date plus two months); a paused game never gets there. After
// an answer the next poll answers false and the screen deletes the window.
//
// A window type lacking "Title", "Description", a background or one of the position types
// "event_option_start" and "event_option_offset" is logged once for each missing name and the
// part is skipped (no text, no growth, the position (0, 0)): the window still opens and the
// deadline still answers. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "event/eventscope.h"
#include "foundation/date.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "gui/idlerdialog.h"

class CEvent;
class CGameIdler;
class CGuiManager;
class CMultiSpriteButton;
class CScene;
class CWindow;

class CEventWindow : public CIdlerDialog
{
public:
    static constexpr const char* WINDOW_TYPE = "EventWindow";
    static constexpr const char* BUTTON_TYPE = "EventOptionButton";

    // Builds and shows the window in the scene; the answer goes out through the screen.
    CEventWindow(CGameIdler* pScreen, CGuiManager* pManager, CScene* pScene, const CEvent* pEvent,
                 const CEventScope& scope);
    // Closes the window; the GUI manager deletes it.
    ~CEventWindow() override;
    CEventWindow(const CEventWindow&) = delete;
    CEventWindow& operator=(const CEventWindow&) = delete;

    // False once answered, or after posting the deadline's answer.
    bool Update() override;
    // The option under the pointer is the answer; nothing beside the buttons or once answered.
    void OnOptionClicked();

    // The key's text with the scope's placeholders.
    static CString FormatText(const CEventScope& scope, const CString& sKey);
    // The tooltip's word of an option: event id number, option, seed, province, joined by "_".
    CString GetOptionWord(int iOption) const;

    CWindow* GetWindow() const { return _pWindow; }
    const std::vector<CMultiSpriteButton*>& GetOptionButtons() const { return _OptionButtons; }
    const CDate& GetDeadline() const { return _Deadline; }
    bool IsOpen() const { return _bOpen; }

private:
    void Answer(int iOption);

    CWindow* _pWindow;                         // the GUI manager's; null without the type
    CGameIdler* _pScreen;                      // not owned
    const CEvent* _pEvent;                     // not owned
    CEventScope _Scope;                        // its own root
    bool _bOpen;                               // no option clicked yet
    CGuiOwnerDelegate<CEventWindow> _Delegate; // every option button's
    std::vector<CMultiSpriteButton*> _OptionButtons;   // the window's, in option order
    CDate _Deadline;
};
