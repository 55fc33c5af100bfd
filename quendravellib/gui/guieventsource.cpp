/*
 * Passes one widget event to each registered CGuiDelegate by walking a single list. The public
 * Fire functions differ in the handler their lambda calls; the private template Fire does the
 * walking for them all. The list holds bare pointers, so a listener must be removed before it is
 * deleted, or the next event would call into freed memory.
 */
#include "gui/guieventsource.h"

#include "gui/guidelegate.h"

CGuiEventSource::CGuiEventSource() = default;

CGuiEventSource::~CGuiEventSource() = default;

void CGuiEventSource::AddListener(CGuiDelegate* pListener) { _Listeners.AddTail(pListener); }

bool CGuiEventSource::RemoveListener(CGuiDelegate* pListener)
{
    // One call undoes one AddListener: with A, B, A registered, removing A leaves B, A.
    return _Listeners.Remove(_Listeners.Find(pListener));
}

CGuiEventSource* CGuiEventSource::GetSharedSource() const { return nullptr; }

template <typename FCall>
void CGuiEventSource::Fire(FCall call)
{
    // Under the walking flag a listener removed by another is only marked, and skipped.
    _Listeners.Walk([&](CList<CGuiDelegate*>::CNode* pNode) { call(*pNode->GetValue()); });
}

void CGuiEventSource::FireWithSender1(CGuiElement* pSender)
{
    Fire([pSender](CGuiDelegate& listener) { listener.OnClicked(pSender); });
}

void CGuiEventSource::Fire2()
{
    Fire([](CGuiDelegate& listener) { listener.OnClick(); });
}

void CGuiEventSource::Fire3()
{
    Fire([](CGuiDelegate& listener) { listener.OnRadioClick(); });
}

void CGuiEventSource::Fire4()
{
    Fire([](CGuiDelegate& listener) { listener.OnPress(); });
}

void CGuiEventSource::Fire5()
{
    Fire([](CGuiDelegate& listener) { listener.OnRelease(); });
}

void CGuiEventSource::Fire6()
{
    Fire([](CGuiDelegate& listener) { listener.OnFrameChange(); });
}

void CGuiEventSource::Fire7()
{
    Fire([](CGuiDelegate& listener) { listener.OnDoubleClick(); });
}

void CGuiEventSource::FireWithSender8(CGuiElement* pSender)
{
    Fire([pSender](CGuiDelegate& listener) { listener.OnRightClick(pSender); });
}
