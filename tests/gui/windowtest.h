// What the scroll bar, scroll bar group, window and scrolling window tests share: the harness
// with the sprites, mesh type, sounds and types of fixtures/windows.gui, a scroll bar
// listener that counts what it is told, and a look at the lines logged.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/fixedpoint.h"
#include "gui/scrollbarvalue.h"
#include "guiharness.h"
#include "shell/soundsystem.h"

namespace windowtest
{
enum
{
    _SOUND_UP_ = 912,
    _SOUND_DOWN_ = 913
};

// Writes "V<value>" for OnValueChanged and "C" for OnChange.
class CBarRecorder : public CScrollBarListener
{
public:
    void OnChange() override { _asEvents.push_back("C"); }
    void OnValueChanged(CScrollBarValue* pSender, CFixedPoint value) override
    {
        _pSender = pSender;
        _asEvents.push_back("V" + std::to_string(value.GetRaw()));
    }

    std::vector<std::string> _asEvents;
    CScrollBarValue* _pSender = nullptr;
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _Harness.AddSprite("test_bg", 1, 400, 300);
        _Harness.AddSprite("test_quad", 4, 256, 32);
        _Harness.AddSprite("test_box", 4, 96, 24);
        _Harness.AddSprite("test_icon", 4, 128, 32);
        _Harness.AddSprite("test_arrow", 4, 64, 16);
        _Harness.AddSprite("test_slider", 4, 64, 16);
        _Harness.AddSprite("test_track", 1, 16, 168);
        _Harness.AddSprite("test_view_bg", 1, 200, 100);
        _Harness.AddMeshType("test_mesh", 40, 20);
        for (const auto& [pName, iId] : {std::pair<const char*, int>{"w_up", _SOUND_UP_}, {"w_down", _SOUND_DOWN_}})
            if (GetSoundSystem()->GetSoundId(CString(pName), false) < 0)
                AddSound(CString(pName), iId);
        ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/windows.gui"));
    }

    // Lines logged that hold the text.
    int Logged(const char* pText) const
    {
        int iLines = 0;
        for (const CMemoryLogTarget::SEntry& entry : const_cast<guiharness::CGuiHarness&>(_Harness).Log().GetEntries())
            if (entry._sText.Find(CString(pText)) != CString::npos)
                ++iLines;
        return iLines;
    }

    std::vector<std::int32_t>& Sounds() { return _Harness.Sounds()._aiStarted; }

    guiharness::CGuiHarness _Harness;
};
}
