// CMessageSettingEntry: one row of the message settings list, made from the row template
// "message_entry" for one message type: its name, the button that opens the type's popup and
// three icons (check boxes) that show and switch its routes: "messageicon_log" the log,
// "messageicon_dialog" a popup, "messageicon_map" a text on the map. A click on an icon sets
// the type's three routes from the three icons and tells the owner; nothing is written to
// disc here. The row's window and its children carry the element name
// "message_setting_item", by which the tooltip finds the row. Main thread only.
#pragma once

#include <functional>

#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "gamestate/tooltips.h"

class CCheckBox;
class CEngineButton;
class CGuiElement;
class CMessageType;

class CMessageSettingEntry : public CListEntry
{
public:
    static constexpr const char* TEMPLATE = "message_entry";
    static constexpr const char* SCOPE = "message_setting_item";

    // What the owner hears after an icon changed a route.
    using FChanged = std::function<void()>;

    CMessageSettingEntry(CGuiManager* pManager, CScene* pParent, const CString& sTemplate, CMessageType* pType,
                         FChanged changed);
    ~CMessageSettingEntry() override;
    CMessageSettingEntry(const CMessageSettingEntry&) = delete;
    CMessageSettingEntry& operator=(const CMessageSettingEntry&) = delete;

    CMessageType* GetMessageType() const { return _pType; }
    // The row's "message" button, or null.
    CEngineButton* GetButton() const;
    CCheckBox* GetIcon(const char* pName) const;
    // The widget is one of the three icons.
    bool OwnsIcon(const CGuiElement* pWidget) const;
    // Whether the icon's route is on, in the language of the settings; empty for any other
    // widget.
    CTooltip GetIconTooltip(const CGuiElement* pWidget) const;

    void OnIconChecked();
    void OnIconUnchecked();

    static constexpr const char* ICONS[3] = {"messageicon_log", "messageicon_dialog", "messageicon_map"};

private:
    CMessageType* _pType;   // the database's
    FChanged _Changed;
    CGuiOwnerDelegate<CMessageSettingEntry> _IconListener;
};
