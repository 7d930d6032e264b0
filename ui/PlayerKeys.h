#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QShortcut;
class QWidget;

// The player's keys and the video's double click. Keys are window
// shortcuts, so they work in full screen too, and a text field that uses a
// key (the shortcut-override request every Qt text widget makes) keeps it.
// Spin boxes and editable combo boxes step with Up, Down, Page Up and Page
// Down without asking for them; the keys ask for them in their place.
// Space stays with the window's key filter.
class PlayerKeys : public QObject
{
    Q_OBJECT
public:
    enum Action {
        SeekBack,
        SeekForward,
        SeekBackLong,
        SeekForwardLong,
        VolumeUp,
        VolumeDown,
        ToggleMute,
        ToggleFullScreen,
        PreviousFrame,
        NextFrame,
        PreviousRecording,
        NextRecording,
        ToStart,
        ToEnd,
        SetClipIn,
        SetClipOut,
        ClearClipPoints,
        SlowerSpeed,
        FasterSpeed
    };
    Q_ENUM(Action)

    struct Binding
    {
        QKeySequence keys;
        Action action;
    };
    static const QList<Binding> &bindings();
    // The keys of an action as the user reads them ("PgUp", "Shift+Right").
    static QString keyText(Action action);

    static constexpr qint64 kShortSeekMs = 5000;
    static constexpr qint64 kLongSeekMs = 30000;
    static constexpr int kVolumeStep = 10;
    // Where a seek action lands: within the clip, and never on its very end
    // (the slider's rule), so the end key leaves the last second to play.
    static qint64 seekTarget(Action action, qint64 position, qint64 duration);
    // The volume (0 to 100) after a volume action.
    static int volumeAfter(Action action, int volume);
    // The speed choice (as the speed pop-up counts them: 0 for 2X, 1 for 1X,
    // 2 for 0.5X) one step slower or faster than rate, kept within them.
    static int speedChoiceAfter(Action action, double rate);
    // A tool tip with the keys in brackets after its text, in the colour of
    // its last text span when it is rich text.
    static QString withKeys(const QString &toolTip, const QString &keys);
    // A white rich-text tool tip, as the form's transport tool tips are.
    static QString richToolTip(const QString &text);

    // Creates one window shortcut per binding on window.
    explicit PlayerKeys(QWidget *window);
    // A double click on video toggles full screen.
    void watchDoubleClicks(QWidget *video);
    // Whether the text field with the focus steps its value with this key
    // (Up, Down, Page Up, Page Down in an editable spin or combo box).
    static bool fieldStepsWith(const QWidget *focus, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void triggered(PlayerKeys::Action action);

private:
    QWidget *m_window; // the parent
    QList<QPointer<QWidget>> m_videos;
};
