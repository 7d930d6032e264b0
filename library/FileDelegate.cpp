/*
 * Paints each playlist row and turns mouse input on a row into hover state and delete requests.
 * paint and editorEvent take their rectangles from RowGeometry::forRow, so the delete button that
 * is hit-tested is the one that was drawn. The hovered row is a persistent index set by mouse
 * moves or by setHoverIndex, and paint only compares against it. A hover change emits dataChanged
 * for the old and the new row so the view repaints both, and a press on the delete button emits
 * postDeletRow with the row number.
 */
#include "FileDelegate.h"

#include "FileModel.h"
#include "FileUtils.h"
#include "RowGeometry.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace {

const QString placeholderPicture = QStringLiteral(":/Resources/imageSale.jpg");

const QImage &separatorLine()
{
    // Built once on first use and shared by every row.
    static const QImage line = [] {
        QImage image(2000, 1, QImage::Format_ARGB32);
        image.fill(QColor(QStringLiteral("#333e49")));
        return image;
    }();
    return line;
}

QColor rowFill(bool selected, bool hovered)
{
    // Selection wins over hover, so a hovered selected row stays black.
    if (selected)
        return QColor(QStringLiteral("#000000"));
    if (hovered)
        return QColor(QStringLiteral("#1a2128"));
    return QColor(QStringLiteral("#232c35"));
}

} // namespace

FileDelegate::FileDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void FileDelegate::setHoverIndex(const QModelIndex &index)
{
    m_hoverIndex = index;
}

QSize FileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Every row is 60 pixels high at the width the view offers; the index is not consulted.
    return QSize(option.rect.width(), 60);
}

void FileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QString thumbnail = index.data(FileModel::ThumbnailRole).toString();
    // A thumbnail path that pathExists rejects shows the bundled placeholder picture instead.
    if (!pathExists(thumbnail))
        thumbnail = placeholderPicture;
    const QString name = index.data(FileModel::FileNameRole).toString();
    // When the recording started; the addition time for a row that has none.
    const QDateTime recordedAt = index.data(FileModel::RecordedAtRole).toDateTime();
    // The fallback reformats the stored addition time from "yyyyMMddHHmmsszzz" into the same
    // layout as the recording time.
    const QString timeText = recordedAt.isValid()
        ? recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        : reformatDateTime(index.data(FileModel::TimeRole).toString(),
                           QStringLiteral("yyyyMMddHHmmsszzz"),
                           QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The size column's text is shown with "MB" appended, without conversion.
    const QString sizeText = index.data(FileModel::SizeRole).toString() + QStringLiteral("MB");

    const QRect &row = option.rect;
    const RowGeometry g = RowGeometry::forRow(row);

    // save and restore keep the pen, brush, clip and render hints from leaking into later
    // painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(Qt::white);

    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = m_hoverIndex.isValid() && m_hoverIndex == index;
    painter->fillRect(row, rowFill(selected, hovered));

    const QPixmap picture(thumbnail);
    // A picture that fails to load draws nothing, leaving the row fill in the thumbnail box.
    if (!picture.isNull()) {
        QPainterPath rounded;
        rounded.addRoundedRect(g.thumbnail, 5, 5, Qt::AbsoluteSize);
        painter->setClipPath(rounded);
        // Kept in proportion and centred, so pictures of other shapes are
        // not stretched into the 16:9 box.
        const QPixmap scaled
            = picture.scaled(g.thumbnail.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect target(QPoint(), scaled.size());
        target.moveCenter(g.thumbnail.center());
        painter->drawPixmap(target, scaled);
        // Replaces the rounded clip, so the event mark and the text are not cut to the thumbnail's
        // shape.
        painter->setClipRect(row);
    }

    // The colour of the event ticks on the slider and the strip.
    if (index.data(FileModel::EventRole).toBool()) {
        painter->setPen(QPen(QColor(0x10, 0x10, 0x10), 1.5));
        painter->setBrush(QColor(0x00, 0xe5, 0xff));
        // Inset by half a pixel so the 1.5-pixel outline stays inside eventMark.
        painter->drawEllipse(QRectF(g.eventMark).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::white);
    }

    const QPixmap deleteButton
        = QPixmap(QStringLiteral(":/Resources/deleteRow.png"))
              .scaled(g.deleteButton.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    painter->drawPixmap(g.deleteButton, deleteButton);

    // Elided, so a long name never runs under the delete button.
    const QString shownName
        = painter->fontMetrics().elidedText(name, Qt::ElideRight, g.name.width());
    painter->drawText(QRectF(g.name), shownName, QTextOption());

    painter->setPen(QColor(QStringLiteral("#5C6773")));
    painter->drawText(QRectF(g.time), timeText, QTextOption());
    painter->drawText(QRectF(g.size), sizeText, QTextOption());

    painter->drawImage(g.separator, separatorLine());
    painter->restore();
}

bool FileDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPersistentModelIndex previous = m_hoverIndex;
        // The hover follows the pointer only while it lies inside this row's rectangle; anywhere
        // else it is cleared.
        m_hoverIndex = option.rect.contains(mouse->pos()) ? QPersistentModelIndex(index)
                                                          : QPersistentModelIndex();
        // The row that lost the hover is repainted too, whatever the style.
        if (previous.isValid() && previous != m_hoverIndex && previous.model() == model)
            emit model->dataChanged(previous, previous);
        emit model->dataChanged(index, index);
        // Move events are consumed here and never reach the base class.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Presses outside the delete button go on to the base class, so ordinary selection still
        // works.
        if (RowGeometry::forRow(option.rect).deleteButton.contains(mouse->pos())) {
            qDebug().noquote() << "点击了删除按钮::" << index.row();
            emit postDeletRow(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
