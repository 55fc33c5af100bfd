// CScrollbarGroup: a set of scroll bars whose values keep one total: when the player moves
// one, the balance lets the others give or take the difference and the group writes every
// share back into its bar. The bars are widgets of the manager, made from the group type's
// members in its order; the group draws nothing and takes no input.
//
// The group ignores its bars' reports while it writes their values back (the write-back
// would otherwise re-enter the balance without end). Each bar keeps its share's index as
// its user value. GetValue of a name no bar has is 0, logged. Main thread only.
#pragma once

#include "foundation/fixedpoint.h"
#include "gui/guielement.h"
#include "gui/namemap.h"
#include "gui/scrollbargroupbalance.h"
#include "gui/scrollbarvalue.h"

#include <vector>

class CGraphics;
class CScrollBar;
class CScrollbarGroupType;

class CScrollbarGroup : public CGuiElement
{
public:
    // Its bars made and registered; the group is not.
    CScrollbarGroup(CScrollbarGroupType* pType, CGraphics* pGraphics, CGuiManager* pManager);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    // The shown flag only: windows show and hide the bars.
    void Show() override;
    void Hide() override;

    // The value of the bar of the name, in any letter case.
    float GetValue(const CString& sName) const;
    CScrollBar* FindBar(const CString& sName) const { return _Bars.Find(sName); }
    std::size_t GetBarCount() const { return _apBars.size(); }
    const CScrollbarGroupBalance& GetBalance() const { return _Balance; }
    // Every bar set to its share, in the name order of the bars.
    void Refresh();

protected:
    ~CScrollbarGroup() override;

private:
    class CBarListener : public CScrollBarListener
    {
    public:
        explicit CBarListener(CScrollbarGroup& group) : _Group(group) {}
        void OnChange() override {}
        void OnValueChanged(CScrollBarValue* pSender, CFixedPoint value) override;
        void OnIncrease(CScrollBarValue* pSender, CFixedPoint amount) override;
        void OnDecrease(CScrollBarValue* pSender, CFixedPoint amount) override;

    private:
        CScrollbarGroup& _Group;
    };

    CNameMap<CScrollBar> _Bars;
    std::vector<CScrollBar*> _apBars;   // construction order; the manager's
    CBarListener _Listener;
    CScrollbarGroupType* _pGroupType;   // not owned
    CScrollbarGroupBalance _Balance;
    bool _bWriting;                     // the bars' reports are our own
};
