// A test-only input script (QEV_INPUT_SCRIPT=<file>) that drives the screens of a headless run
// without a pointer, so that two copies of the program can meet over the network in a test.
// One step a line, run at the start of a main-loop pass; a step that waits is tried again
// every pass (QEV_EXIT_AFTER_FRAMES bounds the whole run):
//   click WINDOW ELEMENT [N]  the button (or icon) of the N-th (0: first made) shown
//                             window WINDOW, clicked as the pointer's click reaches its
//                             listeners once it is shown and enabled; WINDOW "-" names
//                             the N-th free element (made by no window) of that type, in
//                             the order they were made (a bookmark's shields)
//   type WINDOW ELEMENT TEXT  the edit box gets the focus and TEXT arrives as typed text
//                             (the log names the box and the length, never the text)
//   enter                     the Enter key, pressed and released
//   wait KEY                  until a shown text shows the localised text of KEY
//   waittext TEXT             until a shown text contains TEXT
//   shown WINDOW              until a window WINDOW is shown
//   gone WINDOW               until no window WINDOW is shown
//   frames N                  N passes
//   point WINDOW ELEMENT [N]  the pointer moved over the element's middle (where the pick
//                             pass finds it) and its left button pressed and released there,
//                             a few passes apart: the path a hand's click takes
//   pointat X Y [right]       the same at a point of the screen, with the right button
//   hoverat X Y               the pointer moved to a point of the screen, no button
//   key NAME                  a key pressed and released (escape, pause, return, tab), or
//                             the section sign typed (section: the cheat console's key)
//   text TEXT                 TEXT typed to the widget that has the focus
//   screenshot FILE           the last drawn frame as a bitmap file
// Windows are named by their type or by their name inside the window that holds them. Typed
// text and keys go through the host's event queue, the path a keyboard takes; every window
// still acts only through its own handlers. Each step is logged as it starts; the end of the
// script is logged ("Input script done") and ends the run.
//
// QEV_NETWORK_PORTS=<setup>,<in-game> moves the two ports of the front end's network games,
// so that a test's games meet on free ports.
#pragma once

class CSdlInputHost;

// Both read their variables; nothing happens without them.
void InstallInputScript(CSdlInputHost& host);
void ApplyTestNetworkPorts();
