/*
 * Binds the player's keys to Action values and turns shortcuts and double clicks on watched videos
 * into the triggered signal. Static helpers give the outcome of seek, volume and speed actions and
 * build tool tip text. The constructor creates one window shortcut per binding and installs an
 * application-wide event filter. That filter toggles full screen on a video double click and
 * claims the shortcut-override of stepping fields inside the window.
 */
#include "PlayerKeys.h"

#include "PlaybackRules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

const QList<PlayerKeys::Binding> &PlayerKeys::bindings()
{
    // Built once and shared. keyText joins every binding of an action, so a second key added for
    // one action is listed as well.
    static const QList<Binding> table {
        {QKeySequence(Qt::Key_Left), SeekBack},
        {QKeySequence(Qt::Key_Right), SeekForward},
        {QKeySequence(Qt::SHIFT + Qt::Key_Left), SeekBackLong},
        {QKeySequence(Qt::SHIFT + Qt::Key_Right), SeekForwardLong},
        {QKeySequence(Qt::Key_Up), VolumeUp},
        {QKeySequence(Qt::Key_Down), VolumeDown},
        {QKeySequence(Qt::Key_M), ToggleMute},
        {QKeySequence(Qt::Key_F), ToggleFullScreen},
        {QKeySequence(Qt::Key_Comma), PreviousFrame},
        {QKeySequence(Qt::Key_Period), NextFrame},
        {QKeySequence(Qt::Key_PageUp), PreviousRecording},
        {QKeySequence(Qt::Key_PageDown), NextRecording},
        {QKeySequence(Qt::Key_Home), ToStart},
        {QKeySequence(Qt::Key_End), ToEnd},
        {QKeySequence(Qt::Key_I), SetClipIn},
        {QKeySequence(Qt::Key_O), SetClipOut},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_X), ClearClipPoints},
        {QKeySequence(Qt::Key_BracketLeft), SlowerSpeed},
        {QKeySequence(Qt::Key_BracketRight), FasterSpeed},
    };
    return table;
}

QString PlayerKeys::keyText(Action action)
{
    QStringList keys;
    for (const Binding &binding : bindings()) {
        if (binding.action == action)
            keys << binding.keys.toString(QKeySequence::NativeText);
    }
    return keys.join(QStringLiteral(", "));
}

qint64 PlayerKeys::seekTarget(Action action, qint64 position, qint64 duration)
{
    // Actions that are not seeks leave the target at the current position.
    qint64 target = position;
    switch (action) {
    case SeekBack:
        target = position - kShortSeekMs;
        break;
    case SeekForward:
        target = position + kShortSeekMs;
        break;
    case SeekBackLong:
        target = position - kLongSeekMs;
        break;
    case SeekForwardLong:
        target = position + kLongSeekMs;
        break;
    case ToStart:
        target = 0;
        break;
    case ToEnd:
        target = duration;
        break;
    default:
        break;
    }
    // With no known duration every seek goes to 0.
    if (duration <= 0)
        return 0;
    // Example: ToEnd on 60000 gives 59000. SeekBack from 2000 gives -3000, which the max raises to
    // 0.
    return std::max<qint64>(0, PlaybackRules::seekTarget(int(target), int(duration)));
}

int PlayerKeys::volumeAfter(Action action, int volume)
{
    const int step = action == VolumeUp ? kVolumeStep : (action == VolumeDown ? -kVolumeStep : 0);
    // Example: 95 with VolumeUp gives 105, clamped to 100.
    return std::clamp(volume + step, 0, 100);
}

int PlayerKeys::speedChoiceAfter(Action action, double rate)
{
    // Choices from fast to slow; anything else counts as normal speed.
    const int current = rate >= 2.0 ? 0 : (rate <= 0.5 ? 2 : 1);
    // Faster lowers the index because 0 is the fastest choice. Example: rate 1.5 counts as 1, and
    // FasterSpeed gives 0.
    const int step = action == FasterSpeed ? -1 : (action == SlowerSpeed ? 1 : 0);
    return std::clamp(current + step, 0, 2);
}

QString PlayerKeys::withKeys(const QString &toolTip, const QString &keys)
{
    // Escaped because the tool tip may be rich text.
    const QString hint = QStringLiteral(" (%1)").arg(keys.toHtmlEscaped());
    const QString spanEnd = QStringLiteral("</span>");
    const int end = toolTip.lastIndexOf(spanEnd);
    if (end < 0)
        return toolTip + hint;
    // Finds the opening tag of the last span. If it is missing, or its '>' lies past the closing
    // tag, the hint is appended plainly.
    const int start = toolTip.lastIndexOf(QLatin1String("<span"), end);
    const int open = toolTip.indexOf(QLatin1Char('>'), start);
    if (start < 0 || open < 0 || open > end)
        return toolTip + hint;
    // A span of its own after the text's, so the text itself stays as it is.
    const QString span = toolTip.mid(start, open + 1 - start) + hint + spanEnd;
    // Example: '<span style="c">Play</span>' gains '<span style="c"> (Space)</span>' after it, in
    // the same colour.
    return QString(toolTip).insert(end + spanEnd.size(), span);
}

QString PlayerKeys::richToolTip(const QString &text)
{
    // Escaped so the text shows literally inside the markup.
    return QStringLiteral("<html><head/><body><p><span style=\" color:#ffffff;\">%1</span></p>"
                          "</body></html>")
        .arg(text.toHtmlEscaped());
}

PlayerKeys::PlayerKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Shortcut overrides go to whichever widget has the focus, including
    // fields made later (the settings page's): they are seen application-wide.
    qApp->installEventFilter(this);
    for (const Binding &binding : bindings()) {
        // Parented to the window, so the shortcuts are deleted with it.
        auto *shortcut = new QShortcut(binding.keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        const Action action = binding.action;
        connect(shortcut, &QShortcut::activated, this, [this, action] { emit triggered(action); });
        // Held keys repeat seeks and volume steps, not toggles or points.
        const bool once = action == ToggleFullScreen || action == ToggleMute || action == SetClipIn
            || action == SetClipOut || action == ClearClipPoints || action == SlowerSpeed
            || action == FasterSpeed;
        shortcut->setAutoRepeat(!once);
    }
}

void PlayerKeys::watchDoubleClicks(QWidget *video)
{
    // QPointer entries become null when a video is deleted and then match nothing.
    m_videos << video;
}

bool PlayerKeys::fieldStepsWith(const QWidget *focus, int key, Qt::KeyboardModifiers modifiers)
{
    // Any modifier other than keypad disqualifies the key. Shift+Up, for example, stays with the
    // shortcut.
    if (!focus || (modifiers & ~Qt::KeypadModifier)
        || (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp
            && key != Qt::Key_PageDown)) {
        return false;
    }
    // The focus is often the line edit inside the box.
    for (const QWidget *widget : {focus, static_cast<const QWidget *>(focus->parentWidget())}) {
        if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            return !spin->isReadOnly() && spin->isEnabled();
        if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            return combo->isEditable();
        if (!widget)
            break;
    }
    return false;
}

bool PlayerKeys::eventFilter(QObject *watched, QEvent *event)
{
    // The double click is not consumed and still reaches the video.
    if (event->type() == QEvent::MouseButtonDblClick && watched->isWidgetType()
        && m_videos.contains(static_cast<QWidget *>(watched)))
        emit triggered(ToggleFullScreen);
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        // Only widgets inside this window are considered. Accepting the override makes Qt deliver
        // the key to the field instead of firing the shortcut, and returning true stops other
        // filters.
        if (m_window && m_window->isAncestorOf(widget)
            && fieldStepsWith(widget, key->key(), key->modifiers())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
