// CDiploMessageHandler: the row of icons of the proposals other countries made to the player
// and that wait for an answer. Each CDiploMessageIcon holds one proposal dialog hidden: a left
// click shows the dialog and hands it to the screen's dialog list, a right click declines it
// unseen (through the dialog, which posts the refusal), and an icon left alone blinks once
// its reminder day has passed and declines by itself on the first day after its expiry.
// Dates follow the game calendar (a paused game neither blinks into nor expires a proposal);
// the blink's phase follows the screen clock.
//
// The icons stand in the container window left to right, oldest first, registered there as
// "diploicon_<k>"; an icon that finds no room waits hidden and unshown (it never blinks) yet
// still expires. An icon window type the interface lacks is logged once: the proposal then
// waits without an icon and still declines on time. The handler owns its icons and the
// dialogs they still hold. It never writes game state. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"

class CDialog;
class CDiplomaticAction;
class CGameIdler;
class CGuiElement;
class CWindow;

class CDiploMessageHandler;

class CDiploMessageIcon
{
public:
    using CDiploMessageIconDelegate = CGuiOwnerDelegate<CDiploMessageIcon>;

    // Takes the dialog, which it hides; the icon is hidden until a layout places it.
    CDiploMessageIcon(CDialog* pDialog, std::int32_t iType, CDiploMessageHandler* pHandler,
                      const CCountryTag& country, const CDate& created);
    // Closes the icon window and deletes the dialog it still holds.
    ~CDiploMessageIcon();
    CDiploMessageIcon(const CDiploMessageIcon&) = delete;
    CDiploMessageIcon& operator=(const CDiploMessageIcon&) = delete;

    // The frame's checks with the seconds since the handler was made; false: remove it.
    bool Update(double dElapsed);
    // The left click: the dialog shown and handed to the screen.
    void Open();
    // The right click: declined unseen.
    void Decline(CGuiElement* pWidget = nullptr);

    CWindow* GetWindow() const { return _pWindow; }
    std::int32_t GetType() const { return _iType; }
    const CCountryTag& GetTag() const { return _country; }
    const CDate& GetCreatedDate() const { return _created; }
    const CDate& GetReminderDate() const { return _reminder; }
    const CDate& GetExpiryDate() const { return _expiry; }
    CDialog* GetDialog() const { return _pDialog; }
    void MarkShown() { _bShown = true; }
    bool IsShown() const { return _bShown; }
    bool IsDone() const { return _bDone; }
    // The button's fade factor of the last blink; 1.0 while it does not blink.
    float GetFade() const { return _fFade; }
    // The icon's button and flag text, or null.
    CGuiElement* GetButton() const;
    CGuiElement* GetFlag() const;

    static constexpr int REMINDER_DAYS = 24;
    static constexpr int EXPIRY_DAYS = 31;

private:
    void SetFade(float fFade);

    CWindow* _pWindow = nullptr;     // the GUI manager's
    CDialog* _pDialog;               // owned until opened
    std::int32_t _iType;
    CCountryTag _country;
    CDiploMessageHandler* _pHandler; // not owned
    CDate _created;
    CDate _reminder;
    CDate _expiry;
    CDiploMessageIconDelegate _ClickDelegate;
    CDiploMessageIconDelegate _RightClickDelegate;
    bool _bDone = false;
    bool _bShown = false;
    float _fFade = 1.0f;
};

class CDiploMessageHandler
{
public:
    // The container may be null: no icon is then placed, the proposals still expire.
    CDiploMessageHandler(CGameIdler* pIdler, CWindow* pContainer, double dNow);
    ~CDiploMessageHandler();
    CDiploMessageHandler(const CDiploMessageHandler&) = delete;
    CDiploMessageHandler& operator=(const CDiploMessageHandler&) = delete;

    // Once a frame with the screen clock's seconds.
    void Update(double dNow);
    // The proposal from the country that arrived on the date; the row takes the dialog.
    void AddIcon(CDialog* pDialog, std::int32_t iType, const CCountryTag& country, const CDate& created);
    // Whether an icon still waiting holds the dialog of a proposal with these terms.
    bool HoldsProposal(const CDiplomaticAction& proposal) const;
    // The icon whose button or flag the widget is explains itself; else the empty record.
    CTooltip GetTooltip(const CGuiElement& widget) const;
    // Every icon deleted with its dialog, nothing declined (the screen is left).
    void Clear();

    std::size_t GetCount() const { return _apIcons.size(); }
    CDiploMessageIcon& Get(std::size_t i) const { return *_apIcons[i]; }
    CGameIdler* GetIdler() const { return _pIdler; }
    CWindow* GetContainer() const { return _pContainer; }

    // The text key of an icon type; null outside 1 to 12.
    static const char* TypeKey(std::int32_t iType);

private:
    void Relayout();

    CGameIdler* _pIdler;             // not owned
    CWindow* _pContainer;            // the GUI manager's
    std::vector<std::unique_ptr<CDiploMessageIcon>> _apIcons;
    double _dStartTime;
    bool _bLoggedMissing = false;
};
