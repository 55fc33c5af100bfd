/*
 * Keeps the first-in, first-out queue of posted messages that windows share, and chooses between
 * the installed creator and the null window. The null window has no other message source.
 */
#include "shell/mainwindow.h"

namespace
{
CMainWindow::FCreator s_pCreator = nullptr;
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::PostQuit() { _aPosted.push_back(SWindowMessage{0x0012u, 0u, 0}); }

bool CMainWindow::TakePosted(SWindowMessage& rMessage)
{
    // On an empty queue rMessage is left untouched.
    if (_aPosted.empty())
        return false;
    rMessage = _aPosted.front();
    _aPosted.pop_front();
    return true;
}

void CMainWindow::SetCreator(FCreator pCreator) { s_pCreator = pCreator; }

CMainWindow* CMainWindow::CreateMainWindow()
{
    // The caller receives a raw pointer, and in the fallback case a freshly allocated window it
    // has to delete.
    return s_pCreator != nullptr ? s_pCreator() : new CNullMainWindow();
}

bool CNullMainWindow::IsOtherInstanceRunning(const CString&) { return false; }

bool CNullMainWindow::Create(const CString&, int, int, int, int, bool) { return true; }

void CNullMainWindow::Show() {}

bool CNullMainWindow::PeekMessage(SWindowMessage& rMessage) { return TakePosted(rMessage); }

void CNullMainWindow::Destroy() {}

void CNullMainWindow::ShowSystemCursor(bool) {}

void* CNullMainWindow::GetHandle() { return nullptr; }
