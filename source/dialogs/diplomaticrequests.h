// CDiplomaticRequestRow: the icons of the proposals waiting for the player's answer, left to
// right in the diplomatic message row. Each icon holds its request dialog hidden: a left click
// shows the dialog and hands it to the screen's dialog list; a right click declines it unseen;
// an icon left alone flashes from 24 days after the proposal arrived and, once more than 31
// days have passed, declines it by itself. An icon whose dialog is gone goes with it; the row
// deletes the dialogs it still holds when it goes.
//
// The icon is a window of the type "diplomatic_request" with the button "request_button";
// without that type the request waits without an
// icon and still declines on time. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "gui/guiownerdelegate.h"

class CDialog;
class CGameIdler;
class CGuiElement;
class CWindow;

class CDiplomaticRequest
{
public:
    // Takes the dialog, which it hides.
    CDiplomaticRequest(CGameIdler* pIdler, CDialog* pDialog, std::int32_t iKind, const CCountryTag& sender,
                       const CDate& arrival);
    // Deletes the dialog it still holds, closes the icon.
    ~CDiplomaticRequest();
    CDiplomaticRequest(const CDiplomaticRequest&) = delete;
    CDiplomaticRequest& operator=(const CDiplomaticRequest&) = delete;

    // The day's checks; false once the request is done (opened, declined, its dialog gone).
    bool Update();
    // The left click: the dialog is shown and handed to the screen.
    void Open();
    // The right click: declined unseen.
    void Decline();

    std::int32_t GetKind() const { return _iKind; }
    const CCountryTag& GetSender() const { return _sender; }
    bool IsFlashing() const { return _bFlashing; }
    CDialog* GetDialog() const { return _pDialog; }
    CWindow* GetIcon() const { return _pIcon; }

    static constexpr std::int64_t FLASH_DAYS = 24;
    static constexpr std::int64_t WAIT_DAYS = 31;

private:
    void OnRightClick(CGuiElement*);

    CGameIdler* _pIdler;          // not owned
    CDialog* _pDialog;            // owned until opened
    std::int32_t _iKind;
    CCountryTag _sender;
    CDate _arrival;
    CWindow* _pIcon = nullptr;    // the GUI manager's
    bool _bFlashing = false;
    bool _bDone = false;
    int _iFrames = 0;
    CGuiOwnerDelegate<CDiplomaticRequest> _Delegate;
};

class CDiplomaticRequestRow
{
public:
    // The row window may be null: the icons then stand from the screen's left edge.
    CDiplomaticRequestRow(CGameIdler* pIdler, CWindow* pRow);
    ~CDiplomaticRequestRow();

    // A request of the kind from the sender that arrived on that day; the row takes the dialog.
    void Add(CDialog* pDialog, std::int32_t iKind, const CCountryTag& sender, const CDate& arrival);
    // Once a frame: each request's checks, the finished ones deleted, the rest laid out.
    void Update();
    void Clear() { _apRequests.clear(); }

    std::size_t GetCount() const { return _apRequests.size(); }
    CDiplomaticRequest& Get(std::size_t i) const { return *_apRequests[i]; }

    static constexpr std::int16_t ICON_SPACING = 36;

private:
    void Layout();

    CGameIdler* _pIdler;
    CWindow* _pRow;
    std::vector<std::unique_ptr<CDiplomaticRequest>> _apRequests;
};
