#pragma once

// Spin and combo boxes take the mouse wheel only once they have the focus
// (a click or Tab gives it, the wheel no longer does), so a wheel turned
// over a page of settings scrolls the page instead of changing the value
// under the pointer. One filter on the application covers every window,
// the dialogs too. Installs once per process; needs an application object.
void installWheelGuard();
