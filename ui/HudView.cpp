/*
 * A frameless, always-on-top dialog built on one stacked form, showing one of five pages: two
 * message pages (0 and 1), settings (2), about (3) and list sort (4). The constructor switches off
 * the size of the other pages, fills the settings or sort controls from AppManager and stored
 * settings, and sets the texts. It then fixes the dialog's size to the page and centres it. A
 * language change repeats the texts and, on the settings page, the sizing. Buttons change an
 * AppManager setting at once, emit a signal to the owner, or close the dialog, which emits
 * hudClosed.
 */
#include "HudView.h"

#include "AppManager.h"
#include "ApplyFontToChildren.h"
#include "FileManager.h"
#include "FitHeightToHtml.h"
#include "HudSizing.h"
#include "SettingsValue.h"
#include "SortOrder.h"
#include "ui_HudView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <iterator>

namespace {

// A source text and its translator comment, the pair QT_TRANSLATE_NOOP3 yields; tr() is applied
// later, so the names follow the current language.
struct LanguageEntry
{
    const char *source;
    const char *comment;
};

// Combo index i is language number i + 1.
const LanguageEntry languages[] = {
    QT_TRANSLATE_NOOP3("HudView", "China", "简体中文"),
    QT_TRANSLATE_NOOP3("HudView", "TraditionalChinese", "繁体中文"),
    QT_TRANSLATE_NOOP3("HudView", "English", "英语"),
    QT_TRANSLATE_NOOP3("HudView", "Arabic", "阿拉伯语"),
    QT_TRANSLATE_NOOP3("HudView", "German", "德国"),
    QT_TRANSLATE_NOOP3("HudView", "Greek", "希腊语"),
    QT_TRANSLATE_NOOP3("HudView", "Japanese", "日本語"),
    QT_TRANSLATE_NOOP3("HudView", "Hebrew", "希伯来"),
    QT_TRANSLATE_NOOP3("HudView", "Italian", "意大利"),
    QT_TRANSLATE_NOOP3("HudView", "Korean", "韩语"),
    QT_TRANSLATE_NOOP3("HudView", "Polish", "波兰语"),
    QT_TRANSLATE_NOOP3("HudView", "Russian", "俄语"),
    QT_TRANSLATE_NOOP3("HudView", "Slovakia", "斯洛伐克"),
    QT_TRANSLATE_NOOP3("HudView", "Thai", "泰国语"),
    QT_TRANSLATE_NOOP3("HudView", "Turkish", "土耳其"),
    QT_TRANSLATE_NOOP3("HudView", "Ukrainian", "乌克兰"),
    QT_TRANSLATE_NOOP3("HudView", "Dutch", "荷兰"),
    QT_TRANSLATE_NOOP3("HudView", "Czech", "捷克语"),
    QT_TRANSLATE_NOOP3("HudView", "Vietnamese", "越南语"),
};

// Fixed widths of the message and about text browsers; their heights follow the text.
const int messageWidth = 300;
const int aboutWidth = 390;

// A single FileManager for every dialog, made on first use and kept until exit.
FileManager *desktopFileManager()
{
    static FileManager manager;
    return &manager;
}

// Polishing first applies the style sheet's font size, and the family is swapped for the one
// AppManager holds, so text is measured in that font.
QFont measuringFont(QWidget *widget)
{
    widget->ensurePolished();
    QFont font = widget->font();
    font.setFamily(AppManager::instance()->fontFamily());
    return font;
}

} // namespace

HudView::HudView(const QString &title, const QString &message, int page, const QString &actionName,
                 QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::HudView>())
    , m_fileManager(desktopFileManager())
    , m_title(title.isEmpty() ? tr("提示", "通用提示") : title)
    , m_message(message)
    , m_actionName(actionName)
    , m_page(page)
{
    ui->setupUi(this);
    // Dark text on the light field and in the list, the chosen entry in
    // the dialog's red: every entry stays readable.
    ui->comboBox->setStyleSheet(QStringLiteral(
        "QComboBox {border: none;font-size: 12pt;background-color: #f0f0f0;color: black;}"
        "QComboBox::down-arrow {image: url(:/Resources/PlayTool/xiangxia.png);}"
        "QComboBox QAbstractItemView {background-color: white;color: black;"
        "selection-background-color: #f93737;selection-color: white;}"));
    // Combined with the frameless flag, only the parts the form paints are visible.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);
    ui->stackedWidget->setCurrentIndex(page);
    // Only the shown page may decide the dialog's size.
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        if (i != page)
            ui->stackedWidget->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    // choice() counts from 1, so choice 1 checks sortButtonOne.
    if (page == 4) {
        // The order the list is in: without a choice that is newest first.
        const QList<QAbstractButton *> choices
            = {ui->sortButtonOne, ui->sortButtonTwo, ui->sortButtonThree, ui->sortButtonFour};
        const SortOrder order
            = SortOrder::fromSetting(settingsValue(QStringLiteral("userselectListSort")).toInt());
        choices.at(order.choice() - 1)->setChecked(true);
    } else if (page == 2) {
        AppManager *manager = AppManager::instance();
        fillLanguages();
        // Language numbers count from 1 and combo rows from 0: language 3 is row 2.
        ui->comboBox->setCurrentIndex(manager->languageNumber() - 1);
        (manager->speedUnitType() == 1 ? ui->speedButonnPMH : ui->speedButonnKMH)->setChecked(true);
        (manager->mapType() == 1 ? ui->mapTypeOne : ui->mapType)->setChecked(true);
        QAbstractButton *modes[] = {ui->playModelOne, ui->playModelTwo, ui->playModelThree};
        const int mode = manager->playModelType();
        // A stored mode outside 0 to 2 leaves no play mode button checked.
        if (mode >= 0 && mode < int(std::size(modes)))
            modes[mode]->setChecked(true);
        (manager->continuousPlayback() ? ui->continuousOn : ui->continuousOff)->setChecked(true);
        ui->eventThreshold->setValue(manager->eventThreshold());
        // Applied at once: the strip, the slider's ticks and the playlist's
        // marks follow every step.
        connect(ui->eventThreshold, qOverload<double>(&QDoubleSpinBox::valueChanged), manager,
                &AppManager::setEventThreshold);
    }
    applyTexts();
    sizeToPage();
    centreOnParent();
    // Set only after the combo has been filled and positioned, so those index changes do not load
    // a language.
    m_constructed = true;
    applyFontToChildren(this);
}

HudView::~HudView()
{
    qDebug().noquote() << "HudView 销毁";
}

void HudView::setConfirmText(const QString &text)
{
    m_confirmText = text;
    ui->hintSourButton->setText(text);
}

void HudView::fillLanguages()
{
    // Rows are added in table order, which keeps row i as language i + 1.
    for (const LanguageEntry &entry : languages)
        ui->comboBox->addItem(tr(entry.source, entry.comment));
}

// The texts the form itself does not know; again after every language change.
void HudView::applyTexts()
{
    switch (m_page) {
    case 0:
        ui->hintTitle->setText(m_title);
        ui->hintCancelButton->setAccessibleDescription(m_title);
        ui->hintSourButton->setAccessibleDescription(m_title);
        ui->textBrowser_0->setCenteredText(m_message);
        if (!m_confirmText.isEmpty())
            ui->hintSourButton->setText(m_confirmText);
        break;
    case 1:
        ui->hintSingleTitle->setText(m_title);
        ui->hintSingleButton->setAccessibleDescription(m_title);
        ui->textBrowser_1->setCenteredText(m_message);
        break;
    case 2:
        // Renaming rows in place keeps the current row and emits no currentIndexChanged, so a
        // language change does not load a language again.
        for (int i = 0; i < ui->comboBox->count() && i < int(std::size(languages)); ++i)
            ui->comboBox->setItemText(i, tr(languages[i].source, languages[i].comment));
        // Option buttons say which setting they belong to.
        ui->comboBox->setAccessibleName(ui->languageLable->text());
        describeButtons({ui->speedButonnKMH, ui->speedButonnPMH}, ui->speedLabel);
        describeButtons({ui->mapType, ui->mapTypeOne}, ui->mapLabel);
        describeButtons({ui->playModelOne, ui->playModelTwo, ui->playModelThree},
                        ui->playModeLable);
        ui->eventThreshold->setAccessibleName(ui->eventThresholdLable->text());
        ui->eventThreshold->setToolTip(
            tr("A G-sensor reading above this force marks an event (1.0 to 4.0 g)"));
        ui->eventThreshold->setAccessibleDescription(ui->eventThreshold->toolTip());
        break;
    case 3:
        ui->labelAbout->setText(m_title);
        ui->textBrowser_2->setCenteredText(m_message);
        break;
    case 4:
        describeButtons(
            {ui->sortButtonOne, ui->sortButtonTwo, ui->sortButtonThree, ui->sortButtonFour},
            ui->sortTitleLable);
        break;
    default:
        break;
    }
}

void HudView::describeButtons(const QList<QAbstractButton *> &buttons, const QLabel *label)
{
    for (QAbstractButton *button : buttons)
        button->setAccessibleDescription(label->text());
}

// Each page sizes the dialog its own way: message pages from their text, settings from the widest
// label and option, and sort from the title and the widest of its four buttons.
void HudView::sizeToPage()
{
    switch (m_page) {
    case 0:
        sizeMessagePage(ui->textBrowser_0, messageWidth);
        break;
    case 1:
        sizeMessagePage(ui->textBrowser_1, messageWidth);
        break;
    case 2:
        setSetItemW();
        break;
    case 3:
        sizeMessagePage(ui->textBrowser_2, aboutWidth);
        break;
    case 4: {
        const int title = calculateMaxWidthOfWidgets({ui->sortTitleLable});
        const int buttons = calculateMaxWidthOfWidgetsButton(
            {ui->sortButtonOne, ui->sortButtonTwo, ui->sortButtonThree, ui->sortButtonFour});
        setFixedSize(HudSizing::sortSize(title, buttons));
        break;
    }
    default:
        break;
    }
}

// Message pages: the browser is fixed at width and fitted to its text; the
// dialog is what the page's layout needs around it.
void HudView::sizeMessagePage(QWidget *browser, int width)
{
    browser->setFixedWidth(width);
    // The about text is used as given; the other pages wrap the message in a centred black
    // paragraph before fitting.
    const QString html = m_page == 3
        ? m_message
        : QStringLiteral("<p align=\"center\" style=\"color: black;\">%1</p>").arg(m_message);
    fitHeightToHtml(browser, html);
    QLayout *pageLayout = ui->stackedWidget->currentWidget()->layout();
    // Activating the layout first makes sizeHint take in the browser's new fixed size.
    pageLayout->activate();
    setFixedSize(pageLayout->sizeHint());
}

int HudView::buttonWidth(QAbstractButton *button) const
{
    const QStyle *buttonStyle = button->style();
    // Left margin, icon width, text advance and right margin: the width the button needs on a
    // single line.
    return buttonStyle->pixelMetric(QStyle::PM_LayoutLeftMargin) + button->iconSize().width()
        + QFontMetrics(measuringFont(button)).horizontalAdvance(button->text())
        + buttonStyle->pixelMetric(QStyle::PM_LayoutRightMargin);
}

int HudView::calculateMaxWidthOfWidgets(const QList<QWidget *> &widgets) const
{
    int widest = 0;
    for (QWidget *widget : widgets) {
        const auto *label = qobject_cast<QLabel *>(widget);
        // A widget that is not a label is measured by its window title.
        const QString text = label ? label->text() : widget->windowTitle();
        widest = qMax(widest, QFontMetrics(measuringFont(widget)).horizontalAdvance(text));
    }
    return widest;
}

int HudView::calculateMaxWidthOfWidgetsButton(const QList<QWidget *> &widgets) const
{
    int widest = 0;
    for (QWidget *widget : widgets) {
        // Widgets that are not buttons add nothing to the width.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            widest = qMax(widest, buttonWidth(button));
    }
    return widest;
}

void HudView::setSetItemW()
{
    const QList<QWidget *> labels {ui->languageLable, ui->mapLabel,        ui->speedLabel,
                                   ui->playModeLable, ui->continuousLable, ui->eventThresholdLable};
    const int a = calculateMaxWidthOfWidgets(labels);
    const int b = calculateMaxWidthOfWidgetsButton(
        {ui->playModelOne, ui->playModelTwo, ui->playModelThree});
    // The two map buttons share one row, each with 20 px of extra room.
    const int c = buttonWidth(ui->mapType) + 20 + buttonWidth(ui->mapTypeOne) + 20;
    const int labelColumn = HudSizing::settingsLabelColumn(a, b, c);
    // One label column, so the option buttons of every row line up.
    for (QWidget *label : labels)
        label->setFixedWidth(labelColumn);
    int width = HudSizing::settingsWidth(a, b, c);
    // Long translations must never be cut off.
    QLayout *pageLayout = ui->page_2->layout();
    pageLayout->activate();
    width = qMax(width, pageLayout->sizeHint().width());
    // Only the width follows the texts; the height is always kSettingsHeight.
    setFixedSize(width, kSettingsHeight);
}

void HudView::centreOnParent()
{
    if (QWidget *owner = parentWidget()) {
        // Centred within the owner: a 400-wide owner and a 300-wide dialog give x 50 in the
        // owner's coordinates, which are turned into screen coordinates when the dialog is its own
        // window.
        QPoint origin((owner->width() - width()) / 2, (owner->height() - height()) / 2);
        if (isWindow())
            origin = owner->mapToGlobal(origin);
        move(origin);
    } else if (QWidget *active = QApplication::activeWindow()) {
        const QRect frame = active->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
}

void HudView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets every text the form holds, so applyTexts must run again to restore
        // the title, message and other texts set in code.
        ui->retranslateUi(this);
        applyTexts();
        if (m_page == 2) {
            setSetItemW();
            // The new texts may have changed the page's width.
            centreOnParent();
        }
        applyFontToChildren(this);
    }
    QWidget::changeEvent(event);
}

void HudView::closeEvent(QCloseEvent *event)
{
    // hudClosed is emitted on every close, whether from a button or from the window system.
    emit hudClosed();
    QWidget::closeEvent(event);
}

void HudView::on_setCloseButton_clicked()
{
    close();
}

void HudView::on_hintCancelButton_clicked()
{
    close();
}

void HudView::on_hintSingleButton_clicked()
{
    close();
}

void HudView::on_aboutCloseButton_clicked()
{
    close();
}

void HudView::on_aboutCloseButton_2_clicked()
{
    close();
}

void HudView::on_hintSourButton_clicked()
{
    // m_actionName decides what confirm does; any name not matched below is passed to the
    // FileManager as an item to show.
    if (m_actionName == QLatin1String("mapAction")) {
        // The chosen map is stored first, then the application restarts so that it applies.
        AppManager::instance()->setMapType(m_mapChoice);
        restartApplication();
    } else if (m_actionName == QLatin1String("savePathAction")) {
        ui->hintSourButton->setEnabled(false);
        close();
        // The backdrop may delete this dialog while the folder dialog runs:
        // nothing of this object is used after chooseFolder returns.
        // Nothing chosen yet: start where pictures usually go.
        QString start = settingsValue(QStringLiteral("saveFilePath"));
        if (start.isEmpty())
            start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // Cancelling the folder dialog returns an empty string and leaves the stored path as it
        // was.
        const QString folder = chooseFolder(start);
        if (!folder.isEmpty()) {
            settingsValue(QStringLiteral("saveFilePath"), folder, true);
            qDebug().noquote() << "重置保存路径 URL:" << folder;
        }
    } else if (m_actionName == QLatin1String("deldetAllFilesAction")) {
        emit postDeleteAllFiles();
        close();
    } else {
        m_fileManager->showItem(m_actionName);
        close();
    }
}

QString HudView::chooseFolder(const QString &start)
{
    // Passes no parent widget, so the folder dialog does not depend on this one still existing.
    return QFileDialog::getExistingDirectory(nullptr, QString(), start, QFileDialog::ShowDirsOnly);
}

void HudView::restartApplication()
{
    // The new process is started before this one leaves its event loop with exit(0).
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList())) {
        // Keep running rather than vanish; the stored map applies at next start.
        qDebug().noquote() << "重启播放器失败" << QCoreApplication::applicationFilePath();
        return;
    }
    QCoreApplication::exit(0);
}

void HudView::on_comboBox_currentIndexChanged(int index)
{
    if (!m_constructed)
        return;
    qDebug().noquote() << "选择语言：" << index;
    // Combo row index loads language number index + 1.
    AppManager::instance()->loadLanguage(index + 1);
}

// Unit 0 for this button and 1 for the other, matching the constructor's check of speedUnitType()
// == 1.
void HudView::on_speedButonnKMH_clicked()
{
    AppManager::instance()->setSpeedUnitType(0);
}

void HudView::on_speedButonnPMH_clicked()
{
    AppManager::instance()->setSpeedUnitType(1);
}

void HudView::chooseMap(int type)
{
    // Choosing the map already in use does nothing and keeps the dialog open; any other choice
    // goes to the owner through postMapTypeChange, and the dialog closes.
    if (type == AppManager::instance()->mapType())
        return;
    emit postMapTypeChange(type);
    close();
}

void HudView::on_mapType_clicked()
{
    chooseMap(0);
}

void HudView::on_mapTypeOne_clicked()
{
    chooseMap(1);
}

void HudView::on_continuousOn_clicked()
{
    // Applied at once, like the other settings-page options, with no confirm step.
    AppManager::instance()->setContinuousPlayback(true);
}

void HudView::on_continuousOff_clicked()
{
    AppManager::instance()->setContinuousPlayback(false);
}

void HudView::on_playModelOne_clicked()
{
    // Play mode numbers 0 to 2 follow the order of the modes array in the constructor.
    AppManager::instance()->setPlayModelType(0);
}

void HudView::on_playModelTwo_clicked()
{
    AppManager::instance()->setPlayModelType(1);
}

void HudView::on_playModelThree_clicked()
{
    AppManager::instance()->setPlayModelType(2);
}

void HudView::on_sortButtonOne_clicked()
{
    // Sort choices run from 1 to 4, the numbering SortOrder::choice() uses when the page opens.
    emit postSortListAction(1);
}

void HudView::on_sortButtonTwo_clicked()
{
    emit postSortListAction(2);
}

void HudView::on_sortButtonThree_clicked()
{
    emit postSortListAction(3);
}

void HudView::on_sortButtonFour_clicked()
{
    emit postSortListAction(4);
}
