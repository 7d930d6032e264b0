#include "WindowState.h"

#include "SettingsValue.h"
#include "WindowPlacement.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString kSize = QStringLiteral("mainWindowSize");
const QString kPosition = QStringLiteral("mainWindowPosition");
const QString kMaximized = QStringLiteral("mainWindowMaximized");
// The form's own size, which the first start has always shown.
const QSize kFirstSize(1080, 680);

// Available geometries, the primary screen first.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas << screen->availableGeometry();
    }
    return areas;
}

} // namespace

void WindowState::restore(QWidget &window)
{
    const QSettings settings(settingsOrganisation(), settingsApplication());
    QSize size = settings.value(kSize).toSize();
    // A missing or damaged value must not give an invisible window.
    if (!size.isValid() || size.isEmpty())
        size = kFirstSize;
    const QVariant position = settings.value(kPosition);
    const QScreen *primary = QGuiApplication::primaryScreen();
    QRect stored(position.toPoint(), size);
    if (position.userType() != QMetaType::QPoint && primary)
        stored = WindowPlacement::centred(size, primary->geometry());
    // The layout keeps the window at least this large whatever is stored.
    stored.setSize(size.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize()));
    const QRect placed = WindowPlacement::fitted(stored, screenAreas());
    if (placed != stored)
        qDebug() << "窗口位置移入屏幕：" << stored << "->" << placed;
    window.setGeometry(placed);
    if (settings.value(kMaximized).toBool())
        window.showMaximized();
    else
        window.show();
}

void WindowState::save(const QWidget &window, bool maximised)
{
    const QRect normal
        = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    settingsValue(kSize, normal.size(), true);
    settingsValue(kPosition, normal.topLeft(), true);
    settingsValue(kMaximized, maximised, true);
}
