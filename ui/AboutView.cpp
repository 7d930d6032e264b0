/*
 * Builds a frameless pop-up of five stacked buttons on a white rounded panel with a triangle that
 * points at its anchor. Hovering a button, seen through an event filter on each button, selects
 * that row. select restyles every button and repaints. paintEvent then draws a red band behind the
 * selected row, shaped to the panel's rounded corners on the first and last rows, and turns the
 * triangle red when the first row is selected. A click opens the item's page through openPage,
 * emits pageNotOpened if nothing took it, emits postTopButton and closes the pop-up, which emits
 * hudClosed.
 */
#include "AboutView.h"

#include "AppManager.h"
#include "ApplyFontToChildren.h"
#include "ProductLinks.h"
#include "RuntimeFolders.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace {

// The highlighted style uses white text on a transparent background so the red band from
// paintEvent shows through; the plain style uses black text.
const char *const highlightedStyle = "QPushButton { text-align: left; padding-left: 10px; "
                                     "background-color: transparent;color: white;"
                                     "border: none;font-size: 11pt;}";
const char *const plainStyle
    = "QPushButton {text-align: left;padding-left: 10px;color: black;border: none; font-size:11pt;"
      "background-color: transparent;border-radius: 0;}";

} // namespace

AboutView::AboutView(QWidget *parent, QWidget *anchorWidget)
    : QWidget(parent)
    , anchor(anchorWidget)
{
    // The order of the titles matches the rows from top to bottom and the indexes in pageFor.
    titles = QStringList {tr("check_Updata"), tr("ZEMKO_web"), tr("ZEMKO_Help"),
                          tr("ZEMKO_connect_us"), tr("ZEMKO_Apbout_Player")};
    // Keeps the margin around the panel and the area beside the triangle see-through; paintEvent
    // clears them on each paint.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);

    int widest = 0;
    for (int i = 0; i < titles.size(); ++i) {
        // "&" is a caption character here ("Help & Support"), not a mnemonic.
        auto *button = new QPushButton(
            QString(titles.at(i)).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        button->setObjectName(QStringLiteral("pslButton%1").arg(i));
        // Mouse tracking delivers moves without a pressed button, and the filter turns those moves
        // into selection.
        button->installEventFilter(this);
        button->setMouseTracking(true);
        button->setFixedHeight(itemHeight);
        // The first row starts highlighted to match selected = 0.
        button->setStyleSheet(QString::fromLatin1(i == 0 ? highlightedStyle : plainStyle));
        // A screen reader tells where a web item leads.
        const QUrl page = pageFor(i);
        if (page.scheme().startsWith(QLatin1String("http")))
            button->setAccessibleDescription(page.toString());
        connect(button, &QPushButton::clicked, this, &AboutView::onButtonClicked);
        buttons << button;
        widest = qMax(widest, buttonWidth(button, titles.at(i)));
    }
    const int w = qMax(minWidth, widest + 10);
    // Example: five rows of 35, four 1 px separators and two 10 px margins give 5 + 175 + 20 - 1 =
    // 199.
    const int h = 5 + 5 * itemHeight + 2 * margin - 1;
    setFixedSize(w, h);
    for (int i = 0; i < buttons.size(); ++i) {
        // Each row starts 1 px below the previous one to leave room for the separator: row i
        // starts at margin + i * 36.
        const QRect area(margin, margin + i * (itemHeight + 1), w - 2 * margin, itemHeight);
        buttons.at(i)->setGeometry(area);
        // A separator goes below every row except the last.
        if (i + 1 < buttons.size()) {
            auto *separator = new QLabel(this);
            separator->setGeometry(area.left(), area.bottom() + 1, area.width(), 1);
            separator->setPixmap(
                QPixmap(QStringLiteral(":/Resources/line1.jpg")).scaled(area.width(), 1));
        }
    }
    // Must run after setFixedSize, because the placement uses width().
    placeUnderAnchor();
    applyFontToChildren(this);
}

AboutView::~AboutView()
{
    qDebug().noquote() << "AboutView 销毁";
}

int AboutView::buttonWidth(QPushButton *button, const QString &caption) const
{
    // Polishing first applies the style sheet's font before measuring, and the family is replaced
    // with the application's font family.
    button->ensurePolished();
    QFont font = button->font();
    font.setFamily(AppManager::instance()->fontFamily());
    return style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + button->iconSize().width()
        + QFontMetrics(font).horizontalAdvance(caption)
        + style()->pixelMetric(QStyle::PM_LayoutRightMargin);
}

// The tip of the triangle lies under the middle of the anchor.
void AboutView::placeUnderAnchor()
{
    if (!anchor || !anchor->parentWidget())
        return;
    QWidget *row = anchor->parentWidget();
    if (!parentWidget()) {
        const QPoint g = row->mapToGlobal(QPoint(anchor->geometry().center().x(), row->height()));
        // Sets the triangle tip, which lies at width - margin - arrowOffset - arrowWidth / 2
        // inside the view, under the anchor's centre. Here that gives x = centre + 60 - width.
        move(g.x() + arrowWidth / 2 + arrowOffset + margin - width(),
             g.y() + style()->pixelMetric(QStyle::PM_TitleBarHeight) - 2 * margin);
    } else {
        // The same placement in the parent's coordinates, with the anchor's centre taken from its
        // frame x plus half its width.
        move(arrowWidth / 2 + arrowOffset + margin + anchor->width() / 2
                 + anchor->frameGeometry().x() - width(),
             row->height());
    }
}

void AboutView::select(int index)
{
    selected = index;
    // Every button is restyled so the previous highlight is cleared.
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setStyleSheet(
            QString::fromLatin1(i == index ? highlightedStyle : plainStyle));
    update();
}

bool AboutView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove
        && buttons.contains(qobject_cast<QPushButton *>(watched))) {
        // The global position is mapped into the view so it can be compared with the button
        // geometries, which are also in view coordinates; returning true consumes the move.
        const QPoint at = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos());
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->geometry().contains(at)) {
                select(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutView::onButtonClicked()
{
    const int index = buttons.indexOf(qobject_cast<QPushButton *>(sender()));
    // An index below 0 means the sender is not one of these buttons.
    if (index < 0)
        return;
    selected = index;
    const QUrl page = pageFor(index);
    // The about entry gets an empty URL, so it opens nothing and emits no failure, but it still
    // emits postTopButton.
    if (!page.isEmpty() && !openPage(page)) {
        qDebug().noquote() << "no handler opened" << page.toString();
        emit pageNotOpened(page.toString(QUrl::PreferLocalFile));
    }
    emit postTopButton(selected);
    // Closing leads to closeEvent and hudClosed, and WA_DeleteOnClose then deletes the view.
    close();
}

QUrl AboutView::pageFor(int item)
{
    switch (item) {
    case 0:
        return QUrl(QString::fromUtf8(ProductLinks::downloadUrl));
    case 1:
        return QUrl(QString::fromUtf8(ProductLinks::homeUrl));
    case 2:
        // Works offline: the guide ships with the player.
        return QUrl::fromLocalFile(
            RuntimeFolders().sharedPath(QStringLiteral("Html/user_guide.html")));
    case 3:
        return QUrl(QString::fromUtf8(ProductLinks::contactUrl));
    default:
        return QUrl();
    }
}

bool AboutView::openPage(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void AboutView::closeEvent(QCloseEvent *event)
{
    emit hudClosed();
    QWidget::closeEvent(event);
}

void AboutView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int W = width();
    const int H = height();
    const int m = margin;
    const int R = cornerRadius;
    const int h = itemHeight;
    const QRect panel(m, m, W - 2 * m, H - 2 * m);
    const QColor red(QStringLiteral("#f93737"));

    // Source mode writes transparency in place of what was there, leaving the margins clear;
    // SourceOver restores normal blending for the shapes.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, R, R);

    // QRect::right() is one short of the panel's edge.
    const int right = panel.x() + panel.width();
    QPainterPath arrow;
    // The tip sits arrowHeight above the panel, and the base lies on the panel's top edge, ending
    // arrowOffset from the right edge.
    arrow.moveTo(right - arrowWidth / 2 - arrowOffset, panel.top() - arrowHeight);
    arrow.lineTo(right - arrowOffset - arrowWidth, panel.top());
    arrow.lineTo(right - arrowOffset, panel.top());
    arrow.closeSubpath();
    painter.setBrush(selected == 0 ? red : QColor(Qt::white));
    painter.drawPath(arrow);

    QPainterPath band;
    // The first-row band has a flat bottom at m + h, and its top corners follow the panel's arcs
    // so the band stays inside the rounded edge.
    if (selected == 0) {
        band.moveTo(m, m + R / 2.0);
        band.lineTo(m, m + h);
        band.lineTo(W - m, m + h);
        band.lineTo(W - m, m + R / 2.0);
        band.arcTo(QRectF(W - 2 * R - m, m, 2 * R, 2 * R), 0, 90);
        band.lineTo(m + R / 2.0, m);
        band.arcTo(QRectF(m, m, 2 * R, 2 * R), 90, 90);
        band.closeSubpath();
    } else if (selected == buttons.size() - 1) {
        band.moveTo(m, H - h - m);
        band.lineTo(m, H - R / 2.0 - m);
        band.arcTo(QRectF(m, H - 2 * R - m, 2 * R, 2 * R), 180, 90);
        band.lineTo(W - R / 2.0 - m, H - m);
        band.arcTo(QRectF(W - 2 * R - m, H - 2 * R - m, 2 * R, 2 * R), 270, 90);
        band.lineTo(W - m, H - h - m);
        band.closeSubpath();
    } else {
        // Example: selected row 2 spans y 82 to 117, matching that button's geometry of 82 plus
        // 35.
        band.addRect(QRectF(QPointF(m, m + selected * (h + 1)),
                            QPointF(W - m, m + (selected + 1) * h + selected)));
    }
    painter.setBrush(red);
    painter.drawPath(band);
}
