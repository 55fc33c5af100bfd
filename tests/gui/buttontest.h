// What the button, check box, radio group and icon tests share: the harness with the
// sprites, mesh type, sounds and types of fixtures/buttons.gui, and a listener that writes
// every event it gets as "<name><slot>" into one list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/guidelegate.h"
#include "guiharness.h"
#include "shell/soundsystem.h"

namespace buttontest
{
using Events = std::vector<std::string>;

class CRecorder : public CGuiDelegate
{
public:
    CRecorder(const char* pName, Events& events) : _sName(pName), _Events(events) {}
    void OnClicked(CGuiElement* pSender) override
    {
        Record(1);
        _pSender = pSender;
    }
    void OnClick() override { Record(2); }
    void OnRadioClick() override { Record(3); }
    void OnPress() override { Record(4); }
    void OnRelease() override { Record(5); }
    void OnFrameChange() override { Record(6); }
    void OnDoubleClick() override { Record(7); }
    void OnRightClick(CGuiElement* pSender) override
    {
        Record(8);
        _pSender = pSender;
    }

    CGuiElement* _pSender = nullptr;    // of the last OnClicked or OnRightClick
    bool _bSkipFrameChange = false;     // OnFrameChange not written

private:
    void Record(int iSlot)
    {
        if (iSlot != 6 || !_bSkipFrameChange)
            _Events.push_back(_sName + std::to_string(iSlot));
    }

    std::string _sName;
    Events& _Events;
};

// The sounds' ids.
enum
{
    _SOUND_OVER_ = 901,
    _SOUND_UP_ = 902,
    _SOUND_DOWN_ = 903,
    _SOUND_CLICK_ = 904
};

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _Harness.AddSprite("test_quad", 4, 256, 32);
        _Harness.AddSprite("test_box", 4, 96, 24);
        _Harness.AddSprite("test_list", 1, 100, 40);
        _Harness.AddSprite("test_small", 1, 16, 16);
        _Harness.AddSprite("test_tall", 1, 16, 48);
        _Harness.AddSprite("test_icon", 4, 128, 32);
        _Harness.AddMeshType("test_mesh", 40, 20);
        _Harness.ReadGfx("spriteTypes = { spriteType = { name = \"test_clicking\" clicksound = \"t_click\" }"
                         " textSpriteType = { name = \"test_caption\" noOfFrames = 4 } }");
        // The sound registry lives as long as the program.
        for (const auto& [pName, iId] : {std::pair<const char*, int>{"t_over", _SOUND_OVER_}, {"t_up", _SOUND_UP_},
                                         {"t_down", _SOUND_DOWN_}, {"t_click", _SOUND_CLICK_}})
            if (GetSoundSystem()->GetSoundId(CString(pName), false) < 0)
                AddSound(CString(pName), iId);
        ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/buttons.gui"));
    }

    // A widget shown; null stays null.
    template <typename TWidget>
    TWidget* Shown(TWidget* pWidget)
    {
        if (pWidget != nullptr)
            pWidget->Show();
        return pWidget;
    }

    // The events a key press (Home: a key event of its own) leaves unhandled in its frame.
    std::size_t KeyDownLeft()
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_HOME;
        _Harness.Send(event);
        _Harness.Frame();
        const std::size_t iLeft = _Harness.Screen()._aUnhandled.size();
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        _Harness.Send(event);
        _Harness.Frame();
        return iLeft;
    }

    std::vector<std::int32_t>& Sounds() { return _Harness.Sounds()._aiStarted; }

    guiharness::CGuiHarness _Harness;
    Events _Events;
    CRecorder _A{"A", _Events};
};
}
