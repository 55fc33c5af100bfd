/*
 * Keeps the listeners as plain pointers: one added twice is stored twice, and a removal erases its
 * first entry.
 */
#include "dialogs/cityviewsubject.h"

#include <algorithm>

void CCityViewSubject::AddListener(CCityViewListener* pListener) { _apListeners.push_back(pListener); }

void CCityViewSubject::RemoveListener(CCityViewListener* pListener)
{
    const auto it = std::find(_apListeners.begin(), _apListeners.end(), pListener);
    if (it != _apListeners.end())
        _apListeners.erase(it);
}
