/*
 * Pop-up with two pages in a stacked widget: the constructor selects the page and shows the
 * starting value, as checked button or slider position. The buttons, the slider drag and the
 * slider release all report through postChange; a release is snapped first and reported once.
 * Closing emits hudClosed, and the widget then deletes itself.
 */
#include "ToolHud.h"

#include "ApplyFontToChildren.h"
#include "SliderMath.h"
#include "ui_ToolHud.h"

#include <QCloseEvent>
#include <QSignalBlocker>

ToolHud::ToolHud(int page, int value, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ToolHud>())
    , m_page(page)
    , m_value(value)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Once closed the widget is gone, so holders must drop their pointer on hudClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    connect(ui->verticalSlider, &VideoVerticalSlider::pslsliderReleased, this,
            &ToolHud::sliderReleased);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);

    ui->stackedWidget->setCurrentIndex(m_page);
    if (m_page == 1) {
        // Value 2 checks pushButton2, 1 checks pushButton, any other value checks pushButton3.
        QPushButton *current = m_value == 2 ? ui->pushButton2
            : m_value == 1                  ? ui->pushButton
                                            : ui->pushButton3;
        current->setChecked(true);
    } else {
        ui->verticalSlider->setValue(m_value);
    }
    // Run after setupUi so the font reaches the widgets it made.
    applyFontToChildren(this);
}

ToolHud::~ToolHud() = default;

void ToolHud::setSliderName(const QString &name)
{
    ui->verticalSlider->setAccessibleName(name);
}

void ToolHud::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the close and before the deletion.
    emit hudClosed();
    QWidget::closeEvent(event);
}

void ToolHud::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating rewrites the texts, so the font is applied again.
        ui->retranslateUi(this);
        applyFontToChildren(this);
    }
    QWidget::changeEvent(event);
}

void ToolHud::on_pushButton2_clicked()
{
    emit postChange(0);
}

void ToolHud::on_pushButton_clicked()
{
    emit postChange(1);
}

void ToolHud::on_pushButton3_clicked()
{
    emit postChange(2);
}

void ToolHud::on_verticalSlider_sliderMoved(int position)
{
    // Reported live while dragging; setValue does not emit sliderMoved.
    emit postChange(position);
}

void ToolHud::sliderReleased()
{
    // The snap rule lives in SliderMath; the slider moves only when the snap differs from where it
    // was released.
    const int snapped = SliderMath::snappedReleaseValue(ui->verticalSlider->sliderPosition());
    if (snapped != ui->verticalSlider->sliderPosition()) {
        // Moving a pressed slider reports sliderMoved; the snap is reported
        // once, below.
        const QSignalBlocker blocker(ui->verticalSlider);
        ui->verticalSlider->setValue(snapped);
    }
    // Sent even when nothing snapped, so every release reports the final value.
    emit postChange(snapped);
}
