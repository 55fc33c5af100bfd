// The GUI manager's create-by-name operations for the buttons, check boxes, radio groups, 3D
// buttons and icons: each makes the widget of its type kind and registers it at the front;
// a name that names no type, or a type of another kind, gives null and one logged line.
#include <gtest/gtest.h>

#include <functional>

#include "buttontest.h"
#include "gui/3dbutton.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/icon.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/radiobuttongroup.h"

namespace
{
struct SCreate
{
    const char* pOperation;
    const char* pKind;      // as the log line names it
    const char* pName;      // a type of the kind
    std::function<CGuiElement*(guiharness::CGuiHarness&, const char*)> create;
};

const SCreate CREATES[] = {
    {"CreateMultiSpriteButton", "button", "b_quad",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateMultiSpriteButton(p); }},
    {"CreateButton", "button", "b_quad",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateButton(p); }},
    {"CreateCheckBox", "button", "cb_plain",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateCheckBox(p); }},
    {"CreateButtonVariant", "button", "b_quad",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateButtonVariant(p); }},
    {"CreateRadioButtonGroup", "radio button group", "rg",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateRadioButtonGroup(p); }},
    {"Create3dButton", "3D button", "d3",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().Create3dButton(p, &h.Scene()); }},
    {"CreateIcon", "icon", "i_flat",
     [](guiharness::CGuiHarness& h, const char* p) { return h.Manager().CreateIcon(p, &h.Scene()); }},
};

using GuiManagerCreateTest = buttontest::ButtonTest;
}

TEST_F(GuiManagerCreateTest, EachOperationRegistersItsWidgetAtTheFront)
{
    for (const SCreate& entry : CREATES)
    {
        SCOPED_TRACE(entry.pOperation);
        CGuiElement* pWidget = entry.create(_Harness, entry.pName);
        ASSERT_NE(pWidget, nullptr);
        EXPECT_EQ(_Harness.Manager().GetObjects().GetHead()->GetValue(), pWidget);
        EXPECT_EQ(pWidget->GetTypeName(), entry.pName);
        EXPECT_FALSE(pWidget->IsShown());
    }
}

TEST_F(GuiManagerCreateTest, AnUnknownNameOrATypeOfAnotherKindGivesNullAndALine)
{
    for (const SCreate& entry : CREATES)
    {
        SCOPED_TRACE(entry.pOperation);
        const std::int32_t iWidgets = _Harness.Manager().GetObjects().GetCount();
        EXPECT_EQ(entry.create(_Harness, "no_such_type"), nullptr);
        EXPECT_TRUE(_Harness.Log().Contains(CString("No ") + entry.pKind + " type named \"no_such_type\"."));
        // "tip" is a text box type.
        EXPECT_EQ(entry.create(_Harness, "tip"), nullptr);
        EXPECT_TRUE(_Harness.Log().Contains(CString("No ") + entry.pKind + " type named \"tip\"."));
        EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets);
    }
}
