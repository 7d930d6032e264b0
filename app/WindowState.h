#pragma once

class QWidget;

// The main window's place across starts: its normal size
// ("mainWindowSize"), the normal geometry's top left corner
// ("mainWindowPosition") and whether it was maximised
// ("mainWindowMaximized"). Without a stored position the window is centred
// on the primary screen; whatever is restored is brought inside the screens
// present now.
class WindowState
{
public:
    // Places and shows window, maximised when it was so at the last close.
    static void restore(QWidget &window);
    // maximised: what the window is, or returns to when it leaves full screen.
    static void save(const QWidget &window, bool maximised);
};
